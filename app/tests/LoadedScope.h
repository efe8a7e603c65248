#pragma once

#include <memory>

#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"

// The played tests' way to the current client's scenes: a scope (the battle's or the menu's container)
// exists only while its scene is loaded.
namespace fox::app::testing {

// The current client's scope of that kind while its scene is loaded, else null.
template <class TScope>
std::shared_ptr<TScope> LoadedScope() {
    auto root = core::ContainerHolder::Container();
    return root && root->IsRegistred<TScope>() ? root->Resolve<TScope>() : nullptr;
}

// What the loaded scope itself registers of T (not what it resolves from the global scope), else null.
template <class T, class TScope>
std::shared_ptr<T> InLoadedScope() {
    auto scope = LoadedScope<TScope>();
    return scope && scope->template IsRegistred<T>() ? scope->template Resolve<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> InBattle() {
    return InLoadedScope<T, core::GameContainer>();
}

template <class T>
std::shared_ptr<T> InMenu() {
    return InLoadedScope<T, core::MenuContainer>();
}

}  // namespace fox::app::testing
