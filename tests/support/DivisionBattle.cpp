/*
 * Holds the order of battle text for the leader tests, with two brigades nested inside a division
 * so that a unit has a commander above its own brigade's.
 */
#include "tests/support/DivisionBattle.h"

namespace testing_support {

// Every Begin needs its End, and entries are numbered from 1 within their block, leaders included.
// Colonel Petit stands after the infantry of 2e Brigade, which makes him 1.3.3 and leaves General
// Lenoir first at 1.3.1; moving his line up would change both his path and the unit's.
const char* const kDivisionOrderOfBattle = "2\n"
                                           "French D 2e Division\n"
                                           "\tBegin\n"
                                           "\tL 5 4 0 General Duval\n"
                                           "\tB 1re Brigade\n"
                                           "\t\tBegin\n"
                                           "\t\tL 3 3 0 General Roux\n"
                                           "\t\tU 600 4 I M 0 0 4e Ligne\n"
                                           "\t\tU 500 4 I M 0 0 5e Ligne\n"
                                           "\t\tEnd\n"
                                           "\tB 2e Brigade\n"
                                           "\t\tBegin\n"
                                           "\t\tL 4 3 0 General Lenoir\n"
                                           "\t\tU 600 4 I M 0 0 6e Ligne\n"
                                           "\t\tL 2 2 0 Colonel Petit\n"
                                           "\t\tEnd\n"
                                           "\tEnd\n"
                                           "British B Guards Brigade\n"
                                           "\tBegin\n"
                                           "\tL 4 5 0 General Hale\n"
                                           "\tU 700 5 G M 0 0 Coldstream\n"
                                           "\tEnd\n";

} // namespace testing_support
