#pragma once

#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "ui/qm/IRegisteredPanel.h"

namespace fox::ui::qm {

// The root of a canvas whose panels initialise themselves: fills every registered panel below it
// (inactive ones included) from the global container and initialises it.
class UIManager : public engine::MonoBehaviour {
    FOX_CLASS(UIManager, "QM.UI.UIManager", engine::MonoBehaviour)
public:
    void Load();
    bool Loaded() const { return _Loaded; }

    // No start-up list loads the canvases that carry one: they load themselves on their first frame.
    void Start() override {
        if (!_Loaded) Load();
    }

private:
    std::vector<IRegisteredPanel*> _RegisteredPanels;
    bool _Loaded = false;
};

}  // namespace fox::ui::qm
