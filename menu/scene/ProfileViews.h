#pragma once

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// The lobby's button that opens the avatar choice.
class AvatarButtonView final : public ui::ButtonStatesView {
    FOX_CLASS(AvatarButtonView, "AvatarButtonView", ui::ButtonStatesView)
};

// One avatar of the avatar panel: its picture, the button that selects it and the selected mark.
class AvatarSelectItemView final : public core::View {
    FOX_CLASS(AvatarSelectItemView, "AvatarSelectItemView", core::View)
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::Button> _SelectButton;
    engine::Ref<engine::GameObject> _SelectedLabel;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Image);
        remap(_SelectButton);
        remap(_SelectedLabel);
    }
};

// The avatar panel's list: the item template, the parent of the items and the OK button.
class AvatarSelectView final : public core::View {
    FOX_CLASS(AvatarSelectView, "AvatarSelectView", core::View)
public:
    engine::Ref<AvatarSelectItemView> _ItemTemplate;
    engine::Ref<engine::Transform> _ItemsRoot;
    engine::Ref<engine::Button> _OkButton;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_ItemTemplate);
        remap(_ItemsRoot);
        remap(_OkButton);
    }
};

// The player's id and the button that copies it.
class PlayerIDView final : public core::View {
    FOX_CLASS(PlayerIDView, "PlayerIDView", core::View)
public:
    engine::Ref<engine::Text> TextID;
    engine::Ref<engine::Button> CopyIDButton;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(TextID);
        remap(CopyIDButton);
    }
};

}  // namespace fox::menu
