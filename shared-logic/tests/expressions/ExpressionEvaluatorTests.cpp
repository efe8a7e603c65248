/*
 * Checks the expression language from two sides: the evaluator with its getters, functions and
 * logging, and the parsed Expression on its own. The fixture resolves an evaluator from a
 * container holding a recording logger, gives it getters for Level and Name, and passes a counting
 * function along with each check. The evaluator tests change the level, the table or the getters
 * between checks, then read back results, logged warnings and the calls the functions saw. The
 * Expression tests skip the evaluator and look at the variable list, the nesting limit and the
 * texts of the sample offers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/logging/ILogger.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/expressions/Expression.h"
#include "shared-logic/expressions/ExpressionEvaluator.h"
#include "shared-logic/expressions/ExpressionSyntaxException.h"

namespace fox::shared {
namespace {

// Keeps warnings only, because that is the level at which a malformed text is reported; messages
// of the other levels are dropped and do not disturb the counts in the tests.
class RecordingLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(RecordingLogger, "Tests.Expressions.RecordingLogger", rt::Object, core::ILogger)
public:
    std::vector<std::string> warnings;
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view message) override { warnings.emplace_back(message); }
};

// Count(id): the count of an item of a fixed table, its argument evaluated with the variables it was
// given, as the rules' condition functions do.
class CountFunction final : public ExpressionFunction {
public:
    std::map<std::string, std::int32_t> counts;
    // Raised before the argument check, so a refused call counts as well, and zero proves that the
    // function was never entered.
    int calls = 0;
    const std::string& Name() const override {
        static const std::string name = "Count";
        return name;
    }
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters, ExpressionOptions) override {
        ++calls;
        if (parameters.size() != 1) throw std::invalid_argument("Count takes one argument");
        const ExpressionValue id = parameters[0].Evaluate(Variables);
        // An argument that is not text makes std::get throw std::bad_variant_access. An id outside
        // the table is no error and counts as 0.
        auto it = counts.find(std::get<std::string>(id));
        return static_cast<std::int64_t>(it == counts.end() ? 0 : it->second);
    }
};

// Event(name): remembers the name and gives nothing, like the trigger functions.
class EventFunction final : public ExpressionFunction {
public:
    std::vector<std::string> seen;
    const std::string& Name() const override {
        static const std::string name = "Event";
        return name;
    }
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters, ExpressionOptions) override {
        // The argument is evaluated before anything is stored, so a call that throws on a non-text
        // argument leaves no entry. A call without arguments is remembered as an empty string.
        seen.push_back(parameters.empty() ? "" : std::get<std::string>(parameters[0].Evaluate(Variables)));
        return {};
    }
};

struct EvaluatorFixture : ::testing::Test {
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<ExpressionEvaluator> evaluator;
    std::shared_ptr<CountFunction> count = std::make_shared<CountFunction>();
    // The getter reads this through the captured fixture at each call, so a new value shows in the
    // next check without registering anything again.
    int level = 5;

    EvaluatorFixture() {
        // The container lasts only for this constructor; the shared pointers keep the evaluator
        // and the logger alive for the test. The logger has to be registered before the evaluator
        // is resolved.
        core::Container container;
        container.RegisterInstance<core::ILogger>(logger);
        container.RegisterSingleton<ExpressionEvaluator>();
        evaluator = container.Resolve<ExpressionEvaluator>();
        evaluator->AddValueGetters({{"Level", [this] { return ExpressionValue(std::int64_t{level}); }},
                                    {"Name", [] { return ExpressionValue(std::string("fox")); }}});
        count->counts = {{"CURRENCY_HARD", 40}, {"GRENADE_FRAG", 0}};
    }

    // Functions are handed over per call, while getters stay with the evaluator. A result that is
    // not boolean throws here instead of giving false.
    bool Check(const std::string& text) { return evaluator->CheckExpression(text, {count}); }
};

// The rows rest on the fixture's values, Level 5 and a hard currency count of 40. The row that
// starts with Level >= 3 becomes true && (40 == 0 || 5 > 10), which is false.
TEST_F(EvaluatorFixture, EvaluatesTheGrammar) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"Level >= 5", true},
        {"Level > 5", false},
        {"Level == 5 && Level != 4", true},
        {"Level < 3 || Level <= 5", true},
        {"true || false && false", true},  // && binds tighter than ||
        {"(true || false) && false", false},
        {"!(Level > 1)", false},
        {"!Level > 9", true},  // ! negates the comparison after it
        {"!!true", true},
        {"Count(\"CURRENCY_HARD\") < 50", true},
        {"Count(\"GRENADE_FRAG\") < 1 || Count(\"CURRENCY_HARD\") > 1000", true},
        {"Count(\"NOT_HELD\") == 0", true},
        {"Level >= 4 && !(Count(\"CURRENCY_HARD\") > 1000)", true},
        {"Level >= 3 && (Count(\"CURRENCY_HARD\") == 0 || Level > 10)", false},
        {"1 == 1.0 && 2 > 1.5 && 0.25 < 1", true},
        {"Count(\"NOT_HELD\") > -1 && -2 < -1.5 && Level > -5", true},
        {"-0 == 0 && Level>-1", true},
        {"Name == \"fox\" && \"a\" < \"b\" && Name != \"Fox\"", true},
        {"\"say \\\"hi\\\"\\u0021\" == \"say \\\"hi\\\"!\"", true},
        {"true == true && false != true", true},
        {"  Level\t>=\n5  ", true},
        {"Event() == Event()", false},  // no Event function registered: an argument error
    };
    for (const auto& c : cases) EXPECT_EQ(Check(c.text), c.expected) << c.text;
}

// The first rows parse and fail while being evaluated, the later ones are refused as text. Check
// gives false for both, so this test cannot tell them apart; the logging test does. The
// twenty-digit numbers do not fit into 64 bits.
TEST_F(EvaluatorFixture, FailuresOfTheTextOrItsValuesAreFalse) {
    const char* cases[] = {
        "Gold > 3",                  // no getter for Gold
        "Missing(\"x\") == 1",       // no such function
        "Name > 3",                  // text against number
        "Level && true",             // a number is no boolean
        "true < false",              // booleans are not ordered
        "Count(\"a\", \"b\") == 0",  // the function refuses its arguments
        "Level >= ",                 // malformed from here on
        "Level = 5",
        "Level >= 5 &",
        "(Level >= 5",
        "Level >= 5)",
        "Level >= 5 Level",
        "\"open text",
        "Level == 1 == 1",
        "99999999999999999999 > 1",
        "",
        "Level >= 5 # comment",
        "Level > - 1",  // a minus belongs to its number
        "Level > -Level",
        "-99999999999999999999 < 1",
    };
    for (const char* text : cases) EXPECT_FALSE(Check(text)) << text;
}

TEST_F(EvaluatorFixture, AMalformedTextIsLoggedOnceAndStaysFalse) {
    EXPECT_FALSE(Check("Level >= 5 &"));
    EXPECT_FALSE(Check("Level >= 5 &"));
    // UseFunc throws for the same text that CheckExpression turns into false, and the count below
    // shows that it adds no second warning.
    EXPECT_THROW(evaluator->UseFunc("Level >= 5 &", {}), ExpressionSyntaxException);
    ASSERT_EQ(logger->warnings.size(), 1u);
    EXPECT_NE(logger->warnings[0].find("-=Level >= 5 &=-"), std::string::npos) << logger->warnings[0];
    // Failures that depend on values are not the text's fault and are not logged.
    EXPECT_FALSE(Check("Gold > 3"));
    EXPECT_EQ(logger->warnings.size(), 1u);
}

TEST_F(EvaluatorFixture, GettersAreCalledOnEveryCheckAndCanBeReplaced) {
    EXPECT_TRUE(Check("Level >= 5"));
    level = 2;
    EXPECT_FALSE(Check("Level >= 5"));
    // Adding a getter under a known name replaces the old one: Level is now 9 whatever the
    // fixture's member says, and 9 >= 5 holds.
    evaluator->AddValueGetters({{"Level", [] { return ExpressionValue(std::int64_t{9}); }}});
    EXPECT_TRUE(Check("Level >= 5"));
    count->counts["CURRENCY_HARD"] = 2000;
    EXPECT_FALSE(Check("!(Count(\"CURRENCY_HARD\") > 1000)"));
}

TEST_F(EvaluatorFixture, AndOrStopEarly) {
    EXPECT_FALSE(Check("false && Count(\"CURRENCY_HARD\") > 0"));
    EXPECT_TRUE(Check("true || Count(\"CURRENCY_HARD\") > 0"));
    EXPECT_EQ(count->calls, 0);
    // Every variable is fetched before evaluating, so one without getter fails even where unreached.
    EXPECT_FALSE(Check("true || Gold > 3"));
}

TEST_F(EvaluatorFixture, ANonBooleanResultAndFunctionFailuresPassThrough) {
    EXPECT_THROW(Check("Level"), std::runtime_error);
    EXPECT_THROW(Check("Count(\"x\")"), std::runtime_error);
    auto failing = std::make_shared<EventFunction>();
    // Event(1) hands a number to std::get<std::string>. The resulting std::bad_variant_access
    // leaves CheckExpression, unlike the std::invalid_argument from Count, which becomes false.
    EXPECT_THROW(evaluator->CheckExpression("Event(1) == 1", {failing}), std::bad_variant_access);
}

TEST_F(EvaluatorFixture, UseFuncCallsEveryEventOfAnOrChain) {
    auto event = std::make_shared<EventFunction>();
    // Event gives an empty value, which || treats as false, so the chain goes on to the last call.
    // The chain itself yields the boolean false, whereas a single call returns the empty value as
    // it is.
    const ExpressionValue result =
        evaluator->UseFunc("Event(\"a\") || Event(\"b\") || Event(\"c\")", {event});
    EXPECT_EQ(result, ExpressionValue(false));
    EXPECT_EQ(event->seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(evaluator->UseFunc("Event(\"d\")", {event}), ExpressionValue());
    // Without variables, a variable is an argument error, and UseFunc lets it through.
    EXPECT_THROW(evaluator->UseFunc("Event(\"a\") || Level > 1", {event}), std::invalid_argument);
    EXPECT_THROW(evaluator->UseFunc("Nope()", {event}), std::invalid_argument);
}

TEST(ExpressionTest, ListsItsVariablesOnceInOrderOfAppearance) {
    // B and A are listed at their first use, C is new inside Fn, the later B and A are repeats,
    // and "D" is text and no variable.
    const Expression expression("B > 1 && (A == 2 || Fn(B, C, \"D\")) && A < 3");
    EXPECT_EQ(expression.Parameters(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(ExpressionTest, NestingIsBoundedButChainsAreNot) {
    // One parenthesis more than MaxDepth must be refused. A run of ! counts as nesting too, as the
    // next check shows.
    const std::string deep =
        std::string(Expression::MaxDepth + 1, '(') + "true" + std::string(Expression::MaxDepth + 1, ')');
    EXPECT_THROW(Expression{deep}, ExpressionSyntaxException);
    EXPECT_THROW(Expression{std::string(200, '!') + "true"}, ExpressionSyntaxException);
    const std::string nested = std::string(10, '(') + "true" + std::string(10, ')');
    EXPECT_EQ(Expression(nested).Evaluate({}, {}), ExpressionValue(true));

    std::string chain = "true";
    // A chain of 20000 operators must parse and evaluate without using up one nesting level per
    // operator.
    for (int i = 0; i < 20000; ++i) chain += " && true";
    EXPECT_EQ(Expression(chain).Evaluate({}, {}), ExpressionValue(true));
}

TEST(ExpressionTest, TheSampleOffersParseAndNameOnlyLevel) {
    Definitions defs;
    DefinitionsLoader::LoadFolder(defs, std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions");
    // Stops on an empty list, since the loop below would otherwise pass without checking an offer.
    ASSERT_FALSE(defs.ItemShopOfferDefs->empty());
    for (const auto& offer : *defs.ItemShopOfferDefs) {
        // Triggers may not use variables, because UseFunc has none to give and throws on the first
        // one it meets.
        EXPECT_TRUE(Expression(offer->Trigger.ValueOr("")).Parameters().empty())
            << offer->Trigger.ValueOr("");
        const Expression condition(offer->Condition.ValueOr(""));
        for (const std::string& name : condition.Parameters())
            EXPECT_EQ(name, "Level") << offer->Condition.ValueOr("");
    }
}

}  // namespace
}  // namespace fox::shared
