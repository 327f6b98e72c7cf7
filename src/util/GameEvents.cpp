/*
 * Keeps one listener list per event kind on a single process-wide bus. Subscribe puts a listener
 * on its list and hands back the kind and id that Release later uses to take it off. Post runs the
 * handlers of one kind and keeps their exceptions from the poster.
 */
#include "src/util/GameEvents.h"

#include <stdexcept>
#include <string>

#include "common/addons/lib/ProcessState.h"
#include "src/util/Log.h"

namespace GameEvents {

namespace {

// Guards the array index; in Post it runs before the try block, so a bad kind throws to the
// caller.
int CheckedKind(int kind) {
    if (kind < 0 || kind >= KindCount)
        throw std::out_of_range("invalid array<T, N> subscript");
    return kind;
}

} // namespace

const char* KindName(int kind) {
    static constexpr const char* names[KindCount] = {"NewScenario", "NewPhase", "NewReplay",
                                                     "Nudge"};
    return kind >= 0 && kind < KindCount ? names[kind] : "";
}

// The walk uses the list as it stood at the start: a listener removed by an earlier handler is
// still called this time, and one added waits for the next Post.
void GameEventsBase::Post(int kind, Control* engine) {
    // A copy, so a handler that subscribes to another kind cannot upset the walk.
    const std::vector<Listener> listeners = lists_[CheckedKind(kind)];
    for (const Listener& listener : listeners) {
        try {
            if (!listener.handler)
                throw std::bad_function_call();
            listener.handler(engine);
        } catch (...) {
            LogMessage(LogDest::Engine, true, LogSeverity::Error, 0, LOG_HERE,
                       "GameEvents::GameEventsBase::Post", "Error in event handler for %s",
                       KindName(kind));
        }
    }
}

void GameEventsBase::Append(int kind, Listener listener) {
    lists_[CheckedKind(kind)].push_back(std::move(listener));
}

void GameEventsBase::Remove(int kind, int listenerId) {
    auto& list = lists_[CheckedKind(kind)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == listenerId) {
            list.erase(it);
            return;
        }
    }
}

std::size_t GameEventsBase::ListenerCount(int kind) const {
    return lists_[CheckedKind(kind)].size();
}

GameEventsBase& Bus() {
    BusState& state = GetProcessState().events;
    // The lock ends on return, so a handler may call Bus() or Subscribe without blocking on it.
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.bus)
        state.bus = std::make_unique<GameEventsBase>();
    return *state.bus;
}

std::unique_ptr<Subscription> Subscribe(int kind, Listener listener) {
    const int id = listener.id;
    Bus().Append(kind, std::move(listener));
    // Append has already thrown for a kind outside 0..3, so the cast yields a named value.
    return std::make_unique<Subscription>(static_cast<Kind>(kind), id);
}

// Destroying the Subscription does not do this; without the call the listener stays listed.
void Subscription::Release() {
    Bus().Remove(kind_, id_);
}

} // namespace GameEvents
