#pragma once
// The command table of a window built as a chain of layers. Each layer adds
// its handlers in its constructor, base first; a command goes to the handler
// added last, so the most-derived layer that handles an id is reached first.
// A command that no layer handles is disabled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CommandState {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    std::optional<std::string> text; // a new caption, when the update gives one
};

class CommandRouter {
public:
    using Handler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(int id, CommandState& state)>;

    void On(int id, Handler handler) { OnRange(id, id, std::move(handler)); }
    void OnRange(int first, int last, Handler handler);
    void OnUpdate(int id, UpdateHandler handler) { OnUpdateRange(id, id, std::move(handler)); }
    void OnUpdateRange(int first, int last, UpdateHandler handler);

    // Runs the handler when the command is enabled (Update); false when it
    // did not run: no layer handles the id, or its update disables it.
    bool Dispatch(int id) const;
    bool Handles(int id) const;
    // Enabled when some layer handles the id, then as the update handler says.
    CommandState Update(int id) const;

private:
    template <typename Fn> struct Entry {
        int first;
        int last;
        Fn fn;
    };
    template <typename Fn> static const Fn* Find(const std::vector<Entry<Fn>>& entries, int id);

    std::vector<Entry<Handler>> handlers_;
    std::vector<Entry<UpdateHandler>> updates_;
};
