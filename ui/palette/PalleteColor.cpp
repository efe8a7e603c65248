#include "ui/palette/PalleteColor.h"

#include "ui/palette/PalleteColorConfig.h"

namespace fox::ui {

engine::Color PalleteColor::ToColor() const {
    if (!cached_) {
        PalleteColorConfig* config = PalleteColorConfig::Instance();
        // Without a palette nothing is kept, so a palette loaded later is still asked.
        if (!config) return engine::Color::magenta;
        cached_ = config->GetRawColor(Key);
    }
    return *cached_;
}

}  // namespace fox::ui
