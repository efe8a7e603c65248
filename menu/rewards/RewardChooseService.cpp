/*
 * Fills the panel where the player picks an ad reward, and keeps its cards current while claims
 * run out. A click signal rebuilds the cards and opens the panel; BuildCard then shows either a
 * watch button or a countdown, depending on how many of the day's claims are left. StartCountdown
 * keeps a timer per timer view in _TimerMap, and when one ends it rebuilds that card through
 * RebuildOne. OnWatch closes the panel and asks for the ad.
 */
#include "menu/rewards/RewardChooseService.h"

#include <algorithm>

#include "backend/events/NoInternetSignal.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/ViewCountShadedView.h"
#include "core/ui/ViewCountView.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "menu/rewards/AdRewardsUiService.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardItemViewProcessors.h"
#include "menu/shop/ShopViews.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/views/WatchAdsViews.h"

namespace fox::menu {

namespace {

void ShowRewardChoosePart(core::View* view, bool shown) {
    if (view && view->gameObject()) view->gameObject()->SetActive(shown);
}

}  // namespace

RewardChooseService::RewardChooseService() = default;
RewardChooseService::~RewardChooseService() = default;

void RewardChooseService::Load() {
    if (_SharedLogic && _SharedLogic->Container())
        _AdRewardDefs = _SharedLogic->Container()->Resolve<shared::DefsList<shared::AdRewardDef>>();
    ui::RewardChoosePanel* panel = _UiService ? _UiService->GetPanel<ui::RewardChoosePanel>() : nullptr;
    _RewardChoosePanel = engine::Ref<ui::RewardChoosePanel>(panel);
    if (panel)
        for (RewardChooseView* card : panel->GetViews<RewardChooseView>()) {
            // Cards are kept in the panel's order, which later decides which reward each one
            // shows. They stay hidden until BuildCard has filled them.
            _RewardChooseViews.emplace_back(card);
            ShowRewardChoosePart(card, false);
        }
    if (_SignalBus)
        _SignalBus->Subscribe<ui::AdRewardClickedSignal>(
            [this](const ui::AdRewardClickedSignal&) {
                // The cards are rebuilt before the state changes, so the panel opens with current
                // counts.
                RebuildAll();
                if (_UiService) _UiService->SetStateGeneric<ui::RewardChooseState>();
            },
            this);
    _Inventory = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
}

void RewardChooseService::Unload() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    // The canvas may outlive this service: its watch buttons stop calling it.
    for (const auto& card : _RewardChooseViews)
        if (RewardChooseView* view = card.get())
            if (auto* watch = view->GetView<ui::WatchAdsButton>(); watch && watch->Button)
                watch->Button->onClick.Clear();
    // The timers' callbacks capture this service, so the running ones are disposed before the map
    // lets them go.
    for (const auto& [timer, view] : _TimerMap) timer->Dispose();
    _TimerMap.clear();
}

std::shared_ptr<shared::AdRewardDef> RewardChooseService::DefOf(const std::string& id) const {
    if (!_AdRewardDefs) return nullptr;
    for (const auto& def : *_AdRewardDefs)
        if (def && def->Id == id) return def;
    return nullptr;
}

void RewardChooseService::RebuildAll() {
    // Fired before the rewards are read, so that whatever its handlers change on the spot is
    // already in the list.
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::InitAdRewardSharedLogicSignal>());
    if (!_AdRewardService) return;
    const std::vector<shared::AdRewardData> rewards = _AdRewardService->GetLobbyAdRewards();
    // Rewards and cards are paired by index, and the shorter list sets the end: with five rewards
    // and three cards, the last two rewards are not shown.
    for (std::size_t i = 0; i < rewards.size() && i < _RewardChooseViews.size(); ++i) {
        RewardChooseView* card = _RewardChooseViews[i].get();
        const auto def = DefOf(rewards[i].Id);
        // A card shows the first content entry of its definition, so a reward without one is
        // skipped and its card is left as it was.
        if (!card || !def || !def->Content || def->Content->empty() || !(*def->Content)[0]) continue;
        const auto& first = *(*def->Content)[0];
        BuildCard(rewards[i].Id, *card, first.Key.ValueOr(std::string()), first.Value, def->DayLimit,
                  rewards[i].Timers);
    }
}

// Refreshes a single card when its countdown ends. The reward data is fetched again because the
// timers have changed since the card was built; if the reward is no longer listed, the card stays
// as it is.
void RewardChooseService::RebuildOne(const std::string& rewardId, RewardChooseView& card) {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::InitAdRewardSharedLogicSignal>());
    if (!_AdRewardService) return;
    const auto def = DefOf(rewardId);
    if (!def || !def->Content || def->Content->empty() || !(*def->Content)[0]) return;
    for (const shared::AdRewardData& data : _AdRewardService->GetLobbyAdRewards())
        if (data.Id == rewardId) {
            const auto& first = *(*def->Content)[0];
            BuildCard(rewardId, card, first.Key.ValueOr(std::string()), first.Value, def->DayLimit,
                      data.Timers);
            return;
        }
}

void RewardChooseService::BuildCard(const std::string& rewardId, RewardChooseView& card,
                                    const std::string& itemId, std::int32_t count, std::int32_t dayLimit,
                                    const std::vector<std::int64_t>& timers) {
    // A reward whose item the player lacks still shows its claims; the card says what it can.
    const auto& inventory = _Inventory ? _Inventory->Inventory() : nullptr;
    FillRewardItemCard(card, inventory.get(), itemId, count, 0, 0, _ClientData, _SignalBus.get());
    if (auto* waiting = card.GetView<ui::WaitingForIconRenderCanvasGroupView>()) waiting->SetActive(false, 0);
    // The card's own button is switched off so that the watch button is what takes the click.
    if (auto* own = card.GetView<ui::ButtonView>(); own && own->Button) own->Button->set_interactable(false);
    ShowRewardChoosePart(&card, true);

    // Each timer stands for a claim already used: a limit of 3 with one timer leaves 2. The cast
    // keeps the subtraction signed, so more timers than the limit give a negative number, which
    // the test below also treats as none left.
    const std::int64_t left = dayLimit - static_cast<std::int64_t>(timers.size());
    auto* watch = card.GetView<ui::WatchAdsButton>();
    auto* watchText = card.GetView<ui::WatchAdsText>();
    auto* shade = card.GetView<ui::ShadeView>();
    auto* timer = card.GetView<battle::TimerView>();
    auto* count_ = card.GetView<core::ViewCountView>();
    auto* shaded = card.GetView<core::ViewCountShadedView>();
    // The claim that comes back soonest: timers of 300, 45 and 120 seconds give 45.
    const std::int64_t earliest = timers.empty() ? 0 : *std::min_element(timers.begin(), timers.end());
    if (left < 1) {
        ShowRewardChoosePart(watch, false);
        ShowRewardChoosePart(watchText, false);
        ShowRewardChoosePart(shade, true);
        ShowRewardChoosePart(timer, true);
        ShowRewardChoosePart(shaded, true);
        ShowRewardChoosePart(count_, false);
        // With no claim left the countdown is visible, so it also writes its text.
        StartCountdown(rewardId, card, earliest, true);
        return;
    }
    // Claims are left, so the timer view is hidden and the countdown runs without writing; it is
    // still needed to rebuild the card when a used claim returns.
    if (!timers.empty()) StartCountdown(rewardId, card, earliest, false);
    ShowRewardChoosePart(watch, true);
    ShowRewardChoosePart(count_, true);
    ShowRewardChoosePart(watchText, true);
    ShowRewardChoosePart(shade, false);
    ShowRewardChoosePart(timer, false);
    ShowRewardChoosePart(shaded, false);
    if (auto* bubbles = card.GetView<BubblesContainerView>())
        for (std::size_t i = 0; i < bubbles->Bubbles.size(); ++i)
            ShowRewardChoosePart(bubbles->Bubbles[i].get(), static_cast<std::int64_t>(i) < left);
    if (watch && watch->Button) {
        // A card is built many times, and without the clear one press would start several ads.
        watch->Button->onClick.Clear();
        watch->Button->onClick.Add([this, rewardId] { OnWatch(rewardId); });
    }
}

void RewardChooseService::StartCountdown(const std::string& rewardId, RewardChooseView& card,
                                         std::int64_t seconds, bool writes) {
    engine::Ref<battle::TimerView> view(card.GetView<battle::TimerView>());
    // A view has one countdown at a time; the earlier one is disposed first, or two timers would
    // write to the same text and both rebuild the card.
    for (auto it = _TimerMap.begin(); it != _TimerMap.end(); ++it)
        if (it->second.get() == view.get()) {
            it->first->Dispose();
            _TimerMap.erase(it);
            break;
        }
    engine::Ref<RewardChooseView> cardRef(&card);
    auto timer =
        std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(seconds), nullptr);
    // The callback identifies its timer by raw address; capturing the shared pointer would make
    // the timer own itself and never be freed.
    ShopTimer* raw = timer.get();
    timer->AddCallback([this, rewardId, cardRef, raw] {
        // The card is held by a reference that is checked here, since it may be destroyed while
        // the timer runs.
        if (RewardChooseView* ended = cardRef.get()) RebuildOne(rewardId, *ended);
        // The entry is looked up by timer, not by view, because the rebuild may already have put a
        // new timer in the map for the same view.
        for (auto it = _TimerMap.begin(); it != _TimerMap.end(); ++it)
            if (it->first.get() == raw) {
                _TimerMap.erase(it);
                break;
            }
    });
    if (writes) {
        // Writes the starting time at once, so the view does not show an old value until the first
        // tick.
        if (battle::TimerView* text = view.get())
            text->SetTime(
                AdRewardsUiService::ClockText(rt::TimeSpan::FromSeconds(static_cast<double>(seconds))));
        timer->OnTick.Add([view](const rt::TimeSpan& remaining, ShopTimer&) {
            if (battle::TimerView* text = view.get()) text->SetTime(AdRewardsUiService::ClockText(remaining));
        });
    }
    // Stored before the run starts, so the map already owns the timer, and its end finds an entry
    // to erase.
    _TimerMap.emplace(timer, view);
    timer->Run();
}

// Without a network the method stops before the panel is closed, so the player stays on the choice
// and can try again. Otherwise the panel closes, then the ad is requested and the chosen reward's
// id is announced.
void RewardChooseService::OnWatch(const std::string& rewardId) {
    if (engine::Application::Current().internetReachability() == engine::NetworkReachability::NotReachable) {
        if (_SignalBus) _SignalBus->FireSignal(backend::NoInternetSignal{});
        return;
    }
    if (_UiService) _UiService->BackToPrevious(0);
    if (!_SignalBus) return;
    _SignalBus->FireSignal(ShowAdSignal{AdSource::AdRewards});
    _SignalBus->FireSignal(AdRewardSelectedSignal{{rewardId}});
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::RewardChooseService)
