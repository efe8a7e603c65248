#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu/arsenal/widgets/DeltaComputeUtil.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"

namespace fox::menu {

// Whether a delta text shows (a plain value, not a record of a composite).
struct RpTextViewData {
    bool IsActive = false;
};

// The item's RP counting to each new value, and the signed RP that the next level (or a chosen
// upgrade) would add. Remembers the value last counted to, so an unchanged RP does not restart it.
class ItemRpWidgetController : public ItemWidgetController {
public:
    enum class Compared { NextLevel, SelectedUpgrade };

    const std::string& Name() const { return _Name; }
    std::int32_t TargetRp() const { return _TargetRp; }

protected:
    ItemRpWidgetController(std::string name, bool bodyPart, Compared compared,
                           std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<StateHandlerType> stateHandler, core::ViewsContainer* rpView,
                           std::shared_ptr<core::ILocalization> localization)
        : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), rpView,
                               std::move(localization)),
          _Name(std::move(name)),
          _BodyPart(bodyPart),
          _Compared(compared) {}

    std::shared_ptr<shared::protocol::Item> Item() const override;
    std::optional<matchnet::protocol::ItemList> Upgrades() const;
    std::shared_ptr<DeltaItem> DeltaItemObject() const;
    void UpdateController() override;
    // The state of the machine whose item the widget shows; null without one.
    virtual std::shared_ptr<matchnet::ArsenalItemState> ItemState() const = 0;

private:
    RpTextViewData GetRpTextViewData() const;
    void ProcessRpDeltaText(const RpTextViewData& textData, float rp);

    std::string _Name;
    bool _BodyPart;
    Compared _Compared;
    std::int32_t _TargetRp = 0;
};

// The RP widget over TProcessor's machine, which decides whether the delta text shows.
template <class TProcessor>
class ItemRpWidgetOver : public ItemRpWidgetController {
public:
    ItemRpWidgetOver(std::string name, bool bodyPart, Compared compared,
                     std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                     std::shared_ptr<StateHandlerType> stateHandler, core::ViewsContainer* rpView,
                     std::shared_ptr<core::ILocalization> localization)
        : ItemRpWidgetController(std::move(name), bodyPart, compared, std::move(context),
                                 std::move(signalBus), std::move(stateHandler), rpView,
                                 std::move(localization)) {}

protected:
    std::shared_ptr<matchnet::ArsenalItemState> ItemState() const override {
        const auto current =
            ClientData->ArsenalItemStateData->template GetMachine<TProcessor>().CurrentState();
        return current ? current->StateDescriptor : nullptr;
    }
};

// Roster order: weapon, upgrade, consumable, body part; then the upgrade process's weapon and body part.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemRpWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* rpView,
    const std::shared_ptr<core::ILocalization>& localization);
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessRpWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* rpView,
    const std::shared_ptr<core::ILocalization>& localization);

}  // namespace fox::menu
