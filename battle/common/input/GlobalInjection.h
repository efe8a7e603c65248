#pragma once

#include "core/di/ContainerHolder.h"
#include "runtime/Object.h"

namespace fox::battle::input {

// Fills a scene component's injected fields from the global container, when there is one; what it
// cannot resolve stays empty, and the component does without it.
inline void InjectFromGlobalContainer(rt::Object& component) {
    if (!core::ContainerHolder::Exists()) return;
    auto container = core::ContainerHolder::Container();
    const bool ignored = container->IgnoreResolveErrors;
    container->IgnoreResolveErrors = true;
    container->BuildUp(component.GetType(), component);
    container->IgnoreResolveErrors = ignored;
}

}  // namespace fox::battle::input
