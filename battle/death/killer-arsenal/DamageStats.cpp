/*
 * Folds a death's damage history into a short list ordered by recency, and writes a killer's three
 * counters into text fields that may be absent.
 */
#include "battle/death/killer-arsenal/DamageStats.h"

#include <algorithm>

#include "battle/common/modes/IntStrings.h"
#include "match-network/protocol/signals/ReceivedDamageEntry.h"

namespace fox::battle {

const std::vector<DamageStatsProcessor::Entry>& DamageStatsProcessor::Process(
    const std::vector<std::shared_ptr<matchnet::protocol::IDamageStatistics>>& history) {
    _Entries.clear();
    for (const auto& statistic : history) {
        // A null pointer fails the cast too, so it is dropped before GetId is called.
        if (!dynamic_cast<const matchnet::protocol::ReceivedDamageEntry*>(statistic.get())) continue;
        const auto id = statistic->GetId();
        if (!id) continue;
        auto same = std::find_if(_Entries.begin(), _Entries.end(),
                                 [&](const Entry& e) { return e.SourceId == id->Id; });
        Entry entry;
        // Taking the entry out and appending it again moves the source to the back: hits of 10
        // from 5, 20 from 7 and 30 from 5 leave 7 with 20, then 5 with 40.
        if (same != _Entries.end()) {
            entry = std::move(*same);
            _Entries.erase(same);
        } else {
            entry.SourceId = id->Id;
            entry.Name = nameOf_ ? nameOf_(id->Id) : std::string();
        }
        entry.Damage += statistic->GetDamage();
        _Entries.push_back(std::move(entry));
    }
    // Trimmed only after the whole history is summed; cutting earlier would lose a source's first
    // hits if it struck again later.
    if (_Entries.size() > MaxSources)
        _Entries.erase(_Entries.begin(), _Entries.end() - static_cast<std::ptrdiff_t>(MaxSources));
    return _Entries;
}

void KillerKDAPanel::AssociateData(std::int32_t kills, std::int32_t deaths, std::int32_t assists) {
    if (_Kills) _Kills->set_text(modes::IntString(kills));
    if (_Deaths) _Deaths->set_text(modes::IntString(deaths));
    if (_Assists) _Assists->set_text(modes::IntString(assists));
}

void KillerKDAPanel::RemapReferences(const engine::ObjectRemap& remap) {
    core::Panel::RemapReferences(remap);
    remap(_Kills);
    remap(_Deaths);
    remap(_Assists);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::KillerKDAPanel)
