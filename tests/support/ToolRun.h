#pragma once
// Runs the built garvessa-tool (or another program of the build) the way a
// user would.
#include <string>
#include <vector>

#include "tests/support/TestHome.h"

namespace testing_support {

struct ToolRun {
    int code = -1; // the exit code; -1 when it did not run or exit normally
    std::string out;
    std::string err; // empty when it went into out
};

// Where the tool's standard error goes.
enum class ToolErr {
    Apart,   // into ToolRun::err
    IntoOut, // into ToolRun::out, interleaved as written
};

// `args` is shell text after the program name: quote paths in it. The
// standard error is caught in a file in `home`.
ToolRun RunTool(const TestHome& home, const std::string& args, ToolErr err = ToolErr::Apart);
// `garvessa-tool rules run` on a bundled scenario ("Aldmoor.scn") with the
// bundled data as home; the script is written into `home` first.
// `options` go before the files ("--rules 0x...").
ToolRun RunRulesScript(const TestHome& home, const std::string& scenario, const std::string& script,
                       const std::string& options = "");
// The same for another program of the build's bin/ ("garvessa-shot", ...).
ToolRun RunBuiltProgram(const TestHome& home, const std::string& program, const std::string& args,
                        ToolErr err = ToolErr::Apart);
// A program's output line by line, without the line ends.
std::vector<std::string> OutputLines(const std::string& text);

} // namespace testing_support
