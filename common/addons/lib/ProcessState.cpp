#include "common/addons/lib/ProcessState.h"

#include <memory>

#include "platform/profile/ProfileStore.h"

namespace {

std::unique_ptr<ProcessState>& Holder() {
    static std::unique_ptr<ProcessState> state;
    return state;
}

} // namespace

ProcessState& GetProcessState() {
    auto& state = Holder();
    if (!state) {
        state = std::make_unique<ProcessState>();
    }
    return *state;
}

void ResetProcessState() {
    auto& state = Holder();
    state.reset();
    state = std::make_unique<ProcessState>();
    // The profile lives beside the state (it is a platform service); back to memory only.
    platform::UseProfileFile({});
}
