// garvessa-tool params: scenario parameter files.
#include "ToolCommand.h"

#include "src/Units/ParameterFile.h"
#include "src/Units/Parameters.h"

#include <fstream>
#include <iostream>

namespace {

// Reads a parameter file into a Parameters object and writes it back out on the standard output.
// Run accepts only print with one file name, and a file that cannot be opened or read ends in a
// failure message before any parameter is printed.
int Print(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return tool::Fail(file + ": cannot open");
    }
    Parameters parameters;
    std::string error;
    if (!ReadParameterFile(in, parameters, &error)) {
        return tool::Fail(file + ": " + error);
    }
    // Every value by its name, in the file's own form.
    WriteParameterFile(std::cout, parameters);
    return 0;
}

int Run(const tool::Args& args) {
    if (args.size() == 2 && args[0] == "print") {
        return Print(args[1]);
    }
    return tool::Fail("usage: garvessa-tool params print FILE");
}

const tool::RegisterToolCommand
    registration("params",
                 "garvessa-tool params print FILE  every scenario parameter with its name", Run);

} // namespace
