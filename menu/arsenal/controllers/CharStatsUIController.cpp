/*
 * Copies the player's level, power, health and armour from the client data group into the
 * summary's views. The constructor finds the views once, and RefreshStats then reads the current
 * data and writes every value anew on each call.
 */
#include "menu/arsenal/controllers/CharStatsUIController.h"

#include <string>

#include "match-network/items/ClientDataUtils.h"
#include "ui/views/LabelViews.h"
#include "ui/views/progress/CircleProgress.h"

namespace fox::menu {

namespace {

// Null in gives null out, so lookups can be chained through missing containers.
template <class V, class C>
V* CharStatPart(C* container) {
    return container ? container->template GetView<V>() : nullptr;
}

void WriteCharStat(core::ViewsContainer* part, std::int32_t value) {
    if (auto* stat = CharStatPart<CharStatView>(part)) stat->SetValue(value);
}

}  // namespace

// The context parameter has been moved into the base by the time ClientData is set, so the lookup
// must use the base's Context member.
CharStatsUIController::CharStatsUIController(std::shared_ptr<core::Context> context,
                                             std::shared_ptr<core::SignalBus> signalBus,
                                             CharStatsView* viewContainer,
                                             const std::shared_ptr<ui::MainMenuUiPanelsService>& uiService)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      _ViewContainer(viewContainer),
      ClientData(Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr),
      _LevelView(CharStatPart<CharStatLevelView>(viewContainer)),
      _TotalPowerView(CharStatPart<CharStatTotalPowerView>(viewContainer)),
      _HealthView(CharStatPart<CharStatHealthView>(viewContainer)),
      _ArmorView(CharStatPart<CharStatArmorView>(viewContainer)) {
    RefreshStats();
    // The weak pointer guards the callback, which the service may run after this controller is
    // gone.
    if (uiService)
        uiService->AddCallbackToState<ui::ArsenalState>(ui::CallbackType::OnEnter,
                                                        [this, alive = std::weak_ptr<int>(_Alive)] {
                                                            if (!alive.expired()) RefreshStats();
                                                        });
}

void CharStatsUIController::RefreshStats() {
    // Without client data the views keep what they last showed.
    if (!ClientData) return;
    const auto& experience = ClientData->ExperienceData;
    // Missing experience shows as level 0 with an empty circle.
    const std::int32_t level = experience ? experience->Level : 0;
    const float fraction = experience ? experience->NormalizedExperience() : 0.0f;
    const auto& total = ClientData->TotalRPData;
    // TotalRP is itself tested before it is called; if it or its holder is missing, power is 0.
    const std::int32_t power = total && total->TotalRP ? total->TotalRP() : 0;
    // The level view holds both the text and the circle, and either may be absent.
    if (auto* text = CharStatPart<ui::ItemLevelTextView>(_LevelView.get()))
        text->set_Text(std::to_string(level));
    if (auto* circle = CharStatPart<ui::CircleProgress>(_LevelView.get())) circle->SetProgress(fraction);
    WriteCharStat(_TotalPowerView.get(), power);
    WriteCharStat(_HealthView.get(), matchnet::ClientDataUtils::GetTotalHp(*ClientData));
    WriteCharStat(_ArmorView.get(), matchnet::ClientDataUtils::GetTotalArmor(*ClientData));
}

}  // namespace fox::menu
