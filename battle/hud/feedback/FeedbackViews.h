#pragma once

#include <algorithm>
#include <vector>

#include "core/ui/View.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The views of the hit markers and of the damage direction indicators.
namespace fox::battle::hud {

// Where a panel's pooled views go.
class RootAreaView final : public core::View {
    FOX_CLASS(RootAreaView, "QM.UI.Markers.RootAreaView", core::View)
};

// Marks a point view; nothing reads it but the editor.
class AdjustablePointView final : public core::View {
    FOX_CLASS(AdjustablePointView, "QM.UI.Markers.AdjustablePointView", core::View)
};

// The place of one kind of hit marker.
class HitFeedBackContainer final : public core::View {
    FOX_CLASS(HitFeedBackContainer, "GamePlay.FeedBack.HitFeedBackContainer", core::View)
public:
    core::HitFeedbackType Type = core::HitFeedbackType::None;
};

// The hit markers' area: every container below it, collected when authored.
class HitFeedBackAreaView final : public core::View {
    FOX_CLASS(HitFeedBackAreaView, "GamePlay.FeedBack.HitFeedBackAreaView", core::View)
public:
    std::vector<engine::Ref<HitFeedBackContainer>> TypesContainer;

    void OnValidate() override {
        TypesContainer.clear();
        for (auto* container : gameObject()->GetComponentsInChildren<HitFeedBackContainer>(true))
            TypesContainer.emplace_back(container);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& container : TypesContainer) remap(container);
    }
};

// A ring-mounted marker that points at one attacker while it fades.
class HitHolderView final : public core::View {
    FOX_CLASS(HitHolderView, "Gameplay.Feedback.HitHolderView", core::View)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    bool Active() const { return _Active; }
    void SetActive(bool active) { _Active = active; }
    void Awake() override {
        _Active = false;
        if (CanvasGroup) CanvasGroup->set_alpha(0.0f);
    }
    void OnValidate() override {
        if (!CanvasGroup) CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(CanvasGroup); }

private:
    bool _Active = false;
};

// A screen arrow towards an attacker, in one of its sprite variants.
class DamageArrowView final : public core::View {
    FOX_CLASS(DamageArrowView, "Gameplay.Feedback.DamageArrowView", core::View)
public:
    engine::Ref<engine::CanvasGroup> _Arrow;
    engine::Ref<engine::Image> _Image;
    std::vector<engine::Ref<engine::Sprite>> _SpriteVariants;

    int VariantsCount() const { return static_cast<int>(_SpriteVariants.size()); }
    float ArrowAlpha() const { return _Arrow ? _Arrow->alpha() : 0.0f; }
    void SetArrowAlpha(float alpha) {
        if (_Arrow) _Arrow->set_alpha(alpha);
    }
    void SetSpriteBy(int index) {
        if (_SpriteVariants.empty() || !_Image) return;
        _Image->set_sprite(
            _SpriteVariants[static_cast<std::size_t>(std::min(index, VariantsCount() - 1))].get());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Arrow);
        remap(_Image);
    }
};

}  // namespace fox::battle::hud
