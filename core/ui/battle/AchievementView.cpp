/*
 * Sets an achievement entry's icon and turns its age into a horizontal pivot and offset.
 */
#include "core/ui/battle/AchievementView.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

void AchievementView::OnValidate() {
    if (!MyRect) MyRect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void AchievementView::SetIcon(engine::Sprite* sprite) {
    if (IconImage) IconImage->set_sprite(sprite);
}

void AchievementView::SetAge(float age, bool firstTake) {
    if (!MyRect) {
        ConsoleLog::LogError("MyRect is null", this);
        return;
    }
    if (firstTake && age <= 0.5f) {
        MyRect->set_pivot({0.5f, 0.5f});
        MyRect->set_anchoredPosition({0.0f, 0.0f});
    } else {
        // The pivot runs from the right edge at age 0 to the left edge at age 1: age 0.25 gives x
        // 0.75. At 0.5 it equals the centred pivot above, so the pivot does not jump when a first
        // take passes its half.
        MyRect->set_pivot({1.0f - age, 0.5f});
        MyRect->set_anchoredPosition({_MoveAFactor * age + _MoveBFactor, 0.0f});
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::AchievementView)
