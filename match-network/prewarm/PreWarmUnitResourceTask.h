/*
 * Defines the units of work that the unit-resources processor queues and runs a few at a time. The
 * model tasks write into two maps they share by reference: LoadedReferences caches what was loaded
 * for a path, and LoadedResources collects the copies made from it. Audio and render tasks touch
 * neither map and leave their effect in the sound libraries and in whatever answers the render
 * signal.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/SceneObjectReference.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::matchnet {

using LoadedResources = std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>>;
using LoadedReferences = std::map<std::string, engine::Ref<core::SceneObjectReference>, std::less<>>;

// One piece of a participant's preparation, run by the unit-resources processor.
class PreWarmUnitResourceTask {
public:
    // The queue holds tasks by base pointer, so they are destroyed through this destructor.
    virtual ~PreWarmUnitResourceTask() = default;
    virtual void Run() = 0;
};

// One copy of the object behind a reference path, parked under the host.
class ItemPreWarmTask final : public PreWarmUnitResourceTask {
public:
    ItemPreWarmTask(std::string referencePath, engine::Transform* host,
                    std::shared_ptr<core::IResourceLoaderService> loader, LoadedResources& resources,
                    LoadedReferences& references)
        : _ReferencePath(std::move(referencePath)),
          _Host(host),
          _ResourceLoaderService(std::move(loader)),
          _ResourcesContainer(resources),
          _LoadedReferences(references) {}

    void Run() override;
    const std::string& referencePath() const { return _ReferencePath; }

private:
    std::string _ReferencePath;
    // Held as a Ref and tested in Run, since the host can be destroyed while the task waits in the
    // queue.
    engine::Ref<engine::Transform> _Host;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    // Both maps belong to the processor that also owns the task queue; a task must not run after
    // they are gone.
    LoadedResources& _ResourcesContainer;
    LoadedReferences& _LoadedReferences;
};

// The sound library of an item.
class AudioPreWarmTask final : public PreWarmUnitResourceTask {
public:
    explicit AudioPreWarmTask(std::shared_ptr<shared::ItemNameDef> nameDef)
        : _ItemNameDef(std::move(nameDef)) {}
    void Run() override;
    const shared::ItemNameDef* nameDef() const { return _ItemNameDef.get(); }

private:
    // May be null for an item without a name definition; Run then does nothing.
    std::shared_ptr<shared::ItemNameDef> _ItemNameDef;
};

// A rendered picture of the model, so that its meshes and materials are made before the battle.
template <class T>
class ItemRenderPreWarmTask final : public PreWarmUnitResourceTask {
public:
    ItemRenderPreWarmTask(T constructData, std::shared_ptr<core::SignalBus> bus)
        : _ConstructData(std::move(constructData)), _SignalBus(std::move(bus)) {}
    void Run() override;
    const T& constructData() const { return _ConstructData; }

private:
    T _ConstructData;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::matchnet

#include "match-network/items/RequestItemModelRenderSignal.h"

namespace fox::matchnet {

// The body sits in the header because a template has to be visible where it is instantiated.
template <class T>
void ItemRenderPreWarmTask<T>::Run() {
    if (!_SignalBus) return;
    // The callback drops the picture: only the work of rendering it is wanted.
    _SignalBus->FireSignal(RequestItemModelRenderSignal<T>{
        _ConstructData, [](const std::shared_ptr<RenderResult>&) {}, ItemRenderType::Switch});
}

}  // namespace fox::matchnet
