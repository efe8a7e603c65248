#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui::detail {

// The old list followed by `found`, first occurrences kept, without empty entries or `self`.
inline void MergeInterpolators(std::vector<engine::Ref<UIInterpolator>>& list,
                               const std::vector<UIInterpolator*>& found, const UIInterpolator* self) {
    std::vector<engine::Ref<UIInterpolator>> merged;
    auto add = [&](UIInterpolator* i) {
        if (!i || i == self) return;
        if (std::any_of(merged.begin(), merged.end(), [i](const auto& r) { return r.get() == i; })) return;
        merged.emplace_back(i);
    };
    for (const auto& r : list) add(r.get());
    for (UIInterpolator* i : found) add(i);
    list = std::move(merged);
}

}  // namespace fox::ui::detail
