#include "backend/commands/DeveloperMode.h"

#include <array>
#include <exception>

#include "backend/commands/SharedLogicCommand.h"
#include "backend/records/DevModeConfigs.h"
#include "backend/records/GameSettingsState.h"
#include "engine/log/Debug.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"
#include "shared-logic/engine/TypeFinder.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/SharedLogicSignals.h"

namespace fox::backend::SharedLogicClient {

bool DeveloperMode::_enabled = false;

bool DeveloperMode::Enabled() { return _enabled; }

void DeveloperMode::SetEnabled(bool enabled) { _enabled = enabled; }

void DeveloperMode::Apply(const GameSettingsState& settings) { _enabled = settings.DevEnabled; }

void DeveloperMode::Apply(const DevModeConfigs& configs) { _enabled = configs.DebugMode == 1; }

void DeveloperMode::ApplyStoredSettings(engine::PlayerPrefs& prefs) {
    _enabled = false;
    if (!prefs.HasKey(SettingsKey)) return;
    try {
        const auto bytes = rt::Base64Decode(prefs.GetString(SettingsKey));
        if (!bytes) throw std::runtime_error("not Base64");
        auto settings = platform::MessagePackSerializer::Deserialize<GameSettingsState>(*bytes);
        if (settings) Apply(*settings);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("DeveloperMode: the stored game settings cannot be read (") + e.what() +
                                  "); developer mode stays off");
    }
}

bool DeveloperMode::IsDeveloperSignal(std::string_view signalTypeName) {
    static constexpr std::array<std::string_view, 5> kDeveloperSignals = {
        "GiveAllSharedLogicSignal", "UnlockAllSharedLogicSignal", "ForceShowOfferSignals",
        "ForceHideAllOfferSignals", "ConsoleCaseRewardSetTimerSignal"};
    for (std::string_view name : kDeveloperSignals)
        if (signalTypeName == name) return true;
    return false;
}

namespace {

// The rules signal a promo function names, as the promo module finds it; null when none.
const rt::Type* PromoSignal(const rt::Nullable<std::string>& function) {
    if (function.IsNull()) return nullptr;
    static const rt::Dictionary<std::string, const rt::Type*> signals =
        shared::TypeFinder::FindPossibleSignals(shared::SharedLogicSignals::Classes());
    const rt::Type* const* found = signals.TryGetValue(*function);
    return found ? *found : nullptr;
}

}  // namespace

bool DeveloperMode::IsDeveloperPromoFunction(const rt::Nullable<std::string>& function) {
    const rt::Type* signal = PromoSignal(function);
    return signal != nullptr && IsDeveloperSignal(*signal);
}

std::string DeveloperMode::DeveloperSignalOf(const S::CommandContainer& envelope) {
    if (envelope.CommandData.IsNull()) return {};
    const rt::Type* signal = nullptr;
    try {
        if (envelope.CommandId == SharedLogicCommand::SignalsRouterModule::ProcessSignalCode) {
            auto record = shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(*envelope.CommandData);
            if (record && record->signal) signal = &dynamic_cast<const rt::Object&>(*record->signal).GetType();
        } else if (envelope.CommandId == SharedLogicCommand::PromoModule::UsePromoCode) {
            auto record = shared::Serializer::Deserialize<S::PromoModule_UsePromo>(*envelope.CommandData);
            if (record) signal = PromoSignal(record->function);
        }
    } catch (const std::exception&) {
        return {};
    }
    return signal != nullptr && IsDeveloperSignal(*signal) ? signal->Name() : std::string();
}

std::string DeveloperMode::DeveloperSignalOf(std::span<const std::uint8_t> serializedEnvelope) {
    try {
        auto envelope = shared::Serializer::Deserialize<S::CommandContainer>(serializedEnvelope);
        return envelope ? DeveloperSignalOf(*envelope) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace fox::backend::SharedLogicClient
