/*
 * Checks that each listed facade function turns its arguments into the right command, and that the
 * facade survives the loss of its processor. Cases() pairs a facade call with the bytes it must
 * yield, and the first test plays the rows in order through one processor, comparing serial,
 * command id and data in logic->applied. The second test destroys the processor between two calls
 * and registers a new one. Both need the processor registered in the container before the first
 * facade call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/commands/DeveloperMode.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::backend::testing {
namespace {

using Facade = SharedLogicCommand;

// One facade function with its expected command. The call and the expected bytes are kept as
// functions, so nothing is sent or serialized until the test reaches the row.
struct FacadeCase {
    const char* record;
    // The constant the facade exposes. The test compares it with the code looked up by record name
    // and with the id of the applied command, so all three must agree.
    std::int32_t code;
    std::function<void()> call;
    // The record the call must produce, serialized.
    std::function<rt::Bytes()> expected;
};

// Serializes a fresh R after fill has set some of its fields. Fields that fill leaves alone keep
// their defaults, which is how the UsePromo row states that its two empty arguments add nothing to
// the record. R has to be named by the caller, as it cannot be deduced from a lambda.
template <class R>
rt::Bytes Bytes(std::function<void(R&)> fill = {}) {
    auto record = std::make_shared<R>();
    // An empty std::function tests false, and calling one would throw std::bad_function_call;
    // records without arguments rely on this check.
    if (fill) fill(*record);
    return shared::Serializer::Serialize(record);
}

std::vector<FacadeCase> Cases() {
    // Both lambdas of the AddProgress row capture this pointer by value, so the event stays alive
    // after Cases() returns and the two sides serialize the same object.
    auto event = std::make_shared<shared::ChallengeEvent>();
    event->Amount = 3;
    return {
        {"AccountInfoModule_SetUsername", Facade::AccountInfoModule::SetUsernameCode,
         [] {
             Facade::AccountInfoModule::SetUsername(std::string("fox"),
                                                    shared::NicknameChangedReason::Generated);
         },
         [] {
             return Bytes<S::AccountInfoModule_SetUsername>([](auto& r) {
                 r.username = std::string("fox");
                 r.reason = shared::NicknameChangedReason::Generated;
             });
         }},
        {"ChallengesModule_AddProgress", Facade::ChallengesModule::AddProgressCode,
         [event] { Facade::ChallengesModule::AddProgress(event); },
         [event] {
             return Bytes<S::ChallengesModule_AddProgress>([event](auto& r) { r.challengeEvent = event; });
         }},
        {"ContractModule_HardRefreshContracts", Facade::ContractModule::HardRefreshContractsCode,
         [] { Facade::ContractModule::HardRefreshContracts(); },
         [] { return Bytes<S::ContractModule_HardRefreshContracts>(); }},
        {"ContractModule_StartContract", Facade::ContractModule::StartContractCode,
         [] { Facade::ContractModule::StartContract(2, std::string("x")); },
         [] {
             // Written out as literal bytes and not built with Bytes(), so this row pins the
             // serialized form itself. A change in the serializer that altered both sides of the
             // other rows alike would still show up here.
             return rt::Bytes{0x93, 0xC0, 0x02, 0xA1, 0x78};
         }},
        {"ContractModule_TakeContractReward", Facade::ContractModule::TakeContractRewardCode,
         [] { Facade::ContractModule::TakeContractReward(4); },
         [] { return Bytes<S::ContractModule_TakeContractReward>([](auto& r) { r.slotId = 4; }); }},
        {"ContractModule_CancelContract", Facade::ContractModule::CancelContractCode,
         [] { Facade::ContractModule::CancelContract(std::string("daily")); },
         [] {
             return Bytes<S::ContractModule_CancelContract>(
                 [](auto& r) { r.contractId = std::string("daily"); });
         }},
        {"ContractModule_UnlockSlot", Facade::ContractModule::UnlockSlotCode,
         [] { Facade::ContractModule::UnlockSlot(5, true); },
         [] {
             return Bytes<S::ContractModule_UnlockSlot>([](auto& r) {
                 r.slotId = 5;
                 r.isAdsSlot = true;
             });
         }},
        {"IAPShopModule_PurchaseIAP", Facade::IAPShopModule::PurchaseIAPCode,
         [] {
             // The call and the expectation each build their own receipt with the same
             // TransactionID. That is enough, because the comparison is between serialized bytes
             // and not between pointers.
             auto receipt = std::make_shared<shared::StorePurchaseReceipt>();
             receipt->TransactionID = std::string("T1");
             Facade::IAPShopModule::PurchaseIAP(std::string("PACK_HARD_SMALL"), receipt);
         },
         [] {
             return Bytes<S::IAPShopModule_PurchaseIAP>([](auto& r) {
                 r.id = std::string("PACK_HARD_SMALL");
                 r.receipt = std::make_shared<shared::StorePurchaseReceipt>();
                 r.receipt->TransactionID = std::string("T1");
             });
         }},
        {"PromoModule_UsePromo", Facade::PromoModule::UsePromoCode,
         [] { Facade::PromoModule::UsePromo(std::string("CODE"), {}, {}); },
         [] { return Bytes<S::PromoModule_UsePromo>([](auto& r) { r.promocode = std::string("CODE"); }); }},
        {"SignalsRouterModule_ProcessSignal", Facade::SignalsRouterModule::ProcessSignalCode,
         [] {
             Facade::SignalsRouterModule::ProcessSignal(
                 std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("gold"), 5));
         },
         [] {
             // The signal sits in the record as a pointer to its base type, so the bytes match
             // only if the concrete signal and both of its values are written the same way.
             return Bytes<S::SignalsRouterModule_ProcessSignal>([](auto& r) {
                 r.signal =
                     std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("gold"), 5);
             });
         }},
        {"TutorialModule_StartNextTutorial", Facade::TutorialModule::StartNextTutorialCode,
         [] { Facade::TutorialModule::StartNextTutorial(); }, [] { return rt::Bytes{0x90}; }},
        {"TutorialModule_CompleteCurrentTutorial", Facade::TutorialModule::CompleteCurrentTutorialCode,
         [] { Facade::TutorialModule::CompleteCurrentTutorial(); },
         [] { return Bytes<S::TutorialModule_CompleteCurrentTutorial>(); }},
    };
}

TEST_F(CommandProcessorTest, EveryFacadeOperationSendsItsRecordUnderItsCode) {
    // The reroll of today's contracts leaves only in developer mode.
    struct DeveloperModeOn {
        // Being on for the whole run, the mode lets the HardRefreshContracts row through. A
        // refusal there would leave the applied list one short and stop the test at the size
        // check.
        DeveloperModeOn() { DeveloperMode::SetEnabled(true); }
        ~DeveloperModeOn() { DeveloperMode::SetEnabled(false); }
    } developer;
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));

    const std::vector<FacadeCase> cases = Cases();
    // The order of rows matters only through the index: row i must be the command numbered i + 1,
    // so the first has serial 1 and the twelfth serial 12.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].record);
        EXPECT_EQ(cases[i].code, shared::CommandCode::CodeByName(cases[i].record));
        cases[i].call();
        // An ASSERT, since the lines below index applied[i]; with a command missing, that would
        // read past the end. It also catches a call that sends more than one command.
        ASSERT_EQ(logic->applied.size(), i + 1);
        EXPECT_EQ(logic->applied[i].Serial, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(logic->applied[i].CommandId, cases[i].code);
        EXPECT_EQ(logic->applied[i].CommandData, cases[i].expected());
    }
}

// The facade may hold on to the processor it found. This shows that it looks in the container
// again once that processor is gone, and does not call into the destroyed object.
TEST_F(CommandProcessorTest, FacadeTakesTheProcessorAgainAfterTheKeptOneIsDestroyed) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));
    Facade::TutorialModule::StartNextTutorial();
    // Destroys the object at once and not at the end of a frame, so the old processor is already
    // gone when the new one is created.
    engine::Object::DestroyImmediate(processor->gameObject());

    engine::GameObject* go = engine::GameObject::Create("CommandProcessor");
    processor = go->AddComponent<CommandProcessor>();
    // The registration has to be renewed, because the container was last given the destroyed
    // processor.
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));
    // Runs one engine step before the new processor is used, as it was added after the fixture's
    // own Start().
    step().Step();
    Facade::TutorialModule::StartNextTutorial();

    // The serial belongs to the logic, not to the processor, so the second command continues with
    // 2 and does not start again at 1.
    EXPECT_EQ(logic->Serial, 2);
    // Serial 1 went through the destroyed processor and is not in the buffer; only the command
    // sent through the new one is.
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{2}));
}

}  // namespace
}  // namespace fox::backend::testing
