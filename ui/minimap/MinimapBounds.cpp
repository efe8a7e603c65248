/*
 * Registers each bounds object in the global container under its own type on Awake and takes it
 * out on OnDestroy, so code can look it up by type while it lives.
 */
#include "ui/minimap/MinimapBounds.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/scenes/SceneSceneObject.h"

namespace fox::ui {
namespace {

template <class T>
void RegisterBoundsInstance(T* self) {
    core::ContainerHolder::Container()->RegisterInstance<T>(core::ShareEngineObject(self));
}

template <class T>
void UnregisterBoundsInstance(T* self) {
    // At shutdown the container may go before the scene's objects, so its existence is checked
    // first.
    if (core::ContainerHolder::Exists())
        core::UnregisterSceneObjectAs(*core::ContainerHolder::Container(), rt::TypeOf<T>(), self);
}

}  // namespace

void MinimapBounds::Awake() {
    RegisterBoundsInstance(this);
}
void MinimapBounds::OnDestroy() {
    UnregisterBoundsInstance(this);
}
void MapBounds::Awake() {
    RegisterBoundsInstance(this);
}
void MapBounds::OnDestroy() {
    UnregisterBoundsInstance(this);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MinimapBounds)
FOX_TYPE(fox::ui::MapBounds)
