/*
 * Enters promo codes on the bus and follows them to the back-end request, the answer, the rules
 * command and the signals the menu shows. The fixture loads the service over real rules and keeps
 * requests in a memory queue, so a request stays open until a test answers it. Handlers collect
 * changed items, rewards, console lines and error texts for comparison. What the rules give
 * reaches those handlers only after the scheduled delivery is run, while refusals and developer
 * lines arrive without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/commands/SharedLogicCommand.h"
#include "backend/records/UsePromo.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "cmake/TestPaths.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "match-network/items/ItemsService.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/rewards/PromocodeService.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/tests/MenuRulesTest.h"
#include "menu/tests/notifications/NotificationTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/promo/FoxglovePromoModule.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu::testing {
namespace {

std::shared_ptr<shared::CustomKeyValuePair> PromoPackEntry(const char* key, std::int32_t value) {
    auto entry = std::make_shared<shared::CustomKeyValuePair>();
    entry->Key = std::string(key);
    entry->Value = value;
    return entry;
}

// The promo code service over the sample game's rules and the command processor, its "Promo"
// requests kept by the memory queue; the sample's definitions with a pack of three.
class PromocodeServiceTest : public MenuRulesTest {
protected:
    // The order matters: the pack is added to the module's definitions before the items service
    // loads from that module, and the items service and localization are registered before the
    // promo service is created. The handlers are subscribed before a test enters its first code.
    PromocodeServiceTest() {
        auto pack = std::make_shared<shared::ItemPackDef>();
        pack->Id = std::string("PACK_TRIO");
        pack->Content = std::vector<std::shared_ptr<shared::CustomKeyValuePair>>{
            PromoPackEntry("CURRENCY_HARD", 5), PromoPackEntry("CURRENCY_SOFT", 50),
            PromoPackEntry("RIFLE_AR", 1)};
        auto items = game->engine.GetModule<shared::ItemsModule>();
        items->ItemDefinitionDatas["PACK_TRIO"] = std::make_shared<shared::protocol::ItemDefinitionData>(
            shared::protocol::ItemDefinitionData::DefList{pack});
        itemsService->Load(items, game->engine.GetModule<shared::InventoryModule>());
        container().RegisterInstance(itemsService);
        container().RegisterInstance<core::ILocalization>(std::make_shared<MarkedLocalization>());
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<PromocodeService>(container());
        bus->Subscribe<ui::ItemStateChangedSignal>(
            [this](const std::shared_ptr<ui::ItemStateChangedSignal>& s) { changed.push_back(s->ItemName); },
            this);
        bus->Subscribe<RewardReadySignal>([this](const RewardReadySignal& s) { rewards.push_back(s.Reward); },
                                          this);
        bus->Subscribe<battle::DevConsoleSendSignal>(
            [this](const battle::DevConsoleSendSignal& s) { consoleLines.push_back(s.Command); }, this);
        bus->Subscribe<PromocodeErrorSignal>(
            [this](const PromocodeErrorSignal& s) { errors.push_back(s.ErrorText); }, this);
        bus->Subscribe<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed.push_back(s->Data); },
            this);
    }
    // Developer mode is set through a static call and so outlives the fixture. Without this reset,
    // later tests in the same process would inherit it.
    ~PromocodeServiceTest() override { backend::DeveloperMode::SetEnabled(false); }

    void Enter(const std::string& code) { bus->FireSignal(std::make_shared<PromocodeSignal>(code)); }

    // The codes sent as "Promo", in order.
    std::vector<std::string> SentCodes() const {
        // A request without a code shows up as "<null>", so it still counts as sent and cannot
        // pass for an empty list.
        std::vector<std::string> out;
        for (const auto& s : queue->sent)
            if (s.method == "Promo") out.push_back(s.header->UsePromo->Promo.ValueOr("<null>"));
        return out;
    }
    // Answers the oldest open "Promo" request and marks it finished, so the next call reaches the
    // next one. The code is copied from the request, and function and parameter stay unset when
    // null. With nothing open the test fails here instead of passing quietly.
    void Answer(S::PromoCodeResponseCode code, const char* function = nullptr,
                const char* parameter = nullptr) {
        for (auto& s : queue->sent) {
            if (s.method != "Promo" || s.item->Finished) continue;
            s.item->Finished = true;
            auto answer = std::make_shared<S::UsePromoResponse>();
            answer->PromoResponseCode = code;
            answer->PromoCode = s.header->UsePromo->Promo;
            if (function) answer->Function = std::string(function);
            if (parameter) answer->Parameter = std::string(parameter);
            auto data = std::make_shared<S::DataCollection>();
            // The answer travels as serialized bytes, so the service's own decoding is part of
            // what is tested.
            data->Data = platform::MessagePackSerializer::Serialize(answer);
            s.onComplete(std::make_shared<S::Response>(), data);
            // Leaving right after the callback means the loop does not go on over a list to which
            // the callback may have added.
            return;
        }
        ADD_FAILURE() << "no promo request waits";
    }
    // Commands are serialized in two layers: the envelope is read first for its CommandId, and
    // only a matching one has its inner data read as a promo command. Other commands in the
    // processor's buffer are skipped.
    std::vector<std::shared_ptr<S::PromoModule_UsePromo>> PromoCommands() const {
        std::vector<std::shared_ptr<S::PromoModule_UsePromo>> out;
        for (const auto& command : *processor->RAMBuffer().commandsList) {
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            if (envelope->CommandId == backend::SharedLogicCommand::PromoModule::UsePromoCode)
                out.push_back(
                    shared::Serializer::Deserialize<S::PromoModule_UsePromo>(*envelope->CommandData));
        }
        return out;
    }

    // Created by its initializer, because the constructor body already loads and registers it.
    std::shared_ptr<matchnet::ItemsService> itemsService = std::make_shared<matchnet::ItemsService>();
    std::shared_ptr<PromocodeService> service;
    std::vector<std::string> changed, consoleLines, errors, printed;
    std::vector<std::shared_ptr<shared::IReward>> rewards;
};

TEST_F(PromocodeServiceTest, OnlyADeveloperLineStaysOnTheClientAndOnlyInDeveloperMode) {
    // The prefix counts only when a space and some text follow it, so "!705" alone is sent as a
    // code. Only the separating space is removed: the double space inside "ic  CURRENCY_SOFT 5"
    // survives.
    struct Case {
        const char* code;
        bool developer;
        const char* consoleLine;  // null: the code goes to the back-end whole
    } cases[] = {
        {"SPRING SALE", true, nullptr},
        {"!705", true, nullptr},
        {"!705 give_all", true, "give_all"},
        {"!705 ic  CURRENCY_SOFT 5", true, "ic  CURRENCY_SOFT 5"},
        // A release build sends the prefix like any other code.
        {"!705 give_all", false, nullptr},
    };
    for (const Case& c : cases) {
        // Set for each row, because the last one needs it off. The queue and console lines are
        // cleared so that a row sees only its own results.
        backend::DeveloperMode::SetEnabled(c.developer);
        queue->sent.clear();
        consoleLines.clear();
        Enter(c.code);
        EXPECT_TRUE(log().Contains(std::string("Request promocode execution: ") + c.code));
        if (c.consoleLine) {
            EXPECT_EQ(consoleLines, std::vector<std::string>{c.consoleLine}) << c.code;
            EXPECT_TRUE(SentCodes().empty()) << c.code;
            EXPECT_TRUE(log().Contains(std::string("Seems that promo is dev command: ") + c.consoleLine));
        } else {
            EXPECT_TRUE(consoleLines.empty()) << c.code;
            EXPECT_EQ(SentCodes(), std::vector<std::string>{c.code});
        }
    }
}

TEST_F(PromocodeServiceTest, AnActivatedCodeGivesTheBonusTheBackEndNamedAndShowsIt) {
    // Read first, so the check below does not depend on the sample's starting balance.
    const std::int32_t soft = game->Balance("CURRENCY_SOFT");
    Enter("SPRING");
    Answer(S::PromoCodeResponseCode::ACTIVATED, "ic", "CURRENCY_SOFT 500");
    EXPECT_TRUE(log().Contains("Promocode activated: code ACTIVATED func ic param CURRENCY_SOFT 500"));
    // The balance has moved as soon as the answer is handled, before any delivery. Only the
    // signals to the menu wait.
    EXPECT_EQ(game->Balance("CURRENCY_SOFT"), soft + 500);
    const auto commands = PromoCommands();
    // Exactly one command is buffered, and it repeats the code together with the function and
    // parameter from the answer.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->promocode.ValueOr(""), "SPRING");
    EXPECT_EQ(commands[0]->function.ValueOr(""), "ic");
    EXPECT_EQ(commands[0]->parameter.ValueOr(""), "CURRENCY_SOFT 500");
    // What the rules gave reaches the menu at their next delivery.
    EXPECT_TRUE(rewards.empty());
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(changed, std::vector<std::string>{"CURRENCY_SOFT"});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->RewardType(), shared::RewardType::PromoItem);
    ASSERT_EQ(rewards[0]->RewardItems().size(), 1u);
    EXPECT_EQ(rewards[0]->RewardItems()[0]->Count(), 500);
}

TEST_F(PromocodeServiceTest, APackShowsOneCardPerEntryAndAnUnlockOne) {
    // Signals are scheduled straight on the module's event, which tests how they turn into rewards
    // without a code, a request or an answer.
    auto promo = game->engine.GetModule<shared::FoxglovePromoModule>();
    promo->OnPromocodeExecuted->Schedule(
        std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("PACK_TRIO"), 2));
    promo->OnPromocodeExecuted->Schedule(
        std::make_shared<shared::UnlockItemSharedLogicSignal>(std::string("RIFLE_AR")));
    // No reward can be made from an equip signal. It leaves an error in the log and adds neither a
    // changed item nor a reward, so three signals give two rewards.
    promo->OnPromocodeExecuted->Schedule(std::make_shared<shared::EquipItemSharedLogicSignal>());
    game->engine.OnExecuteScheduled().Invoke();
    // RIFLE_AR appears twice: once as the pack's last entry and once from the unlock.
    EXPECT_EQ(changed, (std::vector<std::string>{"CURRENCY_HARD", "CURRENCY_SOFT", "RIFLE_AR", "RIFLE_AR"}));
    ASSERT_EQ(rewards.size(), 2u);
    const auto cards = rewards[0]->RewardItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[1]->Id(), "CURRENCY_SOFT");
    EXPECT_EQ(cards[1]->Count(), 50);
    // An unlock signal is built without an amount, and its card shows a count of 1.
    EXPECT_EQ(rewards[1]->RewardItems()[0]->Count(), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant create IReward for EquipItemSharedLogicSignal"));
}

TEST_F(PromocodeServiceTest, ARefusalIsItsLocalizedTextWithTheCode) {
    // A refusal's text ends with a space and the entered code. The value 0 matches none of the
    // three refusals and gives an empty text, which is still sent.
    struct Case {
        S::PromoCodeResponseCode code;
        const char* text;
    } cases[] = {
        {S::PromoCodeResponseCode::ALREADY, "t:Promocode/Error/Already ABC"},
        {S::PromoCodeResponseCode::NO_PROMO, "t:Promocode/Errror/NotExist ABC"},
        {S::PromoCodeResponseCode::LIMIT_MAX, "t:Promocode/Error/Limit ABC"},
        {static_cast<S::PromoCodeResponseCode>(0), ""},
    };
    for (const Case& c : cases) {
        errors.clear();
        printed.clear();
        // The same code is entered for every row, and each time a new request must go out, since
        // the earlier one is already finished and Answer would find nothing open.
        Enter("ABC");
        // The refusal carries a valid function and parameter on purpose of the check at the end: a
        // bonus named in a refused answer must not reach the rules.
        Answer(c.code, "ic", "CURRENCY_SOFT 500");
        EXPECT_EQ(errors, std::vector<std::string>{c.text});
        // The developer console receives the same text as the error signal, once per refusal.
        EXPECT_EQ(printed, std::vector<std::string>{c.text});
    }
    EXPECT_TRUE(PromoCommands().empty());
}

}  // namespace
}  // namespace fox::menu::testing
