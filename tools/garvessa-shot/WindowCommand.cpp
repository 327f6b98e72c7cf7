// garvessa-shot window: the main window as the program builds it for a
// command line, after its first paint and a list of actions, in one picture.
#include "ShotCommand.h"
#include "ShotDesktop.h"
#include "ShotOptions.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/MapStatus.h"
#include "include/util/GameOptions.h"
#include "platform/desktop/Desktop.h"
#include "platform/profile/ProfileStore.h"
#include "src/util/SaveFile.h"
#include "src/util/StartUp.h"
#include "view/MapSnapshot.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "garvessa-shot window OUT [--size WxH] [--option KEY=VALUE]... [--answer CAPTION=BUTTON]...\n"
    "                     [--file PATH]... [ACTION]... [-- ARGUMENTS]\n"
    "                                  builds the main window for the command line ARGUMENTS\n"
    "                                  (a fresh profile holding the options), maximised on an\n"
    "                                  offscreen screen of WxH pixels (1024x768), runs its first\n"
    "                                  paint and the actions (--command ID; --report prints the\n"
    "                                  title and the status panes), then writes the window into\n"
    "                                  OUT (.png); questions are answered (--answer, --file) and\n"
    "                                  printed, launches printed";

// The screen without --size.
constexpr std::pair<int, int> kDefaultSize{1024, 768};

int UsageFailure() {
    const std::string usage = kUsage;
    return shot::Fail("usage: " + usage.substr(0, usage.find('\n')));
}

// One step to run after the first paint. When `report` is set, `command` is ignored.
struct Action {
    bool report = false;
    int command = 0;
};

// What the arguments ask for. Prepare and Window each parse them into a Request of their own, so
// nothing is handed from one to the other here.
struct Request {
    std::string out;
    std::optional<std::pair<int, int>> size;
    std::vector<shot::OptionAssignment> options;
    std::vector<std::pair<std::string, std::string>> answers;
    std::vector<std::string> files;
    std::vector<Action> actions;
    std::vector<std::string> arguments;
};

// Splits at the first 'x': "1024x768" gives 1024 and 768. "800x600x2" is refused, because the
// height would be "600x2", which is not a whole number. Both limits are inclusive.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto w = shot::Number(text.substr(0, x));
    const auto h = shot::Number(text.substr(x + 1));
    if (!w || !h || *w < 320 || *h < 240 || *w > 8192 || *h > 8192)
        return std::nullopt;
    return std::pair{*w, *h};
}

// "" or the reason the arguments are not a request.
std::string Parse(const shot::Args& args, Request& request) {
    // OUT has to come first; a word starting with "--" in its place is taken as a misplaced flag.
    if (args.empty() || args[0].rfind("--", 0) == 0)
        return "usage";
    request.out = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--") {
            // Everything after "--" goes to the window unread, even words that look like flags of
            // this command.
            request.arguments.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            return "";
        }
        if (flag == "--report") {
            // Reports and commands share one list, so they run in the order they were typed.
            request.actions.push_back({true, 0});
            continue;
        }
        if (i + 1 >= args.size())
            return "usage";
        // The flags handled below all take a value, so the index moves past it here. The value is
        // taken as it stands, even if it starts with "--".
        const std::string& value = args[++i];
        if (flag == "--size") {
            request.size = ParseSize(value);
            if (!request.size)
                return "--size takes WIDTHxHEIGHT (320x240 to 8192x8192): " + value;
        } else if (flag == "--option") {
            std::string why;
            // A failed parse still adds an entry, one with a null option. The return that follows
            // matters: Window uses the options' pointers without a test and relies on an empty
            // reason meaning that all of them were found.
            request.options.push_back(shot::ParseOption(value, why));
            if (!why.empty())
                return why;
        } else if (flag == "--answer") {
            // Splits at the last '=', so a caption may contain one itself: "A=B=Yes" gives the
            // caption "A=B" and the button "Yes". The button name is checked later, by the
            // prompter.
            const auto equals = value.rfind('=');
            if (equals == std::string::npos)
                return "an answer is CAPTION=BUTTON: " + value;
            request.answers.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (flag == "--file") {
            request.files.push_back(value);
        } else if (flag == "--command") {
            const auto id = shot::Number(value);
            if (!id || *id <= 0)
                return "--command takes a command id: " + value;
            request.actions.push_back({false, *id});
        } else {
            return "usage";
        }
    }
    return "";
}

// A folder of our own for the offscreen screen's description and the profile.
struct Scratch {
    fs::path folder;
    Scratch() {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        if (ec)
            return;
        // mkdtemp writes the final name over the X's, so it needs a string it can change. On
        // failure `folder` stays empty, which is what Prepare and Window test for.
        std::string pattern = (temp / "garvessa-shot-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~Scratch() {
        // The error-code form of remove_all is used so that a failed removal does not throw out of
        // a destructor.
        std::error_code ec;
        if (!folder.empty())
            fs::remove_all(folder, ec);
    }
};

// Made on the first call and shared by Prepare and Window, so the profile is written into the same
// folder that Prepare put in the environment. It is removed when the program exits normally.
Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// Before Qt starts: the offscreen screen of the asked size, and the user's
// configuration folder in the scratch folder, so the profile is a fresh one.
void Prepare(const shot::Args& args) {
    Request request;
    // Fails without a word, because Window runs the same checks afterwards and reports the reason.
    if (!Parse(args, request).empty() || TheScratch().folder.empty())
        return;
    ::setenv("XDG_CONFIG_HOME", (TheScratch().folder / "config").c_str(), 1);
    const std::pair<int, int> size = request.size.value_or(kDefaultSize);
    const fs::path screen = TheScratch().folder / "screen.json";
    const std::string description =
        "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
        "\"screens\": [{\"name\": \"shot\", \"x\": 0, \"y\": 0, \"width\": " +
        std::to_string(size.first) + ", \"height\": " + std::to_string(size.second) +
        ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    std::string why;
    // If the description cannot be written, the plain offscreen platform set in main stays in
    // force.
    if (SaveFile(screen, description, &why))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
}

void Report(MainWindow& window) {
    std::cout << "title: " << window.windowTitle().toStdString() << '\n'
              << "status: " << window.Status()->PaneText(0) << '\n'
              << "coords: " << window.Status()->PaneText(1) << std::endl;
}

int Window(const shot::Args& args) {
    Request request;
    const std::string why = Parse(args, request);
    // "usage" is a marker rather than a message: it asks for the synopsis, while any other text is
    // printed as the reason.
    if (why == "usage")
        return UsageFailure();
    if (!why.empty())
        return shot::Fail(why);
    if (std::string(SnapshotFormat(request.out)) != "PNG")
        return shot::Fail("the window is written as a .png file: " + request.out);
    // Without a folder of its own the window would load and save the user's profile.
    if (TheScratch().folder.empty())
        return shot::Fail("no temporary folder for a fresh profile");

    // The profile the window loads its options from.
    platform::ProfileStore profile(UserProfileFile());
    // The options go into the profile and not straight into the registry, and this has to happen
    // before InitInstance. Each `option` is non-null here, because Parse succeeded.
    for (const shot::OptionAssignment& set : request.options)
        profile.SetInt("Options", set.option->Key(), set.value);

    shot::PrintingPrompter prompter(std::cout);
    for (const auto& [caption, button] : request.answers) {
        if (!prompter.SetAnswer(caption, button))
            return shot::Fail("an answer is OK, Cancel, Yes or No: " + button);
    }
    for (const std::string& file : request.files)
        prompter.AddFile(file);
    shot::PrintingLauncher launcher(std::cout);
    // Installed before the application is made, so that questions and launches during start-up are
    // caught as well.
    platform::Desktop::SetPrompter(&prompter);
    platform::Desktop::SetLauncher(&launcher);

    // The first word stands for the program name, as in a real argv: "-- a.btl" gives "garvessa"
    // and "a.btl".
    std::vector<std::string> words{"garvessa"};
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `words`, so `words` must not change or go away while the
    // application may still read it.
    for (std::string& word : words)
        argv.push_back(word.data());
    int result = 0;
    {
        // The application lives in a block of its own, so it is destroyed while the prompter and
        // launcher are still installed.
        Application application(static_cast<int>(argv.size()), argv.data());
        if (!application.InitInstance())
            return shot::Fail("the main window could not be made");
        MainWindow& window = *application.GetMainWindow();
        QApplication::processEvents(); // the first paint and the start-up action
        for (const Action& action : request.actions) {
            // Handles what the previous action queued, so a report shows the state after the
            // command before it.
            QApplication::processEvents();
            if (action.report)
                Report(window);
            else
                window.ExecuteCommand(action.command);
        }
        // Lets the last action take effect before the window is grabbed.
        QApplication::processEvents();
        std::string error;
        // A failed save is only noted in `result`, so that ExitInstance and the clean-up after the
        // block still run.
        if (!SavePicture(window.grab().toImage(), request.out, error))
            result = shot::Fail(error);
        application.ExitInstance(0);
    }
    platform::Desktop::SetPrompter(nullptr);
    platform::Desktop::SetLauncher(nullptr);
    return result;
}

// Prepare is registered too, because the platform setting must be in the environment before the Qt
// application is made.
const shot::RegisterShotCommand kRegister{"window", kUsage, Window, Prepare};

} // namespace
