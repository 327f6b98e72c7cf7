// garvessa-shot map: a scenario's map as the view draws it, in one picture.
#include "ShotCommand.h"
#include "ShotOptions.h"

#include "app/ApplWindow.h"
#include "include/util/GameOptions.h"
#include "src/Ai/Control.h"
#include "view/Draw.h"

#include <iostream>
#include <optional>

namespace {

const char* const kUsage =
    "garvessa-shot map SCENARIO OUT [--zoom N] [--season N] [--option KEY=VALUE]...\n"
    "                                  draws the map of a scenario (or a saved .btl battle)\n"
    "                                  into OUT (.png or .jpg) in zoom mode N (0-4, default the\n"
    "                                  option \"initial\") and season N (0 normal, 1 Snow,\n"
    "                                  2 Frozen, 3 Autumn), with each option set first; prints\n"
    "                                  WIDTH HEIGHT";

int UsageFailure() {
    // Cuts the help text at its first line break, so the failure shows the synopsis alone and not
    // the description under it.
    const std::string usage = kUsage;
    return shot::Fail("usage: " + usage.substr(0, usage.find('\n')));
}

// Stores KEY=VALUE in the option registry; "" or the reason it cannot.
std::string SetOption(const std::string& assignment) {
    std::string why;
    const shot::OptionAssignment set = shot::ParseOption(assignment, why);
    // A null option means the parse failed: nothing is stored and `why` already holds the reason
    // to return.
    if (set.option != nullptr)
        set.option->LoadStored(set.value);
    return why;
}

bool IsSavedBattle(const std::string& path) {
    // The length test keeps the subtraction from wrapping on short paths and also turns down a
    // bare ".btl". The match is case-sensitive, so "a.BTL" is opened as a scenario.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".btl") == 0;
}

int Map(const shot::Args& args) {
    if (args.size() < 2)
        return UsageFailure();
    std::optional<int> zoom;
    int season = 0;
    // After SCENARIO and OUT the arguments are read as flag and value pairs. A last flag without
    // its value ends in the usage failure: with three arguments, i is 2 and i + 1 is already past
    // the end.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return UsageFailure();
        const std::string& flag = args[i];
        const std::string& value = args[i + 1];
        if (flag == "--zoom" || flag == "--season") {
            const std::optional<int> n = shot::Number(value);
            const int last = flag == "--zoom" ? kZoomModeCount - 1 : 3;
            if (!n || *n < 0 || *n > last)
                return shot::Fail(flag + " takes 0 to " + std::to_string(last) + ": " + value);
            if (flag == "--zoom")
                zoom = *n;
            else
                season = *n;
        } else if (flag == "--option") {
            // Stored at once, before the battle is opened and before the default zoom is read
            // below, so an option that changes `initial` also decides the zoom mode when --zoom is
            // not given.
            const std::string why = SetOption(value);
            if (!why.empty())
                return shot::Fail(why);
        } else {
            return UsageFailure();
        }
    }

    Control engine;
    std::string error;
    // An open can fail with an empty `error`, so a general reason stands in to keep the message
    // from ending in nothing.
    if (!ApplWindow::OpenBattle(engine, args[0], IsSavedBattle(args[0]), error))
        return shot::Fail("cannot read " + args[0] + ": " + (error.empty() ? "bad battle" : error));
    Draw view(&engine);
    view.SetZoomMode(zoom.value_or(GameOptions::Options().initial.Get()));
    view.ResetView();
    view.Sheets().SetSeason(season);
    if (!view.SaveSnapshot(args[1], error))
        return shot::Fail(error);
    std::cout << view.MapPixelWidth() << ' ' << view.MapPixelHeight() << '\n';
    return 0;
}

const shot::RegisterShotCommand kRegister{"map", kUsage, Map};

} // namespace
