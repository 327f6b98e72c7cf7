/*
 * Turns key presses into command ids for one window by filtering the events of the whole
 * application. CommandFor searches a table built once, matching the key, the exact modifiers and
 * whether the key came from the numeric keypad. eventFilter first claims a matching key while Qt
 * offers it as a possible shortcut, then runs the command when the key press itself arrives. Keys
 * without an entry, and keys typed while another window, a popup or a modal dialog is active, go
 * on to their normal receiver.
 */
#include "app/ProgramAccel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Whether an entry wants the key from the numeric keypad.
enum class Pad { No, Yes, Either };

// One table row; key and modifiers must match exactly, and pad must allow the key's origin.
struct Accel {
    int key;
    Qt::KeyboardModifiers modifiers;
    // Needed because Qt gives a digit the same key code on the main row and on the keypad; only a
    // modifier flag tells them apart.
    Pad pad;
    int command;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// Built on first use and constant afterwards. CommandFor takes the first match, so a second row
// with the same key, modifiers and origin would never be reached. The last loop gives Ctrl+Alt
// with the digits 0 to 9 the commands 1408 to 1417, so Ctrl+Alt+3 runs 1411.
const std::vector<Accel>& Table() {
    static const std::vector<Accel> table = [] {
        // A key may appear more than once if the rows differ in origin or modifiers: 4 runs 304 on
        // the keypad and 728 on the main row, and F4 runs 1404 alone but 1508 with Ctrl+Alt.
        std::vector<Accel> t = {
            {Qt::Key_Comma, kNone, Pad::No, 717},
            {Qt::Key_Period, kNone, Pad::No, 716},
            {Qt::Key_Minus, kNone, Pad::No, 1502},
            {Qt::Key_Equal, kNone, Pad::No, 1501},
            {Qt::Key_Semicolon, kNone, Pad::No, 723},
            {Qt::Key_Slash, kNone, Pad::No, 718},
            {Qt::Key_QuoteLeft, kNone, Pad::No, 712},
            {Qt::Key_BracketLeft, kNone, Pad::No, 713},
            {Qt::Key_Backslash, kNone, Pad::No, 711},
            {Qt::Key_BracketRight, kNone, Pad::No, 714},
            {Qt::Key_Backspace, kNone, Pad::Either, 704},
            {Qt::Key_Tab, kNone, Pad::Either, 719},
            {Qt::Key_0, kNone, Pad::Yes, 306},
            {Qt::Key_1, kNone, Pad::Yes, 1601},
            {Qt::Key_2, kNone, Pad::Yes, 1602},
            {Qt::Key_3, kNone, Pad::Yes, 1603},
            {Qt::Key_4, kNone, Pad::Yes, 304},
            {Qt::Key_5, kNone, Pad::Yes, 305},
            {Qt::Key_6, kNone, Pad::Yes, 303},
            {Qt::Key_7, kNone, Pad::Yes, 1604},
            {Qt::Key_8, kNone, Pad::Yes, 1605},
            {Qt::Key_9, kNone, Pad::Yes, 1606},
            {Qt::Key_F1, kNone, Pad::Either, 1401},
            {Qt::Key_F2, kNone, Pad::Either, 1402},
            {Qt::Key_F3, kNone, Pad::Either, 1403},
            {Qt::Key_F4, kNone, Pad::Either, 1404},
            {Qt::Key_F5, kNone, Pad::Either, 1612},
            {Qt::Key_F6, kNone, Pad::Either, 1611},
            {Qt::Key_F7, kNone, Pad::Either, 1610},
            {Qt::Key_F8, kNone, Pad::Either, 1609},
            {Qt::Key_F9, kNone, Pad::Either, 1613},
            {Qt::Key_Delete, kNone, Pad::Either, 304},
            {Qt::Key_Slash, kNone, Pad::Yes, 804},
            {Qt::Key_Minus, kNone, Pad::Yes, 807},
            {Qt::Key_Plus, kNone, Pad::Yes, 815},
            {Qt::Key_Asterisk, kNone, Pad::Yes, 810},
            {Qt::Key_PageDown, kNone, Pad::Either, 303},
            {Qt::Key_Home, kNone, Pad::Either, 1607},
            {Qt::Key_End, kNone, Pad::Either, 1608},
            {Qt::Key_0, kNone, Pad::No, 715},
            {Qt::Key_1, kNone, Pad::No, 725},
            {Qt::Key_2, kNone, Pad::No, 726},
            {Qt::Key_3, kNone, Pad::No, 727},
            {Qt::Key_4, kNone, Pad::No, 728},
            {Qt::Key_5, kNone, Pad::No, 729},
            {Qt::Key_Space, kNone, Pad::Either, 1614},
            {Qt::Key_F, kShift, Pad::No, 730},
            {Qt::Key_Backslash, kAlt, Pad::No, 721},
            {Qt::Key_F4, kCtrlAlt, Pad::Either, 1508},
            {Qt::Key_F8, kCtrlAlt, Pad::Either, 1507},
            {Qt::Key_F12, kCtrlAlt, Pad::Either, 1506},
        };
        // Plain letters.
        const std::pair<char, int> letters[] = {
            {'A', 812}, {'B', 702},  {'C', 710}, {'D', 805},  {'E', 801}, {'F', 802}, {'G', 813},
            {'H', 708}, {'I', 809},  {'J', 722}, {'K', 817},  {'L', 705}, {'M', 803}, {'N', 1503},
            {'O', 706}, {'P', 1504}, {'Q', 811}, {'R', 1505}, {'S', 806}, {'T', 703}, {'U', 701},
            {'V', 709}, {'W', 814},  {'X', 808}, {'Y', 707},  {'Z', 724}};
        // Qt's letter codes are consecutive, so 'C' becomes Key_A + 2, which is Key_C. The letters
        // must be capitals for this sum to work.
        for (auto [letter, command] : letters)
            t.push_back({Qt::Key_A + (letter - 'A'), kNone, Pad::No, command});
        const std::pair<char, int> ctrlLetters[] = {
            {'A', 314}, {'B', 311},  {'C', 306}, {'D', 309}, {'E', 310}, {'F', 304},
            {'G', 305}, {'H', 303},  {'I', 401}, {'J', 403}, {'L', 402}, {'M', 308},
            {'N', 201}, {'O', 405},  {'P', 404}, {'R', 312}, {'S', 307}, {'T', 1607},
            {'U', 315}, {'V', 1608}, {'X', 313}, {'Y', 301}, {'Z', 302}};
        // K, Q and W have no Ctrl entry, so those combinations pass through to the focused
        // control.
        for (auto [letter, command] : ctrlLetters)
            t.push_back({Qt::Key_A + (letter - 'A'), kCtrl, Pad::No, command});
        const std::pair<char, int> altLetters[] = {{'D', 504}, {'C', 604}, {'F', 909}, {'G', 601},
                                                   {'J', 503}, {'L', 607}, {'M', 608}, {'N', 502},
                                                   {'O', 602}, {'P', 603}, {'Q', 720}, {'R', 605},
                                                   {'W', 609}, {'Y', 606}, {'Z', 501}};
        for (auto [letter, command] : altLetters)
            t.push_back({Qt::Key_A + (letter - 'A'), kAlt, Pad::No, command});
        // The trace level keys.
        for (int digit = 0; digit <= 9; ++digit)
            t.push_back({Qt::Key_0 + digit, kCtrlAlt, Pad::No, 1408 + digit});
        return t;
    }();
    return table;
}

} // namespace

ProgramAccel::ProgramAccel(QWidget* window, std::function<void(int)> run)
    : QObject(window), window_(window), run_(std::move(run)) {
    // Installed on the application, not the window, so the filter sees a key before the focused
    // control does. It therefore also sees events of other windows, which eventFilter has to sort
    // out. The application object must exist by now.
    qApp->installEventFilter(this);
}

ProgramAccel::~ProgramAccel() {
    // The pointer is null once the application object has been destroyed, and then there is no
    // filter to remove.
    if (qApp)
        qApp->removeEventFilter(this);
}

// Returns no value when no row fits, so that callers can let the key pass.
std::optional<int> ProgramAccel::CommandFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is read apart from the other modifiers and left out of held. Otherwise
    // keypad 4 would never equal a row with kNone.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Only Ctrl, Alt and Shift count, and they must match exactly: Shift+F finds 730 and not the
    // 802 of plain F, while Shift+A finds nothing.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    for (const Accel& a : Table()) {
        if (a.key != key || a.modifiers != held)
            continue;
        // Pad::Either passes both tests, so such a row accepts the key from either place.
        if ((a.pad == Pad::Yes && !keypad) || (a.pad == Pad::No && keypad))
            continue;
        return a.command;
    }
    return std::nullopt;
}

bool ProgramAccel::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // An open menu or modal dialog keeps its keys, as does a modeless dialog while it is the
    // active window. Without these tests, typing a letter there would run a map command.
    if ((!press && event->type() != QEvent::ShortcutOverride) ||
        QApplication::activeWindow() != window_ || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    // The cast holds because both event types let through above are delivered as QKeyEvent.
    auto* key = static_cast<QKeyEvent*>(event);
    const auto command = CommandFor(key->key(), key->modifiers());
    if (!command)
        return QObject::eventFilter(watched, event);
    // The command must not run at this stage: the same keystroke comes back as a key press and
    // would run it twice.
    if (!press) {
        // Not a shortcut of some control: it comes back as a key press.
        event->accept();
        return false;
    }
    // Taken at its first receiver, so no control sees it.
    run_(*command);
    // True ends the event's delivery. A key held down repeats its command, since auto-repeated
    // presses are not told apart.
    return true;
}
