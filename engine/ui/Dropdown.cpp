/*
 * Keeps the chosen index within the options whenever it is set.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace fox::engine {

void Dropdown::ClearOptions() {
    options_.clear();
    Set(0, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text});
}

void Dropdown::Set(int value, bool notify) {
    // With three options last is 2, so 7 becomes 2 and -1 becomes 0.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int v = std::clamp(value, 0, last);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Dropdown)
