#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "match-network/protocol/signals/IDamageStatistics.h"

namespace fox::battle {

// The last sources of damage the local player took before dying, at most three, each with its name
// and the damage it dealt; the list's entries are reused from one death to the next.
class DamageStatsProcessor {
public:
    static constexpr std::size_t MaxSources = 3;
    struct Entry {
        std::int32_t SourceId = 0;
        std::string Name;
        float Damage = 0.0f;
    };
    using NameOf = std::function<std::string(std::int32_t unitId)>;

    explicit DamageStatsProcessor(NameOf nameOf) : nameOf_(std::move(nameOf)) {}

    // From a death's history: the received damage summed per source, the sources in the order they
    // last hurt the player, the latest three kept. Entries that are not received damage are skipped.
    const std::vector<Entry>& Process(
        const std::vector<std::shared_ptr<matchnet::protocol::IDamageStatistics>>& history);
    const std::vector<Entry>& Entries() const { return _Entries; }

private:
    NameOf nameOf_;
    std::vector<Entry> _Entries;
};

// The killer's kills, deaths and assists on the death panel.
class KillerKDAPanel final : public core::Panel {
    FOX_CLASS(KillerKDAPanel, "KillerKDAPanel", core::Panel)
public:
    engine::Ref<engine::Text> _Kills;
    engine::Ref<engine::Text> _Deaths;
    engine::Ref<engine::Text> _Assists;

    void AssociateData(std::int32_t kills, std::int32_t deaths, std::int32_t assists);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::battle
