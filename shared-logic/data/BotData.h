#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A bot's driving state; only the first two flags and three numbers travel.
class BotData : public rt::Object, public IData {
    FOX_CLASS(BotData, "CommonProtocol.Data.BotData", rt::Object, IData)
public:
    bool RunAllowed = true;
    bool ShootAllowed = true;
    float LastReloadAttempt = 0;
    float FAKCoolDown = 0;
    float GrenadeCoolDown = 0;
    float AimingCoolDown = 0;
    float TackleCoolDown = 0;
    float HealWeight = 0;
    FOX_RECORD(BotData, FOX_KEY(0, RunAllowed), FOX_KEY(1, ShootAllowed), FOX_KEY(2, LastReloadAttempt),
               FOX_KEY(3, FAKCoolDown), FOX_KEY(4, HealWeight))
};

}  // namespace fox::shared::protocol
