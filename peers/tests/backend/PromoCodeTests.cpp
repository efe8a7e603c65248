/*
 * Takes promo codes through their life: a code is issued, a player activates it with a Promo
 * request, the player's command batch redeems that activation, and storing the batch spends it.
 * Some tests go through a started BackendPeer, some replay a batch with ReplaySession, and others
 * call PromoCodes and PromoValidator directly over an in-memory SQLite database. The helpers build
 * the code, the request and the redeeming command, so the tests differ mainly in which step they
 * leave out, repeat or alter.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backend/records/UsePromo.h"
#include "backend/records/UsePromoResponse.h"
#include "peers/backend/PromoCodes.h"
#include "peers/backend/PromoGrants.h"
#include "peers/tests/backend/ReplaySession.h"
#include "shared-logic/records/PromoModule_UsePromo.h"

namespace fox::peers {
namespace {

using testing::PlainClient;
using testing::ReplaySession;

// The defaults allow one use per player and ten in all. The bonus is worth 500 of CURRENCY_SOFT,
// the amount the batch test sees added to the balance.
PromoCodes::Code PromoSoftCode(std::string code, std::int32_t perPlayer = 1, std::int32_t inAll = 10) {
    return PromoCodes::Code{std::move(code), "ic", "CURRENCY_SOFT 500", perPlayer, inAll};
}

// Null stands for a reply that is not OK or carries no data, so callers that dereference the
// result at once rely on the request being accepted. A refused code is no such case: it comes back
// as OK, with the reason in PromoResponseCode.
std::shared_ptr<S::UsePromoResponse> PromoAsk(PlainClient& client, const std::string& code) {
    auto header = std::make_shared<S::Request>();
    header->UsePromo = std::make_shared<S::UsePromo>();
    header->UsePromo->Promo = code;
    const auto reply = client.Post("Promo", header);
    if (reply.response->ResponseCode != S::ResponseCode::OK || !reply.data) return nullptr;
    return platform::MessagePackSerializer::Deserialize<S::UsePromoResponse>(*reply.data);
}

// The -1 tells an item without a count apart from a balance of zero.
std::int32_t PromoSoftOf(shared::SharedLogicCore& engine) {
    const auto inventory = engine.GetModule<shared::InventoryModule>()->Inventory();
    return ChargeEvidence::CountOf(*inventory, "CURRENCY_SOFT").value_or(-1);
}

// Function and parameter are whatever the client claims and need not match the issued code; the
// refusal cases rely on passing ones that differ.
std::shared_ptr<S::PromoModule_UsePromo> PromoUse(std::string code, std::string function,
                                                  std::string parameter) {
    auto use = std::make_shared<S::PromoModule_UsePromo>();
    use->promocode = std::move(code);
    use->function = std::move(function);
    use->parameter = std::move(parameter);
    return use;
}

// ONCE allows one use per player and two in all. Alice takes the first; her repeat is ALREADY and
// uses up nothing, so Bob still gets the second, and Carol, who never had one, meets LIMIT_MAX.
TEST(PromoCodeTest, AnActivationAnswersByThePlayersAndTheCodesUses) {
    BackendPeer peer;
    peer.Start();
    peer.IssuePromo(PromoSoftCode("ONCE", 1, 2));
    PlainClient alice(peer.port()), bob(peer.port()), carol(peer.port());
    alice.Login();
    bob.Login();
    carol.Login();

    auto answer = PromoAsk(alice, "ONCE");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->PromoResponseCode, S::PromoCodeResponseCode::ACTIVATED);
    EXPECT_EQ(answer->Function.ValueOr(""), "ic");
    EXPECT_EQ(answer->Parameter.ValueOr(""), "CURRENCY_SOFT 500");
    EXPECT_EQ(answer->PromoCode.ValueOr(""), "ONCE");
    EXPECT_EQ(PromoAsk(alice, "ONCE")->PromoResponseCode, S::PromoCodeResponseCode::ALREADY);
    EXPECT_EQ(PromoAsk(bob, "ONCE")->PromoResponseCode, S::PromoCodeResponseCode::ACTIVATED);
    // Two uses in all: the third player is too late.
    EXPECT_EQ(PromoAsk(carol, "ONCE")->PromoResponseCode, S::PromoCodeResponseCode::LIMIT_MAX);
    // Codes are taken as typed, spaces and case included; a refusal says nothing of the bonus.
    for (const char* other : {"once", "ONCE ", "NEVER", ""}) {
        auto refused = PromoAsk(carol, other);
        ASSERT_TRUE(refused) << other;
        EXPECT_EQ(refused->PromoResponseCode, S::PromoCodeResponseCode::NO_PROMO) << other;
        EXPECT_TRUE(refused->Function.IsNull()) << other;
    }
    // One character over kMaxCodeLength gets the same NO_PROMO as an unknown code, not an error of
    // its own.
    EXPECT_EQ(PromoAsk(carol, std::string(PromoCodes::kMaxCodeLength + 1, 'A'))->PromoResponseCode,
              S::PromoCodeResponseCode::NO_PROMO);

    // Only the player's own session activates a code for it.
    PlainClient thief(peer.port());
    // The login comes first so that the thief holds a real session; the id swapped in afterwards
    // no longer belongs to it.
    thief.Login();
    thief.playerId = carol.playerId;
    auto header = std::make_shared<S::Request>();
    header->UsePromo = std::make_shared<S::UsePromo>();
    header->UsePromo->Promo = std::string("ONCE");
    EXPECT_EQ(thief.Post("Promo", header).response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    // Carol's own session is valid, so this refusal is due to the header lacking its UsePromo
    // record.
    EXPECT_EQ(carol.Post("Promo", std::make_shared<S::Request>()).response->ResponseCode,
              S::ResponseCode::INCOMPLETE_REQUEST);
}

TEST(PromoCodeTest, TheBatchRedeemsAnActivatedCodeOnceWithItsOwnBonus) {
    ReplaySession session(false);
    session.Peer().IssuePromo(PromoSoftCode("SOFT"));
    auto answer = PromoAsk(session.Client(), "SOFT");
    ASSERT_EQ(answer->PromoResponseCode, S::PromoCodeResponseCode::ACTIVATED);
    // Read after the activation, which leaves the client's engine untouched; the bonus is applied
    // when the command runs.
    const std::int32_t before = PromoSoftOf(session.Engine());
    ASSERT_TRUE(session.Run(PromoUse("SOFT", *answer->Function, *answer->Parameter)));
    EXPECT_EQ(PromoSoftOf(session.Engine()), before + 500);
    // Sync empties the pending commands, so the second use below travels in a later batch. Two
    // uses within one batch are a case of the next test.
    const auto sync = session.Sync();
    ASSERT_EQ(sync.first, S::ResponseCode::OK) << sync.second;

    // Sent again, the redeemed activation backs nothing.
    ASSERT_TRUE(session.Run(PromoUse("SOFT", "ic", "CURRENCY_SOFT 500")));
    const auto again = session.Sync();
    EXPECT_EQ(again.first, S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_NE(again.second.find("grant PromoModule_UsePromo"), std::string::npos) << again.second;
}

// In each case SOFT is activated once, and the batch then claims something that activation does
// not cover. The refusal must name the command or signal at fault, and the stored profile must
// stay as it was.
TEST(PromoCodeTest, AUseWithoutItsActivationIsRefusedAndGrantsNothing) {
    struct Case {
        const char* what;
        const char* code;
        const char* function;
        const char* parameter;
        // When set, both uses go into one batch. The first would be valid alone, so this shows
        // that one bad command fails the whole batch and that the good one grants nothing either.
        bool twice = false;
        // A function that names a developer signal is that developer command.
        S::ResponseCode refusal = S::ResponseCode::WRONG_REQUEST_DATA;
        // Text the debug message must contain. The developer case overrides it, since its refusal
        // names the signal and not the promo command.
        const char* named = "PromoModule_UsePromo";
    } cases[] = {
        {"another parameter", "SOFT", "ic", "CURRENCY_SOFT 50000"},
        {"another function", "SOFT", "add_exp", "500"},
        {"a developer function", "SOFT", "give_all", "", false, S::ResponseCode::UNSUPPORTED_COMMANDS,
         "GiveAllSharedLogicSignal"},
        {"an unissued code", "NEVER", "ic", "CURRENCY_SOFT 500"},
        {"an issued code never activated", "OTHER", "ic", "CURRENCY_SOFT 500"},
        {"two redemptions of one activation", "SOFT", "ic", "CURRENCY_SOFT 500", true},
    };
    for (const Case& c : cases) {
        // A new peer and player for each case keep one case's activation or pending commands from
        // reaching the next.
        ReplaySession session(false);
        session.Peer().IssuePromo(PromoSoftCode("SOFT"));
        // OTHER is issued as well, so the case that uses it fails for want of an activation and
        // not because the code is unknown.
        session.Peer().IssuePromo(PromoSoftCode("OTHER"));
        ASSERT_EQ(PromoAsk(session.Client(), "SOFT")->PromoResponseCode, S::PromoCodeResponseCode::ACTIVATED);
        // Taken after the activation, so the comparison at the end covers just what the batch
        // could have changed.
        const auto stored = session.Peer().profiles().Store().Find(session.Player())->Profile;
        session.Run(PromoUse(c.code, c.function, c.parameter));
        if (c.twice) session.Run(PromoUse(c.code, c.function, c.parameter));
        const auto sync = session.Sync();
        EXPECT_EQ(sync.first, c.refusal) << c.what;
        EXPECT_NE(sync.second.find(c.named), std::string::npos) << c.what << ": " << sync.second;
        EXPECT_EQ(session.Peer().profiles().Store().Find(session.Player())->Profile, stored) << c.what;
    }
}

// Two uses per player let one player pass through claim, release, spending and a second
// activation. Unlike Redeemable, a successful Validate also takes a claim, which is why the same
// call fails right after it passed.
TEST(PromoCodeTest, TheRulesValidatorPassesEachActivationOnce) {
    // Declared before codes, which works on it, and so destroyed after it.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    PromoCodes codes(db);
    codes.Issue(PromoSoftCode("TWICE", 2, 10));
    const rt::Guid player = rt::Guid::NewGuid();
    const rt::Guid other = rt::Guid::NewGuid();
    PromoValidator validator(codes, false);
    EXPECT_FALSE(validator.Validate(std::string("TWICE"), std::string("ic"), std::string("CURRENCY_SOFT 500"),
                                    player));
    codes.Activate(player, "TWICE", 1);
    // The next three calls each get one thing wrong: the parameter, the player, or a null code.
    // None of them may take the claim, or the matching call that follows would fail.
    EXPECT_FALSE(
        validator.Validate(std::string("TWICE"), std::string("ic"), std::string("CURRENCY_SOFT 5"), player));
    EXPECT_FALSE(
        validator.Validate(std::string("TWICE"), std::string("ic"), std::string("CURRENCY_SOFT 500"), other));
    EXPECT_FALSE(validator.Validate(nullptr, std::string("ic"), std::string("CURRENCY_SOFT 500"), player));
    EXPECT_TRUE(validator.Validate(std::string("TWICE"), std::string("ic"), std::string("CURRENCY_SOFT 500"),
                                   player));
    EXPECT_FALSE(validator.Validate(std::string("TWICE"), std::string("ic"), std::string("CURRENCY_SOFT 500"),
                                    player));
    // A batch that was not stored gives its claim back; a stored one spends it.
    codes.DropClaims();
    EXPECT_TRUE(codes.Redeemable(player, "TWICE", "ic", "CURRENCY_SOFT 500"));
    // This pair is what a stored batch amounts to: the claim becomes final and the activation is
    // spent, where DropClaims had made it redeemable again.
    codes.Claim(player, "TWICE");
    codes.CommitClaims(2);
    EXPECT_FALSE(codes.Redeemable(player, "TWICE", "ic", "CURRENCY_SOFT 500"));
    // The second and last activation the limit of two allows this player. The redeemed first one
    // still counts, so the next request is ALREADY.
    codes.Activate(player, "TWICE", 3);
    EXPECT_TRUE(codes.Redeemable(player, "TWICE", "ic", "CURRENCY_SOFT 500"));
    EXPECT_EQ(codes.Activate(player, "TWICE", 4).PromoResponseCode, S::PromoCodeResponseCode::ALREADY);

    // In developer mode validation needs neither an issued code nor an activation: NEVER has none
    // of either here.
    PromoValidator developer(codes, true);
    EXPECT_TRUE(developer.Validate(std::string("NEVER"), std::string("ic"), std::string("x"), other));
}

TEST(PromoCodeTest, OnlyItemCountsAndUnlocksAreIssued) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    PromoCodes codes(db);
    // The same code A is issued four times without an error, each time replacing the one before.
    for (const char* function : {"ic", "item_count", "change_item_count", "unlock_item"})
        EXPECT_NO_THROW(codes.Issue(PromoCodes::Code{"A", function, "X 1", 1, 1})) << function;
    // These are refused at issue, before a player could activate them; neither a signal's type
    // name nor an empty name gets through.
    for (const char* function : {"give_all", "add_exp", "unlock_all", "ChangeItemCountSharedLogicSignal", ""})
        EXPECT_THROW(codes.Issue(PromoCodes::Code{"A", function, "X 1", 1, 1}), std::invalid_argument)
            << function;
    // The function and parameter here are ones accepted above, so the zero uses per player, and
    // below it the empty code, are what throws.
    EXPECT_THROW(codes.Issue(PromoCodes::Code{"A", "ic", "X 1", 0, 1}), std::invalid_argument);
    EXPECT_THROW(codes.Issue(PromoCodes::Code{"", "ic", "X 1", 1, 1}), std::invalid_argument);
    // The last accepted function is still in place, so the refused calls left the stored code
    // alone.
    EXPECT_EQ(codes.Find("A")->function, "unlock_item");
}

TEST(PromoCodeTest, TheContentsCodesAreIssuedAtStart) {
    const auto content = std::filesystem::path(FOX_SOURCE_DIR) / "content";
    BackendPeer::Options options = BackendPeer::ContentOptions(content);
    ASSERT_EQ(options.promoCodesFile, content / "Config" / "PromoCodes.json");
    // The peer is not started: its constructor has already issued the codes, and a bad file
    // therefore surfaces there too.
    BackendPeer peer(options);
    const auto soft = peer.profiles().Promos().Find("FOXGLOVE");
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->function, "ic");
    EXPECT_EQ(soft->parameter, "CURRENCY_SOFT 500");

    // The Guid keeps test runs that overlap from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("fox-promo-" + rt::Guid::NewGuid().ToString());
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a peer reads it.
    std::ofstream(dir / "bad.json") << R"([{"Code": "X", "Function": "give_all", "Parameter": "",
                                          "UsesPerPlayer": 1, "UsesInAll": 1}])";
    BackendPeer::Options bad;
    bad.promoCodesFile = dir / "bad.json";
    // A forbidden function in the file throws the same exception as Issue does, while a file that
    // is not there throws runtime_error.
    EXPECT_THROW(BackendPeer{bad}, std::invalid_argument);
    bad.promoCodesFile = dir / "missing.json";
    EXPECT_THROW(BackendPeer{bad}, std::runtime_error);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fox::peers
