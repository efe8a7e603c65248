#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "ui/markers/MarkerLayer.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/PictureViews.h"
#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The team colours of a unit's health plate; a side already applied is not painted again.
class TeamColorData {
public:
    std::vector<engine::Ref<engine::Graphic>> TeamImages;
    engine::Ref<engine::Image> ArmourBar;
    engine::Ref<engine::Image> HPBar;
    std::shared_ptr<PalleteColor> AlliedArmourColor;
    std::shared_ptr<PalleteColor> HostileArmourColor;
    std::shared_ptr<PalleteColor> AlliedHPColor;
    std::shared_ptr<PalleteColor> HostileHPColor;
    std::shared_ptr<PalleteColor> AlliedColor;
    std::shared_ptr<PalleteColor> HostileColor;
    engine::Color CurrentArmourColor;
    engine::Color CurrentHPColor;
    engine::Color CurrentColor;
    // The side last applied.
    std::optional<bool> IsAlly;

    void SetColor(bool isAlly);
    void Remap(const engine::ObjectRemap& remap);
};

// The health and armour plate over a unit.
class HealthView final : public core::ViewsContainer, public ICanvasGroupHolder {
    FOX_CLASS(HealthView, "HealthView", core::ViewsContainer, ICanvasGroupHolder)
public:
    engine::Ref<engine::Text> HealthCountText;
    engine::Ref<engine::Text> ArmorCountText;
    ui::TeamColorData TeamColorData;
    engine::Ref<engine::CanvasGroup> CanvasGroupHolder;

    engine::CanvasGroup* GetCanvasGroup() const override { return CanvasGroupHolder.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// A unit's name over its head, in its side's colour.
class UnitNameView final : public core::View, public ICanvasGroupHolder {
    FOX_CLASS(UnitNameView, "UnitNameView", core::View, ICanvasGroupHolder)
public:
    engine::Ref<engine::Text> Text;
    std::shared_ptr<PalleteColor> AllyColor;
    std::shared_ptr<PalleteColor> HostileColor;
    engine::Ref<engine::CanvasGroup> CanvasGroupHolder;

    engine::CanvasGroup* GetCanvasGroup() const override { return CanvasGroupHolder.get(); }
    void SetColor(bool isAlly);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Text);
        remap(CanvasGroupHolder);
    }
};

// The over-head widget's arrow, in its side's colour.
class ArrowView final : public core::View, public ICanvasGroupHolder {
    FOX_CLASS(ArrowView, "ArrowView", core::View, ICanvasGroupHolder)
public:
    engine::Ref<engine::Image> _Image;
    ui::TeamColorData TeamColorData;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    engine::CanvasGroup* GetCanvasGroup() const override { return CanvasGroup.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        TeamColorData.Remap(remap);
        remap(CanvasGroup);
    }
};

// The over-head widget's avatar picture.
class AvatarView final : public core::View, public ICanvasGroupHolder {
    FOX_CLASS(AvatarView, "AvatarView", core::View, ICanvasGroupHolder)
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    engine::CanvasGroup* GetCanvasGroup() const override { return CanvasGroup.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Image);
        remap(CanvasGroup);
    }
};

// A bar drawn as its image's horizontal scale; changes under 0.01 are not drawn.
class ProgressView final : public core::View {
    FOX_CLASS(ProgressView, "ProgressView", core::View)
public:
    static constexpr float kChangeThreshold = 0.01f;

    engine::Ref<engine::Image> ProgressImage;
    float PreviousValue = -1.0f;

    void set_Progress(float value);
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(ProgressImage); }
};

// The level-up notice.
class LevelUpView final : public core::View {
    FOX_CLASS(LevelUpView, "LevelUpView", core::View)
public:
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Button> OkButton;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Level);
        remap(OkButton);
    }
};

// A text that shows a change of a value.
class DeltaTextView : public StandardTextView {
    FOX_CLASS(DeltaTextView, "DeltaTextView", StandardTextView)
};

// A stat's change, coloured by its sign when it is a number.
class StatDeltaView final : public DeltaTextView {
    FOX_CLASS(StatDeltaView, "StatDeltaView", DeltaTextView)
public:
    engine::Ref<ui::DeltaColorView> DeltaColorView;

    void SetText(const std::string& text);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        DeltaTextView::RemapReferences(remap);
        remap(DeltaColorView);
    }
};

// A vertical list that scrolls an item near the top.
class StandartScrollRect final : public core::View {
    FOX_CLASS(StandartScrollRect, "StandartScrollRect", core::View)
public:
    static constexpr float kScrollDuration = 1.0f;

    engine::Ref<engine::ScrollRect> ScrollRect;

    // The scroll rect on its own object, else the first one below it.
    void OnValidate() override;
    void ShowItem(int index);
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(ScrollRect); }

private:
    std::shared_ptr<engine::Tween> scrollTween_;
};

// An extra text: a marker of an arsenal button's data appends it to the caption.
class AdditionalTextData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(AdditionalTextData, "AdditionalTextData", rt::Object, shared::protocol::IData)
public:
    AdditionalTextData() = default;
    explicit AdditionalTextData(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

}  // namespace fox::ui
