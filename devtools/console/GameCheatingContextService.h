#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "devtools/console/ShootReportController.h"
#include "engine/core/Ref.h"
#include "match-network/connection/IMessageSender.h"
#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

// The battle's cheats: the console's requests to play forever, end the match, change its length or
// give unlimited consumables go to the match server, which decides; and the shot-timing reports the
// console starts per unit.
class GameCheatingContextService final : public core::GameContextService {
    FOX_CLASS(GameCheatingContextService, "GamePlay.GameEnd.GameCheatingContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(GameCheatingContextService, FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_UpdateProvider))

public:
    void Load() override;
    void Unload() override;

    // The report of that unit, null before one was asked for.
    const ShootReportController* ReportOf(std::int32_t id) const;

private:
    void Send(const core::ObjectPtr& signal, const rt::Type& type);
    void StartReport(std::int32_t id);
    void Tick();

    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<core::UnityEventProvider> _UpdateProvider;
    std::optional<std::map<std::int32_t, std::shared_ptr<ShootReportController>>> _ShootReportControllers;
    rt::ScopedSubscription update_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
