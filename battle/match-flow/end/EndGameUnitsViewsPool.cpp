/*
 * Keeps the figures by name and moves them between the pool's own transform and the spawn points.
 * Spawning leaves the entry in the map, which is how RecycleAll finds the figures again.
 */
#include "battle/match-flow/end/EndGameUnitsViewsPool.h"

#include <utility>

namespace fox::battle {

void EndGameUnitsViewsPool::Place(const EndGameUnitData& data, engine::Transform* parent) {
    if (!data.RootView) return;
    auto* root = data.RootView->transform();
    root->SetParent(parent, false);
    // Zero local offset and rotation make the figure stand exactly on its new parent and face its
    // way.
    root->set_localPosition(engine::Vector3());
    root->set_localRotation(engine::Quaternion::identity);
}

void EndGameUnitsViewsPool::Add(const std::string& name, std::shared_ptr<EndGameUnitData> data) {
    // Refusing null here is what lets Spawn dereference an entry unchecked.
    if (!data) return;
    if (data->RootView) data->RootView->transform()->SetParent(transform(), true);
    _UnitsViewsPool[name] = std::move(data);
}

std::shared_ptr<EndGameUnitData> EndGameUnitsViewsPool::Spawn(const std::string& name,
                                                              engine::Transform* parent) {
    auto it = _UnitsViewsPool.find(name);
    if (it == _UnitsViewsPool.end()) return nullptr;
    Place(*it->second, parent);
    return it->second;
}

void EndGameUnitsViewsPool::RecycleAll() {
    for (const auto& [name, data] : _UnitsViewsPool)
        if (data) Place(*data, transform());
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGameUnitsViewsPool)
