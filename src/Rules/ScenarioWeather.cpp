// The weather of the day: the records of the scenario's list take over one
// another as their start dates pass, each by its chance at a new game turn.
#include "src/Rules/Scenario.h"
#include "src/util/Dice.h"

void Scenario::ChangeWeather() {
    // Only a new game turn, which begins with the first side to move.
    if (side != parameters.values.firstSide) {
        return;
    }
    const int count = static_cast<int>(parameters.weather.size());
    const Date& today = *this;
    // Counted from the current record, so an index past the list (a file
    // may give any) tries none.
    for (int tried = weather; tried < count; ++tried) {
        const int n = tried + 1;
        // Every record tried draws its die, so the stream does not depend on
        // which records have begun.
        const int roll = RollDie(100, false);
        if (parameters.WeatherStart(n) <= today && parameters.WeatherChance(n) >= roll) {
            weather = n;
        }
    }
}

void Scenario::SetInitialWeather() {
    const int count = static_cast<int>(parameters.weather.size());
    const Date& today = *this;
    int begun = 0;
    while (begun < count && parameters.WeatherStart(begun + 1) <= today) {
        ++begun;
    }
    weather = begun;
}
