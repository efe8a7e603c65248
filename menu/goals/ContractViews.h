#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/StatesContainer.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/goals/ContractShowStrategies.h"
#include "runtime/Event.h"
#include "runtime/TimeSpan.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::menu {

// A contract's duration with its zero parts left out: "1d ", "1d 5h", "2h30m", "2h", "45s", "3m ",
// "3m 20s".
std::string ContractDurationText(std::int64_t seconds);
// A countdown: "1d 5h", "2h 30m", "3m 20s", "45s".
std::string ContractCountdownText(const rt::TimeSpan& span);
// "hh:mm:ss", the hours of the whole span.
std::string ContractCoolDownText(const rt::TimeSpan& span);

// Each rarity graphic in the palette's colour of its prefix and the rarity.
void PaintContractRarity(const std::vector<engine::Ref<ui::ItemRarityGraphicsView>>& views,
                         std::int32_t rarity);

// One card of today's contracts in the contracts panel; its controller fills it and hears its two
// buttons.
class ContractView final : public core::View {
    FOX_CLASS(ContractView, "ContractView", core::View)
public:
    std::vector<engine::Ref<ui::ItemRarityGraphicsView>> _RarityViews;
    engine::Ref<engine::Text> _Reward;
    engine::Ref<engine::Text> _Name;
    engine::Ref<engine::Text> _Description;
    std::vector<engine::Ref<engine::Text>> _Prices;
    engine::Ref<engine::Text> _Time;
    engine::Ref<engine::GameObject> _Selection;
    engine::Ref<core::StatesContainer> _StatesContainer;
    engine::Ref<engine::Button> _SelectButton;
    engine::Ref<engine::Button> _BuyButton;

    rt::Event<> OnSelectClick;
    rt::Event<> OnBuyClick;

    void Fill(const std::string& name, const std::string& description, std::int32_t price,
              std::int32_t reward, std::int32_t rarity, std::int32_t timeSeconds);
    void SetState(ContractState state);
    void SetSelection(bool selected);
    // Listens to the two buttons; Dispose stops.
    void Init();
    void Dispose();
    void OnDestroy() override { Dispose(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    rt::Subscription selectClick_;
    rt::Subscription buyClick_;
};

// One contract slot of the contracts panel.
class ContractSlotView final : public core::View {
    FOX_CLASS(ContractSlotView, "ContractSlotView", core::View)
public:
    engine::Ref<core::StatesContainer> _StatesContainer;
    std::vector<engine::Ref<ui::ItemRarityGraphicsView>> _RarityViews;
    engine::Ref<engine::Text> _Reward;
    engine::Ref<engine::Text> _Name;
    engine::Ref<engine::Text> _Description;
    engine::Ref<engine::Text> _SlotPrice;
    engine::Ref<engine::GameObject> _Selection;
    engine::Ref<engine::Button> _BuySlotButton;
    engine::Ref<engine::Button> _TakeRewardButton;
    engine::Ref<engine::Button> _WatchAdsButton;
    engine::Ref<engine::Text> _Time;
    engine::Ref<engine::Text> _CurrentCount;
    engine::Ref<engine::Text> _TargetCount;
    engine::Ref<ui::SimpleProgressLine> _ProgressLine;
    engine::Ref<engine::Text> _AdsCoolDawn;

    rt::Event<> OnBuyClick;
    rt::Event<> OnTakeRewardClick;
    rt::Event<> OnWatchAdsClick;

    void Fill(const std::string& name, const std::string& description, std::int32_t reward,
              std::int32_t rarity, std::int32_t current, std::int32_t target);
    // Counts and the line, at once.
    void UpdateProgress(std::int32_t progress, std::int32_t target);
    void SetState(ContractSlotShowState state);
    void SetSelection(bool selected);
    // The slot's price, and listens to the three buttons; Dispose stops.
    void Init(std::int32_t cost);
    void SetTime(const rt::TimeSpan& span);
    void SetAdsCoolDawn(const rt::TimeSpan& span);
    void Dispose();
    void OnDestroy() override { Dispose(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    rt::Subscription buyClick_;
    rt::Subscription rewardClick_;
    rt::Subscription adsClick_;
};

// A slot's progress in the lobby.
class ContractWidgetView final : public core::View {
    FOX_CLASS(ContractWidgetView, "ContractWidgetView", core::View)
public:
    static constexpr float kProgressDuration = 0.21f;

    engine::Ref<core::StatesContainer> _StatesContainer;
    engine::Ref<engine::Text> _Name;
    engine::Ref<engine::Text> _Time;
    std::vector<engine::Ref<engine::Text>> _CurrentCounts;
    std::vector<engine::Ref<engine::Text>> _TargetCounts;
    engine::Ref<ui::SimpleProgressLine> _ProgressLine;

    void Fill(const std::string& name, std::int32_t current, std::int32_t target);
    // Counts, and the line over kProgressDuration.
    void UpdateProgress(std::int32_t progress, std::int32_t target);
    void SetState(ContractSlotShowState state);
    void SetTime(const rt::TimeSpan& span);

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::menu
