/*
 * Answers questions about a unit from its records, returning zero or null when a record on the way
 * is missing. The maximum values share one table lookup, and both transforms start from the root
 * object.
 */
#include "battle/bots/brain/BotControlDataGroup.h"

#include "battle/common/units/UnitViews.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::ai {

namespace {
const shared::protocol::MaxHealthData* Max(const BotControlDataGroup& group) {
    // The equipped set's id is the key into the table, so a change of set changes both maxima at
    // the next call; nothing is cached here.
    if (!group.MaxHealthMapData || !group.MaxHealthMapData->Map) return nullptr;
    const auto& map = *group.MaxHealthMapData->Map;
    const auto found = map.find(group.MaxHealthMapData->EquippedSetId);
    return found == map.end() ? nullptr : found->second.get();
}
}  // namespace

float BotControlDataGroup::MaxHealth() const {
    const auto* max = Max(*this);
    return max ? max->MaxHealth : 0.0f;
}

float BotControlDataGroup::MaxArmor() const {
    const auto* max = Max(*this);
    return max ? max->MaxArmor : 0.0f;
}

engine::GameObject* BotControlDataGroup::Root() const {
    if (!ViewData) return nullptr;
    const auto view = ViewData->CastView<UnitViewData>();
    return view ? view->Root.get() : nullptr;
}

engine::Transform* BotControlDataGroup::CameraTransform() const {
    auto* root = Root();
    if (!root) return nullptr;
    // A root without a CameraHostView gives null, so this can fail where RootTransform succeeds.
    auto* host = root->GetComponentInChildren<CameraHostView>(true);
    return host ? host->transform() : nullptr;
}

engine::Transform* BotControlDataGroup::RootTransform() const {
    auto* root = Root();
    return root ? root->transform() : nullptr;
}

void RegisterBotDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<BotControlDataGroup>();
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::BotControlDataGroup)
