#pragma once
// The computer opponent's 24 tuning values: one table names each by its index
// and by its position in "Data/main.ai", with its default and the range a
// file may give it.
#include <array>
#include <iosfwd>
#include <string>

class AIParameters {
public:
    // The values by index. Comments give each value's position in the file.
    enum Index : int {
        Unused0 = 0,                   // 1
        Unused1 = 1,                   // 2
        MapRange = 2,                  // 3: the largest distance the A/I maps hold
        ObjectiveRadius = 3,           // 7
        Unused4 = 4,                   // 4
        StrengthTestPercent = 5,       // 5
        SkirmisherRange = 6,           // 6
        DivisionFilterPercent = 7,     // 8
        SupplyWagonDistance = 8,       // 9
        MountedFallBackPercent = 9,    // 10
        FallBackPercent = 10,          // 11
        ArtilleryFallBackPercent = 11, // 12
        MoveStepFirstSide = 12,        // 13
        MoveStepSecondSide = 13,       // 14
        CavalryThreatReach = 14,       // 15
        ChargeRange = 15,              // 16
        Unused16 = 16,                 // 17
        CavalryThreatSum = 17,         // 18
        FormationReachFirstSide = 18,  // 21
        FormationReachSecondSide = 19, // 22
        StackRangeFirstSide = 20,      // 19
        StackRangeSecondSide = 21,     // 20
        StackPercent = 22,             // 23
        StrongpointStackPercent = 23,  // 24
    };
    static constexpr int Count = 24;

    struct Entry {
        Index index;
        int position; // 1-based place in the file
        const char* name;
        int defaultValue;
        int low;
        int high;
    };
    // Every value, by index.
    static constexpr const std::array<Entry, Count>& Table();
    // The 1-based file position of a value.
    static constexpr int PositionOf(Index index) { return Table()[index].position; }
    // The entry at a 1-based file position.
    static const Entry& AtPosition(int position);

    // Where the engine looks for the values, under the home directory.
    static constexpr const char* FileName = "Data/main.ai";

    // The built-in defaults.
    AIParameters();

    int operator[](Index index) const { return values_[index]; }
    // Of a per-side pair named by its first side's index; any side other than
    // 1 reads the first.
    int ForSide(Index firstSide, int side) const {
        return values_[firstSide + (side == 1 ? 1 : 0)];
    }

    void SetDefaults();
    // Reads up to 24 decimal numbers in file order. The first that fails to
    // read, or lies outside its range, stops the reading: it and every later
    // value keep what they had. Returns how many were set; `fault` gets why the
    // reading stopped early, and stays empty when it ran to the end of input.
    int Read(std::istream& in, std::string& fault);
    // The defaults, then the file when it exists; a fault in it is logged in
    // "error.log". A missing or unopenable file leaves the defaults silently.
    void Load(const std::string& path = FileName);

private:
    std::array<int, Count> values_{};
};

// Hex distances stay within the signed bytes of the distance maps.
inline constexpr int AIParameterMaxReach = 127;
inline constexpr int AIParameterMaxPercent = 1000;
inline constexpr int AIParameterMaxWeight = 100000;

inline constexpr std::array<AIParameters::Entry, AIParameters::Count> AIParameterTable{{
    {AIParameters::Unused0, 1, "Unused0", 2, 0, AIParameterMaxWeight},
    {AIParameters::Unused1, 2, "Unused1", 4, 0, AIParameterMaxWeight},
    {AIParameters::MapRange, 3, "MapRange", 20, 2, AIParameterMaxReach},
    {AIParameters::ObjectiveRadius, 7, "ObjectiveRadius", 10, 0, AIParameterMaxReach},
    {AIParameters::Unused4, 4, "Unused4", 2, 0, AIParameterMaxWeight},
    {AIParameters::StrengthTestPercent, 5, "StrengthTestPercent", 300, 0,
     AIParameterMaxPercent * 10},
    {AIParameters::SkirmisherRange, 6, "SkirmisherRange", 5, 0, AIParameterMaxReach},
    {AIParameters::DivisionFilterPercent, 8, "DivisionFilterPercent", 80, 0, AIParameterMaxPercent},
    {AIParameters::SupplyWagonDistance, 9, "SupplyWagonDistance", 5, 0, AIParameterMaxReach},
    {AIParameters::MountedFallBackPercent, 10, "MountedFallBackPercent", 50, 0,
     AIParameterMaxPercent},
    {AIParameters::FallBackPercent, 11, "FallBackPercent", 40, 0, AIParameterMaxPercent},
    {AIParameters::ArtilleryFallBackPercent, 12, "ArtilleryFallBackPercent", 50, 0,
     AIParameterMaxPercent},
    {AIParameters::MoveStepFirstSide, 13, "MoveStepFirstSide", 10, 0, AIParameterMaxReach},
    {AIParameters::MoveStepSecondSide, 14, "MoveStepSecondSide", 10, 0, AIParameterMaxReach},
    {AIParameters::CavalryThreatReach, 15, "CavalryThreatReach", 6, 0, AIParameterMaxReach},
    {AIParameters::ChargeRange, 16, "ChargeRange", 4, 0, AIParameterMaxReach},
    {AIParameters::Unused16, 17, "Unused16", 7, 0, AIParameterMaxWeight},
    {AIParameters::CavalryThreatSum, 18, "CavalryThreatSum", 4, 0, AIParameterMaxWeight},
    {AIParameters::FormationReachFirstSide, 21, "FormationReachFirstSide", 12, 0,
     AIParameterMaxReach},
    {AIParameters::FormationReachSecondSide, 22, "FormationReachSecondSide", 12, 0,
     AIParameterMaxReach},
    {AIParameters::StackRangeFirstSide, 19, "StackRangeFirstSide", 12, 0, AIParameterMaxReach},
    {AIParameters::StackRangeSecondSide, 20, "StackRangeSecondSide", 12, 0, AIParameterMaxReach},
    {AIParameters::StackPercent, 23, "StackPercent", 40, 0, AIParameterMaxPercent},
    {AIParameters::StrongpointStackPercent, 24, "StrongpointStackPercent", 60, 0,
     AIParameterMaxPercent},
}};

constexpr const std::array<AIParameters::Entry, AIParameters::Count>& AIParameters::Table() {
    return AIParameterTable;
}
