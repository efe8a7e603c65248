/*
 * Writes the header and timer texts of the preparation panel, skipping a text object that is not
 * there.
 */
#include "battle/common/ui/PrepareMatchPanel.h"

#include <array>

namespace fox::battle {

namespace {

// The countdown shows few distinct values: their texts are made once.
const std::string& IntText(std::int32_t value) {
    static const std::array<std::string, 100> cache = [] {
        std::array<std::string, 100> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(i);
        return texts;
    }();
    if (value >= 0 && static_cast<std::size_t>(value) < cache.size())
        return cache[static_cast<std::size_t>(value)];
    // Values outside 0 to 99 share one string per thread, so the returned reference keeps its text
    // only until the next such call on that thread.
    thread_local std::string other;
    other = std::to_string(value);
    return other;
}

}  // namespace

// An empty key leaves the present header standing.
void PrepareMatchPanel::SetMatchStatusText(const std::string& key) {
    if (key.empty() || !_HeaderText) return;
    _HeaderText->UpdateText(key);
}

void PrepareMatchPanel::SetCountDownValue(std::int32_t value) {
    if (_TimerText) _TimerText->set_text(IntText(value));
}

}  // namespace fox::battle
