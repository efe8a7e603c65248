#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "shared-logic/data/UnlockData.h"

namespace fox::menu {

// Draws into the item panel's cards progress how many cards of the shown item the player holds
// against what the next level or the unlock needs.
class ItemCardsWidgetController : public ItemWidgetController {
public:
    using ItemGetter =
        std::function<std::shared_ptr<shared::protocol::Item>(const matchnet::ClientContextDataGroup&)>;
    using ActiveGetter = std::function<bool(const matchnet::ClientContextDataGroup&)>;

    // No unlock record counts as unlocked.
    bool IsLocked() const {
        auto item = Item();
        auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
        return unlock && !unlock->IsUnlocked;
    }
    bool IsActive() const { return _IsActive && _IsActive(*ClientData); }
    const std::string& Name() const { return _Name; }

    ItemCardsWidgetController(std::string name, ItemGetter item, ActiveGetter isActive,
                              std::shared_ptr<core::Context> context,
                              std::shared_ptr<core::SignalBus> signalBus,
                              std::shared_ptr<StateHandlerType> stateHandler,
                              core::ViewsContainer* progressView,
                              std::shared_ptr<core::ILocalization> localization)
        : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler),
                               progressView, std::move(localization)),
          _Name(std::move(name)),
          _Item(std::move(item)),
          _IsActive(std::move(isActive)) {}

protected:
    std::shared_ptr<shared::protocol::Item> Item() const override {
        return _Item ? _Item(*ClientData) : ItemWidgetController::Item();
    }
    void UpdateController() override;

private:
    std::string _Name;
    ItemGetter _Item;
    ActiveGetter _IsActive;
};

// The four members in roster order: weapon, upgrade, consumable, body part.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemCardsWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* progressView,
    const std::shared_ptr<core::ILocalization>& localization);

}  // namespace fox::menu
