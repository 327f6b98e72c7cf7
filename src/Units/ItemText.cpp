/*
 * Chooses the display words for sides, strengths and unit types. The strings are returned as plain
 * pointers that the caller must not free.
 */
#include "src/Units/ItemText.h"

#include "src/Units/Item.h"
#include "src/util/StartUp.h"

const char* SideName(int side) {
    switch (side) {
    case 0:
        return "French";
    case 1:
        return SecondSideName().c_str();
    default:
        return "Unknown";
    }
}

const char* StrengthNoun(const Item& record, int n) {
    // Only exactly 1 is singular, so 0 gives "Men", "Guns" or "Supplies".
    const bool one = n == 1;
    if (record.Kind() == kSupplyKind) {
        return one ? "Supply" : "Supplies";
    }
    if (record.IsArtillery()) {
        return one ? "Gun" : "Guns";
    }
    return one ? "Man" : "Men";
}

const char* UnitTypeName(const Item& record) {
    // Supply and ships are told apart by Kind before UnitType is looked at.
    if (record.Kind() == kSupplyKind) {
        return "Wagons";
    }
    if (record.Kind() == kShipKind) {
        return "Ship";
    }
    switch (record.UnitType()) {
    case kInfantry:
        return "Infantry";
    case kArtillery:
    case kHorseArtillery:
        return "Artillery";
    case kCavalry:
        return "Cavalry";
    default:
        return "Unknown";
    }
}

// The order of the tests decides which trait is named when a record has several.
const char* UnitSubtypeName(const Item& record) {
    const int type = record.UnitType();
    if (type == kCavalry) {
        if (record.IsMilitiaOrCossack()) {
            return "Cossack";
        }
        // Cavalry that is not light is named here, so heavy guard cavalry reads "Heavy", not
        // "Guard".
        if (!record.IsLight()) {
            return record.IsDragoon() ? "Dragoon" : "Heavy";
        }
        if (record.IsDragoon()) {
            return "Dragoon";
        }
        if (record.WeaponCode() == 'L') {
            return "Lancer";
        }
    } else if (type == kArtillery || type == kHorseArtillery) {
        if (type == kHorseArtillery) {
            return "Horse Artillery";
        }
        return record.IsLight() ? "Light" : "Heavy";
    } else {
        if (record.IsLight()) {
            return "Light";
        }
        if (record.IsMilitiaOrCossack()) {
            return "Militia";
        }
    }
    // Reached by light cavalry that is neither dragoon nor lancer, and by records other than
    // cavalry and artillery that are neither light nor militia. Artillery has returned by now, so
    // guard guns read "Light", "Heavy" or "Horse Artillery".
    return record.IsGuard() ? "Guard" : "";
}
