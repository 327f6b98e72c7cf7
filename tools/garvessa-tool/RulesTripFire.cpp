/*
 * Resolves opportunity fire against a hex one firing hex at a time, searching again after each
 * shot until none is left, and joins the reports under headings that name the firing hex.
 */
#include "RulesTripFire.h"

#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

std::string ResolveOpportunityFire(Control& engine, const Hex& target) {
    std::string text;
    engine.FindTripFire(target);
    while (engine.HasTripFire()) {
        const Hex firing = engine.tripFiringHex;
        const std::string report = Lines(engine.ResolveTripFire());
        text += "opportunity fire from " + std::to_string(firing.x) + " " +
                std::to_string(firing.y) + ":\n" + report;
        engine.FindTripFire(target);
    }
    return text;
}

} // namespace rules_tool
