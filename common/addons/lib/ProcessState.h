#pragma once
// The values that live once per process (global generators, and later the log
// paths, home directory, title text, option registry, ...) gathered in one
// place, so a test can put them all back to their start-up state.
//
// To add a value: give it a field here with its start-up value as the default
// member initializer (or set it in the constructor); ResetProcessState()
// destroys the old state before building the new one, so fields need not be
// copyable or movable.
#include "common/addons/lib/RandomMTW.h"
#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/ShellState.h"
#include "include/util/GameOptions.h"
#include "src/Units/MapFile.h"
#include "src/Units/RotorMachine.h"
#include "src/Units/WeaponNamesFile.h"
#include "src/util/Files.h"
#include "src/util/GameEvents.h"
#include "src/util/HeightUnits.h"
#include "src/util/Log.h"
#include "src/util/StartUp.h"

struct ProcessState {
    // The global generators, seeded from the clock when the state is built.
    RandomSC randomSC;
    RandomMTW randomMTW;
    // The map layers' descrambler, set up afresh for every map read or written,
    // and the map password setting.
    RotorMachine rotorMachine;
    MapFileState mapFile;
    // The names of "Data/weapon.dat", read on first use.
    WeaponNames weaponNames;

    // Log levels and file paths; home directory and program name; title and
    // second side's name.
    LogState log;
    FilesState files;
    ShellValues shell;
    // The campaign outcome for the launcher at exit; the getting-started request.
    ShellState shellState;

    // The 38 options and their registry (the registry holds pointers to them).
    GameOptions::OptionSet options;
    GameOptions::Registry optionRegistry;

    // The event bus, created on first use.
    GameEvents::BusState events;

    // The unit of the parameters' heights; the program plays in metres.
    HeightUnit heightUnit = HeightUnit::Metres;
};

// The process's state, built on first use.
ProcessState& GetProcessState();

// Drops every process-wide value and builds them afresh (for tests).
void ResetProcessState();
