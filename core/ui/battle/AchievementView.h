#pragma once

#include <vector>

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace fox::core {

// One achievement entry: its texts, its icon and its slide as it ages.
class AchievementView : public ViewsContainer {
    FOX_CLASS(AchievementView, "AchievementView", ViewsContainer)
public:
    engine::Ref<engine::Text> AchievementText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::RectTransform> MyRect;
    std::vector<engine::Ref<engine::Image>> Images;
    std::vector<engine::Ref<engine::Text>> Texts;
    engine::Ref<engine::Image> IconImage;
    float _ScaleAging = 0.0f;
    float _MoveAFactor = 0.0f;
    float _MoveBFactor = 0.0f;

    void SetIcon(engine::Sprite* sprite);
    // `age` runs from 0 to 1; a first take stays centred through its first half.
    void SetAge(float age, bool firstTake);

    void OnValidate() override;
    // A copy moves and fills its own parts, not the template's.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ViewsContainer::RemapReferences(remap);
        remap(AchievementText);
        remap(ScoreText);
        remap(MyRect);
        for (auto& image : Images) remap(image);
        for (auto& text : Texts) remap(text);
        remap(IconImage);
    }
};

}  // namespace fox::core
