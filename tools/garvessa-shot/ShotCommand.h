#pragma once
// Commands of garvessa-shot ("map", "window"), the tool that draws the
// program's pictures without a display. Each lives in its own file and
// registers itself with a static RegisterShotCommand.
#include "tools/shared/CommandRegistry.h"

namespace shot {

using Args = cli::Args;
using CommandFn = cli::CommandFn;

cli::Registry& Registry();

struct RegisterShotCommand {
    // `prepare` runs before the tool's Qt application is made.
    RegisterShotCommand(std::string name, std::string usage, CommandFn run,
                        std::function<void(const Args&)> prepare = {}) {
        Registry().Add({std::move(name), std::move(usage), std::move(run), std::move(prepare)});
    }
};

// Prints "garvessa-shot: <message>" on the standard error stream; returns 1.
inline int Fail(const std::string& message) {
    return Registry().Fail(message);
}

} // namespace shot
