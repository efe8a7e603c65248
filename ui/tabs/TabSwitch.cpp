/*
 * Connects a button and its press events to the owning TabGroup and to an optional animation. A
 * click goes to the group, which answers through SetSelected, while a press only moves the
 * animation. Setup runs once, from Start or the first SetSelected, whichever comes first.
 */
#include "ui/tabs/TabSwitch.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "ui/tabs/TabGroup.h"
#include "ui/tabs/TabSwitchAnimation.h"

namespace fox::ui {

void TabSwitch::AddTabIndex(int index) {
    if (!ServesTab(index)) TabIndex.push_back(index);
}

bool TabSwitch::ServesTab(int index) const {
    return std::find(TabIndex.begin(), TabIndex.end(), index) != TabIndex.end();
}

void TabSwitch::Initialize() {
    if (_Initialized) return;
    _Initialized = true;
    // The handlers capture this reference instead of a bare `this` and test it before each use.
    engine::Ref<TabSwitch> self(this);
    TargetButton = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (TargetButton) {
        TargetButton->onClick.Add([self] {
            // A switch given tabs 2 and 5 in that order selects 2.
            if (self && self->Owner && !self->TabIndex.empty())
                self->Owner->SetSelectedTab(self->TabIndex.front(), false);
        });
    }
    _TabSwitchAnimation = engine::Ref<TabSwitchAnimation>(GetComponent<TabSwitchAnimation>());
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
        if (self) self->Press(1.0f);
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
        if (self) self->Press(0.0f);
    });
}

void TabSwitch::Press(float target) {
    // A selected switch is headed for 1 already; reacting here would let the release fade it to 0
    // while still selected.
    if (!Selected && AnimateOnPress && _TabSwitchAnimation) _TabSwitchAnimation->Animate(target, false);
}

void TabSwitch::SetSelected(bool selected, bool immediate) {
    Initialize();
    Selected = selected;
    if (_TabSwitchAnimation) _TabSwitchAnimation->Animate(selected ? 1.0f : 0.0f, immediate);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TabSwitch)
