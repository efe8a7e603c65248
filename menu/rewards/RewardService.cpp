/*
 * Runs the reward screen from a granted reward to its last acknowledgement. RewardReadySignal
 * brings a reward, Split turns it into parts, and ShowNext takes one part off the queue and builds
 * its header, cards and buttons. GetRewardSignal shows the next part or, with the queue empty,
 * leaves the screen; SelectRewardSignal moves the selection frame and the header's icon. Load must
 * have found the panel and filled the processor lists before these signals can do anything, and
 * Unload cuts the signals before it empties those lists.
 */
#include "menu/rewards/RewardService.h"

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/helpers/Utils.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/Coroutine.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "menu/rewards/LevelUpRewards.h"
#include "menu/rewards/RewardInfoProcesses.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "ui/rewards/LevelRewardInfoViewInitProcess.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

constexpr float kRewardSelectionFade = 0.2f;

// One frame after the cards are built the row has its width: a row wider than its view starts at
// its beginning.
engine::Coroutine ScrollRewardCardsToStart(engine::Ref<RewardContentView> content) {
    co_await nullptr;
    // Resolved after the wait, not before it, so that the null checks below judge the view as it
    // is in the new frame.
    RewardContentView* view = content.get();
    engine::RectTransform* rect = view ? view->RectTransform() : nullptr;
    engine::Transform* above = view ? view->transform()->parent() : nullptr;
    auto* parent = above ? above->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parent || !view->_ScrollRect) co_return;
    // A row 1200 wide in a parent of 800 is moved to position 0, its left end; a row of 500 keeps
    // the position it has.
    if (rect->rect().width >= parent->rect().width) view->_ScrollRect->set_horizontalNormalizedPosition(0.0f);
}

// LevelUp is absent because Split breaks it into parts; a kind neither listed here nor LevelUp is
// not shown at all.
bool RewardShownAlone(shared::RewardType type) {
    using shared::RewardType;
    return type == RewardType::Case || type == RewardType::PromoItem || type == RewardType::AdReward ||
           type == RewardType::ShopReward || type == RewardType::ContractReward;
}

}  // namespace

RewardService::RewardService() = default;
RewardService::~RewardService() = default;

// Without the panel this stops before subscribing, so reward signals then go unanswered. The views
// are collected before the processors are made, since those receive the views in their
// constructors.
void RewardService::Load() {
    _InventoryModule = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    ui::RewardPanel* panel = _UiService ? _UiService->GetPanel<ui::RewardPanel>() : nullptr;
    if (!panel) {
        core::ConsoleLog::LogError("Cant find RewardPanel");
        return;
    }
    _RewardPanel = engine::Ref<ui::RewardPanel>(panel);
    for (auto* button : panel->GetViews<ui::CommonButtonView>()) _CommonButtons.emplace_back(button);
    _RewardContentView = engine::Ref<RewardContentView>(panel->GetView<RewardContentView>());
    _RewardInfoContentView = engine::Ref<RewardInfoContentView>(panel->GetView<RewardInfoContentView>());
    for (auto* blur : panel->GetViews<RewardBlurRawImageView>()) _BlurRawImageViews.emplace_back(blur);

    core::View* cards = _RewardContentView.get();
    // ShowNext gives an item to the first processor that accepts it, so order would matter here if
    // two conditions overlapped; small and medium do not.
    _ItemProcessors.push_back(std::make_unique<SmallItemViewInitProcess>(
        _ResourceLoaderService, cards, _InventoryModule, _ClientData, _SignalBus));
    _ItemProcessors.push_back(std::make_unique<MediumItemViewInitProcess>(
        _ResourceLoaderService, cards, _InventoryModule, _ClientData, _SignalBus));

    core::View* info = _RewardInfoContentView.get();
    auto rewardLevel = _SharedLogic ? _SharedLogic->GetModule<shared::RewardLevelModule>() : nullptr;
    // Unlike the card processors, all matching header processes run, and the last view built
    // becomes the current header.
    _InfoProcesses.push_back(std::make_unique<CaseRewardInfoViewInitProcess>(_ResourceLoaderService, info));
    _InfoProcesses.push_back(std::make_unique<ui::NewItemsLevelRewardProcess>(
        _ResourceLoaderService, info, rewardLevel, _InventoryModule, _Logger));
    _InfoProcesses.push_back(std::make_unique<ui::AddedItemsLevelRewardProcess>(
        _ResourceLoaderService, info, rewardLevel, _InventoryModule, _Logger));
    _InfoProcesses.push_back(std::make_unique<PromoRewardInfoViewInitProcess>(_ResourceLoaderService, info));
    _InfoProcesses.push_back(std::make_unique<AdRewardInfoViewInitProcess>(_ResourceLoaderService, info));
    _InfoProcesses.push_back(std::make_unique<ShopRewardInfoViewInitProcess>(_ResourceLoaderService, info));
    _InfoProcesses.push_back(
        std::make_unique<ContractRewardInfoViewInitProcess>(_ResourceLoaderService, info));

    // The processor type cannot be deduced from an argument, hence the explicit template
    // operator() calls below. The processors share the panel's one set of buttons, which must be
    // collected by now.
    const auto buttons = [this]<class TProcessor>() {
        _ButtonsProcessors.push_back(std::make_unique<TProcessor>(_CommonButtons, _Localization, _SignalBus));
    };
    buttons.template operator()<ClaimRewardButtonsProcessor>();
    buttons.template operator()<AddedItemsButtonsProcessor>();
    buttons.template operator()<NewItemsButtonsProcessor>();
    buttons.template operator()<PromoItemsButtonsProcessor>();
    buttons.template operator()<AdRewardButtonsProcessor>();
    buttons.template operator()<ShopRewardButtonsProcessor>();
    buttons.template operator()<ContractRewardButtonsProcessor>();

    // Subscribing comes last, so that a handler finds the views and processors in place. Passing
    // this as the owner lets Unload drop the three subscriptions with one call.
    if (!_SignalBus) return;
    _SignalBus->Subscribe<RewardReadySignal>([this](const RewardReadySignal& s) { OnRewardReady(s); }, this);
    _SignalBus->Subscribe<ui::GetRewardSignal>([this](const ui::GetRewardSignal& s) { OnGetReward(s); },
                                               this);
    _SignalBus->Subscribe<SelectRewardSignal>([this](const SelectRewardSignal& s) { OnSelectReward(s); },
                                              this);
}

void RewardService::Unload() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    // The scroll routine is stopped here so that it does not outlive the loaded screen.
    if (_CoroutineExecutor && _scrollRoutine.running()) _CoroutineExecutor->StopCoroutine(_scrollRoutine);
    _scrollRoutine = {};
    _RewardReadySignalsQueue.clear();
    _ButtonsProcessors.clear();
    _InfoProcesses.clear();
    _ItemProcessors.clear();
}

std::vector<RewardService::RewardPtr> RewardService::Split(const RewardPtr& reward) {
    if (!reward) return {};
    const shared::RewardType type = reward->RewardType();
    if (RewardShownAlone(type)) return {reward};
    if (type != shared::RewardType::LevelUp) return {};

    // A level-up reward of another class than LevelUpRewards is still split, with 0 as the level
    // of its parts.
    const auto* level = dynamic_cast<const LevelUpRewards*>(reward.get());
    const auto& inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    std::vector<std::shared_ptr<shared::IRewardItem>> added;
    std::vector<std::shared_ptr<shared::IRewardItem>> unlocked;
    for (const auto& item : reward->RewardItems()) {
        if (!item || item->Id().empty()) continue;
        const std::string id = item->Id();
        auto owned = inventory ? shared::inventory::FirstWithDefId(*inventory, id) : nullptr;
        if (!owned) {
            core::ConsoleLog::Log("<color=red>Item with id: " + id + " does not exist in inventory!</color>");
            continue;
        }
        auto unlock = owned->GetData<shared::protocol::UnlockData>();
        core::ConsoleLog::Log("Try split <b>" + id +
                              "</b> is unlocked: " + (unlock ? (unlock->IsUnlocked ? "True" : "False") : ""));
        // Having unlock data is what makes an item new; the value of IsUnlocked goes into the log
        // and decides nothing. A consumable counts as added even with unlock data. Take a
        // consumable, an item without unlock data and an item with it: the first two go to added,
        // the third to unlocked.
        if (!unlock || ItemGroupHas(owned.get(), "Consumable"))
            added.push_back(item);
        else
            unlocked.push_back(item);
    }
    const std::int32_t rewardLevel = level ? level->Level : 0;
    std::vector<RewardPtr> parts;
    // Added items come before new ones, and this is the order on screen. An empty group makes no
    // part, so the result has 0, 1 or 2 entries, and 0 when the inventory holds none of the items.
    if (!added.empty())
        parts.push_back(std::make_shared<AddedItemsLevelUpRewards>(rewardLevel, std::move(added)));
    if (!unlocked.empty())
        parts.push_back(std::make_shared<NewItemsLevelUpRewards>(rewardLevel, std::move(unlocked)));
    return parts;
}

void RewardService::OnRewardReady(const RewardReadySignal& signal) {
    std::vector<RewardPtr> parts = Split(signal.Reward);
    // A kind the screen does not split would leave it waiting in the reward state for a claim of
    // nothing: it is not shown.
    if (parts.empty()) {
        const auto type = signal.Reward ? static_cast<std::int32_t>(signal.Reward->RewardType()) : 0;
        core::ConsoleLog::LogWarning("Reward of type " + std::to_string(type) + " has nothing to show");
        return;
    }
    // The state is switched once for the whole reward, before its first part is built; later parts
    // are built within the same state.
    if (_UiService) _UiService->SetStateGeneric<ui::RewardState>();
    // The queue is replaced, not extended: it holds the parts of one reward at a time.
    _RewardReadySignalsQueue.assign(parts.begin(), parts.end());
    ShowNext();
}

bool RewardService::ShowNext() {
    if (_RewardReadySignalsQueue.empty()) return false;
    // The pointer is copied before the pop, which may drop the queue's last hold on the reward
    // while the rest of this method still reads it.
    const RewardPtr reward = _RewardReadySignalsQueue.front();
    _RewardReadySignalsQueue.pop_front();

    if (auto* info = _RewardInfoContentView.get()) core::Utils::ClearChildren(*info->transform(), true);
    // Reset so that a reward without a matching header leaves no reference to the cleared one;
    // OnSelectReward then passes null and no header icon is drawn.
    _CurrentRewardInfoView = {};
    for (const auto& process : _InfoProcesses)
        if (process->CheckCondition(*reward))
            if (core::ViewsContainer* built = process->Process(*reward))
                _CurrentRewardInfoView = engine::Ref<core::ViewsContainer>(built);

    if (auto* cards = _RewardContentView.get()) core::Utils::ClearChildren(*cards->transform(), true);
    // The keys and references belong to the cards just cleared, so they must go too before new
    // ones are added.
    _rewardViews.clear();
    for (const auto& item : reward->RewardItems()) {
        if (!item || item->Id().empty()) continue;
        for (const auto& processor : _ItemProcessors) {
            if (!processor->CheckCondition(*item, *reward)) continue;
            if (core::ViewsContainer* card = processor->Process(*item))
                _rewardViews.emplace_back(BaseItemViewInitProcessor::CardKey(item->Id(), *card),
                                          engine::Ref<core::ViewsContainer>(card));
            // The first processor that accepts the item ends the search even if it built nothing,
            // so an item has at most one card.
            break;
        }
    }

    // Marking the vertices dirty makes the blur images rebuild their mesh for the new content.
    for (const auto& blur : _BlurRawImageViews)
        if (blur && blur->_RawImage) blur->_RawImage->SetVerticesDirty();

    if (!_rewardViews.empty()) {
        ScrollCardsToStart();
        // The first card is selected through the same signal as a click. It is fired after the
        // header and all cards exist, because OnSelectReward works on both.
        if (_SignalBus) _SignalBus->FireSignal(SelectRewardSignal{_rewardViews.front().first});
    }

    for (const auto& processor : _ButtonsProcessors)
        if (processor->CheckCondition(*reward)) processor->Process();
    return true;
}

// A routine still waiting from the previous part is stopped first, so that one scroll at most is
// pending.
void RewardService::ScrollCardsToStart() {
    if (!_CoroutineExecutor) return;
    if (_scrollRoutine.running()) _CoroutineExecutor->StopCoroutine(_scrollRoutine);
    _scrollRoutine = _CoroutineExecutor->StartCoroutine(ScrollRewardCardsToStart(_RewardContentView));
}

// For a level-up with both added and new items, the first claim shows the new items and the second
// finds the queue empty and goes back to the previous state.
void RewardService::OnGetReward(const ui::GetRewardSignal&) {
    if (ShowNext()) return;
    if (_UiService) _UiService->BackToPrevious(0);
}

void RewardService::OnSelectReward(const SelectRewardSignal& signal) {
    // All cards are visited, not just the chosen one, so that the frame selected before is
    // switched off. Comparing whole keys marks a single card even when two show the same item.
    for (const auto& [key, card] : _rewardViews) {
        auto* frame = card ? card->GetView<battle::equipment::SelectFrameView>() : nullptr;
        if (frame) frame->SetActive(key == signal.RewardId, kRewardSelectionFade);
    }
    // Cuts the item id out of the card key: "gun/42" has its slash at 3 and gives "gun". Without a
    // slash find returns npos and the whole text is the id.
    const std::string id = signal.RewardId.substr(0, signal.RewardId.find('/'));
    const auto& inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    auto item = inventory ? shared::inventory::FirstWithDefId(*inventory, id) : nullptr;
    if (item && _SignalBus && _ClientData)
        ShowRewardItemIcon(item, *_SignalBus, *_ClientData, _CurrentRewardInfoView.get());
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::RewardService)
