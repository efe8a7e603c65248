#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace fox::ui {

class TabGroup;
class TabSwitchAnimation;

// The button of one or more tabs: its click selects, on its group, the first tab it serves; pressing
// it while unselected plays its animation towards 1 and releasing it back.
class TabSwitch : public engine::MonoBehaviour {
    FOX_CLASS(TabSwitch, "Tools.UI.TabSwitch", engine::MonoBehaviour)
public:
    bool AnimateOnPress = true;
    engine::Ref<TabGroup> Owner;
    // The indices of the tabs it serves, in the order they were added, each once.
    std::vector<int> TabIndex;
    bool Selected = false;
    engine::Ref<engine::Button> TargetButton;

    void Start() override { Initialize(); }
    virtual void Initialize();
    virtual void SetSelected(bool selected, bool immediate);

    // Adds `index` unless it is there already.
    void AddTabIndex(int index);
    bool ServesTab(int index) const;

protected:
    engine::Ref<TabSwitchAnimation> _TabSwitchAnimation;
    bool _Initialized = false;

private:
    void Press(float target);
};

}  // namespace fox::ui
