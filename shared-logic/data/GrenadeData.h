/*
 * Gives CompositeData a distinct class for grenades and adds no state of its own. The component
 * list is the inherited Datas, and key 1 of the CompositeData union tells it from the other
 * composites.
 */
#pragma once

#include "platform/codec/Record.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::shared::protocol {

// A thrown grenade.
class GrenadeData : public CompositeData {
    FOX_CLASS(GrenadeData, "CommonProtocol.Data.GrenadeData", CompositeData)
public:
    GrenadeData() = default;
    explicit GrenadeData(DataList datas) : CompositeData(std::move(datas)) {}
    FOX_RECORD(GrenadeData, FOX_KEY(0, Datas))
};

}  // namespace fox::shared::protocol
