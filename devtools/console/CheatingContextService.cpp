/*
 * Runs one developer check at a time, from sending the request to acting on its answer.
 * CheckDevStatus records the device id, nonce and key and sends; Poll, driven by the update
 * provider, waits for the reply or the deadline; Signed compares the reply with the recorded
 * values, and only then does HandleAnswer read it. The outcome ends in Grant, in NotADeveloper or
 * in a change of the stored flag. request_ doubles as the busy mark, so it is null whenever no
 * check is out.
 */
#include "devtools/console/CheatingContextService.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <exception>
#include <optional>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/records/DevModeConfigs.h"
#include "battle/common/signals/HealthViewSignals.h"
#include "core/logging/ConsoleLog.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevModeConfigs.h"
#include "devtools/console/DevModeEndpointSettings.h"
#include "engine/app/Application.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/GUIUtility.h"
#include "engine/web/WebRequest.h"
#include "menu/rewards/SetCurrencyCountSignal.h"
#include "runtime/Hashes.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {
namespace {

constexpr char kHexDigitsOfGate[] = "0123456789abcdef";

// Two lowercase digits per byte, high half first: 0x0a becomes "0a", so the 16-byte nonce gives 32
// characters that need no escaping in a query.
std::string GateHex(const std::uint8_t* bytes, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += kHexDigitsOfGate[bytes[i] >> 4];
        out += kHexDigitsOfGate[bytes[i] & 15];
    }
    return out;
}

// Accepts exactly 64 hex digits in either case and nothing else, no prefix or spaces.
// CheckDevStatus uses the empty result as its test for an unusable key.
std::optional<std::array<std::uint8_t, 32>> GateKeyBytes(std::string_view hex) {
    std::array<std::uint8_t, 32> out{};
    if (hex.size() != out.size() * 2) return std::nullopt;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        // "a7" gives 10 * 16 + 7 = 167. The digits are checked before they are combined, since -1
        // marks a bad one.
        const int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

// The device id as one query value: what is not a plain character is percent-encoded.
std::string GateQueryValue(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A plain char may be negative, and shifting it would then index before the digit table.
        // As unsigned, byte 0xC3 becomes "%c3" and a space "%20".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHexDigitsOfGate[byte >> 4];
            out += kHexDigitsOfGate[byte & 15];
        }
    }
    return out;
}

// An Ed25519 signature is 64 bytes long, so other sizes are refused before OpenSSL is involved.
// The smart pointers free the key and context on each way out.
bool GateVerify(const std::array<std::uint8_t, 32>& publicKey, const std::string& message,
                const std::vector<std::uint8_t>& signature) {
    if (signature.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 hashes internally, so no digest is named and the message is verified in one call.
    // Only a result of 1 means a match; OpenSSL also reports failure with 0 or negative values,
    // which a plain truth test would partly accept.
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

void StoreIsDeveloper(std::int32_t value) {
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    prefs.SetInt(CheatingContextService::KEY_IS_DEV, value);
    prefs.Save();
}

bool StoredAsDeveloper() {
    return engine::PlayerPrefs::Current().GetInt(CheatingContextService::KEY_IS_DEV, 0) == 1;
}

}  // namespace

CheatingContextService::CheatingContextService() = default;

CheatingContextService::~CheatingContextService() {
    if (request_) request_->Abort();
}

void CheatingContextService::LoadService() {
    // Without a bus nothing is set up, not even the polling or the start-up check.
    if (!_SignalBus) return;
    links_ += _SignalBus->SubscribeScoped<DevChangeCurrencyAmountSignal>(
        [this](const std::shared_ptr<DevChangeCurrencyAmountSignal>& signal) {
            if (signal) _SignalBus->FireSignal(menu::SetCurrencyCountSignal{signal->Soft, signal->Hard});
        },
        this);
    links_ += _SignalBus->SubscribeScoped<ui::CheckDevStatusSignal>(
        [this](const ui::CheckDevStatusSignal&) { CheckDevStatus(true); }, this);
    links_ += _SignalBus->SubscribeScoped<battle::HealthViewServiceLoadedSignal>(
        [this](const battle::HealthViewServiceLoadedSignal&) {
            // The flag is read when the signal arrives, so a view service that loads after a grant
            // is told to mark the bots, and one that loads without a grant is not.
            if (_DevMode) _SignalBus->FireSignal(battle::MarkBotsSignal{true});
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DisableDevSignal>(
        [](const std::shared_ptr<DisableDevSignal>&) {
            if (StoredAsDeveloper()) StoreIsDeveloper(0);
        },
        this);
    // Polling is connected before the start-up check, because a request that is sent needs Poll to
    // finish it.
    if (_UpdateProvider) poll_ = _UpdateProvider->OnUpdate().Subscribe([this] { Poll(); });
    if (StoredAsDeveloper()) CheckDevStatus(false);
}

std::shared_ptr<DevModeEndpointSettings> CheatingContextService::Endpoint() const {
    return _SettingsGameService ? _SettingsGameService->GetSettings<DevModeEndpointSettings>() : nullptr;
}

void CheatingContextService::CheckDevStatus(bool byPlayer) {
    const std::shared_ptr<DevModeEndpointSettings> endpoint = Endpoint();
    // Without an address or a key to check answers with, no answer could count: nothing is asked.
    if (!endpoint || endpoint->Url.empty() || !GateKeyBytes(endpoint->PublicKey) || !_UpdateProvider) {
        core::ConsoleLog::Log(kNotConfigured);
        return;
    }
    // A newer check replaces the one still out. The fields below are overwritten for the new
    // request, so the old reply could no longer be matched to them.
    if (request_) request_->Abort();
    std::array<std::uint8_t, 16> nonce{};
    // A failed random source ends the check instead of sending a predictable nonce. Finish also
    // drops the request just aborted, which Poll would otherwise pick up.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        core::ConsoleLog::LogError("Error While Sending: no random nonce");
        Finish();
        return;
    }
    deviceId_ = engine::Application::Current().deviceUniqueIdentifier();
    nonce_ = GateHex(nonce.data(), nonce.size());
    // The key is copied at sending time, so the reply is checked against the key in force then,
    // even if the settings change while it is out.
    publicKey_ = endpoint->PublicKey;
    byPlayer_ = byPlayer;
    // Uses the same clock Poll reads: sent at 12.0 with a timeout of 10 seconds, the check expires
    // at 22.0.
    deadline_ = engine::Time::realtimeSinceStartupAsDouble() + endpoint->TimeoutSeconds;
    // The separator depends on the configured address: one ending in "/check" gets "?id=", one
    // ending in "/check?v=1" gets "&id=". Only the query carries the encoded id; Signed uses the
    // raw one.
    request_ =
        engine::WebRequest::Get(endpoint->Url + (endpoint->Url.find('?') == std::string::npos ? "?" : "&") +
                                "id=" + GateQueryValue(deviceId_) + "&nonce=" + nonce_);
    request_->set_maxReplyBytes(kMaxAnswerBytes);
    request_->Send();
}

void CheatingContextService::Finish() {
    // Only the request is dropped. The id, nonce, key and byPlayer_ stay, since Signed and
    // NotADeveloper read them after Poll has called this.
    request_.reset();
}

void CheatingContextService::Poll() {
    if (!request_) return;
    // Completion is tested before the deadline, so a reply that is already there counts even if
    // this poll comes late.
    if (!request_->isDone()) {
        if (engine::Time::realtimeSinceStartupAsDouble() < deadline_) return;
        request_->Abort();
        core::ConsoleLog::LogError("Error While Sending: no answer in time");
        Finish();
        return;
    }
    // The local pointer keeps the request alive while request_ is cleared first. A handler reached
    // through Grant may thus start a new check without having it erased here.
    const std::shared_ptr<engine::WebRequest> request = request_;
    Finish();
    // An HTTP status of 404 ends here and leaves the stored flag alone; a refusal is a signed body
    // reading "404" under status 200.
    if (request->hasError() || request->responseCode() != 200) {
        core::ConsoleLog::LogError(
            "Error While Sending: " +
            (request->hasError() ? request->error() : "HTTP " + std::to_string(request->responseCode())));
        return;
    }
    if (!Signed(*request)) {
        core::ConsoleLog::LogError(kBadSignature);
        return;
    }
    HandleAnswer(request->bodyText());
}

bool CheatingContextService::Signed(const engine::WebRequest& request) const {
    const std::optional<std::array<std::uint8_t, 32>> key = GateKeyBytes(publicKey_);
    const std::optional<std::vector<std::uint8_t>> signature =
        rt::Base64Decode(request.GetResponseHeader(kSignatureHeader));
    if (!key || !signature) return false;
    // The signed text must be rebuilt byte for byte, newlines included. The nonce ties the answer
    // to this request, so one signed for an earlier check does not match.
    return GateVerify(*key, deviceId_ + "\n" + nonce_ + "\n" + request.bodyText(), *signature);
}

void CheatingContextService::HandleAnswer(const std::string& body) {
    if (body == "404") {
        NotADeveloper();
        return;
    }
    std::shared_ptr<DevModeConfigs> configs;
    try {
        configs = DevModeConfigs::Read(body);
    } catch (const std::exception&) {
        // The body may be up to 64 KiB, so only its first 200 characters are logged. A signed body
        // that cannot be parsed counts as a refusal.
        core::ConsoleLog::LogError("Error while parsing response! Response: " +
                                   body.substr(0, kLoggedAnswerChars));
        NotADeveloper();
        return;
    }
    if (!configs->DataArray) return;
    for (const std::vector<std::string>& row : *configs->DataArray) {
        // A malformed row ends the reading, but what earlier rows did stays done, so row order
        // matters.
        if (row.empty()) return;
        if (row[0] == "DebugMode") {
            if (row.size() < 2) return;
            // Any value other than "1" grants nothing, and it does not take back a grant made
            // earlier in this run.
            if (row[1] == "1") Grant();
        } else if (row[0] == "AlwaysCheck") {
            if (row.size() < 2) return;
            // Decides whether the next start asks by itself. Rows DebugMode "1" and AlwaysCheck
            // "0" give developer mode for this run only, with no check at the next start.
            StoreIsDeveloper(row[1] == "1" ? 1 : 0);
        }
    }
}

void CheatingContextService::NotADeveloper() {
    if (StoredAsDeveloper()) StoreIsDeveloper(0);
    // Only the player's own check fills the clipboard: a start-up check must not overwrite it.
    if (byPlayer_) engine::GUIUtility::set_systemCopyBuffer(deviceId_);
}

void CheatingContextService::Grant() {
    // Set before the signal goes out, so handlers that ask DevMode() already see the grant.
    _DevMode = true;
    backend::DevModeConfigs record;
    record.DebugMode = 1;
    backend::DeveloperMode::Apply(record);
    _SignalBus->FireSignal(EnableDevModeSignal{});
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::CheatingContextService)
