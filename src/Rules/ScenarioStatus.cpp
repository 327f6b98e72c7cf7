// The status line: the clock and phase, the daylight with its visibility,
// and the weather in force with what it does to movement and fire.
#include <string>

#include "src/Rules/Scenario.h"
#include "src/Units/OptionalRules.h"

namespace {

// The label carries its own spacing and bracket: " (Move Cost: " with 150 gives " (Move Cost:
// 150%".
std::string Percent(const char* label, int value) {
    return std::string(label) + std::to_string(value) + "%";
}

} // namespace

void Scenario::StatusText(CharString& text) const {
    Isolation::StatusText(text);
    std::string line = ", ";
    // Dawn and dusk are asked first, and whatever is none of the three counts as night.
    if (IsDawn()) {
        line += "Dawn";
    } else if (IsDusk()) {
        line += "Dusk";
    } else if (IsFullDay()) {
        line += "Day";
    } else {
        line += "Night";
    }
    // This is the same limit CanSee applies, already lowered by the weather, so the line shows the
    // range in force. At night it is at most 1, hence the singular.
    const int visibility = MaximumVisibility();
    line += " (Visibility: " + std::to_string(visibility) + (visibility == 1 ? " hex" : " hexes");
    // Both the hour and the optional rule are needed; either branch below closes the bracket
    // opened by the visibility.
    const bool moveFatigue = IsNight() && (rules & OptionalRule::NightMovementFatigue) != 0;
    line += moveFatigue ? ", Move Fatigue)" : ")";
    // A weather number without a record adds nothing. Otherwise the last piece closes the bracket
    // opened before the move cost, with or without the note on charges.
    if (parameters.Weather(weather) != nullptr) {
        line +=
            ", " + std::string(parameters.WeatherName(weather).View()) +
            Percent(" (Move Cost: ", parameters.WeatherMoveCost(weather)) + "," +
            Percent(" Art. Fire: ", parameters.WeatherArtilleryFire(weather)) + "," +
            Percent(" Non Art. Fire: ", parameters.WeatherFire(weather)) + "," +
            Percent(" Attack Mod: ", parameters.WeatherAttackMod(weather)) +
            (parameters.WeatherHasFlag(weather, WeatherRecord::kNoCharges) ? ", No Charges allowed)"
                                                                           : ")");
    }
    text += CharString(std::string_view(line));
}
