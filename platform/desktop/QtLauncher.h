#pragma once
// Starts programs with QProcess. A bare program name is looked for beside the
// executable, then in the working directory, then on the search path.
#include "platform/desktop/Launcher.h"

namespace platform {

class QtLauncher : public Launcher {
public:
    bool StartDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;

    static std::string Resolve(const std::string& program);
};

} // namespace platform
