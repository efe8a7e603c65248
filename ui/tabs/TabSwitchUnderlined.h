#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "ui/tabs/TabSwitch.h"

namespace fox::ui {

// Marks where and how wide a tab's underline is; tells when its rectangle's size changes.
class TabSwitchUnderlinedTrigger : public engine::MonoBehaviour,
                                   public engine::IRectTransformDimensionsChange {
    FOX_CLASS(TabSwitchUnderlinedTrigger, "Foxglove.UI.TabSwitchUnderlinedTrigger", engine::MonoBehaviour)
public:
    rt::Event<> OnLayoutChanged;

    void OnRectTransformDimensionsChange() override { OnLayoutChanged.Invoke(); }
};

// A tab switch with an underline anchor: it tells the underline bar when it becomes selected and
// when its anchor's size changes.
class TabSwitchUnderlined : public TabSwitch {
    FOX_CLASS(TabSwitchUnderlined, "Foxglove.UI.TabSwitchUnderlined", TabSwitch)
public:
    rt::Event<TabSwitchUnderlined*, bool> OnBecameSelected;
    rt::Event<TabSwitchUnderlined*> OnLayoutChanged;
    engine::Ref<TabSwitchUnderlinedTrigger> UnderlinedTransform;

    void Initialize() override;
    void SetSelected(bool selected, bool immediate) override;
    // The anchor's world position and width (zero without an anchor).
    engine::Vector3 GetUnderlinePosition() const;
    float GetUnderlineWidth() const;

private:
    rt::ScopedSubscription anchorChanged_;  // goes with this switch
};

// The one underline bar of a row of tabs: it glides to the last tab that became selected (or whose
// anchor changed size), takes its width and fades towards `MinAlpha` while far from it.
class UnderlineTabWidget : public engine::MonoBehaviour {
    FOX_CLASS(UnderlineTabWidget, "Foxglove.UI.UnderlineTabWidget", engine::MonoBehaviour)
public:
    static constexpr float _Damping = 5.0f;

    float WidthMultiplier = 1.0f;
    float MinAlpha = 0.5f;
    float AlphaStartRange = 500.0f;
    std::vector<engine::Ref<TabSwitchUnderlined>> TabSwitches;

    UnderlineTabWidget() = default;
    // A copy subscribes for itself when it is created.
    UnderlineTabWidget(const UnderlineTabWidget& other)
        : MonoBehaviour(other),
          WidthMultiplier(other.WidthMultiplier),
          MinAlpha(other.MinAlpha),
          AlphaStartRange(other.AlphaStartRange),
          TabSwitches(other.TabSwitches) {}

    void Awake() override;
    void Update() override;

    engine::Vector3 TargetPosition() const { return _TargetPosition; }
    float TargetWidth() const { return _TargetWidth; }

private:
    void Retarget(TabSwitchUnderlined* tab);

    engine::Ref<engine::RectTransform> _RectTransform;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    engine::Vector3 _TargetPosition{0, 0, 0};
    float _TargetWidth = 0.0f;
    std::vector<rt::ScopedSubscription> _Subscriptions;  // go with the bar
};

}  // namespace fox::ui
