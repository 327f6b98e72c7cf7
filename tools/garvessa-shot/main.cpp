#include "ShotCommand.h"

#include "src/util/Log.h"
#include "src/util/StartUp.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace shot {

std::vector<ShotCommand>& Commands() {
    static std::vector<ShotCommand> commands;
    return commands;
}

RegisterShotCommand::RegisterShotCommand(std::string name, std::string usage, CommandFn run) {
    Commands().push_back({std::move(name), std::move(usage), std::move(run)});
}

int Fail(const std::string& message) {
    std::cerr << "garvessa-shot: " << message << '\n';
    return 1;
}

} // namespace shot

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: garvessa-shot [--verbose] COMMAND ...   (--verbose: log lines on stderr)\n";
    auto commands = shot::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& c : commands)
        out << c.usage << (c.usage.empty() || c.usage.back() == '\n' ? "" : "\n");
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are drawn without a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own start-up with the working directory as home, without
    // log files, as garvessa-tool does.
    StartUpSettings startUp;
    startUp.logStartUpLines = false;
    startUp.logToFiles = false;
    StartUp(startUp);
    shot::Args args(argv + 1, argv + argc);
    // Its output is its result or one line of failure: log lines and Qt's
    // own notes (about the platform, the runtime folder) are dropped unless
    // --verbose shows them on standard error.
    static bool verbose = !args.empty() && args[0] == "--verbose";
    if (verbose)
        args.erase(args.begin());
    SetLogLinesDropped(!verbose);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (verbose || type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
        if (type == QtFatalMsg)
            std::abort();
    });
    QApplication app(argc, argv);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& c : shot::Commands()) {
        if (c.name == args[0])
            return c.run(shot::Args(args.begin() + 1, args.end()));
    }
    std::cerr << "garvessa-shot: unknown command '" << args[0] << "'\n";
    PrintUsage(std::cerr);
    return 2;
}
