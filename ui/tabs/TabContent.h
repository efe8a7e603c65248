#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "shared-logic/records/ShopTabType.h"
#include "ui/tabs/DampedFade.h"

namespace fox::ui {

// The content of a tab; a page of the shop carries its shop tab type.
class TabContent : public engine::MonoBehaviour {
    FOX_CLASS(TabContent, "Tools.UI.TabContent", engine::MonoBehaviour)
public:
    shared::ShopTabType shopTabType = shared::ShopTabType::Default;
    bool Selected = false;

    shared::ShopTabType ShopTabType() const { return shopTabType; }
    virtual void SetSelected(bool selected, bool /*immediate*/) { Selected = selected; }
};

// A content that fades its canvas group in when selected and out (ending inactive) when not.
class TabContentCrossFade : public TabContent {
    FOX_CLASS(TabContentCrossFade, "Tools.UI.TabContentCrossFade", TabContent)
public:
    static constexpr float AlphaSigma = 0.001f;
    static constexpr float Damping = 15.0f;

    void Start() override { InitializeContent(); }
    void SetSelected(bool selected, bool immediate) override;

    float CurrentAlpha() const { return _Fade.CurrentAlpha; }

private:
    void InitializeContent();
    void Apply(float alpha);

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    bool _Initialized = false;
    DampedFade _Fade;
};

}  // namespace fox::ui
