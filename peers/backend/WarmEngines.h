#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::peers {

// The rules engines the back-end peer keeps between the batches of a session, for as many players as
// it was given room for (the one used longest ago makes room). An engine is only ever reused for the
// profile bytes it holds: when the stored profile, the session or the definitions differ, it is
// built again, so that a warm replay is a cold one.
class WarmEngines {
public:
    // 0 builds an engine for every batch and keeps none.
    explicit WarmEngines(std::size_t capacity) : capacity_(capacity) {}

    // The player's engine for `session` over `stored`, the profile as the store holds it now.
    shared::SharedLogicCore& Take(const rt::Guid& player, std::int64_t session, const rt::Bytes& stored,
                                  const std::shared_ptr<shared::Definitions>& definitions);
    // The player's engine now holds `stored`, which the store holds too.
    void Stored(const rt::Guid& player, rt::Bytes stored);
    // Drops the player's engine: it holds what the store does not (a refused batch).
    void Forget(const rt::Guid& player);

    std::size_t size() const { return entries_.size(); }
    // How many engines were built, for tests and benchmarks.
    std::uint64_t builds() const { return builds_; }

private:
    struct Entry {
        rt::Guid player;
        std::int64_t session = 0;
        std::shared_ptr<shared::Definitions> definitions;
        rt::Bytes profile;  // what the engine holds, as stored
        std::unique_ptr<shared::SharedLogicCore> engine;
        std::uint64_t used = 0;
    };
    Entry* Find(const rt::Guid& player);

    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t builds_ = 0;
};

}  // namespace fox::peers
