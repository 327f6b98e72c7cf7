#pragma once
// Which modifier keys are held now. Read through the installed key state, so
// tests can hold keys down. The right Alt key of the rules is AltGr on the
// keyboards of this platform.
namespace platform {

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool ControlDown() const = 0;
    virtual bool RightAltDown() const = 0;
};

// The keyboard as the window system reports it.
class QtKeyState : public KeyState {
public:
    bool ControlDown() const override;
    bool RightAltDown() const override;
};

} // namespace platform
