#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "runtime/Object.h"
#include "ui/notifications/PopupBase.h"

namespace fox::menu {

// The player chose the avatar of this index (the lobby shows it).
struct ChangeAvatarSignal {
    FOX_STRUCT(ChangeAvatarSignal, "GlobalNotification.ChangeAvatarSignal")
    std::int32_t AvatarIndex = 0;
};

// One avatar cell: its picture, the mark of the avatar in use and the selection mark.
class AvatarWidget final : public core::View {
    FOX_CLASS(AvatarWidget, "GlobalNotification.AvatarWidget", core::View)
public:
    engine::Ref<engine::Image> _Avatar;
    engine::Ref<engine::GameObject> _ActiveLabel;
    engine::Ref<engine::Image> _SelectedLabel;
    engine::Ref<engine::Button> _Button;

    std::int32_t AvatarIndex() const { return avatarIndex_; }
    // The index is the number after the id's first "_" ("avatar_7" is 7); an id without one keeps 0.
    void SetAvatar(const std::string& id);
    void SetActive(bool state);
    void SetSelected(bool state);
    void SubscribeAvatarClick(std::function<void()> action);

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Avatar);
        remap(_ActiveLabel);
        remap(_SelectedLabel);
        remap(_Button);
    }

private:
    std::int32_t avatarIndex_ = 0;
};

// The avatar choice: a cell per id of "Avatars/AvatarsIds", the one in use marked; accepting the
// notification takes the selected cell, if any.
class ChangeAvatarPopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(ChangeAvatarPopupController, "GlobalNotification.ChangeAvatarPopupController",
              ui::GlobalNotification::PopupBase)
    FOX_DEPENDENCIES(ChangeAvatarPopupController, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    static constexpr const char* kAvatarsIdsPath = "Avatars/AvatarsIds";

    engine::Ref<engine::GameObject> _Container;
    engine::Ref<AvatarWidget> _AvatarWidget;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    std::vector<engine::Ref<AvatarWidget>> _AvailableAvatars;
    engine::Ref<AvatarWidget> _SelectedWidget;

    void Awake() override { Created(); }
    void OnDestroy() override;
    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal&) override { Created(); }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_Container);
        remap(_AvatarWidget);
        for (auto& widget : _AvailableAvatars) remap(widget);
        remap(_SelectedWidget);
    }

private:
    void Created();
    void LoadAvatars();
    void Select(AvatarWidget* widget);
    void OnAccept();

    // Components are copied by value when made from their template: no subscription handle is kept,
    // the bus is left by this pop-up's identity.
    bool created_ = false;
};

}  // namespace fox::menu
