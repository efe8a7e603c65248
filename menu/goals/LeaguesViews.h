#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fox::menu {

// One league level of the leagues list: its league's name, the level, the scores it needs and the
// check of a level reached.
class LeaguesItemView final : public core::View {
    FOX_CLASS(LeaguesItemView, "LeaguesItemView", core::View)
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::Text> _NameText;
    engine::Ref<engine::Text> _LevelText;
    engine::Ref<engine::Text> _ScoresText;
    engine::Ref<engine::GameObject> _Checkmark;

    engine::Image* Image() const { return _Image.get(); }
    engine::Text* NameText() const { return _NameText.get(); }
    engine::Text* LevelText() const { return _LevelText.get(); }
    engine::Text* ScoresText() const { return _ScoresText.get(); }
    engine::GameObject* Checkmark() const { return _Checkmark.get(); }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_NameText);
        remap(_LevelText);
        remap(_ScoresText);
        remap(_Checkmark);
    }
};

// The leagues list: the player's scores, the row template and the parent of the rows.
class LeaguesView final : public core::View {
    FOX_CLASS(LeaguesView, "Menu.Features.Leagues.LeaguesView", core::View)
public:
    engine::Ref<engine::Text> PlayerScoresText;
    engine::Ref<LeaguesItemView> ItemTemplate;
    engine::Ref<engine::Transform> ItemsRoot;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(PlayerScoresText);
        remap(ItemTemplate);
        remap(ItemsRoot);
    }
};

}  // namespace fox::menu
