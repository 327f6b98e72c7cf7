/*
 * Turns one nested table of captions and command ids into the menu bar, and finds items in the
 * finished bar by id. MainMenuEntries returns the table, Build makes a top-level menu of each
 * outer entry, and AddEntries descends through the inner ones, creating Qt actions on the way. The
 * id stored in an action's data is the link between item and command, so FindAction has something
 * to find only after Build has run. Nothing here carries out a command.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// A command (id and caption), a separator (neither), or a popup (caption and items).
struct Entry {
    // Null marks a separator. AddEntries tests this first, so an id or items in such an entry
    // would be ignored. The captions are string literals, so copies of an entry can share the
    // pointer.
    const char* caption = nullptr;
    // Stays 0 for popups and separators, where AddEntries does not read it; the commands in the
    // table have ids other than 0.
    int id = 0;
    // An empty list is what tells a command from a popup, so a popup given no items would turn
    // into a command with id 0.
    std::vector<Entry> items;
};

// All members keep their defaults, above all the null caption. Each use in the table is a copy of
// it.
const Entry kSeparator{};

// Qt shows the part of a caption after a tab in the shortcut column, as Alt+W for "Weather
// Forecast\tAlt+W". That is display text alone and binds no key. A literal ampersand would have to
// be doubled, since Qt takes a single one as a mnemonic mark.
Entry Item(const char* caption, int id) {
    return Entry{caption, id, {}};
}
// The list comes by value and is moved on, which saves copying a whole submenu once more at this
// level.
Entry Popup(const char* caption, std::vector<Entry> items) {
    return Entry{caption, 0, std::move(items)};
}

// The order here is the order on screen; ids need not follow it, as 720 and 721 stand among the
// 600s under "Info". Each id must stay unique, because FindAction returns the first match.
// Captions may repeat: "Small" is 1158 under "Toolbar" and 1161 under "Cursor". Every call builds
// the table anew.
std::vector<Entry> MainMenuEntries() {
    return {
        Popup("File",
              {Item("New...", 101), Item("Open...", 102), Item("Save", 103),
               Item("Save As...", 104), kSeparator, Item("Selection...", 105),
               Item("Snapshot...", 106), Item("Replay...", 107), kSeparator, Item("Exit", 108)}),
        Popup("Turn", {Item("Next", 202)}),
        Popup("Command", {Item("To Top of Stack\tCtrl+Y", 301),
                          Item("To Bottom of Stack\tCtrl+Z", 302),
                          kSeparator,
                          Item("Turn Clockwise\tCtrl+H", 303),
                          Item("Turn Counterclockwise\tCtrl+F", 304),
                          Item("About Face\tCtrl+G", 305),
                          kSeparator,
                          Item("Change Formation\tCtrl+C", 306),
                          Item("Change Skirmish/Squadron\tCtrl+S", 307),
                          Item("Deploy All Skirmish/Squadron\tCtrl+M", 308),
                          Item("Change Square\tCtrl+D", 309),
                          Item("Change Extended Line\tCtrl+E", 310),
                          Item("Change to Charging\tCtrl+B", 311),
                          kSeparator,
                          Item("Repair Bridge\tCtrl+R", 312),
                          Item("Remove From Map\tCtrl+X", 313),
                          kSeparator,
                          Item("Artillery Dialog...\tCtrl+A", 314),
                          kSeparator,
                          Item("Undo Last Movement\tCtrl+U", 315)}),
        Popup("Melee", {Item("Begin Melee\tCtrl+I", 401), Item("Clear Melee\tCtrl+L", 402),
                        Item("Add to Melee\tCtrl+J", 403), Item("Resolve Melee\tCtrl+P", 404),
                        Item("Show Melee Odds\tCtrl+O", 405)}),
        Popup("Units", {Item("Scheduled", 501), Item("Arrived", 502), Item("Releases", 503),
                        Item("Withdrawals", 504)}),
        Popup("Info",
              {Item("Strength...\tAlt+G", 601), Item("Objectives...\tAlt+O", 602),
               Item("Supply Sources...\tAlt+P", 603), Item("Leader Casualties...\tAlt+C", 604),
               Item("Removed Units...\tAlt+R", 605), Item("Victory...\tAlt+Y", 606),
               Item("Locations...\tAlt+L", 607), kSeparator,
               Item("Show Organization...\tAlt+Q", 720),
               Item("Find Leader or Units...\tAlt+\\", 721), kSeparator,
               Item("Name of Music\tAlt+M", 608), Item("Weather Forecast\tAlt+W", 609)}),
        Popup("View",
              {Item("2D Extreme Zoom-Out view\t1", 725),
               Item("2D Zoom-Out View\t2", 726),
               Item("2D Normal View\t3", 727),
               Item("3D Zoom-Out View\t4", 728),
               Item("3D Normal View\t5", 729),
               kSeparator,
               Item("Units Off\tU", 701),
               Item("Unit Bases\tB", 702),
               Item("Unit Flags\tT", 703),
               Item("3D Carnage\tBackspace", 704),
               Item("Leaders On Top\tL", 705),
               kSeparator,
               Item("Objectives\tO", 706),
               Item("Supply Sources\tY", 707),
               kSeparator,
               Item("Reachable Hexes\tH", 708),
               Item("Visible Hexes\tV", 709),
               Item("Command Range\tC", 710),
               Item("Fire Range\tShift+F", 730),
               kSeparator,
               Item("Map Labels\t`", 712),
               Item("Map Contours\t[", 713),
               Item("2D Map Slopes\t]", 714),
               Item("Hex Outlines\t0", 715),
               kSeparator,
               Item("Map Elevations\t.", 716),
               Item("Map Coordinates\t,", 717),
               Item("Map Combat Modifiers\t/", 718),
               Item("Map Unit Strength\tTab", 719),
               kSeparator,
               Item("AI Orders\t;", 723),
               Item("Division Colors\tZ", 724),
               kSeparator,
               Item("Full Screen Map\t\\", 711),
               Item("Jump Dialog\tJ", 722),
               kSeparator,
               Popup("Highlight",
                     {Item("Fixed Units\tX", 808), Item("Spotted Units\tE", 801),
                      Item("Low on or Out of Ammo, or Uncrewed\tA", 812),
                      Item("Fired/Fought Units\tF", 802), Item("Moved Units\tM", 803),
                      Item("Routed Units\tNumpad /", 804), Item("Disordered Units\tD", 805),
                      Item("Detached Units\tW", 814), Item("High Fatigued Units\tG", 813),
                      Item("Extended Line Units\tNumpad +", 815), Item("Isolated Units\tI", 809),
                      Item("Mixed Unit Stacks\tNumpad *", 810),
                      Item("Non-Full Strength Units\tNumpad -", 807), Item("Supply Wagons\tS", 806),
                      Item("Organization\tQ", 811), Item("Commanded Units\tK", 817)})}),
        Popup("AI",
              {Item("French (Manual)", 900), Item("French (Command Control)...", 901),
               Item("French (Automatic)", 902), Item("French (Automatic with Fog-of-War)", 903),
               kSeparator, Item("Allied (Manual)", 904), Item("Allied (Command Control)...", 905),
               Item("Allied (Automatic)", 906), Item("Allied (Automatic with Fog-of-War)", 907),
               kSeparator, Item("Set Advantage", 908), Item("Adjust Auto Defensive Fire", 909),
               Item("Activate AI", 910), kSeparator, Item("Top Speed\tF8", 1609),
               Item("Fast Speed\tF7", 1610), Item("Medium Speed\tF6", 1611),
               Item("Slow Speed\tF5", 1612), Item("Pause\tF9", 1613)}),
        Popup("Modes", {Item("Direct-Play Host", 1001), Item("Direct-Play Caller", 1002),
                        Item("Play by E-Mail", 1003), Item("Two-Player Hot-Seat", 1004),
                        Item("Record Battle", 1005), kSeparator, Item("New Encryption Key", 1006),
                        Item("Resync with Remote", 1007), Item("Restart Replay", 1008), kSeparator,
                        Item("Place PBEM or AI Termination Bid", 1009),
                        Item("Respond to PBEM Termination Bid", 1010), kSeparator,
                        Item("Communication Dialog...", 1011), Item("Set Multi-Player Timer", 1012),
                        Item("Multi-Player Dialog...", 1013), kSeparator,
                        Item("Scroll to View Enemy Action", 1014)}),
        Popup(
            "Settings",
            {Item("Prompt for Scenario", 1102),
             Item("Ask Before Advancing", 1114),
             Item("Auto Save", 1112),
             kSeparator,
             Item("Blink Hot Spot", 1104),
             Item("Auto Scroll", 1106),
             Item("Smooth Scroll", 1105),
             Item("Wheel Zoom", 1107),
             Popup("Toolbar", {Popup("Category", {Item("All", 1151), Item("Unit", 1152),
                                                  Item("Combat", 1153), Item("Report", 1154),
                                                  Item("Map", 1155), Item("Highlight", 1156),
                                                  kSeparator, Item("Static All", 1150)}),
                               kSeparator, Item("None", 1157), Item("Small", 1158),
                               Item("Medium", 1159), Item("Large", 1160)}),
             Popup("Cursor", {Item("Small", 1161), Item("Standard", 1162), Item("Large", 1163)}),
             kSeparator,
             Item("On Map Results", 1123),
             Item("Hand-Drawn 3D Map", 1124),
             Popup("Map Contours",
                   {Popup("Colors", {Item("Brown", 1125), Item("Green", 1126), Item("Grey", 1127)}),
                    Popup("Widths", {Item("1", 1128), Item("2", 1129), Item("3", 1130)})}),
             Popup("Unit Symbols", {Item("Nato", 1116), Item("Alt.", 1117), Item("Block", 1118)}),
             Item("Alternative Outline Color", 1119),
             Item("Alternative Highlight Color", 1120),
             Item("Alternative Labels", 1121),
             kSeparator,
             Item("Introduction", 1101),
             Item("PBEM Encryption", 1115),
             Item("PBEM No File Save", 1122),
             kSeparator,
             Item("Beep on Error", 1103),
             Item("Sound Effects", 1108),
             Item("Background Music", 1109),
             Item("Background Sounds", 1110),
             kSeparator,
             Popup("Initial View", {Item("Last View", 1201), Item("2D Extreme Zoom-Out View", 1202),
                                    Item("2D Zoom-Out View", 1203), Item("2D Normal View", 1204),
                                    Item("3D Zoom-Out View", 1205), Item("3D Normal View", 1206)}),
             Popup("Hex Info Area", {Item("Left", 1301), Item("Right", 1302), Item("Top", 1303),
                                     Item("Bottom", 1304)}),
             kSeparator,
             Item("Optional Rules...", 1207),
             kSeparator,
             Item("Clear Settings...", 40001)}),
        Popup("Help", {Item("General Help (F1)", 1401), Item("Parameter Data (F2)", 1402),
                       Item("Campaign Notes (F3)", 1403), Item("Users Manual (F4)", 1404),
                       Item("Getting Started", 1405), Item("Changes File", 1406), kSeparator,
                       Item("About ", 1407)}),
    };
}

// Status-bar prompt and tool tip of a command, where it has one.
const char* StatusTextOf(int id) {
    // The part before the line break is the prompt, the part after it the tool tip. Null tells
    // AddEntries to leave the action's tips alone.
    return id == 108 ? "Exit program\nExit" : nullptr;
}

// Appends the entries to one menu in order and calls itself for each popup, so the depth of the
// calls follows the nesting of the table. Menus and actions made here belong to their parent menu,
// and nobody has to delete them.
void AddEntries(QMenu* menu, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.caption) {
            menu->addSeparator();
        } else if (!entry.items.empty()) {
            // The submenu is filled completely before the next sibling is added. Under "Settings"
            // this runs for "Toolbar", and inside that call again for "Category".
            AddEntries(menu->addMenu(QString::fromUtf8(entry.caption)), entry.items);
        } else {
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            // Stored as an int, which FindAction reads back with toInt; an action without this
            // value could not be found by its command.
            action->setData(entry.id);
            // Whoever attaches a command to an item has to enable the action as well, or it cannot
            // be chosen.
            action->setEnabled(false);
            // Without a text of its own an action keeps Qt's default tool tip, which is derived
            // from the caption.
            if (const char* status = StatusTextOf(entry.id)) {
                const QStringList parts = QString::fromUtf8(status).split('\n');
                action->setStatusTip(parts.value(0));
                // value gives an empty string when the text has no second part, where plain
                // indexing would run past the end of the list. For id 108 the parts are "Exit
                // program" and "Exit".
                action->setToolTip(parts.value(1));
            }
        }
    }
}

} // namespace

// Adds to whatever the bar already holds, so it should run once per bar: a second call would show
// every menu twice, and FindAction would return only one item of each pair.
void MainMenu::Build(QMenuBar* bar) {
    // The outer entries are taken to be popups without a test. A plain command at this level would
    // become an empty menu, and its id would be lost.
    for (const Entry& popup : MainMenuEntries())
        AddEntries(bar->addMenu(QString::fromUtf8(popup.caption)), popup.items);
}

// The action returned still belongs to its menu, so the pointer is good only as long as that menu
// lives.
QAction* MainMenu::FindAction(QMenuBar* bar, int id) {
    // findChildren searches all levels by default, so nested submenus arrive in the same list and
    // no recursion is needed. That is how id 1152 is found inside "Category".
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            // Separators and the actions that open submenus carry no data, which toInt would read
            // as 0. Leaving them out keeps a search for 0 from returning one of them.
            if (!action->isSeparator() && !action->menu() && action->data().toInt() == id)
                return action;
        }
    }
    // Ids that work by key alone, such as 1408 for a log level, have no item and end here, so
    // callers must be ready for null.
    return nullptr;
}
