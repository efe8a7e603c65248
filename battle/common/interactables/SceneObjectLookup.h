#pragma once

#include <memory>

#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"

namespace fox::battle {

// A scene object or service of the battle container, or null where this battle has none (a map
// without that object): for the services whose objects only some maps hold.
template <class T>
std::shared_ptr<T> FromBattle() {
    if (!core::ContainerHolder::Exists()) return nullptr;
    auto global = core::ContainerHolder::Container();
    if (!global->IsRegistred<core::GameContainer>()) return nullptr;
    auto scene = global->Resolve<core::GameContainer>();
    if (!scene || !scene->IsRegistred<T>()) return nullptr;
    return scene->Resolve<T>();
}

}  // namespace fox::battle
