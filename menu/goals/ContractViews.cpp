/*
 * Writes contract data into texts, colours, looks and progress lines, and turns button clicks into
 * events for a controller. References to parts are tested before use, so a view that lacks a part
 * still shows the rest. For the card and the slot, Init links the buttons and Dispose unlinks
 * them, also when the view is destroyed. The lobby widget only displays. RemapReferences points a
 * copied view at its own parts.
 */
#include "menu/goals/ContractViews.h"

#include <string>

#include "runtime/Format.h"
#include "ui/palette/PalleteColor.h"

namespace fox::menu {

namespace {

void SetContractText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

// Drops an earlier link first, so a second Init still gives one event per click, not two. The
// handler holds the event by reference, so the link must end before the view that owns the event
// does; OnDestroy calls Dispose for that.
void ContractListen(const engine::Ref<engine::Button>& button, rt::Subscription& link, rt::Event<>& raise) {
    if (!button) return;
    if (link) button->onClick.Remove(link);
    link = button->onClick.Add([&raise] { raise.Invoke(); });
}

// The link is cleared even when the button is gone, so calling Dispose again finds nothing left to
// remove.
void ContractStopListening(const engine::Ref<engine::Button>& button, rt::Subscription& link) {
    if (button && link) button->onClick.Remove(link);
    link = {};
}

// A target of 0 gives 0 instead of a division by zero. The casts keep the fraction: 3 of 4 is
// 0.75, where integer division would give 0. The result is not clamped, so 5 of 4 gives 1.25.
float ContractFraction(std::int32_t current, std::int32_t target) {
    return target == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(target);
}

// Takes the references by non-const reference, because remap must change the stored elements and
// not copies of them.
template <class V>
void RemapContractRefs(const engine::ObjectRemap& remap, std::vector<engine::Ref<V>>& refs) {
    for (engine::Ref<V>& ref : refs) remap(ref);
}

}  // namespace

// Shows at most the two largest units and drops the rest: 93600 seconds are 1 day and 2 hours, "1d
// 2h", while 88200 seconds are 1 day and 30 minutes and give "1d ", as minutes are not looked at
// once there is a day. Zero seconds give "0s".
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

// Keeps zero parts, unlike ContractDurationText, so the text does not lose a unit while it counts
// down: two hours give "2h 0m" here and "2h" there. The tests run from the largest unit down, so
// each branch can rely on the larger ones being absent.
std::string ContractCountdownText(const rt::TimeSpan& span) {
    if (span.Days() >= 1) return rt::Format("{0}d {1}h", span.Days(), span.Hours());
    if (span.Hours() >= 1) return rt::Format("{0}h {1}m", span.Hours(), span.Minutes());
    if (span.Minutes() < 1) return rt::Format("{0}s", span.Seconds());
    return rt::Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

// Pads each part to two digits: 3725 seconds are 1 hour, 2 minutes and 5 seconds, "01:02:05".
std::string ContractCoolDownText(const rt::TimeSpan& span) {
    return rt::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

// The palette key is the view's own prefix followed by the rarity number, so a prefix "Card" with
// rarity 2 asks for "Card2". Graphics with different prefixes can thus take different colours for
// one rarity.
void PaintContractRarity(const std::vector<engine::Ref<ui::ItemRarityGraphicsView>>& views,
                         std::int32_t rarity) {
    for (const engine::Ref<ui::ItemRarityGraphicsView>& view : views)
        if (view && view->Graphic())
            view->Graphic()->set_color(
                ui::PalleteColor(rt::Format("{0}{1}", view->PalletColorPrefix(), rarity)).ToColor());
}

// Leaves state and selection as they are; the caller sets those through SetState and SetSelection.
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

// May be called again, as ContractListen replaces the earlier links. A copied view needs its own
// call, since RemapReferences clears them.
void ContractView::Init() {
    ContractListen(_SelectButton, selectClick_, OnSelectClick);
    ContractListen(_BuyButton, buyClick_, OnBuyClick);
}

void ContractView::Dispose() {
    ContractStopListening(_SelectButton, selectClick_);
    ContractStopListening(_BuyButton, buyClick_);
}

// Lists the view's references one by one. A new reference field must be added here too, or a copy
// would keep pointing at the part of the view it was copied from.
void ContractView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    RemapContractRefs(remap, _RarityViews);
    remap(_Reward);
    remap(_Name);
    remap(_Description);
    RemapContractRefs(remap, _Prices);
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
    // Goes through UpdateProgress so that the counts and the line come from the same two numbers.
    UpdateProgress(current, target);
    PaintContractRarity(_RarityViews, rarity);
}

void ContractSlotView::UpdateProgress(std::int32_t progress, std::int32_t target) {
    SetContractText(_CurrentCount, std::to_string(progress));
    SetContractText(_TargetCount, std::to_string(target));
    // The second value is the duration, and 0 moves the line at once: 2 of 8 puts it straight at
    // 0.25.
    if (_ProgressLine) _ProgressLine->set_Progress({ContractFraction(progress, target), 0.0f});
}

void ContractSlotView::SetState(ContractSlotShowState state) {
    if (_StatesContainer) _StatesContainer->SetState(ContractSlotShowStateName(state));
}

void ContractSlotView::SetSelection(bool selected) {
    if (_Selection) _Selection->SetActive(selected);
}

// A later call with another cost updates the price and leaves one link per button.
void ContractSlotView::Init(std::int32_t cost) {
    SetContractText(_SlotPrice, std::to_string(cost));
    ContractListen(_BuySlotButton, buyClick_, OnBuyClick);
    ContractListen(_TakeRewardButton, rewardClick_, OnTakeRewardClick);
    ContractListen(_WatchAdsButton, adsClick_, OnWatchAdsClick);
}

// The view runs no clock of its own, so the text stands still until the caller passes the next
// remaining time.
void ContractSlotView::SetTime(const rt::TimeSpan& span) {
    SetContractText(_Time, ContractCountdownText(span));
}

void ContractSlotView::SetAdsCoolDawn(const rt::TimeSpan& span) {
    SetContractText(_AdsCoolDawn, ContractCoolDownText(span));
}

void ContractSlotView::Dispose() {
    ContractStopListening(_BuySlotButton, buyClick_);
    ContractStopListening(_TakeRewardButton, rewardClick_);
    ContractStopListening(_WatchAdsButton, adsClick_);
}

void ContractSlotView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_StatesContainer);
    RemapContractRefs(remap, _RarityViews);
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
    // The links are forgotten, not removed: they came with the copy and stand for the original's
    // clicks, which must go on working.
    buyClick_ = {};
    rewardClick_ = {};
    adsClick_ = {};
}

void ContractWidgetView::Fill(const std::string& name, std::int32_t current, std::int32_t target) {
    SetContractText(_Name, name);
    UpdateProgress(current, target);
}

// Each text in a list gets the same number. The line moves over kProgressDuration, so a step from
// 1 of 4 to 2 of 4 runs from 0.25 to 0.5 instead of jumping as on the slot card.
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

// There are no click links to clear here, because the widget has no buttons.
void ContractWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(_StatesContainer);
    remap(_Name);
    remap(_Time);
    RemapContractRefs(remap, _CurrentCounts);
    RemapContractRefs(remap, _TargetCounts);
    remap(_ProgressLine);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ContractView)
FOX_TYPE(fox::menu::ContractSlotView)
FOX_TYPE(fox::menu::ContractWidgetView)
