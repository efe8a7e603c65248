/*
 * Takes promo codes from the signal bus, sends them to the back-end and turns each answer into a
 * reward or an error notice. OnPromocode diverts developer commands to the console signal and
 * queues the rest as requests, whose completion calls OnPromoResponse. For an activated code that
 * method only runs the rules' promo command. What the code gave comes back separately, through the
 * promo module's OnPromocodeExecuted link made in Load, and that handler builds the reward and
 * announces it.
 */
#include "menu/rewards/PromocodeService.h"

#include <exception>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/commands/SharedLogicCommand.h"
#include "backend/records/Request.h"
#include "backend/records/UsePromo.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "core/logging/ConsoleLog.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/ShopReward.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/promo/FoxglovePromoModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

namespace {

// The code's words at single spaces, empty words kept.
std::vector<std::string> PromoWordsOf(const std::string& code) {
    // Starting with one empty word means the result has at least one element even for an empty
    // code, so the caller can read the first word. Two spaces in a row keep an empty word between
    // them: "a  b" becomes "a", "" and "b".
    std::vector<std::string> words(1);
    for (char c : code) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

const char* PromoResponseName(S::PromoCodeResponseCode code) {
    switch (code) {
        case S::PromoCodeResponseCode::LIMIT_MAX: return "LIMIT_MAX";
        case S::PromoCodeResponseCode::ALREADY: return "ALREADY";
        case S::PromoCodeResponseCode::ACTIVATED: return "ACTIVATED";
        case S::PromoCodeResponseCode::NO_PROMO: return "NO_PROMO";
    }
    return "";
}

}  // namespace

void PromocodeService::Load() {
    if (_SignalBus)
        _SignalBus->Subscribe<PromocodeSignal>(
            [this](const std::shared_ptr<PromocodeSignal>& signal) {
                if (signal) OnPromocode(signal->Promocode);
            },
            this);
    // Without the rules module a code can still be sent, but the link that turns its result into a
    // reward is not made.
    _PromoModule = _SharedLogic ? _SharedLogic->GetModule<shared::FoxglovePromoModule>() : nullptr;
    if (_PromoModule && _PromoModule->OnPromocodeExecuted)
        _links += _PromoModule->OnPromocodeExecuted->SubscribeScoped(
            [this](const std::shared_ptr<shared::ISharedLogicSignal>& signal) {
                OnPromocodeExecuted(signal);
            });
}

void PromocodeService::Unload() {
    // The links end before the module they listen to is let go.
    _links.Reset();
    _PromoModule = nullptr;
}

// Read anew for each code; with no settings service or no loaded settings, the default written in
// the class applies.
std::string PromocodeService::DeveloperPrefix() const {
    const auto settings =
        _SettingsGameService ? _SettingsGameService->GetSettings<PromocodeSettings>() : nullptr;
    return settings ? settings->DeveloperPrefix : PromocodeSettings().DeveloperPrefix;
}

void PromocodeService::OnPromocode(const std::string& promocode) {
    core::ConsoleLog::Log("Request promocode execution: " + promocode);
    // A code of a single word cannot be a console line, even when that word is the prefix, so it
    // goes to the back-end.
    const std::vector<std::string> words = PromoWordsOf(promocode);
    // Outside developer mode a code with the prefix is a code like any other.
    if (words.size() >= 2 && words[0] == DeveloperPrefix() && backend::DeveloperMode::Enabled()) {
        std::string command = words[1];
        // Joining with single spaces undoes the split exactly, because empty words were kept:
        // after the prefix, "give", "" and "gold" become "give  gold" with both spaces.
        for (std::size_t i = 2; i < words.size(); ++i) command += " " + words[i];
        core::ConsoleLog::Log(rt::Format("Seems that promo is dev command: {0}", command));
        if (_SignalBus) _SignalBus->FireSignal(battle::DevConsoleSendSignal{command});
        return;
    }
    if (!_RequestQueue) return;
    auto header = std::make_shared<S::Request>();
    header->UsePromo = std::make_shared<S::UsePromo>();
    header->UsePromo->Promo = promocode;
    // The closure holds a weak pointer to a small holder of this, not the service itself, so a
    // pending request does not keep the service alive. The code is captured by value because the
    // refusal text needs it when the answer comes.
    std::weak_ptr<PromocodeService*> alive = alive_;
    _RequestQueue->SendRequest(
        kPromoMethod, header,
        [alive, promocode](const std::shared_ptr<S::Response>& response,
                           const std::shared_ptr<S::DataCollection>& data) {
            if (auto self = alive.lock()) (*self)->OnPromoResponse(promocode, response, data);
        },
        rt::Nullable<rt::Bytes>(), rt::Nullable<rt::Bytes>(), false);
}

std::string PromocodeService::ErrorKeyOf(S::PromoCodeResponseCode code) {
    switch (code) {
        case S::PromoCodeResponseCode::NO_PROMO: return "Promocode/Errror/NotExist";
        case S::PromoCodeResponseCode::ALREADY: return "Promocode/Error/Already";
        case S::PromoCodeResponseCode::LIMIT_MAX: return "Promocode/Error/Limit";
        case S::PromoCodeResponseCode::ACTIVATED: break;
    }
    return {};
}

// Decides from the data alone; the response argument is not used. An absent or empty payload
// leaves the answer null and is logged as missing, while a payload that cannot be decoded throws
// and is logged as unreadable. In both cases the method ends without a signal.
void PromocodeService::OnPromoResponse(const std::string& promocode, const std::shared_ptr<S::Response>&,
                                       const std::shared_ptr<S::DataCollection>& data) {
    std::shared_ptr<S::UsePromoResponse> answer;
    try {
        if (data && data->Data && !data->Data->empty())
            answer = platform::MessagePackSerializer::Deserialize<S::UsePromoResponse>(*data->Data);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Unreadable promocode answer: ") + e.what());
        return;
    }
    if (!answer) {
        core::ConsoleLog::LogError("No promocode answer for " + promocode);
        return;
    }
    if (answer->PromoResponseCode == S::PromoCodeResponseCode::ACTIVATED) {
        core::ConsoleLog::Log(rt::Format("Promocode activated: code {0} func {1} param {2}",
                                         std::string(PromoResponseName(answer->PromoResponseCode)),
                                         answer->Function.ValueOr(std::string()),
                                         answer->Parameter.ValueOr(std::string())));
        // Uses the code, function and parameter of the answer, not the text the player typed. The
        // log line above replaces a missing function or parameter with an empty string, but the
        // command receives them as they came.
        backend::SharedLogicCommand::PromoModule::UsePromo(answer->PromoCode, answer->Function,
                                                           answer->Parameter);
        return;
    }
    const std::string key = ErrorKeyOf(answer->PromoResponseCode);
    std::string message;
    if (!key.empty() && _Localization) {
        try {
            // Formatting can throw, for example on a bad placeholder in a translation; the player
            // then gets the text without the code put in.
            message = _Localization->Format(key, promocode);
        } catch (const std::exception&) {
            message = _Localization->Get(key);
        }
    }
    core::ConsoleLog::LogError(message);
    if (!_SignalBus) return;
    _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(message));
    _SignalBus->FireSignal(PromocodeErrorSignal{message});
}

// Accepts two kinds of signal: a count change carries its own amount, an unlock counts as one
// item. A null signal fails both casts, so it ends in the error branch and is logged as "null".
void PromocodeService::OnPromocodeExecuted(const std::shared_ptr<shared::ISharedLogicSignal>& signal) {
    std::string id;
    std::int32_t amount = 0;
    if (const auto* change = dynamic_cast<const shared::ChangeItemCountSharedLogicSignal*>(signal.get())) {
        id = change->Id.ValueOr(std::string());
        amount = change->Amount;
    } else if (const auto* unlock = dynamic_cast<const shared::UnlockItemSharedLogicSignal*>(signal.get())) {
        id = unlock->ItemId.ValueOr(std::string());
        amount = 1;
    } else {
        const auto* object = dynamic_cast<const rt::Object*>(signal.get());
        core::ConsoleLog::LogError("Cant create IReward for " +
                                   (object ? object->GetType().Name() : std::string("null")));
        return;
    }
    std::vector<std::shared_ptr<shared::IRewardItem>> items;
    const auto wrapped = _ItemsService ? _ItemsService->GetWrappedDefinitionDataById(id) : nullptr;
    const auto pack = wrapped ? wrapped->Get<shared::ItemPackDef>() : nullptr;
    // A pack is shown as what it holds: one with the entries a = 2 and b = 1 gives two reward
    // items. An item that is no pack, or a pack without a content list, is shown as itself.
    if (pack && pack->Content) {
        for (const auto& entry : *pack->Content)
            if (entry)
                items.push_back(
                    std::make_shared<ShopRewardItem>(entry->Key.ValueOr(std::string()), entry->Value));
    } else {
        items.push_back(std::make_shared<ShopRewardItem>(id, amount));
    }
    if (!_SignalBus) return;
    // This loop has to run before the reward is fired, since the list is moved into the reward
    // there and is not usable afterwards.
    for (const auto& item : items)
        _SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(item->Id()));
    _SignalBus->FireSignal(
        RewardReadySignal{std::make_shared<ShopReward>(shared::RewardType::PromoItem, std::move(items))});
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::PromocodeService)

FOX_TYPE(fox::menu::PromocodeSettings)
