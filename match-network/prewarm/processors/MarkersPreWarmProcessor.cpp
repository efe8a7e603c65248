/*
 * Prepares battle markers in two ways: it registers marker and stripe types with a shared pool
 * container, and it makes its own list of unit info views that GetMarker hands out. The two parts
 * do not depend on each other, which is why LoadAll and LoadNextPart can run them in a different
 * order. A missing container skips the registrations, and a missing template leaves the list
 * empty.
 */
#include "match-network/prewarm/processors/MarkersPreWarmProcessor.h"

#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/battle/MarkerWidget.h"
#include "core/ui/battle/StripeItemView.h"

namespace fox::matchnet {

core::UnitInfoView* MarkersPreWarmProcessor::GetMarker() {
    // Null entries are thrown away until a live one turns up, so one call may shorten the list by
    // more than one.
    while (!_UnitMarkers.empty()) {
        core::UnitInfoView* marker = _UnitMarkers.front().get();
        _UnitMarkers.erase(_UnitMarkers.begin());
        if (marker) return marker;
    }
    return nullptr;
}

void MarkersPreWarmProcessor::RegisterMarkers() {
    if (_ComponentPoolContainer)
        _ComponentPoolContainer->RegisterTypes("Prefabs/UI/Marker", rt::TypeOf<core::MarkerWidget>());
}

void MarkersPreWarmProcessor::RegisterStripes() {
    if (_ComponentPoolContainer)
        _ComponentPoolContainer->RegisterType<core::StripeItemView>("Prefabs/UI/Common/StripeTemplate",
                                                                    std::nullopt, STRIPES);
}

void MarkersPreWarmProcessor::MakeUnitMarkers() {
    // The template stays set after Unload, so a repeated load skips this fetch.
    if (!unitInfoTemplate_ && ResourceLoaderService)
        unitInfoTemplate_ = engine::Ref<core::UnitInfoView>(
            ResourceLoaderService->LoadGenericResourceAsset(core::ResourceAssetsLibrary::UnitInfoView));
    // Made before the template check, so a host exists even when no markers do; Unload destroys it
    // either way.
    _Host = engine::Ref<engine::GameObject>(MakeHost("UnitMarkerHost"));
    if (!unitInfoTemplate_) return;
    for (int i = 0; i < UNIT_MARKERS; ++i)
        _UnitMarkers.emplace_back(engine::Object::Instantiate(unitInfoTemplate_.get(), _Host->transform()));
}

void MarkersPreWarmProcessor::LoadAll() {
    MakeUnitMarkers();
    RegisterMarkers();
    RegisterStripes();
    LoadedFlag = true;
}

void MarkersPreWarmProcessor::LoadNextPart() {
    switch (CurrentState) {
        case 0: RegisterMarkers(); break;
        case 1: RegisterStripes(); break;
        case 2: MakeUnitMarkers(); break;
        case 3: LoadedFlag = true; break;
        default: return;
    }
    ++CurrentState;
}

void MarkersPreWarmProcessor::Unload() {
    BattlePreWarmProcessBase::Unload();
    // Markers already taken through GetMarker are no longer in the list and are not reached by
    // this loop.
    for (const auto& marker : _UnitMarkers) {
        if (marker) engine::Object::Destroy(marker->gameObject());
    }
    if (_Host) engine::Object::Destroy(_Host.get());
    _Host = {};
    _UnitMarkers.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MarkersPreWarmProcessor)
