#pragma once

#include "core/di/IObjectProvider.h"
#include "core/di/ObjectPtr.h"
#include "core/di/ResolutionGuard.h"

namespace fox::core {

class Container;

namespace detail {
// Container::BuildUp for providers, which are declared before the container is.
void BuildUpIn(Container& container, const rt::Type& type, rt::Object& obj);
}  // namespace detail

}  // namespace fox::core
