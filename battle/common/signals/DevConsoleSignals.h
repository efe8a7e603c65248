#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

// The developer console's signals that the battle answers.
namespace fox::battle {

// Damage the console asks for; the shot service sends it as developer damage.
class DevApplyDamageSignal final : public rt::Object {
    FOX_CLASS(DevApplyDamageSignal, "Common.Features.DevGameConsole.DevApplyDamageSignal", rt::Object)
public:
    DevApplyDamageSignal(std::int32_t damageSourceId, std::int32_t damageReceiverId,
                         std::int32_t damageAmount)
        : DamageSourceId(damageSourceId), DamageReceiverId(damageReceiverId), DamageAmount(damageAmount) {}
    std::int32_t DamageSourceId = 0;
    std::int32_t DamageReceiverId = 0;
    std::int32_t DamageAmount = 0;
};

class KillAllDevSignal final : public rt::Object {
    FOX_CLASS(KillAllDevSignal, "Common.Features.DevGameConsole.KillAllDevSignal", rt::Object)
};

class SuicideDevSignal final : public rt::Object {
    FOX_CLASS(SuicideDevSignal, "Common.Features.DevGameConsole.SuicideDevSignal", rt::Object)
};

// Runs this line in the developer console as if typed.
struct DevConsoleSendSignal {
    FOX_STRUCT(DevConsoleSendSignal, "Common.Features.DevGameConsole.DevConsoleSendSignal")
    std::string Command;
};

class PrintDevConsoleSignal final : public rt::Object {
    FOX_CLASS(PrintDevConsoleSignal, "Common.Features.DevGameConsole.PrintDevConsoleSignal", rt::Object)
public:
    explicit PrintDevConsoleSignal(std::string data) : Data(std::move(data)) {}
    std::string Data;
};

// The console's request to print the current challenges (the challenges service answers it).
class DevChallengeSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevChallengeSignal, "DevChallengeSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"challenge"};
};

// Cancels every contract in the contract slots.
class ClearContractDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ClearContractDevSignal, "ClearContractDevSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"clear_contracts"};
};

// Prints the contract slots.
class DevContractSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevContractSignal, "DevContractSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"contract"};
};

// Switches a unit's post-processing.
class UpdatePostProcesses final : public rt::Object {
    FOX_CLASS(UpdatePostProcesses, "Common.Features.DevGameConsole.UpdatePostProcesses", rt::Object)
public:
    UpdatePostProcesses(bool enable, std::int32_t data) : PProcessEnable(enable), Data(data) {}
    bool PProcessEnable = false;
    std::int32_t Data = 0;
};

}  // namespace fox::battle
