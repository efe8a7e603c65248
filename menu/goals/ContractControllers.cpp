/*
 * Ties contract cards and slot cards to the rules' data: clicks on a view come out as controller
 * events that carry the controller itself, and data goes in through the draw, fill and strategy
 * calls. A slot controller drives two views, the card in the panel and the widget in the lobby,
 * and either may be missing. It also owns the countdown of an active contract, which runs the
 * cancel action at its end. Dispose cuts the click links before it disposes the view, and the
 * destructors call it too, so an owner may dispose early.
 */
#include "menu/goals/ContractControllers.h"

#include <utility>

#include "backend/commands/SharedLogicCommand.h"

namespace fox::menu {

namespace {

// Without a localization the key itself is returned, so the card still shows something; a null key
// counts as an empty string.
std::string LocalizedContractText(const std::shared_ptr<core::ILocalization>& localization,
                                  const rt::Nullable<std::string>& key) {
    const std::string text = key.ValueOr(std::string());
    return localization ? localization->Get(text) : text;
}

}  // namespace

ContractController::ContractController(std::shared_ptr<shared::Contract> contract, ContractView* view,
                                       std::shared_ptr<shared::ContractDef> def,
                                       std::shared_ptr<shared::ContractChallengeDef> challengeDef,
                                       std::shared_ptr<core::ILocalization> localization)
    : _View(view),
      _ContractDef(std::move(def)),
      _ChallengeDef(std::move(challengeDef)),
      _Contract(std::move(contract)),
      _Localization(std::move(localization)) {
    // Without a view there are no clicks to pass on; the other methods test the view themselves.
    if (!view) return;
    _viewLinks += view->OnSelectClick.Subscribe([this] { OnSelect.Invoke(this); });
    _viewLinks += view->OnBuyClick.Subscribe([this] { OnBuy.Invoke(this); });
}

ContractController::~ContractController() {
    Dispose();
}

void ContractController::DrawContract() {
    // A contract whose definition was not found leaves the card's texts as they are.
    if (!_View || !_ContractDef) return;
    _View->Fill(LocalizedContractText(_Localization, _ContractDef->NameLocalizationKey),
                LocalizedContractText(_Localization, _ContractDef->DescriptionLocalizationKey),
                _ContractDef->Price, _ContractDef->Reward, _ContractDef->Rarity, _ContractDef->Time);
}

void ContractController::SetShowStrategy(const ContractShowStrategyBase& strategy) {
    // Keeps the address, not a copy, so the strategy must outlive the controller. The service
    // compares this address with the shared strategies to tell what state a card is in, hence it
    // is stored even without a view.
    _ShowStrategy = &strategy;
    if (_View) strategy.ShowContract(*_View);
}

void ContractController::Init() {
    if (_View) _View->Init();
}

void ContractController::Dispose() {
    // Once: the card may be another controller's by the time this one goes.
    if (_disposed) return;
    _disposed = true;
    _viewLinks.Reset();
    if (_View) _View->Dispose();
}

ContractSlotController::ContractSlotController(std::shared_ptr<shared::ContractSlot> slot,
                                               ContractSlotView* view, ContractWidgetView* widget,
                                               std::shared_ptr<core::ILocalization> localization,
                                               core::UnityEventProvider* frameEventProvider,
                                               CancelAction cancel)
    : _View(view),
      _ContractWidgetView(widget),
      _ContractSlot(std::move(slot)),
      _Localization(std::move(localization)),
      _FrameEventProvider(frameEventProvider),
      _Cancel(std::move(cancel)) {
    // The default sends the cancel command to the rules; an action passed by the caller replaces
    // it.
    if (!_Cancel)
        _Cancel = [](const std::string& id) {
            backend::SharedLogicCommand::ContractModule::CancelContract(id);
        };
    if (!view) return;
    _viewLinks += view->OnBuyClick.Subscribe([this] { OnBuy.Invoke(this); });
    _viewLinks += view->OnTakeRewardClick.Subscribe([this] { OnTakeReward.Invoke(this); });
    _viewLinks += view->OnWatchAdsClick.Subscribe([this] { OnWatchAdsClick.Invoke(this); });
}

ContractSlotController::~ContractSlotController() {
    Dispose();
}

void ContractSlotController::SetShowStrategy(const ContractSlotShowStrategyBase& strategy) {
    _ShowStrategy = &strategy;
    // The strategy takes the card by reference and the widget by pointer, which may be null.
    // Without a card the widget is not restyled either.
    if (_View) strategy.ShowContract(*_View, _ContractWidgetView.get());
}

void ContractSlotController::Init(std::shared_ptr<shared::ItemCurrencyDef> currencyDef) {
    _CurrencyDef = std::move(currencyDef);
    // A slot without a price definition shows a cost of 0.
    if (_View) _View->Init(_CurrencyDef ? _CurrencyDef->Cost : 0);
}

void ContractSlotController::FillController(std::shared_ptr<shared::ContractDef> def,
                                            std::shared_ptr<shared::ContractChallengeDef> challengeDef,
                                            std::int64_t now) {
    _ContractDef = std::move(def);
    _ChallengeDef = std::move(challengeDef);
    // The definitions are stored even when this returns, but nothing is drawn unless both of them
    // and the slot are there.
    if (!_ContractDef || !_ChallengeDef || !_ContractSlot) return;
    const std::int32_t progress = _ContractSlot->Contract ? _ContractSlot->Contract->Progress : 0;
    const std::string name = LocalizedContractText(_Localization, _ContractDef->NameLocalizationKey);
    if (_View)
        _View->Fill(name, LocalizedContractText(_Localization, _ContractDef->DescriptionLocalizationKey),
                    _ContractDef->Reward, _ContractDef->Rarity, progress, _ChallengeDef->CollectAmount);
    if (_ContractWidgetView) _ContractWidgetView->Fill(name, progress, _ChallengeDef->CollectAmount);
    // A completed slot gets its texts and progress above but no countdown.
    if (_ContractSlot->SlotState != shared::ContractSlotState::Active || !_ContractSlot->Contract) return;

    // The former countdown holds the id of the contract it was started for, so it ends before a
    // new one takes its place.
    StopTimer();
    // Seconds left. A contract started at 1000 with a Time of 3600, filled at 1600, runs for 1000
    // + 3600 - 1600 = 3000 seconds more.
    const std::int64_t timeToGo = _ContractSlot->ContractStartTimestamp + _ContractDef->Time - now;
    // Copied into the callback, so that the cancel names this contract even if SetContractSlot has
    // swapped the slot by then.
    const std::string contractId = _ContractSlot->Contract->Id.ValueOr(std::string());
    auto timer = std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(timeToGo),
                                             [this, contractId] {
                                                 if (_Cancel) _Cancel(contractId);
                                             });
    timer->OnSecondTick.Add([this](const rt::TimeSpan& left, ShopTimer&) { ShowTime(left); });
    timer->Run();
    _Timer = std::move(timer);
}

void ContractSlotController::ShowTime(const rt::TimeSpan& left) {
    if (_View) _View->SetTime(left);
    if (_ContractWidgetView) _ContractWidgetView->SetTime(left);
}

void ContractSlotController::UpdateProgress(const shared::Contract& contract,
                                            const shared::ContractChallengeDef& challengeDef) {
    if (_View) _View->UpdateProgress(contract.Progress, challengeDef.CollectAmount);
    if (_ContractWidgetView)
        _ContractWidgetView->UpdateProgress(contract.Progress, challengeDef.CollectAmount);
}

void ContractSlotController::SetSelection(bool selected) {
    if (_View) _View->SetSelection(selected);
}

void ContractSlotController::SetAdsTimer(const rt::TimeSpan& span) {
    if (_View) _View->SetAdsCoolDawn(span);
}

void ContractSlotController::StopTimer() {
    // A repeated call ends here, since the pointer is reset below.
    if (!_Timer) return;
    _Timer->Stop();
    _Timer->Dispose();
    _Timer.reset();
}

void ContractSlotController::Dispose() {
    // Before the disposed test on purpose: a countdown started by FillController after the first
    // Dispose is still ended by the next one, at the latest by the destructor's.
    StopTimer();
    if (_disposed) return;
    _disposed = true;
    _viewLinks.Reset();
    if (_View) _View->Dispose();
}

}  // namespace fox::menu
