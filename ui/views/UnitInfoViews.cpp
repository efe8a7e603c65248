/*
 * Paints the displays that describe a unit and its stats, and scrolls a list to an item. Colours
 * follow a side flag, a bar puts its value into its image's horizontal scale, and a stat change is
 * coloured by the number read from its text. The team colours and the bar remember what was last
 * applied in order to skip repeated work, and the list keeps hold of one scroll tween at a time.
 */
#include "ui/views/UnitInfoViews.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Format.h"

namespace fox::ui {

void TeamColorData::SetColor(bool isAlly) {
    // IsAlly starts empty, so the first call paints whichever side it is given. After that a call
    // for the same side returns before any palette colour is read, so a changed palette or a newly
    // added image shows only when the side changes.
    if (IsAlly && *IsAlly == isAlly) return;
    CurrentColor = PalleteColor::ToColor(isAlly ? AlliedColor : HostileColor);
    CurrentArmourColor = PalleteColor::ToColor(isAlly ? AlliedArmourColor : HostileArmourColor);
    CurrentHPColor = PalleteColor::ToColor(isAlly ? AlliedHPColor : HostileHPColor);
    for (auto& image : TeamImages)
        if (image) image->set_color(CurrentColor);
    if (ArmourBar) {
        ArmourBar->set_color(CurrentArmourColor);
        if (HPBar) HPBar->set_color(CurrentHPColor);
    }
    IsAlly = isAlly;
}

void TeamColorData::Remap(const engine::ObjectRemap& remap) {
    for (auto& image : TeamImages) remap(image);
    remap(ArmourBar);
    remap(HPBar);
}

void HealthView::RemapReferences(const engine::ObjectRemap& remap) {
    // The base container remaps its own references first; the override adds only the fields
    // declared in HealthView.
    core::ViewsContainer::RemapReferences(remap);
    remap(HealthCountText);
    remap(ArmorCountText);
    TeamColorData.Remap(remap);
    remap(CanvasGroupHolder);
}

void UnitNameView::SetColor(bool isAlly) {
    if (Text) Text->set_color(PalleteColor::ToColor(isAlly ? AllyColor : HostileColor));
}

void ProgressView::set_Progress(float value) {
    // The comparison is with the last accepted value, so small steps add up: from 0.5, 0.504 and
    // 0.508 are skipped and 0.512 is drawn. The starting value of -1 lets a first value of 0
    // through.
    if (std::abs(PreviousValue - value) < kChangeThreshold) return;
    if (auto* image = ProgressImage.get()) {
        engine::Vector3 scale = image->transform()->localScale();
        scale.x = value;
        image->transform()->set_localScale(scale);
    }
    PreviousValue = value;
}

// The text is shown whether or not it is a number. Text that does not parse leaves the previous
// colour in place, and zero is coloured like a gain.
void StatDeltaView::SetText(const std::string& text) {
    set_Text(text);
    if (auto number = rt::TryParseSingleInvariant(text))
        if (auto* colour = DeltaColorView.get()) colour->SetValue(*number >= 0.0f);
}

void StandartScrollRect::OnValidate() {
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = GetComponentInChildren<engine::ScrollRect>(true);
    ScrollRect = engine::Ref<engine::ScrollRect>(scroll);
}

void StandartScrollRect::ShowItem(int index) {
    // The running scroll is ended first, so that two tweens do not write the position together;
    // the new one starts from wherever the content stands.
    if (scrollTween_) scrollTween_->Kill(false);
    scrollTween_.reset();
    engine::RectTransform* content = ScrollRect ? ScrollRect->content() : nullptr;
    if (!content) return;
    float itemHeight = 0.0f;
    if (content->transform()->childCount() > 0)
        if (auto* first =
                content->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>())
            itemHeight = first->rect().height;
    auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing() : 0.0f;
    const float contentHeight = content->rect().height;
    // The first child's height stands for every row. With height 100 and spacing 10, index 5 gives
    // 3.5 * 110 = 385, while index 0 or 1 would be negative and becomes 0. The content's height is
    // the upper limit.
    const float target = std::clamp((static_cast<float>(index) - 1.5f) * (itemHeight + spacing), 0.0f,
                                    std::max(0.0f, contentHeight));
    // The tween can outlive the content, so its callback holds a handle and checks it at each step
    // instead of keeping a bare pointer.
    engine::Ref<engine::RectTransform> moved(content);
    scrollTween_ =
        engine::Tweens::Float(content->anchoredPosition().y, target, kScrollDuration, [moved](float y) {
            engine::RectTransform* rect = moved.get();
            if (!rect || y > 1.01f * rect->rect().height) return;
            rect->set_anchoredPosition(engine::Vector2(rect->anchoredPosition().x, y));
        });
    scrollTween_->SetLink(this);
}

void StandartScrollRect::OnDestroy() {
    if (scrollTween_) scrollTween_->Kill(false);
    scrollTween_.reset();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::HealthView)
FOX_TYPE(fox::ui::UnitNameView)
FOX_TYPE(fox::ui::ProgressView)
FOX_TYPE(fox::ui::LevelUpView)
FOX_TYPE(fox::ui::DeltaTextView)
FOX_TYPE(fox::ui::StatDeltaView)
FOX_TYPE(fox::ui::StandartScrollRect)
FOX_TYPE(fox::ui::AdditionalTextData)

FOX_TYPE(fox::ui::ArrowView)
FOX_TYPE(fox::ui::AvatarView)
