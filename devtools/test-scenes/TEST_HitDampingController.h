#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::devtools {

// Watches a hit flash on interface drivers: enabled, every driver rests at 0; a hit puts each at full
// strength at once and lets it ease back to 0 at its own rate.
class TEST_HitDampingController final : public core::View {
    FOX_CLASS(TEST_HitDampingController, "TEST_HitDampingController", core::View)
public:
    std::vector<engine::Ref<ui::UIInterpolatorDriver>> _Drivers;
    // The editor's toggle; nothing reads it.
    bool _Hit = false;

    void OnEnable() override;
    void OnHit();
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& driver : _Drivers) remap(driver);
    }
};

}  // namespace fox::devtools
