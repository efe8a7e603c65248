#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "ui/views/SkillViews.h"

namespace fox::menu {

// The item card's row of ability widgets: each ability's description filled with the item's arguments,
// its rarity tint and its icon. The widgets are made once from their template and reused.
class AbilitiesArsenalController : public ItemWidgetController {
public:
    static constexpr int ABILITY_WIDGET_COUNT = 3;

    using Shown = ShownItem;

    AbilitiesArsenalController(std::string name, Shown shown, std::shared_ptr<core::Context> context,
                               std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<StateHandlerType> stateHandler,
                               core::IResourceLoaderService* resources, core::ViewsContainer* abilitiesHost,
                               std::shared_ptr<core::ILocalization> localization,
                               std::vector<std::shared_ptr<shared::AbilityDef>> abilityDefs);

    const std::string& Name() const { return _Name; }
    const std::vector<engine::Ref<ui::SkillWidgetView>>& AbilityWidgets() const { return _AbilityWidgets; }

protected:
    std::shared_ptr<shared::protocol::Item> Item() const override;
    void UpdateController() override;

private:
    std::string Description(const shared::protocol::Item& item, const shared::AbilityDef& ability,
                            const std::vector<std::string>& arguments) const;

    std::string _Name;
    Shown _Shown;
    std::vector<engine::Ref<ui::SkillWidgetView>> _AbilityWidgets;
    std::vector<std::shared_ptr<shared::AbilityDef>> _AbilityDefs;
};

struct AbilitiesInputs {
    const std::shared_ptr<core::Context>& Context;
    const std::shared_ptr<core::SignalBus>& SignalBus;
    const std::shared_ptr<ui::MainMenuUiPanelsService>& StateHandler;
    core::IResourceLoaderService* Resources;
    core::ViewsContainer* AbilitiesHost;
    const std::shared_ptr<core::ILocalization>& Localization;
    const std::vector<std::shared_ptr<shared::AbilityDef>>& AbilityDefs;
};

// Roster order: weapon, body part, upgrade, consumable; then the upgrade process's weapon and body part.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeAbilitiesArsenalControllers(
    const AbilitiesInputs& in);
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessAbilitiesArsenalControllers(
    const AbilitiesInputs& in);
// The offer panel's members, which the panel drives (no triggers): the previewed item's, then the
// previewed body part's.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeOfferAbilityControllers(
    const AbilitiesInputs& in);

}  // namespace fox::menu
