#pragma once

#include <cstdint>
#include <string>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::menu {

// One number of the character's summary, written to four digits with its leading zeros apart.
class CharStatView final : public core::View {
    FOX_CLASS(CharStatView, "MainMenu.Arsenal.CharStatView", core::View)
public:
    engine::Ref<engine::Text> _ValueText;
    engine::Ref<engine::Text> _ZeroText;

    // The zeros fill the decimal text (a minus sign counts) to four characters.
    void SetValue(std::int32_t value) {
        const std::string digits = std::to_string(value);
        const std::string zeros = digits.size() < 4 ? std::string(4 - digits.size(), '0') : std::string();
        if (_ValueText) _ValueText->set_text(digits);
        if (_ZeroText) _ZeroText->set_text(zeros);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_ValueText);
        remap(_ZeroText);
    }
};

// The arsenal panel's character summary and its four parts.
class CharStatsView final : public core::ViewsContainer {
    FOX_CLASS(CharStatsView, "MainMenu.Arsenal.CharStatsView", core::ViewsContainer)
};
class CharStatLevelView final : public core::ViewsContainer {
    FOX_CLASS(CharStatLevelView, "MainMenu.Arsenal.CharStatLevelView", core::ViewsContainer)
};
class CharStatTotalPowerView final : public core::ViewsContainer {
    FOX_CLASS(CharStatTotalPowerView, "MainMenu.Arsenal.CharStatTotalPowerView", core::ViewsContainer)
};
class CharStatHealthView final : public core::ViewsContainer {
    FOX_CLASS(CharStatHealthView, "MainMenu.Arsenal.CharStatHealthView", core::ViewsContainer)
};
class CharStatArmorView final : public core::ViewsContainer {
    FOX_CLASS(CharStatArmorView, "MainMenu.Arsenal.CharStatArmorView", core::ViewsContainer)
};

}  // namespace fox::menu
