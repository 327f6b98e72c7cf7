#pragma once
// The event bus: parts of the user interface learn that a battle started or
// loaded, that a phase advanced or that a replay started, without the poster
// knowing who listens. One bus per process, created on first use.
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class Control;

namespace GameEvents {

enum Kind : int { NewScenario = 0, NewPhase = 1, NewReplay = 2, Nudge = 3 };
inline constexpr int KindCount = 4;

// "NewScenario", "NewPhase", "NewReplay", "Nudge".
const char* KindName(int kind);

// The poster passes the engine object.
using Handler = std::function<void(Control* engine)>;

struct Listener {
    int id = 0;
    Handler handler;
};

// One subscription: release it to unsubscribe.
class Subscription {
public:
    Subscription(Kind kind, int listenerId) : kind_(kind), id_(listenerId) {}
    // Removes the first listener of this kind with this id (none: nothing changes).
    void Release();
    Kind EventKind() const { return kind_; }
    int ListenerId() const { return id_; }

private:
    Kind kind_;
    int id_;
};

class GameEventsBase {
public:
    // A subscriber takes an id, then subscribes with it.
    int NextListenerId() { return nextId_++; }
    // Calls every handler of the kind in subscription order; a handler that
    // throws (or is empty) is logged and the rest still run.
    void Post(int kind, Control* engine);

    void Append(int kind, Listener listener);
    void Remove(int kind, int listenerId);
    std::size_t ListenerCount(int kind) const;

private:
    std::array<std::vector<Listener>, KindCount> lists_;
    int nextId_ = 0;
};

// The process's bus, created under the bus mutex when there is none.
GameEventsBase& Bus();

// Appends the listener to the kind's list on the bus.
std::unique_ptr<Subscription> Subscribe(int kind, Listener listener);

// Process-wide holder (in ProcessState).
struct BusState {
    std::mutex mutex;
    std::unique_ptr<GameEventsBase> bus;
};

} // namespace GameEvents
