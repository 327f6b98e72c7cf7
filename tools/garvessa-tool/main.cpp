#include "ToolCommand.h"

#include "src/util/Log.h"
#include "src/util/StartUp.h"

namespace tool {

cli::Registry& Registry() {
    static cli::Registry registry("garvessa-tool");
    return registry;
}

} // namespace tool

int main(int argc, char** argv) {
    // The program's own start-up, without log files, so it leaves no Logs
    // folder where it runs. Its output is its result or one line of failure:
    // log lines (warnings about a file it still reads, the steps before a
    // failure) are dropped, unless --verbose shows them on standard error.
    StartUpSettings startUp;
    startUp.logStartUpLines = false;
    startUp.logToFiles = false;
    StartUp(startUp);
    tool::Args args(argv + 1, argv + argc);
    SetLogLinesDropped(!cli::TakeVerbose(args));
    return tool::Registry().Run(args);
}
