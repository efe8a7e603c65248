#pragma once

#include <memory>
#include <string>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/frame/UnityEventProvider.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/storage/IStorage.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/session/GameSessionService.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/History.h"
#include "ui/panels/RequestUIStateHistorySignal.h"
#include "ui/panels/UIState.h"

namespace fox::services::analytics {

// What the common event builders read, handed to each at its construction. Any of them may be missing
// in a partial set-up; a builder then leaves out what needs it. The scene manager is only looked at, so
// it is held weakly.
struct AnalyticsEventSources {
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<shared::ISharedLogic> SharedLogic;
    engine::Ref<core::UnityEventProvider> EventProvider;
    std::shared_ptr<menu::GameSessionService> GameSessionService;
    std::shared_ptr<backend::IPlayerIdProvider> RequestQueue;
    std::shared_ptr<core::IStorage> Storage;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientContextDataGroup;
    std::weak_ptr<core::SceneManagerService> SceneManagerService;

    template <class T>
    std::shared_ptr<T> Module() const {
        return SharedLogic ? SharedLogic->GetModule<T>() : nullptr;
    }
    core::UnityEventProvider* Frames() const { return EventProvider.get(); }

    // The device's local time on the engine's clock, and UTC.
    static rt::DateTime UtcNow() { return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc); }
    static rt::DateTime LocalNow() { return UtcNow().ToLocalTime(); }

    // The UI state history of the loaded panels service, as text ("Lobby/Shop/"); none when no panels
    // service answers.
    rt::Nullable<std::string> UIStateHistory() const {
        rt::Nullable<std::string> text;
        if (SignalBus)
            SignalBus->FireSignal(ui::RequestUIStateHistorySignal{
                [&text](const ui::History<ui::UIState>& history) { text = history.ToString(); }});
        return text;
    }
};

}  // namespace fox::services::analytics
