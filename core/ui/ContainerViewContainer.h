#pragma once

#include "core/ui/MonoContainer.h"
#include "core/ui/ViewsContainer.h"

namespace fox::core {

// A container whose registered views are themselves view containers.
class ContainerViewContainer final : public MonoContainer<ViewsContainer> {
    FOX_CLASS(ContainerViewContainer, "ContainerViewContainer", MonoContainer<ViewsContainer>)
};

}  // namespace fox::core
