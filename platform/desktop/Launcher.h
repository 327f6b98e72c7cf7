#pragma once
// Starts another program and leaves it running. The arguments are handed over
// as they are, never through a shell.
#include <string>
#include <vector>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

} // namespace platform
