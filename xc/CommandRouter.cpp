#include "xc/CommandRouter.h"

template <typename Fn>
const Fn* CommandRouter::Find(const std::vector<Entry<Fn>>& entries, int id) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (id >= it->first && id <= it->last)
            return &it->fn;
    }
    return nullptr;
}

void CommandRouter::OnRange(int first, int last, Handler handler) {
    handlers_.push_back({first, last, std::move(handler)});
}

void CommandRouter::OnUpdateRange(int first, int last, UpdateHandler handler) {
    updates_.push_back({first, last, std::move(handler)});
}

bool CommandRouter::Dispatch(int id) const {
    const Handler* handler = Find(handlers_, id);
    // Disabled is disabled whichever way the command is asked for: a menu, an
    // accelerator or a direct call.
    if (!handler || !Update(id).enabled)
        return false;
    // A copy: the handler may change the table while it runs.
    Handler run = *handler;
    run(id);
    return true;
}

bool CommandRouter::Handles(int id) const {
    return Find(handlers_, id) != nullptr;
}

CommandState CommandRouter::Update(int id) const {
    CommandState state;
    state.enabled = Handles(id);
    if (const UpdateHandler* update = Find(updates_, id))
        (*update)(id, state);
    return state;
}
