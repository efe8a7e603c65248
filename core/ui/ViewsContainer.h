#pragma once

#include "core/ui/MonoContainer.h"

namespace fox::core {

// A view that holds the views below it, found by type.
class ViewsContainer : public MonoContainer<View> {
    FOX_CLASS(ViewsContainer, "UI.ViewsContainer", MonoContainer<View>)
};

}  // namespace fox::core
