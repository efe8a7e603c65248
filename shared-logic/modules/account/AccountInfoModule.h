#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Nullable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/BotNicknamesDef.h"
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/records/AccountInfoModuleState.h"
#include "shared-logic/records/NicknameChangedReason.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class SetAvatarIdSharedLogicSignal;

// Keeps the player's nickname and avatar, and gives a new profile a random nickname (an adjective and
// a noun) drawn from the rules' generator, so that client and back-end draw the same one.
class AccountInfoModule : public SharedLogicModule<AccountInfoModuleState>, public core::IDependent {
    FOX_CLASS(AccountInfoModule, "CorvidLib.SharedLogic.Modules.AccountInfoModule",
              SharedLogicModule<AccountInfoModuleState>, core::IDependent)
    FOX_DEPENDENCIES(AccountInfoModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_RandomModule),
                     FOX_DEPENDENCY(_NicknamesGenerationDefs), FOX_DEPENDENCY(_BotNicknamesDefs))
public:
    ~AccountInfoModule() override;

    // The command: a name that fails CheckSize or CheckInvalidSymbols is ignored; otherwise it is
    // stored exactly as received and the reason is added.
    void SetUsername(const rt::Nullable<std::string>& username, NicknameChangedReason reason);

    const rt::Nullable<std::string>& Username() const { return Checked().Username; }
    std::int32_t AvatarId() const { return Checked().AvatarId; }
    const rt::Nullable<AccountInfoModuleState::ReasonSet>& NicknameChangedReasons() const {
        return Checked().NicknameChangedReasons;
    }
    // Not empty and, trimmed of surrounding white space, longer than 2 characters.
    static bool CheckSize(const rt::Nullable<std::string>& name);
    // Not empty and, trimmed, without an apostrophe.
    static bool CheckInvalidSymbols(const rt::Nullable<std::string>& name);
    // A name of 13 or more characters cut to its first 12.
    static std::string TrimName(const std::string& name);
    // The client cuts a nickname to this many UTF-16 units before it sends it.
    static constexpr std::size_t MaxNicknameUnits = 16;
    // The name cut to its first `units` UTF-16 units when it is longer (the original counted the
    // characters of UTF-16 text); a character is never split, one that would not fit is left out.
    static std::string CutToUtf16Units(const std::string& name, std::size_t units);
    // An adjective then a noun of the nickname table, each drawn uniformly and put in title form.
    std::string GenerateNickname();
    // The bot names are the client's; the rules only hold them.
    const std::shared_ptr<DefsList<BotNicknamesDef>>& BotNicknames() const { return _BotNicknamesDefs; }

    void OnInjected() override;
    void MakeDefaultState() override;

private:
    AccountInfoModuleState& Checked() const;
    std::string DrawWord(bool adjective);
    void OnSetAvatarId(const SetAvatarIdSharedLogicSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<RandomModule> _RandomModule;
    std::shared_ptr<DefsList<NicknamesGenerationDef>> _NicknamesGenerationDefs;
    std::shared_ptr<DefsList<BotNicknamesDef>> _BotNicknamesDefs;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
