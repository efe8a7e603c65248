#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/state/SceneConfigContextService.h"

namespace fox::matchnet {

// The loaded map's spawn groups, a new list on each call, until the spawn service provides them.
class MapSpawnGroupsProvider final : public rt::Object, public SpawnGroupsProvider {
    FOX_CLASS(MapSpawnGroupsProvider, "MapSpawnGroupsProvider", rt::Object, SpawnGroupsProvider)
public:
    explicit MapSpawnGroupsProvider(matchnet::match::MapLayout layout) : layout_(std::move(layout)) {}
    DataType Data() const override {
        return std::make_shared<std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>>>(
            layout_.SpawnGroupsData());
    }

private:
    matchnet::match::MapLayout layout_;
};

}  // namespace fox::matchnet
