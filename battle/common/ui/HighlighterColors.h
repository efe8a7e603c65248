#pragma once

#include "engine/math/Color.h"

namespace fox::battle {

// The pair of colours that marks allies and enemies.
struct HighlighterColors {
    engine::Color _AllyColor{0, 0.5f, 1, 1};
    engine::Color _HostileColor{1, 0.2f, 0.2f, 1};
    const engine::Color& Ally() const { return _AllyColor; }
    const engine::Color& Hostile() const { return _HostileColor; }
};

}  // namespace fox::battle
