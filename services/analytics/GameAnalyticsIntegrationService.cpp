/*
 * Turns game signals and direct calls into game analytics events. Load initializes _GameAnalytics
 * and subscribes three handlers: a level-up becomes a design event id, while a currency gain or
 * spend becomes a signed amount; links_ holds those subscriptions until Unload. Purchases and the
 * A/B group come in through IAPEvent and SetABGroup instead. Design, resource and business events
 * go out while AnalyticsEnabled() holds and _GameAnalytics is present; initialization and the
 * custom dimension need only the latter.
 */
#include "services/analytics/GameAnalyticsIntegrationService.h"

#include <cstdlib>

#include "core/logging/ConsoleLog.h"
#include "platform/codec/JsonReader.h"
#include "runtime/Format.h"
#include "services/analytics/AnalyticsEventSignals.h"

namespace fox::services::analytics {

namespace {

// The text entry of a JSON object, or none.
std::optional<std::string> TextEntryOfReceipt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    // A number, null or nested object under the key counts as missing, because get<std::string>()
    // would throw on it.
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Folds two failures into none: malformed text, whose JsonReadException is swallowed here, and
// valid JSON that is not an object, such as [1].
std::optional<nlohmann::json> ReceiptObject(std::string_view text) {
    try {
        nlohmann::json doc = platform::ParseUntrustedJson(text);
        if (doc.is_object()) return doc;
    } catch (const platform::JsonReadException&) {
    }
    return std::nullopt;
}

}  // namespace

// Unwraps two layers, since the payload is itself JSON held as text and has to be parsed a second
// time. {"Payload":"{\"json\":\"A\",\"signature\":\"B\"}"} gives json A and signature B, while a
// payload nested as a real object gives none.
std::optional<GameAnalyticsIntegrationService::ParsedReceipt> GameAnalyticsIntegrationService::ParseReceipt(
    const std::string& receipt) {
    if (receipt.empty()) return std::nullopt;
    const auto outer = ReceiptObject(receipt);
    if (!outer) return std::nullopt;
    const auto payload = TextEntryOfReceipt(*outer, "Payload");
    if (!payload) return std::nullopt;
    const auto inner = ReceiptObject(*payload);
    if (!inner) return std::nullopt;
    auto json = TextEntryOfReceipt(*inner, "json");
    auto signature = TextEntryOfReceipt(*inner, "signature");
    if (!json || !signature) return std::nullopt;
    return ParsedReceipt{std::move(*json), std::move(*signature)};
}

void GameAnalyticsIntegrationService::Load() {
    // Runs even while analytics is disabled; the switch is read at each send, so the handlers can
    // stay subscribed whatever its state.
    if (_GameAnalytics) _GameAnalytics->Initialize();
    links_ += SubscribeEvent<LevelUpEventSignal>([this](const LevelUpEventSignal& event) {
        // Player abc reaching level 7 gives "LevelUp:LevelUp:PlayerId:abc:7". A null id keeps its
        // place as an empty part, so the level stays the fifth.
        SendDesignEvent(GameAnalyticsQuery(Root::LevelUp)
                            .AddChildren(Event::LevelUp)
                            .AddChildren("PlayerId")
                            .AddChildren(event.PlayerId.IsNull() ? std::string() : *event.PlayerId)
                            .AddChildren(event.Level));
    });
    links_ += SubscribeEvent<CurrencyGainEventSignal>([this](const CurrencyGainEventSignal& event) {
        SendResourceEvent(event.CurrencyType.IsNull() ? std::string() : *event.CurrencyType, event.Amount,
                          event.Source.IsNull() ? std::string() : *event.Source);
    });
    links_ += SubscribeEvent<CurrencySpentEventSignal>([this](const CurrencySpentEventSignal& event) {
        // A spend is the gain's opposite, negated in 64 bits so that no amount overflows.
        SendResourceEvent(event.CurrencyType.IsNull() ? std::string() : *event.CurrencyType,
                          -static_cast<std::int64_t>(event.Amount),
                          event.Source.IsNull() ? std::string() : *event.Source);
    });
}

void GameAnalyticsIntegrationService::Unload() {
    // Ends the signal handlers only; purchases and the A/B group are direct calls and do not
    // depend on links_.
    links_.Reset();
}

void GameAnalyticsIntegrationService::SendDesignEvent(const GameAnalyticsQuery& query) {
    const std::string id = query;
    // Logged before the enabled check, so the id shows in the log even when nothing is sent.
    if (_Logger) _Logger->Log(rt::Format("<color=green>game analytics design event {0}</color>", id));
    if (AnalyticsEnabled() && _GameAnalytics) _GameAnalytics->AddDesignEvent(id);
}

void GameAnalyticsIntegrationService::SendDesignEvent(const GameAnalyticsQuery& query, float value) {
    const std::string id = query;
    if (_Logger)
        _Logger->Log(
            rt::Format("<color=green>game analytics design event {0} argument {1}</color>", id, value));
    if (AnalyticsEnabled() && _GameAnalytics) _GameAnalytics->AddDesignEvent(id, value);
}

void GameAnalyticsIntegrationService::SendResourceEvent(const std::string& currency, std::int64_t delta,
                                                        const std::string& itemType) {
    if (!AnalyticsEnabled() || !_GameAnalytics) return;
    // The sign picks the flow and the size travels without it: a spend of 50 arrives as -50 and
    // goes out as Sink with 50. Zero counts as Source.
    const auto flow =
        delta < 0 ? platform::analytics::ResourceFlow::Sink : platform::analytics::ResourceFlow::Source;
    // A float holds whole numbers exactly up to 16,777,216; larger amounts are rounded to the
    // nearest one it can hold.
    const float amount = static_cast<float>(std::abs(delta));
    // The currency's name is passed twice, second and last, with the signal's source between them
    // as the item type.
    _GameAnalytics->AddResourceEvent(flow, currency, amount, itemType, currency);
}

void GameAnalyticsIntegrationService::SetABGroup(bool inTestGroup) {
    if (_GameAnalytics) _GameAnalytics->SetCustomDimension01(GroupName(inTestGroup));
}

void GameAnalyticsIntegrationService::IAPEvent(const menu::purchases::PurchaseInfo& purchaseInfo) {
    if (!AnalyticsEnabled()) return;
    const auto receipt = ParseReceipt(purchaseInfo.Receipt);
    // The product is taken in decimal, so a price of 19.99 gives exactly 1999, with no binary
    // rounding error to lose a unit in the conversion.
    const std::int32_t amount = (purchaseInfo.LocalizedPrice * rt::Decimal(100)).ToInt32();
    core::ConsoleLog::Log(rt::Format(
        "currency {0}, modifiedRevenue {1}, type {2}, productId {3}, cartType {4}",
        purchaseInfo.IsoCurrencyCode, amount, purchaseInfo.ProductId, purchaseInfo.ProductId, std::string()));
    // Checked after the log line, so a purchase whose receipt cannot be parsed is still logged but
    // sends no business event.
    if (!receipt || !_GameAnalytics) return;
    _GameAnalytics->AddBusinessEvent(purchaseInfo.IsoCurrencyCode, amount, purchaseInfo.ProductId,
                                     purchaseInfo.ProductId, std::string(), receipt->json,
                                     receipt->signature);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::GameAnalyticsIntegrationService)
