#include "menu/goals/ContractViews.h"

#include <string>

#include "runtime/Format.h"
#include "ui/palette/PalleteColor.h"

namespace fox::menu {

namespace {

void SetContractText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

void Listen(const engine::Ref<engine::Button>& button, rt::Subscription& link, rt::Event<>& raise) {
    if (!button) return;
    if (link) button->onClick.Remove(link);
    link = button->onClick.Add([&raise] { raise.Invoke(); });
}

void StopListening(const engine::Ref<engine::Button>& button, rt::Subscription& link) {
    if (button && link) button->onClick.Remove(link);
    link = {};
}

float ContractFraction(std::int32_t current, std::int32_t target) {
    return target == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(target);
}

template <class V>
void RemapAll(const engine::ObjectRemap& remap, std::vector<engine::Ref<V>>& refs) {
    for (engine::Ref<V>& ref : refs) remap(ref);
}

}  // namespace

std::string ContractDurationText(std::int64_t seconds) {
    const rt::TimeSpan span = rt::TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (span.Days() >= 1)
        return std::to_string(span.Days()) + "d " +
               (span.Hours() > 0 ? std::to_string(span.Hours()) + "h" : "");
    const std::int64_t hours = static_cast<std::int64_t>(span.Days()) * 24 + span.Hours();
    if (hours >= 1)
        return std::to_string(hours) + "h" + (span.Minutes() > 0 ? std::to_string(span.Minutes()) + "m" : "");
    if (span.Minutes() < 1) return std::to_string(span.Seconds()) + "s";
    return std::to_string(span.Minutes()) + "m " +
           (span.Seconds() > 0 ? std::to_string(span.Seconds()) + "s" : "");
}

std::string ContractCountdownText(const rt::TimeSpan& span) {
    if (span.Days() >= 1) return rt::Format("{0}d {1}h", span.Days(), span.Hours());
    if (span.Hours() >= 1) return rt::Format("{0}h {1}m", span.Hours(), span.Minutes());
    if (span.Minutes() < 1) return rt::Format("{0}s", span.Seconds());
    return rt::Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

std::string ContractCoolDownText(const rt::TimeSpan& span) {
    return rt::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

void PaintContractRarity(const std::vector<engine::Ref<ui::ItemRarityGraphicsView>>& views,
                         std::int32_t rarity) {
    for (const engine::Ref<ui::ItemRarityGraphicsView>& view : views)
        if (view && view->Graphic())
            view->Graphic()->set_color(
                ui::PalleteColor(rt::Format("{0}{1}", view->PalletColorPrefix(), rarity)).ToColor());
}

void ContractView::Fill(const std::string& name, const std::string& description, std::int32_t price,
                        std::int32_t reward, std::int32_t rarity, std::int32_t timeSeconds) {
    SetContractText(_Name, name);
    SetContractText(_Description, description);
    for (const engine::Ref<engine::Text>& text : _Prices) SetContractText(text, std::to_string(price));
    SetContractText(_Reward, std::to_string(reward));
    SetContractText(_Time, ContractDurationText(timeSeconds));
    PaintContractRarity(_RarityViews, rarity);
}

void ContractView::SetState(ContractState state) {
    if (_StatesContainer) _StatesContainer->SetState(ContractStateName(state));
}

void ContractView::SetSelection(bool selected) {
    if (_Selection) _Selection->SetActive(selected);
}

void ContractView::Init() {
    Listen(_SelectButton, selectClick_, OnSelectClick);
    Listen(_BuyButton, buyClick_, OnBuyClick);
}

void ContractView::Dispose() {
    StopListening(_SelectButton, selectClick_);
    StopListening(_BuyButton, buyClick_);
}

void ContractView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    RemapAll(remap, _RarityViews);
    remap(_Reward);
    remap(_Name);
    remap(_Description);
    RemapAll(remap, _Prices);
    remap(_Time);
    remap(_Selection);
    remap(_StatesContainer);
    remap(_SelectButton);
    remap(_BuyButton);
    // A copy listens to nothing until its own Init.
    selectClick_ = {};
    buyClick_ = {};
}

void ContractSlotView::Fill(const std::string& name, const std::string& description, std::int32_t reward,
                            std::int32_t rarity, std::int32_t current, std::int32_t target) {
    SetContractText(_Name, name);
    SetContractText(_Description, description);
    SetContractText(_Reward, std::to_string(reward));
    UpdateProgress(current, target);
    PaintContractRarity(_RarityViews, rarity);
}

void ContractSlotView::UpdateProgress(std::int32_t progress, std::int32_t target) {
    SetContractText(_CurrentCount, std::to_string(progress));
    SetContractText(_TargetCount, std::to_string(target));
    if (_ProgressLine) _ProgressLine->set_Progress({ContractFraction(progress, target), 0.0f});
}

void ContractSlotView::SetState(ContractSlotShowState state) {
    if (_StatesContainer) _StatesContainer->SetState(ContractSlotShowStateName(state));
}

void ContractSlotView::SetSelection(bool selected) {
    if (_Selection) _Selection->SetActive(selected);
}

void ContractSlotView::Init(std::int32_t cost) {
    SetContractText(_SlotPrice, std::to_string(cost));
    Listen(_BuySlotButton, buyClick_, OnBuyClick);
    Listen(_TakeRewardButton, rewardClick_, OnTakeRewardClick);
    Listen(_WatchAdsButton, adsClick_, OnWatchAdsClick);
}

void ContractSlotView::SetTime(const rt::TimeSpan& span) {
    SetContractText(_Time, ContractCountdownText(span));
}

void ContractSlotView::SetAdsCoolDawn(const rt::TimeSpan& span) {
    SetContractText(_AdsCoolDawn, ContractCoolDownText(span));
}

void ContractSlotView::Dispose() {
    StopListening(_BuySlotButton, buyClick_);
    StopListening(_TakeRewardButton, rewardClick_);
    StopListening(_WatchAdsButton, adsClick_);
}

void ContractSlotView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_StatesContainer);
    RemapAll(remap, _RarityViews);
    remap(_Reward);
    remap(_Name);
    remap(_Description);
    remap(_SlotPrice);
    remap(_Selection);
    remap(_BuySlotButton);
    remap(_TakeRewardButton);
    remap(_WatchAdsButton);
    remap(_Time);
    remap(_CurrentCount);
    remap(_TargetCount);
    remap(_ProgressLine);
    remap(_AdsCoolDawn);
    buyClick_ = {};
    rewardClick_ = {};
    adsClick_ = {};
}

void ContractWidgetView::Fill(const std::string& name, std::int32_t current, std::int32_t target) {
    SetContractText(_Name, name);
    UpdateProgress(current, target);
}

void ContractWidgetView::UpdateProgress(std::int32_t progress, std::int32_t target) {
    for (const engine::Ref<engine::Text>& text : _CurrentCounts)
        SetContractText(text, std::to_string(progress));
    for (const engine::Ref<engine::Text>& text : _TargetCounts) SetContractText(text, std::to_string(target));
    if (_ProgressLine) _ProgressLine->set_Progress({ContractFraction(progress, target), kProgressDuration});
}

void ContractWidgetView::SetState(ContractSlotShowState state) {
    if (_StatesContainer) _StatesContainer->SetState(ContractSlotShowStateName(state));
}

void ContractWidgetView::SetTime(const rt::TimeSpan& span) {
    SetContractText(_Time, ContractCountdownText(span));
}

void ContractWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_StatesContainer);
    remap(_Name);
    remap(_Time);
    RemapAll(remap, _CurrentCounts);
    RemapAll(remap, _TargetCounts);
    remap(_ProgressLine);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ContractView)
FOX_TYPE(fox::menu::ContractSlotView)
FOX_TYPE(fox::menu::ContractWidgetView)
