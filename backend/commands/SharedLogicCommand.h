#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/commands/CommandProcessor.h"
#include "engine/core/Ref.h"
#include "runtime/Nullable.h"
#include "runtime/Type.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/NicknameChangedReason.h"
#include "shared-logic/records/StorePurchaseReceipt.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::backend {

// The client's only way to change the profile: one static operation per rules command, grouped by
// module. Each packs its arguments into the command record and its envelope and hands the bytes to
// the global container's command processor, which refuses developer commands while developer mode is
// off (DeveloperMode); the result is dropped.
class SharedLogicCommand {
public:
    struct AccountInfoModule {
        static constexpr std::int32_t SetUsernameCode = -28088123;
        static void SetUsername(rt::Nullable<std::string> username, shared::NicknameChangedReason reason);
    };
    struct ChallengesModule {
        static constexpr std::int32_t AddProgressCode = 1788505945;
        static void AddProgress(std::shared_ptr<shared::ChallengeEvent> challengeEvent);
    };
    struct ContractModule {
        static constexpr std::int32_t HardRefreshContractsCode = -2014883370;
        static constexpr std::int32_t StartContractCode = -163965791;
        static constexpr std::int32_t TakeContractRewardCode = 1372327797;
        static constexpr std::int32_t CancelContractCode = 478926476;
        static constexpr std::int32_t UnlockSlotCode = 128192221;
        static void HardRefreshContracts();
        static void StartContract(std::int32_t slotId, rt::Nullable<std::string> contractId);
        static void TakeContractReward(std::int32_t slotId);
        static void CancelContract(rt::Nullable<std::string> contractId);
        static void UnlockSlot(std::int32_t slotId, bool isAdsSlot);
    };
    struct IAPShopModule {
        static constexpr std::int32_t PurchaseIAPCode = 1188591200;
        // Delivers a store purchase; the receipt goes along for the back-end to verify.
        static void PurchaseIAP(rt::Nullable<std::string> id,
                                std::shared_ptr<shared::StorePurchaseReceipt> receipt);
    };
    struct PromoModule {
        static constexpr std::int32_t UsePromoCode = -1040763236;
        static void UsePromo(rt::Nullable<std::string> promocode, rt::Nullable<std::string> function,
                             rt::Nullable<std::string> parameter);
    };
    struct TutorialModule {
        static constexpr std::int32_t StartNextTutorialCode = 952927155;
        static constexpr std::int32_t CompleteCurrentTutorialCode = 331776524;
        static void StartNextTutorial();
        static void CompleteCurrentTutorial();
    };
    struct SignalsRouterModule {
        static constexpr std::int32_t ProcessSignalCode = 36421198;
        static void ProcessSignal(std::shared_ptr<shared::ISharedLogicSignal> signal);
    };

    // The envelope bytes of one command record, as every operation hands them on.
    template <class TCmd>
    static rt::Bytes Pack(std::int32_t commandId, const std::shared_ptr<TCmd>& record) {
        auto container = std::make_shared<S::CommandContainer>();
        container->CommandId = commandId;
        container->CommandData = shared::Serializer::Serialize(record);
        return shared::Serializer::Serialize(container);
    }

private:
    template <class TCmd>
    static void Execute(std::int32_t commandId, const std::shared_ptr<TCmd>& record) {
        Processor().ExecuteCommand(Pack(commandId, record));
    }
    // The global container's processor, taken again once the kept one has been destroyed.
    static CommandProcessor& Processor();
};

}  // namespace fox::backend
