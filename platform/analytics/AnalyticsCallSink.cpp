/*
 * Flattens the interfaces of three analytics services into one stream of AnalyticsCall records.
 * Each reporting method picks a service and kind, puts its main argument in the name and the rest
 * in ordered parameters, and goes through Call to Record. Arguments are passed on without being
 * checked. Parameter order is part of the result, since calls compare equal only when their
 * parameters match in sequence.
 */
#include "platform/analytics/AnalyticsCallSink.h"

#include <utility>

#include "runtime/Format.h"

namespace fox::platform::analytics {

namespace {

// Booleans travel as text because a parameter value can only be text or none.
std::optional<std::string> Flag(bool on) {
    return std::string(on ? "true" : "false");
}

}  // namespace

// The kinds whose call carries a key: "session" and "start" hold it in a parameter, "developerKey"
// in the name itself. The strings must match those passed to Call below, and a new kind that
// carries a key has to be added here.
bool AnalyticsCallSink::IsKeyed(std::string_view kind) {
    return kind == "session" || kind == "developerKey" || kind == "start";
}

// The views are copied into strings, so the record does not depend on the caller's buffers.
void AnalyticsCallSink::Call(std::string_view service, std::string_view kind, std::string name,
                             EventParameters parameters) {
    Record(AnalyticsCall{std::string(service), std::string(kind), std::move(name), std::move(parameters)});
}

void AnalyticsCallSink::StartSession(const EventAnalyticsSession& session) {
    // A session has no main argument, so its name is empty and everything is in the parameters.
    Call(kFlurry, "session", {},
         {{"crashReporting", Flag(session.crashReporting)},
          {"logging", Flag(session.logging)},
          {"pushMessaging", Flag(session.pushMessaging)},
          {"apiKey", session.apiKey}});
}

void AnalyticsCallSink::SetUserId(const std::string& userId) {
    Call(kFlurry, "userId", userId);
}

void AnalyticsCallSink::SetVersionName(const std::string& version) {
    Call(kFlurry, "version", version);
}

// Only stores the listener and records no call. Being weak, the reference does not keep the
// listener alive.
void AnalyticsCallSink::SetMessagingListener(std::weak_ptr<IPushMessagingListener> listener) {
    listener_ = std::move(listener);
}

void AnalyticsCallSink::LogEvent(std::string_view name, EventParameters parameters) {
    Call(kFlurry, "event", std::string(name), std::move(parameters));
}

void AnalyticsCallSink::Initialize() {
    Call(kGameAnalytics, "initialize", {});
}

void AnalyticsCallSink::SetCustomDimension01(const std::string& dimension) {
    Call(kGameAnalytics, "dimension", dimension);
}

// Without a value the call has no "value" parameter at all, while the overload below adds one even
// for zero, so HasKey tells the two apart.
void AnalyticsCallSink::AddDesignEvent(const std::string& eventId) {
    Call(kGameAnalytics, "design", eventId);
}

void AnalyticsCallSink::AddDesignEvent(const std::string& eventId, float value) {
    Call(kGameAnalytics, "design", eventId, {{"value", rt::ToInvariantString(value)}});
}

// The name is the currency. The direction is told by the "flow" parameter alone, and the amount is
// recorded with whatever sign it came with.
void AnalyticsCallSink::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
    Call(kGameAnalytics, "resource", currency,
         {{"flow", std::string(NameOf(flow))},
          {"amount", rt::ToInvariantString(amount)},
          {"itemType", itemType},
          {"itemId", itemId}});
}

// The amount is written as a plain integer, 499 as "499", with no unit conversion.
void AnalyticsCallSink::AddBusinessEvent(const std::string& currency, std::int32_t amount,
                                         const std::string& itemType, const std::string& itemId,
                                         const std::string& cartType, const std::string& receipt,
                                         const std::string& signature) {
    Call(kGameAnalytics, "business", currency,
         {{"amount", std::to_string(amount)},
          {"itemType", itemType},
          {"itemId", itemId},
          {"cartType", cartType},
          {"receipt", receipt},
          {"signature", signature}});
}

void AnalyticsCallSink::SetDeveloperKey(const std::string& key) {
    Call(kAppsFlyer, "developerKey", key);
}

void AnalyticsCallSink::SetIsDebug(bool debug) {
    Call(kAppsFlyer, "debug", {}, {{"on", Flag(debug)}});
}

void AnalyticsCallSink::SetAppId(const std::string& appId) {
    Call(kAppsFlyer, "appId", appId);
}

// Here the name is the callback receiver and the key is a parameter, the reverse of
// SetDeveloperKey, which records the key as the name.
void AnalyticsCallSink::Start(const std::string& developerKey, const std::string& callbackReceiver) {
    Call(kAppsFlyer, "start", callbackReceiver, {{"developerKey", developerKey}});
}

void AnalyticsCallSink::TrackEvent(const std::string& name, const EventParameters& values) {
    Call(kAppsFlyer, "track", name, values);
}

}  // namespace fox::platform::analytics

FOX_TYPE(fox::platform::analytics::AnalyticsCallSink)
