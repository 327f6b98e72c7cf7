// garvessa-tool ai params: the computer opponent's tuning values.
#include <filesystem>
#include <iostream>

#include "AiCommand.h"
#include "src/Ai/Control.h"

namespace ai_tool {

namespace {

int Params(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("params");
    }
    // A reference to the engine's own table, not a copy: Load below overwrites the values in
    // place, and the listing then shows them.
    AIParameters& parameters = session.engine.aiParameters;
    if (!session.file.empty()) {
        // The file as named here, not under the home folder.
        const std::string path = std::filesystem::absolute(session.file).string();
        // Load's outcome isn't looked at here, so this check is what turns a missing path or a
        // folder into an error.
        if (!std::filesystem::is_regular_file(path)) {
            return tool::Fail(session.file + ": cannot be opened");
        }
        parameters.Load(path);
    }
    // Rows come out in the order of Table(), and a value is looked up by the row's index; the file
    // position is only printed.
    for (const AIParameters::Entry& entry : AIParameters::Table()) {
        std::cout << entry.index << ' ' << entry.position << ' ' << entry.name << ' '
                  << parameters[entry.index] << '\n';
    }
    return 0;
}

const RegisterSubcommand registration("params", "",
                                      "the 24 tuning values by index: index, file position, name, "
                                      "value (FILE read as \"Data/main.ai\" is, else those loaded)",
                                      Params, FileUse::OptionalOwn);

} // namespace

} // namespace ai_tool
