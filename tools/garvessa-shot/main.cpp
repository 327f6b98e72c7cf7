#include "ShotCommand.h"

#include "src/util/Log.h"
#include "src/util/StartUp.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace shot {

cli::Registry& Registry() {
    static cli::Registry registry("garvessa-shot");
    return registry;
}

} // namespace shot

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
    static bool verbose = cli::TakeVerbose(args);
    SetLogLinesDropped(!verbose);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (verbose || type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
        if (type == QtFatalMsg)
            std::abort();
    });
    if (const cli::Command* command = shot::Registry().Find(args); command && command->prepare)
        command->prepare(shot::Args(args.begin() + 1, args.end()));
    // Qt is given the program's name alone: the arguments are the tool's and
    // the window's command line, and an option of Qt's own among them
    // ("-platform", "-reverse") would change how the pictures are drawn.
    static int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return shot::Registry().Run(args);
}
