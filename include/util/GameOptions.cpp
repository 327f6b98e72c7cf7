/*
 * Connects the options to the profile store and to the single registry that loads and saves them.
 * AddAll hands the registry pointers, not copies, so the options must outlive its use of them.
 * LoadAll then fetches each value through LoadStoredValue and applies it, while SaveAll passes
 * each one to SaveStoredValue.
 */
#include "include/util/GameOptions.h"

#include "common/addons/lib/ProcessState.h"
#include "platform/profile/ProfileStore.h"

namespace GameOptions {

namespace {
bool& Claimed() {
    static bool claimed = false;
    return claimed;
}
} // namespace

RegistryClaim::RegistryClaim() {
    // Throwing here means this object's destructor never runs, so a refused second claim leaves
    // the first one in force.
    if (Claimed())
        throw std::runtime_error("GameOptions is a singleton class");
    Claimed() = true;
}

RegistryClaim::~RegistryClaim() {
    Claimed() = false;
}

void SerializedOptionBase::ReportCallbackFailure(const std::string& function) const {
    LogMessage(LogDest::Engine, true, LogSeverity::Error, 0, LOG_HERE, function.c_str(),
               "Error in callback for option %s", key_);
}

int LoadStoredValue(const SerializedOptionBase& option) {
    return platform::Profile().GetInt(ProfileSection, option.Key(), option.StoredDefault());
}

void SaveStoredValue(const SerializedOptionBase& option) {
    // A failed write is only logged, so SaveAll still goes on to the remaining options.
    if (!platform::Profile().SetInt(ProfileSection, option.Key(), option.StoredValue()))
        LogMessage(LogDest::Engine, false, LogSeverity::Warning, 0, LOG_HERE,
                   "GameOptions::GameOptionsImpl::SaveAll", "option %s could not be saved to %s",
                   option.Key(), platform::Profile().File().c_str());
}

// The list needs all OptionCount entries: a shorter one would still compile, leaving null pointers
// at the end for the registry to dereference.
std::array<SerializedOptionBase*, OptionCount> OptionSet::InOrder() {
    return {&intro,           &prompt,        &beep,          &blink,  &smooth,     &toolBarType,
            &toolBarCategory, &cursorSize,    &outlines,      &slopes, &contours,   &sound,
            &music,           &back,          &save,          &last,   &initial,    &autoScroll,
            &encrypt,         &info,          &ask,           &bases,  &flags,      &leaders,
            &carnage,         &contoursColor, &contoursWidth, &units,  &altOutline, &highlight,
            &labels,          &altLabels,     &noSave,        &onMap,  &colors,     &wheel,
            &drawn,           &rules};
}

void OptionSet::AddAll(GameOptionsBase& registry) {
    for (SerializedOptionBase* option : InOrder())
        registry.Add(option);
}

OptionSet& Options() {
    return GetProcessState().options;
}
Registry& TheRegistry() {
    return GetProcessState().optionRegistry;
}

} // namespace GameOptions
