#pragma once

#include "engine/core/Ref.h"

namespace fox::core {

// Keeps a view that a scene may lack as an object of its own, so that a service can hold it either way.
template <class TView>
class NullableViewHolder {
public:
    explicit NullableViewHolder(TView* view) : View(view) {}

    engine::Ref<TView> View;
};

}  // namespace fox::core
