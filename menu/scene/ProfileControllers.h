#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/scene/ProfileViews.h"
#include "runtime/ScopedSubscription.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/UserWidgetView.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemSlotWidget.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu {

class AccountInfoService;

// The level-up panel: the level reached; its OK button goes back.
class LevelUpPanelController final : public core::SignalListenerController {
public:
    LevelUpPanelController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                           core::Panel* levelUpPanel);

    ui::LevelUpView* View() const { return _LevelUpView.get(); }

protected:
    void UpdateController() override;

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    engine::Ref<ui::LevelUpView> _LevelUpView;
    std::int32_t _Level = 0;
    rt::ScopedSubscription _ok;  // last: it ends before what the handler uses
};

// The lobby's user widget: the level, the experience toward the next level and its progress line.
class CurrentLevelController final : public core::SignalListenerController {
public:
    static constexpr float kProgressSeconds = 0.1f;

    CurrentLevelController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                           core::Panel* panel);

protected:
    void UpdateController() override;

private:
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    engine::Ref<ui::SimpleProgressLine> _ProgressLine;
    engine::Ref<ui::LevelNumberView> _LevelText;
    engine::Ref<ui::ExperienceCountView> _ExperienceText;
};

// The lobby's avatar button opens the avatar panel.
class AvatarButtonController final : public core::SignalListenerController {
public:
    AvatarButtonController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                           core::Panel* panel);

private:
    // The canvas outlives the menu: the click goes with the controller.
    rt::ScopedSubscription _click;
};

// The avatar panel: an item per avatar, made once, the current one marked; OK keeps the selection.
class AvatarPanelController final : public core::SignalListenerController {
public:
    static constexpr const char* kAvatarsIdsPath = "Avatars/AvatarsIds";

    AvatarPanelController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                          std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                          const std::shared_ptr<AccountInfoService>& accountInfo, core::Panel* avatarPanel);

    // The items go with the controller: the canvas outlives it.
    void Dispose() override;

    std::int32_t SelectedIndex() const { return _SelectedIndex; }
    const std::vector<engine::Ref<AvatarSelectItemView>>& Items() const { return _Items; }
    void Select(std::int32_t index);
    void Ok();

protected:
    void UpdateController() override;

private:
    void CreateItems();
    std::int32_t CurrentAvatar() const;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    // Weakly: the account service lives for the run, the controller with the menu.
    std::weak_ptr<AccountInfoService> _AccountInfoService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    engine::Ref<AvatarSelectView> _AvatarSelectView;
    std::vector<engine::Ref<AvatarSelectItemView>> _Items;
    std::int32_t _SelectedIndex = -1;
    rt::ScopedSubscriptions _clicks;  // last: they end before what the handlers use
};

// The lobby's leagues button opens the leagues panel.
class LeaguesButtonController final : public core::SignalListenerController {
public:
    LeaguesButtonController(std::shared_ptr<core::Context> context,
                            std::shared_ptr<core::SignalBus> signalBus, core::Panel* panel);

private:
    rt::ScopedSubscription _click;
};

}  // namespace fox::menu
