#pragma once

#include <vector>

#include "runtime/Type.h"

namespace fox::ui {

// The panel classes of a state, in the order the state lists them.
template <class... TPanels>
std::vector<const rt::Type*> PanelTypes() {
    return {&rt::TypeOf<TPanels>()...};
}

}  // namespace fox::ui
