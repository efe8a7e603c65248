/*
 * Checks the path of a signal sent as a command: it is put in a SignalsRouterModule_ProcessSignal
 * record, serialized into a CommandContainer, processed by the engine and fired on the rules bus
 * under its own type. The first two tests let RulesTestEngine::ProcessSignal build the command,
 * while the last two build it by hand to reach a nil record and the JSON dump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

TEST(SignalsRouterModuleTest, TheCommandFiresTheSignalOnTheRulesBusByItsType) {
    test::RulesTestEngine rules;
    std::vector<std::string> heard;
    auto& bus = *rules.engine.SignalBus();
    // The two subscribers write different words, so the list shows both the order and that a
    // signal reached only the handler of its class.
    bus.Subscribe<ChangeItemCountSharedLogicSignal>(
        [&heard](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) {
            heard.push_back("count " + *s->Id + " " + std::to_string(s->Amount));
        },
        &heard);
    bus.Subscribe<UnlockItemSharedLogicSignal>(
        [&heard](const std::shared_ptr<UnlockItemSharedLogicSignal>& s) {
            heard.push_back("unlock " + *s->ItemId);
        },
        &heard);

    rules.ProcessSignal(std::make_shared<ChangeItemCountSharedLogicSignal>("gold", 5));
    rules.ProcessSignal(std::make_shared<UnlockItemSharedLogicSignal>("knife"));
    // The record went through the command's bytes: what arrives is a copy read back.
    EXPECT_EQ(heard, (std::vector<std::string>{"count gold 5", "unlock knife"}));
    EXPECT_EQ(rules.engine.CommandSerialNumber(), 2);
}

TEST(SignalsRouterModuleTest, TheTestSignalIsOnlyLoggedAndANullSignalFiresNothing) {
    test::RulesTestEngine rules;
    const int32_t hash = rules.engine.GetStateControlHash();
    rules.ProcessSignal(std::make_shared<SharedLogicTestSignal>("ping"));
    EXPECT_EQ(rules.log, std::vector<std::string>{"All works!"});
    // Without a signal there is nothing to fire, but the command is still accepted: the serial
    // number reaches 2 and the hash stays as it was.
    rules.ProcessSignal(nullptr);
    EXPECT_EQ(rules.engine.CommandSerialNumber(), 2);
    EXPECT_EQ(rules.engine.GetStateControlHash(), hash);
}

TEST(SignalsRouterModuleTest, ANilCommandRecordIsANullReference) {
    test::RulesTestEngine rules;
    auto envelope = std::make_shared<S::CommandContainer>();
    // The id of SignalsRouterModule_ProcessSignal, under whose name the JSON test below sees it
    // dumped.
    envelope->CommandId = 36421198;
    // The envelope is well formed and only the record inside is nil, so the exception comes from
    // using the record.
    envelope->CommandData = rt::Bytes{0xc0};
    Command command;
    command.SerialNumber = 1;
    command.SerializedCommandData = Serializer::Serialize(envelope);
    EXPECT_THROW(rules.engine.Process(command), rt::NullReferenceException);
}

TEST(SignalsRouterModuleTest, TheCommandDumpsAsJson) {
    test::RulesTestEngine rules;
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::make_shared<AddExperienceSharedLogicSignal>(50);
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = 36421198;
    envelope->CommandData = Serializer::Serialize(record);
    auto command = std::make_shared<Command>();
    command->SerialNumber = 1;
    command->SerializedCommandData = Serializer::Serialize(envelope);
    // The command is dumped without being processed first.
    const std::string json = rules.engine.CommandsInJson({command});
    // The spaces around the colon are part of the expected text.
    EXPECT_NE(json.find("\"S.SignalsRouterModule_ProcessSignal\" : "), std::string::npos) << json;
    EXPECT_NE(json.find("50"), std::string::npos) << json;
}

}  // namespace
}  // namespace fox::shared
