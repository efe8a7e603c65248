#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::engine {
class WebRequest;
}

namespace fox::devtools {

class DevModeConfigs;
class DevModeEndpointSettings;

// The developer-mode gate: asks the configured developer list whether this device is a developer's
// (at start when "IsADeveloper" is stored as 1, and on CheckDevStatusSignal) and grants the client's
// developer mode on a signed yes. An answer counts only with its "X-Signature" header: Base64 of the
// list's Ed25519 signature over the device id, a newline, the request's nonce, a newline and the
// body; any other answer changes nothing. Also turns the console's currency command into the
// wallet's signal and, in developer mode, has the battle's health views mark the bots.
class CheatingContextService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(CheatingContextService, "GamePlay.DevMode.CheatingContextService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(CheatingContextService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_UpdateProvider),
                     FOX_DEPENDENCY(_SettingsGameService))

public:
    static constexpr std::string_view KEY_IS_DEV = "IsADeveloper";
    static constexpr std::string_view kSignatureHeader = "X-Signature";
    static constexpr std::string_view kNotConfigured = "developer list not configured";
    static constexpr std::string_view kBadSignature = "Developer answer refused: bad signature";
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr std::size_t kLoggedAnswerChars = 200;

    CheatingContextService();
    ~CheatingContextService() override;
    void LoadService() override;

    // Asks the developer list now, in place of a check still out. `byPlayer`: the player asked, so a
    // refusal puts the device id on the clipboard for them to pass on.
    void CheckDevStatus(bool byPlayer);
    // Granted developer mode in this run.
    bool DevMode() const { return _DevMode; }
    bool Checking() const { return request_ != nullptr; }

private:
    void Poll();
    void Finish();
    void HandleAnswer(const std::string& body);
    void NotADeveloper();
    void Grant();
    bool Signed(const engine::WebRequest& request) const;
    std::shared_ptr<DevModeEndpointSettings> Endpoint() const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<core::UpdateProvider> _UpdateProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    bool _DevMode = false;

    // The check that is out.
    std::shared_ptr<engine::WebRequest> request_;
    std::string deviceId_;
    std::string nonce_;
    std::string publicKey_;
    bool byPlayer_ = false;
    double deadline_ = 0.0;
    rt::ScopedSubscription poll_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
