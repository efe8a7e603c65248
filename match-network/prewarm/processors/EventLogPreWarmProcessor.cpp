/*
 * Builds a pool of event-log views from one template, parented to a host object. The host and
 * template must come before the pool, since MakePool reads both; LoadAll does this in one call and
 * LoadNextPart in three, the last of which raises LoadedFlag.
 */
#include "match-network/prewarm/processors/EventLogPreWarmProcessor.h"

#include "core/resources/ResourceAssetsLibrary.h"

namespace fox::matchnet {

void EventLogPreWarmProcessor::MakeHostAndTemplate() {
    _Host = engine::Ref<engine::GameObject>(MakeHost("EventLogHost"));
    // Unload leaves the template set, so a second load makes a new host but does not fetch the
    // template again.
    if (!_Template && ResourceLoaderService)
        _Template = engine::Ref<core::EventLogView>(
            ResourceLoaderService->LoadGenericResourceAsset(core::ResourceAssetsLibrary::EventLogView));
}

void EventLogPreWarmProcessor::MakePool(int count) {
    // With no template there is no pool, yet LoadedFlag is still raised later.
    if (!_Template) return;
    _EventPool = std::make_unique<core::Pool<core::EventLogView>>(count, _Template.get(),
                                                                  _Host ? _Host->transform() : nullptr);
}

void EventLogPreWarmProcessor::LoadAll() {
    MakeHostAndTemplate();
    MakePool(10);
    LoadedFlag = true;
}

void EventLogPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0: MakeHostAndTemplate(); break;
        // The stepped path asks for 5 views where LoadAll asks for 10.
        case 1: MakePool(5); break;
        case 2: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void EventLogPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    _EventPool.reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::EventLogPreWarmProcessor)
