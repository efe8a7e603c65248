#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace fox::ui {

// A palette colour named by its key; the palette is asked on first use and the answer kept until
// MarkDirty. An absent palette colour (a null pointer) is magenta.
class PalleteColor {
public:
    std::string Key;

    PalleteColor() = default;
    explicit PalleteColor(std::string key) : Key(std::move(key)) {}

    engine::Color ToColor() const;
    void MarkDirty() { cached_.reset(); }

    static engine::Color ToColor(const std::shared_ptr<PalleteColor>& colour) {
        return colour ? colour->ToColor() : engine::Color::magenta;
    }

private:
    mutable std::optional<engine::Color> cached_;
};

}  // namespace fox::ui
