#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Toggle.h"
#include "runtime/Event.h"

namespace fox::ui {

// The base of the settings toggles: reports the toggle's state (the opposite with `_Inverted`).
class FGToggleView : public core::View {
    FOX_CLASS(FGToggleView, "FGToggleView", core::View)
public:
    rt::Event<bool> OnToggleClicked;
    bool _Inverted = false;
    engine::Ref<engine::Toggle> _Toggle;

    virtual std::string Id() const = 0;

    // With `needNotify` the toggle's change (and OnToggleClicked) runs, else the state changes silently.
    void SetValue(bool value, bool needNotify);
    void ClearSubs() { OnToggleClicked = rt::Event<bool>(); }

    // The toggle among its children.
    void OnValidate() override;
    void Awake() override;
    // A copy listens to its own toggle.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_Toggle);
    }
};

}  // namespace fox::ui
