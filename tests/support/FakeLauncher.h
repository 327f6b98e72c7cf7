#pragma once
// A launcher that records the programs it is asked to start instead of
// starting them. Installed for its lifetime.
#include "platform/desktop/Desktop.h"

#include <string>
#include <vector>

namespace testing_support {

class FakeLauncher : public platform::Launcher {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
    };

    FakeLauncher() : previous_(platform::Desktop::SetLauncher(this)) {}
    ~FakeLauncher() override { platform::Desktop::SetLauncher(previous_); }
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    bool StartDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        starts.push_back({program, arguments});
        return succeeds;
    }

    std::vector<Start> starts;
    bool succeeds = true;

private:
    platform::Launcher* previous_;
};

} // namespace testing_support
