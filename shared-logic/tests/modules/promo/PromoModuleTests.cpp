/*
 * Checks how FoxglovePromoModule turns a promo code's function name and parameter text into a
 * shared logic signal. The function is looked up among console names, the parameter is split into
 * constructor arguments, and the signal made is fired on the rules bus at once and handed to
 * OnPromocodeExecuted at the next delivery. Listen collects both sides in Heard. A code that
 * cannot be turned into a signal is logged and ignored, while one refused by a registered
 * IPromoValidator fails the command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/modules/promo/FoxglovePromoModule.h"
#include "shared-logic/modules/promo/IPromoValidator.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

using Strings = std::vector<std::string>;

struct Heard {
    std::vector<std::shared_ptr<AddExperienceSharedLogicSignal>> experience;
    std::vector<std::shared_ptr<GiveAllSharedLogicSignal>> giveAll;
    std::vector<std::shared_ptr<ISharedLogicSignal>> executed;
};

// The callbacks write through a reference to heard, so it must live as long as signals are fired.
void Listen(test::RulesTestEngine& rules, Heard& heard) {
    auto& bus = *rules.engine.SignalBus();
    bus.Subscribe<AddExperienceSharedLogicSignal>(
        [&heard](const std::shared_ptr<AddExperienceSharedLogicSignal>& s) { heard.experience.push_back(s); },
        &heard);
    bus.Subscribe<GiveAllSharedLogicSignal>(
        [&heard](const std::shared_ptr<GiveAllSharedLogicSignal>& s) { heard.giveAll.push_back(s); }, &heard);
    rules.engine.GetModule<FoxglovePromoModule>()->OnPromocodeExecuted->Subscribe(
        [&heard](const std::shared_ptr<ISharedLogicSignal>& s) { heard.executed.push_back(s); });
}

TEST(PromoModuleTest, AFunctionNamesASignalThatTheRulesApply) {
    test::RulesTestEngine rules;
    Heard heard;
    Listen(rules, heard);

    // The text 50 becomes the number given to the signal's constructor.
    rules.UsePromo("SPRING", "add_exp", "50");
    ASSERT_EQ(heard.experience.size(), 1u);
    EXPECT_EQ(heard.experience[0]->Experience, 50);
    EXPECT_EQ(rules.log, (Strings{"User promo!", "GivePromoBonusToPlayer: add_exp: 50"}));
    // The client hears of it only at the next delivery.
    EXPECT_TRUE(heard.executed.empty());
    rules.Deliver();
    ASSERT_EQ(heard.executed.size(), 1u);
    // The client gets the very object the rules heard, not a copy.
    EXPECT_EQ(heard.executed[0], heard.experience[0]);

    // The trimmed line has no empty parameter: the constructor without arguments fits.
    rules.UsePromo("ALL", "give_all", "");
    EXPECT_EQ(heard.giveAll.size(), 1u);
    rules.UsePromo("ALL", "give_all", nullptr);
    EXPECT_EQ(heard.giveAll.size(), 2u);
}

TEST(PromoModuleTest, WhatCannotBeGivenIsLoggedAndChangesNothing) {
    struct Case {
        rt::Nullable<std::string> function;
        rt::Nullable<std::string> parameter;
        std::string line;
    } cases[] = {
        {"fly", "1", "There is no signal for fly"},
        {nullptr, "1", "There is no signal for "},
        // Class names are hidden behind console names.
        {"ChangeItemCountSharedLogicSignal", "gold 5",
         "There is no signal for ChangeItemCountSharedLogicSignal"},
        {"item_count", "5 gold", "Cant create signal for func item_count and signalName item_count"},
        {"add_exp", "", "Cant create signal for func add_exp and signalName add_exp"},
    };
    // The last two names are known but their parameters do not fit: 5 gold has text and number the
    // wrong way round, and add_exp gets no number.
    for (const Case& c : cases) {
        test::RulesTestEngine rules;
        Heard heard;
        Listen(rules, heard);
        const int32_t hash = rules.engine.GetStateControlHash();
        rules.UsePromo("X", c.function, c.parameter);
        // A code that works logs two lines, as in the test above, so the refusal is the third.
        ASSERT_EQ(rules.log.size(), 3u) << c.line;
        EXPECT_EQ(rules.log[2], c.line);
        rules.Deliver();
        EXPECT_TRUE(heard.executed.empty()) << c.line;
        EXPECT_EQ(rules.engine.GetStateControlHash(), hash);
        // The command itself still counts although the state hash is unchanged.
        EXPECT_EQ(rules.engine.CommandSerialNumber(), 1);
    }
}

TEST(PromoModuleTest, ItemCountCodesCarryTextAndNumber) {
    test::RulesTestEngine rules;
    std::vector<std::shared_ptr<ChangeItemCountSharedLogicSignal>> changes;
    rules.engine.SignalBus()->Subscribe<ChangeItemCountSharedLogicSignal>(
        [&changes](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) { changes.push_back(s); },
        &changes);
    // The parameter is split at the space: the first part becomes Id, the second Amount.
    rules.UsePromo("GOLD", "ic", "CURRENCY_SOFT 500");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(*changes[0]->Id, "CURRENCY_SOFT");
    EXPECT_EQ(changes[0]->Amount, 500);
}

class Validator : public rt::Object, public IPromoValidator {
    FOX_INLINE_CLASS(Validator, "Tests.Promo.Validator", rt::Object, IPromoValidator)
public:
    // A null code is taken as empty text and refused like any code other than GOOD.
    bool Validate(const rt::Nullable<std::string>& promocode, const rt::Nullable<std::string>&,
                  const rt::Nullable<std::string>&, const rt::Guid& playerId) override {
        seenPlayer = playerId;
        return promocode.ValueOr("") == "GOOD";
    }
    rt::Guid seenPlayer;
};

TEST(PromoModuleTest, ARegisteredValidatorRefusesUnknownCodes) {
    test::RulesTestEngine rules;
    auto validator = std::make_shared<Validator>();
    // The tests above register no validator, and their codes go through without being checked.
    rules.engine.Container()->RegisterInstance<IPromoValidator>(validator);
    Heard heard;
    Listen(rules, heard);

    try {
        rules.UsePromo("BAD", "add_exp", "5");
        // Reached only if no exception came, which would mean the refusal was lost.
        FAIL() << "a refused code fails the command";
    } catch (const SharedLogicException& e) {
        EXPECT_EQ(e.ExceptionType(), SharedLogicExceptionType::PROMO_CODE_ERROR);
        EXPECT_STREQ(e.what(), "Can't validate promo code: BAD");
    }
    EXPECT_TRUE(heard.experience.empty());
    // The validator is told which player used the code, even when it then refuses.
    EXPECT_EQ(validator->seenPlayer, rules.engine.PlayerId());

    // The engine keeps working after the failed command, and the count of 1 shows that BAD gave
    // nothing.
    rules.UsePromo("GOOD", "add_exp", "5");
    EXPECT_EQ(heard.experience.size(), 1u);
}

}  // namespace
}  // namespace fox::shared
