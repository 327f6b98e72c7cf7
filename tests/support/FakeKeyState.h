/*
 * Replaces the desktop's key state while it lives and puts the previous one back at its end, so
 * nested instances must end in reverse order.
 */
#pragma once
// Modifier keys a test holds down. Installed for its lifetime.
#include "platform/desktop/Desktop.h"

namespace testing_support {

class FakeKeyState : public platform::KeyState {
public:
    FakeKeyState() : previous_(platform::Desktop::SetKeyState(this)) {}
    ~FakeKeyState() override { platform::Desktop::SetKeyState(previous_); }
    // A copy would restore the previous state a second time, when it was itself destroyed.
    FakeKeyState(const FakeKeyState&) = delete;
    FakeKeyState& operator=(const FakeKeyState&) = delete;

    bool ControlDown() const override { return control; }
    bool RightAltDown() const override { return rightAlt; }

    bool control = false;
    bool rightAlt = false;

private:
    const platform::KeyState* previous_;
};

} // namespace testing_support
