/*
 * Keeps players' rules engines alive between batches, so that an unchanged profile need not be
 * deserialized again. Take returns a matching engine or builds one, and Stored must then record
 * the newly saved bytes, or the next Take sees a difference and rebuilds.
 */
#include "peers/backend/WarmEngines.h"

#include <algorithm>

#include "shared-logic/serialization/Serializer.h"

namespace fox::peers {

WarmEngines::Entry* WarmEngines::Find(const rt::Guid& player) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.player == player; });
    return it == entries_.end() ? nullptr : &*it;
}

shared::SharedLogicCore& WarmEngines::Take(const rt::Guid& player, std::int64_t session,
                                           const rt::Bytes& stored,
                                           const std::shared_ptr<shared::Definitions>& definitions) {
    Entry* entry = Find(player);
    if (entry && entry->session == session && entry->definitions == definitions && entry->profile == stored) {
        entry->used = ++clock_;
        return *entry->engine;
    }
    // Only a player without an entry pushes another out: with room for two, last used at 5 and 9,
    // the one at 5 goes. Capacity 0 counts as 1 here, since Take must return a live engine.
    if (!entry && !entries_.empty() && entries_.size() >= std::max<std::size_t>(capacity_, 1)) {
        entry = &*std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
    }
    if (!entry) entry = &entries_.emplace_back();
    // The engine it replaces goes first, so that no more than `capacity_` are ever alive.
    entry->engine.reset();
    // Set before the build so that Forget can find and remove the entry if building throws.
    entry->player = player;
    try {
        entry->engine = std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(stored), definitions);
    } catch (...) {
        Forget(player);
        throw;
    }
    ++builds_;
    entry->session = session;
    entry->definitions = definitions;
    entry->profile = stored;
    entry->used = ++clock_;
    return *entry->engine;
}

void WarmEngines::Stored(const rt::Guid& player, rt::Bytes stored) {
    Entry* entry = Find(player);
    if (!entry) return;
    if (capacity_ == 0) return Forget(player);
    entry->profile = std::move(stored);
}

void WarmEngines::Forget(const rt::Guid& player) {
    std::erase_if(entries_, [&](const Entry& e) { return e.player == player; });
}

}  // namespace fox::peers
