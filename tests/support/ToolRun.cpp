/*
 * Builds a shell command around a program of the build, runs it through popen and gathers its
 * output, error text and exit code into a ToolRun. RunTool and RunRulesScript only prepare
 * arguments and end in RunBuiltProgram, which does the running. The script and the caught error
 * text pass through files in the caller's TestHome.
 */
#include "tests/support/ToolRun.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

#include "tests/support/BundledData.h"

namespace testing_support {

ToolRun RunTool(const TestHome& home, const std::string& args, ToolErr err) {
    return RunBuiltProgram(home, "garvessa-tool", args, err);
}

ToolRun RunRulesScript(const TestHome& home, const std::string& scenario, const std::string& script,
                       const std::string& options) {
    home.Write("script.txt", script);
    const std::string path = (home.Path() / "script.txt").string();
    const std::string data = BundledFile("").string();
    const std::string flags = options.empty() ? "" : options + " ";
    return RunTool(home, "rules run " + flags + "--home '" + data + "' '" + data + "/Scenarios/" +
                             scenario + "' '" + path + "'");
}

ToolRun RunBuiltProgram(const TestHome& home, const std::string& program, const std::string& args,
                        ToolErr err) {
    const std::string tool = std::string(GARVESSA_BINARY_DIR) + "/bin/" + program;
    const std::string errFile = (home.Path() / "stderr.txt").string();
    const std::string redirect = err == ToolErr::IntoOut ? " 2>&1" : " 2>'" + errFile + "'";
    const std::string command = "'" + tool + "' " + args + redirect;
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t n;
    // Read to the end of the pipe before pclose, or a program with much output would block on a
    // full pipe.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not the code itself: on Linux an exit with 2 arrives as 512 and
    // is unpacked here.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (err == ToolErr::Apart)
        run.err = home.Read("stderr.txt");
    return run;
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace testing_support
