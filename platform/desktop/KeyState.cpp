#include "platform/desktop/KeyState.h"

#include <QGuiApplication>

namespace platform {

bool QtKeyState::ControlDown() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// AltGr arrives as the group switch modifier.
bool QtKeyState::RightAltDown() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::GroupSwitchModifier);
}

} // namespace platform
