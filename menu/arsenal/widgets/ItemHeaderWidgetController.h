#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menu/arsenal/widgets/ItemWidgetController.h"

namespace fox::menu {

// The top of the item card: the item's name, its group's name and icon, its rarity tint and word, its
// level when it has levels, and the equipped mark.
class ItemHeaderWidgetController : public ItemWidgetController {
public:
    enum class Shown { PreviewedItem, PreviewedBodyPart, SelectedUpgrade };

    ItemHeaderWidgetController(std::string name, Shown shown, std::shared_ptr<core::Context> context,
                               std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<StateHandlerType> stateHandler,
                               core::ViewsContainer* headerView,
                               std::shared_ptr<core::ILocalization> localization)
        : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), headerView,
                               std::move(localization)),
          _Name(std::move(name)),
          _Shown(shown) {}

    const std::string& Name() const { return _Name; }

protected:
    std::shared_ptr<shared::protocol::Item> Item() const override;
    // The upgrade's header marks the weapon's record: equipped when the upgrade is in one of its slots.
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip() const override;
    bool IsItemEquipped() const override;
    void UpdateController() override;

private:
    std::string Text(const std::string& key) const;

    std::string _Name;
    Shown _Shown;
};

// The selection screens' headers in roster order (weapon, upgrade, consumable, body part), then the
// upgrade process's (weapon, body part).
std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemHeaderWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* headerView,
    const std::shared_ptr<core::ILocalization>& localization);
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessHeaderWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* headerView,
    const std::shared_ptr<core::ILocalization>& localization);

}  // namespace fox::menu
