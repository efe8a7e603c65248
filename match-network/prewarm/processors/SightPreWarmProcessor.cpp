/*
 * Makes one switched-off sight view for each known sight type and files it by type. All types are
 * handled in a single step, so LoadNextPart runs LoadAll once and then does nothing while
 * CurrentState stays past zero.
 */
#include "match-network/prewarm/processors/SightPreWarmProcessor.h"

#include <string>

namespace fox::matchnet {

void SightPreWarmProcessor::LoadAll() {
    _Host = engine::Ref<engine::GameObject>(MakeHost("SightsHost"));
    for (core::SightType type : core::kSightTypes) {
        auto* sight = ResourceLoaderService
                          ? ResourceLoaderService->LoadResource<core::SightView>(
                                std::string("Prefabs/UI/Sights/") + core::SightTypeName(type))
                          : nullptr;
        // A type whose view cannot be loaded gets no map entry, and the others are still made.
        if (!sight) continue;
        core::SightView* instance = engine::Object::Instantiate(sight, _Host->transform());
        instance->gameObject()->SetActive(false);
        // Assigning by key means a repeated load replaces the old entry.
        sights_[type] = engine::Ref<core::SightView>(instance);
    }
    LoadedFlag = true;
}

void SightPreWarmProcessor::LoadNextPart() {
    if (CurrentState != 0) return;
    LoadAll();
    ++CurrentState;
}

void SightPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SightPreWarmProcessor)
