/*
 * Plays the client against a back-end peer: logins, command batches, social accounts, definitions,
 * and load from many connections. LocalRules is the client's half; it applies commands to its own
 * engine and writes a batch with the resulting hash, which Send posts and the peer checks by
 * replaying the commands over its stored profile. Client and peer must therefore start from the
 * same profile and the same definitions, and most tests log in first to get that profile. After a
 * refusal the tests look into the peer's store directly, to see that nothing changed there. The
 * last fixtures count how often the peer builds an engine and compare a peer that keeps engines
 * with one that does not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "cmake/TestPaths.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileStore.h"
#include "peers/tests/backend/HeavyBatches.h"
#include "peers/tests/backend/PlainClient.h"
#include "peers/tests/http/RawConnection.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"

namespace fox::peers {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;
using testing::PlainClient;

const std::filesystem::path kDefinitions = std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions";

// Picks a unique path but does not create the folder; whoever uses it does.
struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fox-backend-peer-" + rt::Guid::NewGuid().ToString());
    ~TempDir() {
        // The overload with an error code does not throw on a failed removal, so a leftover file
        // cannot end the run from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::shared_ptr<S::UserProfile> ProfileOf(const rt::Bytes& bytes) {
    return shared::Serializer::Deserialize<S::UserProfile>(bytes);
}

// Writes the command in two layers: the record becomes CommandData of an envelope, and the
// serialized envelope becomes the data of the numbered command. The rules look at the number, the
// envelope tells which command it is.
std::shared_ptr<shared::Command> RandomCommand(std::int32_t serial) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = shared::CommandCode::CodeByName("RandomModule_Random");
    envelope->CommandData = shared::Serializer::Serialize(std::make_shared<S::RandomModule_Random>());
    auto command = std::make_shared<shared::Command>();
    command->SerialNumber = serial;
    // The time depends on the serial alone, so building serial 4 twice gives the same command, and
    // later serials have later times.
    command->Timestamp = 638'000'000'000'000'000 + serial;
    command->SerializedCommandData = shared::Serializer::Serialize(envelope);
    return command;
}

// A command of a record, as the client writes it.
template <class TRecord>
std::shared_ptr<shared::Command> CommandOf(std::int32_t serial, const std::shared_ptr<TRecord>& record) {
    auto envelope = std::make_shared<S::CommandContainer>();
    // The id is looked up by the name of the record's type, so the id and the payload cannot
    // disagree.
    envelope->CommandId = shared::CommandCode::CodeByName(rt::TypeOf<TRecord>().Name());
    envelope->CommandData = shared::Serializer::Serialize(record);
    auto command = std::make_shared<shared::Command>();
    command->SerialNumber = serial;
    command->Timestamp = 638'000'000'000'000'000 + serial;
    command->SerializedCommandData = shared::Serializer::Serialize(envelope);
    return command;
}

// Signals have no command of their own; they travel inside the router's record, and the peer
// unpacks them from there.
std::shared_ptr<shared::Command> SignalCommand(std::int32_t serial,
                                               std::shared_ptr<shared::ISharedLogicSignal> signal) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::move(signal);
    return CommandOf(serial, record);
}

// The versions a default peer's rules and definitions are built at, which the client stamps.
constexpr std::uint32_t kPeerRules = 0;
constexpr std::uint32_t kPeerDefinitions = 1;

// The client's side of a batch: its own engine over the profile from the login, run on the commands.
struct LocalRules {
    // Declared before engine because the engine is constructed from it, and members are
    // initialised in the order of their declaration.
    std::shared_ptr<shared::Definitions> defs;
    std::unique_ptr<shared::SharedLogicCore> engine;

    // Without an argument the definitions are an empty set, which fits the peers started without a
    // definitions folder. Against a peer with content the caller must pass the same content, or
    // the hashes differ.
    explicit LocalRules(const rt::Bytes& profile, std::shared_ptr<shared::Definitions> definitions =
                                                      std::make_shared<shared::Definitions>())
        : defs(std::move(definitions)),
          engine(std::make_unique<shared::SharedLogicCore>(ProfileOf(profile), defs)) {}

    struct Batch {
        // Copies of a Batch share this header. A test that alters the header of a copy has to
        // clone it first, or it alters the original too.
        std::shared_ptr<S::Request> header;
        rt::Bytes data;
        rt::Bytes state;
    };
    // Applies the serials to the local engine and writes the batch as the client sends it.
    Batch Run(const std::vector<std::int32_t>& serials) {
        std::vector<std::shared_ptr<shared::Command>> commands;
        for (std::int32_t s : serials) commands.push_back(RandomCommand(s));
        return RunCommands(commands);
    }
    // The engine keeps its state from call to call, so batches must be built in the order of their
    // serials: after {1, 2, 3} the next one starts at 4. The version arguments are only stamped on
    // the batch; they do not change how the commands run here.
    Batch RunCommands(const std::vector<std::shared_ptr<shared::Command>>& commands,
                      std::uint32_t rulesVersion = kPeerRules,
                      std::uint32_t definitionsVersion = kPeerDefinitions) {
        auto batch = std::make_shared<shared::CommandBatch>();
        *batch->commandsList = commands;
        batch->SharedLogicCrc = rulesVersion;
        batch->DefinitionsVersion = definitionsVersion;
        try {
            engine->ApplyCommands(*batch->commandsList);
        } catch (const std::exception&) {
            // A batch the rules refuse is still sent, to see the peer refuse it too.
        }
        // Taken after the commands have run: it describes the state the peer must reach by its own
        // replay. The same value goes into the batch and into the header, where the tests falsify
        // it.
        batch->controlHash = engine->GetStateControlHash();
        Batch out;
        out.header = std::make_shared<S::Request>();
        out.header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        out.header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        // Counted from the argument, so it matches the list in the data unless a test changes it.
        out.header->ProcessCommandsBatchRequest->CommandCount = static_cast<std::int32_t>(commands.size());
        out.data = shared::Serializer::Serialize(batch);
        out.state = engine->SerializedState();
        return out;
    }
};

PlainClient::Reply Send(PlainClient& client, const LocalRules::Batch& batch) {
    // Post writes the player id, session and device into this header where they are unset. A batch
    // sent a second time therefore still carries the session of its first sending.
    return client.Post("ProcessCommandsBatchRequest", batch.header, batch.data, batch.state);
}

class ProfileServiceTest : public ::testing::Test {
protected:
    // At this first call there is no client yet, so nothing is carried over and the peer starts
    // over a new folder.
    ProfileServiceTest() { Restart(); }
    // A new peer over the same folder; the client keeps its player id and its device, as the real
    // one stores them.
    void Restart() {
        // Read before the client is destroyed two lines on. Both are null at the first call.
        rt::Nullable<rt::Bytes> player = client_ ? client_->playerId : nullptr;
        rt::Nullable<std::string> device = client_ ? client_->deviceId : nullptr;
        client_.reset();
        // The old peer must be gone before a new one opens the same files.
        peer_.reset();
        BackendPeer::Options options;
        options.dataDir = dir_.path;
        peer_ = std::make_unique<BackendPeer>(options);
        peer_->Start();
        client_ = std::make_unique<PlainClient>(peer_->port());
        // The session is not carried over, so a test logs in again before it sends batches.
        client_->playerId = player;
        // The first client has no predecessor and keeps the device id it generated for itself.
        if (device) client_->deviceId = device;
    }
    // Reads the store directly, without a request, so that looking does not affect the session.
    // The player must be stored already, since the result of Find is used unchecked.
    std::int32_t StoredSerial() {
        return ProfileOf(peer_->profiles().Store().Find(PlayerId())->Profile)->CommandSerialNumber;
    }
    // Valid after a login, which sets the 16 bytes the span refers to.
    rt::Guid PlayerId() const {
        return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(client_->playerId->data(), 16));
    }

    // Declared first and destroyed last: the folder is removed after the peer has closed its
    // files.
    TempDir dir_;
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PlainClient> client_;
};

TEST_F(ProfileServiceTest, LoginCreatesAProfileAndReloadsItAfterARestart) {
    PlainClient::Reply first = client_->Login();
    ASSERT_EQ(first.response->ResponseCode, S::ResponseCode::OK);
    ASSERT_TRUE(first.response->PlayerId);
    ASSERT_EQ(first.response->PlayerId->size(), 16u);
    EXPECT_NE(*first.response->PlayerId, rt::Bytes(16, 0));
    EXPECT_GT(first.response->SessionId, 0);
    EXPECT_EQ(first.response->ShortId, 1);
    ASSERT_TRUE(first.data);
    auto profile = ProfileOf(*first.data);
    EXPECT_EQ(*profile->UserId, *first.response->PlayerId);
    EXPECT_EQ(profile->CommandSerialNumber, 0);
    EXPECT_TRUE(profile->ModulesDict->ContainsKey("RandomModule"));
    // TempDir makes no folder, so the peer must have created both the folder and the file.
    EXPECT_TRUE(std::filesystem::exists(dir_.path / ProfileStore::kFileName));

    PlainClient other(peer_->port());
    // Short ids count the players up from 1: the first has 1, this one 2, and the one after the
    // restart 3.
    EXPECT_EQ(other.Login().response->ShortId, 2);

    Restart();
    PlainClient::Reply again = client_->Login();
    ASSERT_EQ(again.response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(*again.response->PlayerId, *first.response->PlayerId);
    EXPECT_EQ(again.response->ShortId, 1);
    // Each login opens a new session, also for a known player.
    EXPECT_NE(again.response->SessionId, first.response->SessionId);
    // Neither the restart nor the second login may change a byte of the profile.
    EXPECT_EQ(*again.data, *first.data);
    // Short ids go on after the restart.
    EXPECT_EQ(PlainClient(peer_->port()).Login().response->ShortId, 3);

    // A player the peer never saw keeps the id it sends.
    PlainClient stranger(peer_->port());
    // An id made here and unknown to the store: the login creates the player under it instead of
    // handing out another.
    const auto id = rt::Guid::NewGuid().ToByteArray();
    stranger.playerId = rt::Bytes(id.begin(), id.end());
    PlainClient::Reply known = stranger.Login();
    EXPECT_EQ(*known.response->PlayerId, *stranger.playerId);
    EXPECT_EQ(*ProfileOf(*known.data)->UserId, *stranger.playerId);
}

TEST_F(ProfileServiceTest, ABatchWithTheClientsHashIsStored) {
    // One LocalRules serves the whole test, so its engine moves on with the peer's profile from
    // serial 1 to 5.
    LocalRules rules(*client_->Login().data);
    PlainClient::Reply ok = Send(*client_, rules.Run({1, 2, 3}));
    EXPECT_EQ(ok.response->ResponseCode, S::ResponseCode::OK) << ok.response->DebugInfo.ValueOr("");
    EXPECT_EQ(StoredSerial(), 3);
    EXPECT_EQ(Send(*client_, rules.Run({4, 5})).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(StoredSerial(), 5);

    // A batch sent again after its reply was lost: the commands are applied already.
    LocalRules::Batch resent = rules.Run({4, 5});
    // The repeat is answered OK although the store is at serial 5 already, and the serial stays
    // there: a client that missed a reply may simply send again.
    EXPECT_EQ(Send(*client_, resent).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(StoredSerial(), 5);

    // The stored profile is the replayed one, byte for byte, and it outlives the peer.
    const rt::Bytes clientState = rules.engine->SerializedState();
    Restart();
    PlainClient::Reply login = client_->Login();
    auto stored = ProfileOf(*login.data);
    EXPECT_EQ(stored->CommandSerialNumber, 5);
    EXPECT_EQ(*login.data, clientState);
}

TEST_F(ProfileServiceTest, RefusedBatchesCarryTheStoredProfile) {
    const rt::Bytes initial = *client_->Login().data;
    {
        LocalRules rules(initial);
        // Leaves the store at serial 1, so a correct batch has to begin with 2 in the cases below.
        ASSERT_EQ(Send(*client_, rules.Run({1})).response->ResponseCode, S::ResponseCode::OK);
    }
    const rt::Bytes stored = peer_->profiles().Store().Find(PlayerId())->Profile;

    // Each case breaks one rule over a store at serial 1. {2, 3} is in order but its hash is off
    // by one; {3, 4} is unbroken but 2 is missing before it; {2, 4} starts rightly and lacks 3
    // inside.
    struct Case {
        const char* what;
        std::vector<std::int32_t> serials;
        int hashDelta;
        S::ResponseCode code;
        const char* debugHas;
    } cases[] = {
        {"tampered hash", {2, 3}, 1, S::ResponseCode::HASH_CHECK_FAILED, "S.RandomModule_Random"},
        {"gap after the stored serial", {3, 4}, 0, S::ResponseCode::LOST_COMMANDS, "Some commands were lost"},
        {"gap inside the batch", {2, 4}, 0, S::ResponseCode::WRONG_COMMAND_ORDER, "Wrong commands order"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, since the previous one has moved past the stored serial.
        LocalRules rules(stored);
        LocalRules::Batch batch = rules.Run(c.serials);
        // Changes the header's hash alone; the one inside the already serialized data stays right.
        // A delta of 0 leaves the batch as the client wrote it.
        batch.header->ProcessCommandsBatchRequest->hashCode += c.hashDelta;
        PlainClient::Reply r = Send(*client_, batch);
        EXPECT_EQ(r.response->ResponseCode, c.code) << c.what;
        ASSERT_TRUE(r.response->ActualUserProfile) << c.what;
        // The refusal hands back the stored profile, from which the client can start again.
        EXPECT_EQ(*r.response->ActualUserProfile, stored) << c.what;
        ASSERT_TRUE(r.response->DebugInfo) << c.what;
        EXPECT_NE(r.response->DebugInfo->find(c.debugHas), std::string::npos)
            << c.what << ": " << *r.response->DebugInfo;
        EXPECT_EQ(StoredSerial(), 1) << c.what;
    }

    // The mismatch report is the JSON record, with the commands and both states.
    LocalRules rules(stored);
    LocalRules::Batch tampered = rules.Run({2});
    // An exclusive or with a value other than zero always gives a different hash.
    tampered.header->ProcessCommandsBatchRequest->hashCode ^= 0x5a5a;
    PlainClient::Reply r = Send(*client_, tampered);
    ASSERT_EQ(r.response->ResponseCode, S::ResponseCode::HASH_CHECK_FAILED);
    const S::HashMismatchInfo info = S::HashMismatchInfo::FromJson(*r.response->DebugInfo);
    EXPECT_NE(info.Commands->find("\"S.RandomModule_Random\" : "), std::string::npos) << *info.Commands;
    EXPECT_NE(info.Client->find("\"modules\""), std::string::npos) << *info.Client;
    EXPECT_NE(info.Server->find("\"modules\""), std::string::npos) << *info.Server;

    // Nothing was stored: the right batch from the stored serial is still taken.
    LocalRules again(stored);
    EXPECT_EQ(Send(*client_, again.Run({2})).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(StoredSerial(), 2);
}

TEST_F(ProfileServiceTest, ABatchOfAnotherSessionIsRefused) {
    const rt::Bytes initial = *client_->Login().data;
    const std::int64_t oldSession = client_->sessionId;
    client_->Login();  // a new login ends the old session
    ASSERT_NE(client_->sessionId, oldSession);
    LocalRules rules(initial);
    LocalRules::Batch batch = rules.Run({1});
    // Set by hand because Post fills in the current session only where the header has 0.
    batch.header->SessionId = oldSession;
    PlainClient::Reply r = Send(*client_, batch);
    EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    // The sender is the player's own device, so the refusal brings the profile along. A stranger
    // gets none, as the test about the player's id shows.
    ASSERT_TRUE(r.response->ActualUserProfile);
    EXPECT_EQ(*r.response->ActualUserProfile, initial);
    EXPECT_EQ(StoredSerial(), 0);

    // No player of that id at all.
    PlainClient stranger(peer_->port());
    const auto id = rt::Guid::NewGuid().ToByteArray();
    stranger.playerId = rt::Bytes(id.begin(), id.end());
    // The session number exists but belongs to another player, and the id belongs to nobody, so
    // there is no profile to return.
    stranger.sessionId = client_->sessionId;
    PlainClient::Reply unknown = Send(stranger, rules.Run({2}));
    EXPECT_EQ(unknown.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    EXPECT_FALSE(unknown.response->ActualUserProfile);

    // The current session is taken.
    LocalRules current(initial);
    // Needs an engine of its own over the initial profile, because the one above has already run
    // serials 1 and 2.
    EXPECT_EQ(Send(*client_, current.Run({1})).response->ResponseCode, S::ResponseCode::OK);
}

TEST_F(ProfileServiceTest, MalformedBatchesAreAnsweredWithCodes) {
    LocalRules rules(*client_->Login().data);
    // The one correct batch; each copy below spoils a single part of it, and at the end it must
    // still be accepted.
    LocalRules::Batch good = rules.Run({1});

    LocalRules::Batch noData = good;
    noData.data.clear();
    auto noHeaderMember = good;
    // The copy shares its header with good, so it is cloned before the member is removed.
    noHeaderMember.header = std::make_shared<S::Request>(*good.header);
    noHeaderMember.header->ProcessCommandsBatchRequest = nullptr;
    LocalRules::Batch garbage = good;
    garbage.data = rt::Bytes{0x95, 0xdc, 0xff};
    auto miscounted = good;
    miscounted.header = std::make_shared<S::Request>(*good.header);
    // Cloning the header copies just the pointer to this inner request; without a second clone the
    // count of good would become 2 as well.
    miscounted.header->ProcessCommandsBatchRequest =
        std::make_shared<S::ProcessCommandsBatchRequest>(*good.header->ProcessCommandsBatchRequest);
    // The data holds one command, the header now claims two.
    miscounted.header->ProcessCommandsBatchRequest->CommandCount = 2;
    struct Case {
        const char* what;
        const LocalRules::Batch& batch;
        // False sends no data part at all, which is not the same as sending an empty one.
        bool sendData;
        S::ResponseCode code;
    } cases[] = {
        {"no commands", noData, false, S::ResponseCode::INCOMPLETE_REQUEST},
        {"no header member", noHeaderMember, true, S::ResponseCode::INCOMPLETE_REQUEST},
        {"garbage", garbage, true, S::ResponseCode::WRONG_REQUEST_DATA},
        {"wrong count", miscounted, true, S::ResponseCode::INVALID_COMMAND_COUNTER},
    };
    for (const Case& c : cases) {
        PlainClient::Reply r =
            client_->Post("ProcessCommandsBatchRequest", c.batch.header,
                          c.sendData ? rt::Nullable<rt::Bytes>(c.batch.data) : nullptr, c.batch.state);
        EXPECT_EQ(r.response->ResponseCode, c.code) << c.what;
    }
    EXPECT_EQ(StoredSerial(), 0);
    // Four refusals later the batch with serial 1 still fits, so none of them moved the stored
    // profile.
    EXPECT_EQ(Send(*client_, good).response->ResponseCode, S::ResponseCode::OK);
}

TEST_F(ProfileServiceTest, AFaultTakesTheBatchsPlaceAndChangesNothing) {
    LocalRules rules(*client_->Login().data);
    LocalRules::Batch batch = rules.Run({1});
    // Faults wait in the order they were added, and each answers one request of the named route:
    // the first sending meets maintenance, the second the scripted code, the third the real
    // service.
    peer_->AddFault(BackendFault::InMaintenance(5, "ProcessCommandsBatchRequest"));
    peer_->AddFault(BackendFault::WithCode(S::ResponseCode::HASH_CHECK_FAILED, R"({"Commands":"c"})",
                                           "ProcessCommandsBatchRequest"));
    EXPECT_EQ(Send(*client_, batch).response->ResponseCode, S::ResponseCode::SERVER_MAINTENANCE);
    PlainClient::Reply scripted = Send(*client_, batch);
    EXPECT_EQ(scripted.response->ResponseCode, S::ResponseCode::HASH_CHECK_FAILED);
    // The scripted text reaches the client unchanged, so a test can stage any mismatch report.
    EXPECT_EQ(*scripted.response->DebugInfo, R"({"Commands":"c"})");
    EXPECT_EQ(StoredSerial(), 0);
    // The same batch for the third time: had either fault let it through, serial 1 would have been
    // stored before this.
    EXPECT_EQ(Send(*client_, batch).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(StoredSerial(), 1);
}

// Knowing a player's id gives nothing: a login opens the player only for the device it registered
// with, and nothing another device sends changes the player or its session.
TEST_F(ProfileServiceTest, APlayersIdAloneNeitherOpensNorChangesNorLocksOutThePlayer) {
    const rt::Bytes initial = *client_->Login().data;
    const rt::Bytes owner = *client_->playerId;
    const std::int64_t ownerSession = client_->sessionId;

    PlainClient intruder(peer_->port());
    // Gives the intruder a valid player and session, so the refusals below are not due to a client
    // that never logged in.
    ASSERT_EQ(intruder.Login().response->ResponseCode, S::ResponseCode::OK);  // a player of its own
    const std::int64_t intruderSession = intruder.sessionId;
    // Only the id changes; the client keeps its own device id, and a refused login leaves its
    // session as it was.
    intruder.playerId = owner;
    PlainClient::Reply taken = intruder.Login();
    EXPECT_EQ(taken.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    EXPECT_FALSE(taken.data) << "no profile for another device";
    // A refused login must not open a session either, or anyone with the id could end the owner's.
    EXPECT_EQ(peer_->profiles().Store().Find(PlayerId())->SessionId, ownerSession)
        << "the owner's session stays";

    // Without a device id a login is refused outright.
    PlainClient anonymous(peer_->port());
    anonymous.playerId = owner;
    // Null leaves the device out of the request, since Post has none to fill in.
    anonymous.deviceId = nullptr;
    EXPECT_EQ(anonymous.Login().response->ResponseCode, S::ResponseCode::INCOMPLETE_REQUEST);

    // A batch under the owner's id with a session the owner never had: refused, and without the
    // owner's profile, even when the session is the intruder's own.
    for (const std::int64_t session : {intruderSession, ownerSession + 1}) {
        // Built over the profile the store really holds, starting at serial 1, so that the session
        // is the one thing wrong with the batch.
        LocalRules rules(initial);
        LocalRules::Batch batch = rules.Run({1});
        batch.header->SessionId = session;
        PlainClient::Reply r = Send(intruder, batch);
        EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
        EXPECT_FALSE(r.response->ActualUserProfile) << "the owner's profile went to a stranger";
    }
    EXPECT_EQ(StoredSerial(), 0);

    // The owner goes on as before, and logs in again after a restart of the peer.
    LocalRules rules(initial);
    // Still under the session from the start of the test, which the attempts above have not
    // replaced.
    EXPECT_EQ(Send(*client_, rules.Run({1})).response->ResponseCode, S::ResponseCode::OK);
    Restart();
    // Restart passes the device id on to the new client, so the stored hash matches again.
    EXPECT_EQ(client_->Login().response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(StoredSerial(), 1);
}

TEST_F(ProfileServiceTest, ThePlayersDeviceIsStoredAsAHashAndAnOlderPlayerTakesItsFirstDevice) {
    // A fixed id that the search below can look for in the files.
    client_->deviceId = std::string("device-7f3a9c2e41d05b68");
    client_->Login();
    // The database and its write-ahead log, where the latest commits are.
    for (const std::string suffix : {"", "-wal"}) {
        // Opened in binary mode and read whole, since the database is not text. The search is for
        // the distinctive half of the id, so it would also find it stored without its prefix.
        std::ifstream file(dir_.path / (std::string(ProfileStore::kFileName) + suffix), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("7f3a9c2e41d05b68"), std::string::npos)
            << "the device id is kept in the clear in " << ProfileStore::kFileName << suffix;
    }
    EXPECT_EQ(peer_->profiles().Store().Find(PlayerId())->DeviceHash,
              ProfileService::DeviceHash(*client_->deviceId));

    // A player stored before devices were recorded belongs to the first device that logs in.
    const rt::Guid older = rt::Guid::NewGuid();
    // The empty last argument is the missing device hash. The profile is borrowed from the
    // fixture's player; for this test only the id and the device matter.
    peer_->profiles().Store().Create(older, peer_->profiles().Store().Find(PlayerId())->Profile, 5, {});
    const auto bytesOf = [](const rt::Guid& id) {
        const auto b = id.ToByteArray();
        return rt::Bytes(b.begin(), b.end());
    };
    PlainClient first(peer_->port());
    first.playerId = bytesOf(older);
    // This login records the device. The second client is therefore refused, and the first is let
    // in again afterwards, so the refused try did not rebind the player.
    EXPECT_EQ(first.Login().response->ResponseCode, S::ResponseCode::OK);
    PlainClient second(peer_->port());
    second.playerId = bytesOf(older);
    EXPECT_EQ(second.Login().response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    EXPECT_EQ(first.Login().response->ResponseCode, S::ResponseCode::OK);
}

TEST_F(ProfileServiceTest, SocialAccountsBindToTheSessionsPlayerAndHandNoPlayerOver) {
    const rt::Bytes ownProfile = *client_->Login().data;
    // Gives the response code and the decoded answer. The answer is null unless the code is OK, so
    // callers that expect a refusal look at the first part only.
    auto bind = [](PlainClient& client, const std::string& social, bool forced) {
        auto header = std::make_shared<S::Request>();
        header->SetFacebookIdRequest = std::make_shared<S::SetFacebookIdRequest>();
        header->SetFacebookIdRequest->FacebookId = social;
        header->SetFacebookIdRequest->Forced = forced;
        PlainClient::Reply r = client.Post("SetFacebookId", header);
        std::shared_ptr<S::SetFacebookIdResponse> answer;
        if (r.response->ResponseCode == S::ResponseCode::OK)
            answer = MessagePackSerializer::Deserialize<S::SetFacebookIdResponse>(*r.data);
        return std::make_pair(r.response->ResponseCode, answer);
    };
    // Expects OK even for an account nobody bound: the outcome of a lookup is in ResultCode, not
    // in the response code.
    auto lookup = [](PlainClient& client, const std::string& social) {
        auto header = std::make_shared<S::Request>();
        header->GetProfileByFacebookIdRequest = std::make_shared<S::GetProfileByFacebookIdRequest>();
        header->GetProfileByFacebookIdRequest->FacebookId = social;
        PlainClient::Reply r = client.Post("GetProfileByFacebookId", header);
        EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::OK);
        return MessagePackSerializer::Deserialize<S::GetProfileByFacebookIdResponse>(*r.data);
    };
    using Code = S::GetProfileByFacebookIdCode;

    EXPECT_EQ(lookup(*client_, "social-1")->ResultCode, Code::FACEBOOK_ID_NOT_FOUND);
    EXPECT_TRUE(bind(*client_, "social-1", false).second->Success);
    EXPECT_TRUE(bind(*client_, "social-1", false).second->Success) << "binding again is no conflict";
    auto own = lookup(*client_, "social-1");
    EXPECT_EQ(own->ResultCode, Code::OK);
    EXPECT_EQ(*own->FacebookId, "social-1");
    // The player's own lookup returns the profile byte for byte as the login gave it.
    EXPECT_EQ(*own->Profile, ownProfile);

    // Another player's binding conflicts, forced or not, and names the holder; its lookup gives no
    // profile.
    PlainClient other(peer_->port());
    other.Login();
    for (const bool forced : {false, true}) {
        auto [code, conflict] = bind(other, "social-1", forced);
        ASSERT_EQ(code, S::ResponseCode::OK);
        EXPECT_FALSE(conflict->Success) << forced;
        // A conflict is an ordinary answer with Success false, and it tells whose account it is.
        EXPECT_EQ(*conflict->NewPlayerId, *client_->playerId);
    }
    auto foreign = lookup(other, "social-1");
    EXPECT_EQ(foreign->ResultCode, Code::OK);
    // The code is OK since the account is bound to a living player, yet the profile is kept back
    // from anyone but that player.
    EXPECT_FALSE(foreign->Profile);
    // The forced attempt failed as well, so the account is still with its first owner.
    EXPECT_EQ(peer_->profiles().Store().SocialOwner("social-1"), PlayerId());

    // An account whose player is gone is taken over by a forced binding only.
    peer_->profiles().Store().BindSocial("social-2", rt::Guid::NewGuid());
    // The account was bound above to an id without a profile, so this is a code of its own,
    // distinct from an account that is not bound at all.
    EXPECT_EQ(lookup(other, "social-2")->ResultCode, Code::USER_PROGRESS_NOT_FOUND);
    // Not even a holder without a profile is replaced unless the client asks for it by force.
    EXPECT_FALSE(bind(other, "social-2", false).second->Success);
    EXPECT_TRUE(bind(other, "social-2", true).second->Success);
    EXPECT_EQ(lookup(other, "social-2")->ResultCode, Code::OK);

    // No session, no binding; no account, no binding.
    PlainClient stranger(peer_->port());
    // The right id but no login, so the session sent is 0.
    stranger.playerId = client_->playerId;
    EXPECT_EQ(bind(stranger, "social-3", false).first, S::ResponseCode::WRONG_SESSION);
    EXPECT_EQ(bind(*client_, "", false).first, S::ResponseCode::EMPTY_SOCIAL_ID);
    // The refused call must not have left a binding behind.
    EXPECT_FALSE(peer_->profiles().Store().SocialOwner("social-3"));
}

// Idle and slow connections cost the peer no worker and no room, also when they all come from the
// address the others use (on loopback every client's): a well-behaved client from that address is
// answered within its deadline.
TEST_F(ProfileServiceTest, IdleAndSlowClientsOfOneAddressDoNotLockItOut) {
    using http::testing::RawConnection;
    // The fixture may have connected already, so the crowd is counted from here.
    const std::size_t before = peer_->server().acceptedCount();
    std::vector<std::unique_ptr<RawConnection>> crowd;
    // Half the crowd says nothing at all, the other half sends the first letter of a request and
    // stops: 256 and 256 make the 512 waited for below.
    for (int i = 0; i < 256; ++i) crowd.push_back(std::make_unique<RawConnection>(peer_->port()));
    for (int i = 0; i < 256; ++i) {
        crowd.push_back(std::make_unique<RawConnection>(peer_->port()));
        crowd.back()->Send("P");
    }
    // The prompt client must come after the crowd; without the wait it could be served before the
    // peer had seen the others.
    ASSERT_TRUE(http::testing::WaitFor([&] { return peer_->server().acceptedCount() >= before + 512; }));
    for (int i = 256; i < 512; ++i)
        crowd[static_cast<std::size_t>(i)]->Send("O");  // a byte a second, as it were

    PlainClient prompt(peer_->port());
    // Post throws when no reply comes in time, so a peer held up by the crowd fails the test here.
    prompt.SetTimeout(std::chrono::seconds(1));
    PlainClient::Reply login = prompt.Login();
    ASSERT_EQ(login.response->ResponseCode, S::ResponseCode::OK);
    LocalRules rules(*login.data);
    EXPECT_EQ(Send(prompt, rules.Run({1, 2})).response->ResponseCode, S::ResponseCode::OK);
    // More than 512 connections were accepted, but those still open from this address must stay
    // within the limit.
    EXPECT_LE(peer_->server().connectionCount(), http::HttpServerOptions{}.maxConnectionsPerAddress);
}

// A batch is read before the peer's lock, and only when its plain length is within a bound of its
// compressed one: a dozen senders of batches that cost the most per byte sent (far beyond the bound
// and at it) keep no other client's request waiting.
TEST_F(ProfileServiceTest, HeavyBatchesKeepNoOtherRequestWaiting) {
    const testing::HeavyBatch beyond = testing::RepeatedCommands(2'000'000);
    const testing::HeavyBatch atBound = testing::NoisyCommands(10'000, 300);
    // These checks keep the test honest: the first batch must lie far beyond the bound, and the
    // second must cost much while staying within it, or the load would not exercise both paths.
    ASSERT_GT(beyond.Ratio(), 100.0);
    ASSERT_GT(atBound.Ratio(), 16.0);
    ASSERT_LE(atBound.Ratio(), static_cast<double>(ProfileService::kMaxBatchExpansion));

    std::atomic<bool> stop{false};
    std::atomic<int> refused{0};
    struct Senders {
        std::atomic<bool>& stop;
        std::vector<std::thread> threads;
        // Joins on every way out. A failed ASSERT returns from the test early, and destroying a
        // thread that is still joinable would end the program. It is declared after the batches
        // and counters, so the threads stop before those go.
        ~Senders() {
            stop = true;
            for (auto& thread : threads) thread.join();
        }
    } senders{stop, {}};
    for (int i = 0; i < 12; ++i)
        senders.threads.emplace_back([&, i] {
            // One client for each thread, because a client changes its own session and id without
            // a lock.
            PlainClient sender(peer_->port());
            // An exception that leaves a thread ends the program, so a broken connection is
            // counted as a refusal and ends just this sender.
            try {
                sender.Login();
                while (!stop) {
                    auto header = std::make_shared<S::Request>();
                    header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
                    header->ProcessCommandsBatchRequest->CommandCount = 1;
                    // Odd senders use the batch beyond the bound, even ones the batch within it,
                    // so both kinds press on the peer at once.
                    const auto code =
                        sender.Post("ProcessCommandsBatchRequest", header, (i % 2 ? beyond : atBound).lz4)
                            .response->ResponseCode;
                    if (code != S::ResponseCode::OK) ++refused;
                }
            } catch (const std::exception&) {
                ++refused;
            }
        });
    // Twenty-four refusals show that the load is under way before any reply is timed.
    ASSERT_TRUE(http::testing::WaitFor([&] { return refused.load() >= 24; }, 30'000));

    // Well above what the peer takes (a millisecond or two), well below what a batch decoded under
    // its lock cost it (half a second).
    PlainClient prompt(peer_->port());
    prompt.SetTimeout(std::chrono::milliseconds(250));
    client_->SetTimeout(std::chrono::milliseconds(250));
    // Ten rounds of a request without a player and of a login, which opens a session in the store.
    // A reply later than the timeout makes Post throw.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(prompt.Post("SyncTime", std::make_shared<S::Request>()).response->ResponseCode,
                  S::ResponseCode::OK);
        EXPECT_EQ(client_->Login().response->ResponseCode, S::ResponseCode::OK);
    }
}

// A peer over the sample game's definitions, so that the commands of a batch change the profile.
class ProfileServiceRulesTest : public ::testing::Test {
protected:
    // The client's engines use the folder the peer's content comes from, so both sides reach the
    // same hash. EXPECT is used because a constructor cannot hold a fatal assertion.
    ProfileServiceRulesTest() {
        EXPECT_TRUE(shared::DefinitionsLoader::LoadFolder(*defs_, kDefinitions).Loaded);
    }
    void StartPeer(bool developerMode) {
        // The client is dropped before its peer. The new one has neither id nor session, so each
        // start yields a new player, whose profile goes into initial_.
        client_.reset();
        peer_.reset();
        BackendPeer::Options options =
            BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
        options.developerMode = developerMode;
        peer_ = std::make_unique<BackendPeer>(options);
        peer_->Start();
        client_ = std::make_unique<PlainClient>(peer_->port());
        initial_ = *client_->Login().data;
    }
    rt::Bytes Stored() {
        const auto id =
            rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(client_->playerId->data(), 16));
        return peer_->profiles().Store().Find(id)->Profile;
    }

    std::shared_ptr<shared::Definitions> defs_ = std::make_shared<shared::Definitions>();
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PlainClient> client_;
    rt::Bytes initial_;
};

// The peer replayed any batch with its own rules, whatever versions the client stamped on it.
TEST_F(ProfileServiceRulesTest, ABatchOfOtherVersionsIsRefusedAndChangesNothing) {
    StartPeer(false);
    // Each case changes one stamp and leaves the other right. The commands are the same and would
    // be valid, so the refusal can only come from the stamp.
    const struct {
        const char* what;
        std::uint32_t rules;
        std::uint32_t definitions;
    } refused[] = {{"other rules", 0xC0FFEE, kPeerDefinitions},
                   {"newer definitions", kPeerRules, kPeerDefinitions + 1},
                   {"older definitions", kPeerRules, kPeerDefinitions - 1}};
    for (const auto& c : refused) {
        LocalRules rules(Stored(), defs_);
        const LocalRules::Batch batch =
            rules.RunCommands({SignalCommand(1, std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                                                    std::string("CURRENCY_SOFT"), 25))},
                              c.rules, c.definitions);
        // If the command changed nothing, finding the initial profile in the store afterwards
        // would prove nothing.
        ASSERT_NE(rules.engine->SerializedState(), initial_) << c.what << ": the command changes the state";
        PlainClient::Reply r = Send(*client_, batch);
        EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::UNSUPPORTED_COMMANDS) << c.what;
        ASSERT_TRUE(r.response->ActualUserProfile) << c.what;
        EXPECT_EQ(*r.response->ActualUserProfile, initial_) << c.what;
        EXPECT_NE(r.response->DebugInfo.ValueOr("").find("the back-end runs rules 0 and definitions 1"),
                  std::string::npos)
            << r.response->DebugInfo.ValueOr("");
        EXPECT_EQ(Stored(), initial_) << c.what;
    }
    // A command at the peer's versions is replayed and stored.
    LocalRules rules(Stored(), defs_);
    // Serial 1 once more: the refused batches have not used it up.
    const LocalRules::Batch batch =
        rules.RunCommands({SignalCommand(1, std::make_shared<shared::SetAvatarIdSharedLogicSignal>(25))});
    EXPECT_EQ(Send(*client_, batch).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(Stored(), rules.engine->SerializedState());
    // Together with the line before, this shows that the command was really applied and not just
    // answered with OK.
    EXPECT_NE(Stored(), initial_);
}

// Any client could make the peer give it every item.
TEST_F(ProfileServiceRulesTest, ADeveloperCommandIsReplayedOnlyInDeveloperMode) {
    // A promo code whose function leads to the same signal, so the check must cover what a command
    // sets off and not just the signal sent directly.
    auto givePromo = std::make_shared<S::PromoModule_UsePromo>();
    givePromo->promocode = std::string("CODE");
    givePromo->function = std::string("give_all");
    const std::vector<std::pair<const char*, std::shared_ptr<shared::Command>>> developerCommands = {
        {"give all", SignalCommand(1, std::make_shared<shared::GiveAllSharedLogicSignal>())},
        {"give all by promo", CommandOf(1, givePromo)},
    };
    // Two modes and two commands give four runs, each with a new peer and a new player, so that
    // serial 1 and the initial profile are right every time.
    for (bool developerMode : {false, true}) {
        for (const auto& [what, command] : developerCommands) {
            SCOPED_TRACE(std::string(what) + (developerMode ? ", developer mode" : ""));
            StartPeer(developerMode);
            LocalRules rules(initial_, defs_);
            const LocalRules::Batch batch = rules.RunCommands({command});
            ASSERT_NE(rules.engine->SerializedState(), initial_) << "giving every item changes the state";
            PlainClient::Reply r = Send(*client_, batch);
            if (developerMode) {
                EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::OK) << r.response->DebugInfo.ValueOr("");
                EXPECT_EQ(Stored(), rules.engine->SerializedState());
            } else {
                EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::UNSUPPORTED_COMMANDS);
                // Both commands get this same text, the promo too: the refusal names the signal it
                // would have raised.
                EXPECT_EQ(r.response->DebugInfo.ValueOr(""),
                          "developer command GiveAllSharedLogicSignal (serial 1): the back-end is not in "
                          "developer mode");
                EXPECT_EQ(Stored(), initial_);
            }
        }
    }
}

TEST(ProfileServiceDefinitions, PagesAreServedAndANewerSetIsPublished) {
    BackendPeer::Options options;
    options.definitionsDir = kDefinitions;
    options.definitionsVersion = 1;
    BackendPeer peer(options);
    peer.Start();
    PlainClient client(peer.port());

    // Builds a new header for each call, since Post writes the player, device and versions into
    // the one it is given.
    auto defsHeader = [] {
        auto header = std::make_shared<S::Request>();
        header->DefsRequest = std::make_shared<S::DefsRequest>();
        return header;
    };
    PlainClient::Reply r = client.Post("DefsRequest", defsHeader());
    ASSERT_EQ(r.response->ResponseCode, S::ResponseCode::OK);
    // The client states version 1, which is current, so no set is attached to the header; the
    // requested pages come as the data of the reply.
    EXPECT_EQ(r.response->DefsData, nullptr);
    auto served = MessagePackSerializer::Deserialize<S::DefsData>(*r.data);
    EXPECT_EQ(served->Version, 1);
    // Names and contents are two lists read by the same index, so their lengths must agree.
    ASSERT_EQ(served->PageName->size(), served->Json->size());
    EXPECT_GT(served->PageName->size(), 60u);

    // The pages rebuild the folder's definitions, table for table.
    shared::Definitions reference;
    ASSERT_TRUE(shared::DefinitionsLoader::LoadFolder(reference, kDefinitions).Loaded);
    std::vector<shared::DefinitionsPage> pages;
    for (size_t i = 0; i < served->PageName->size(); ++i)
        pages.push_back({*(*served->PageName)[i], *(*served->Json)[i], std::nullopt});
    shared::Definitions rebuilt;
    const auto result = shared::DefinitionsLoader::UpdateDefinitions(rebuilt, pages);
    ASSERT_TRUE(result.Loaded);
    // Both objects describe the same tables in the same order, so index i means the same table in
    // each. Tables marked IsMap are left out of the comparison.
    for (size_t i = 0; i < reference.Fields().size(); ++i) {
        if (reference.Fields()[i].IsMap) continue;
        EXPECT_EQ(rebuilt.ComputeHash(i), reference.ComputeHash(i)) << reference.Fields()[i].PageName;
    }

    // A newer set: served on request, and along with any reply to a client that holds an older one.
    S::DefsData newer;
    newer.Version = 2;
    newer.PageName->push_back(std::string("BotNames"));
    newer.Json->push_back(std::string(R"([{"Nickname": "Newcomer"}])"));
    EXPECT_THROW(peer.PublishDefinitions(S::DefsData{}), std::invalid_argument);  // not newer
    S::DefsData broken = newer;
    (*broken.Json)[0] = std::string("[{");
    // The version is newer but the page does not parse, so the set is refused before anything is
    // replaced: the next request still gets version 1.
    EXPECT_THROW(peer.PublishDefinitions(broken), std::invalid_argument);
    EXPECT_EQ(MessagePackSerializer::Deserialize<S::DefsData>(*client.Post("DefsRequest", defsHeader()).data)
                  ->Version,
              1);

    peer.PublishDefinitions(newer);
    auto sync = [] {
        auto header = std::make_shared<S::Request>();
        header->SyncTime = std::make_shared<S::SyncTime>();
        return header;
    };
    // This client still states version 1 while the peer is at 2, so even a plain time request
    // brings the new set in its header.
    PlainClient::Reply old = client.Post("SyncTime", sync());
    ASSERT_NE(old.response->DefsData, nullptr);
    EXPECT_EQ(old.response->DefsData->Version, 2);
    EXPECT_EQ(*old.response->DefsData->PageName, *newer.PageName);
    auto published =
        MessagePackSerializer::Deserialize<S::DefsData>(*client.Post("DefsRequest", defsHeader()).data);
    EXPECT_EQ(published->Version, 2);
    EXPECT_EQ(*published->Json, *newer.Json);
    client.defsVersion = 2;
    // Once the client states version 2, replies no longer carry the set.
    EXPECT_EQ(client.Post("SyncTime", sync()).response->DefsData, nullptr);
}

// A player's engine stays warm between the batches of one session; anything else builds it again.
TEST_F(ProfileServiceTest, AnEngineStaysWarmForTheBatchesOfItsSessionOnly) {
    // Counts engines built since the peer started; the test looks at the differences.
    const auto builds = [&] { return peer_->profiles().Engines().builds(); };
    LocalRules rules(*client_->Login().data);
    for (std::int32_t serial = 1; serial <= 3; ++serial)
        ASSERT_EQ(Send(*client_, rules.Run({serial})).response->ResponseCode, S::ResponseCode::OK);
    // Three batches of one session, one build: the first makes the engine and the other two reuse
    // it.
    EXPECT_EQ(builds(), 1u);

    S::DefsData newer;
    newer.Version = 2;
    // The refused batch builds nothing itself, as it still finds the warm engine, but that engine
    // is given up with it, so the step after it builds one. A login and newer definitions have the
    // same effect on the batch that follows them.
    const struct {
        const char* what;
        std::function<void()> before;
        int hashDelta;
        S::ResponseCode code;
        std::uint64_t built;  // by this batch
    } steps[] = {
        {"the same session", [] {}, 0, S::ResponseCode::OK, 0},
        {"a new login", [&] { client_->Login(); }, 0, S::ResponseCode::OK, 1},
        {"a refused batch", [] {}, 1, S::ResponseCode::HASH_CHECK_FAILED, 0},
        {"after a refused batch", [] {}, 0, S::ResponseCode::OK, 1},
        {"newer definitions", [&] { peer_->PublishDefinitions(newer); }, 0, S::ResponseCode::OK, 1},
        {"the same session again", [] {}, 0, S::ResponseCode::OK, 0},
    };
    for (const auto& step : steps) {
        // Runs before the count is taken, so that the difference covers the batch alone.
        step.before();
        const std::uint64_t before = builds();
        // One past the client's own engine, which is also one past the store, because the client
        // starts over after a refusal.
        LocalRules::Batch batch = rules.Run({rules.engine->CommandSerialNumber() + 1});
        batch.header->ProcessCommandsBatchRequest->hashCode += step.hashDelta;
        EXPECT_EQ(Send(*client_, batch).response->ResponseCode, step.code) << step.what;
        EXPECT_EQ(builds() - before, step.built) << step.what;
        // The client of a refused batch starts again from what the peer holds.
        if (step.code != S::ResponseCode::OK)
            rules = LocalRules(peer_->profiles().Store().Find(PlayerId())->Profile);
    }
    // The rebuilt engines replaced each other: one player takes one place.
    EXPECT_EQ(peer_->profiles().Engines().size(), 1u);
}

// The statements of every batch are kept between calls: a miss or a refused save leaves them usable,
// and a save is in the files (where another connection, or the peer after a kill, reads it) as soon
// as it returns.
TEST(ProfileStoreStatements, KeptStatementsOutliveMissesAndRefusalsAndSavesAreInTheFiles) {
    TempDir dir;
    // The store is opened without a peer here, so the test makes the folder itself.
    std::filesystem::create_directories(dir.path);
    ProfileStore store(dir.path);
    const rt::Guid known = rt::Guid::NewGuid();
    const rt::Guid unknown = rt::Guid::NewGuid();
    // Session 7 and a device hash of 32 bytes; the session is checked again below.
    store.Create(known, rt::Bytes{1, 2, 3}, 7, rt::Bytes(32, 9));
    // The second round matters most: it runs the kept statements again after a miss and a failed
    // save.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(store.Find(unknown));
        // Saving works on existing players only; for an unknown id it throws and creates nobody.
        EXPECT_THROW(store.SaveProfile(unknown, rt::Bytes{4}), std::runtime_error);
        // The second byte is the round, so a read that returned the profile of the round before
        // would be noticed.
        const rt::Bytes profile{5, static_cast<std::uint8_t>(round)};
        store.SaveProfile(known, profile);
        ASSERT_TRUE(store.Find(known));
        EXPECT_EQ(store.Find(known)->Profile, profile);
        // A second store on the same folder while the first is still open: it sees the save at
        // once, not when the first one closes.
        ProfileStore other(dir.path);
        ASSERT_TRUE(other.Find(known));
        EXPECT_EQ(other.Find(known)->Profile, profile);
        // Saving a profile leaves the session of the player alone.
        EXPECT_EQ(other.Find(known)->SessionId, 7);
    }
}

TEST(ProfileServiceEngines, AsManyEnginesStayWarmAsThereIsRoomFor) {
    BackendPeer::Options options;
    // Room for two engines and three players, so one of them always has to go without.
    options.warmEngines = 2;
    BackendPeer peer(options);
    peer.Start();
    std::vector<std::unique_ptr<PlainClient>> clients;
    std::vector<std::unique_ptr<LocalRules>> rules;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<PlainClient>(peer.port()));
        rules.push_back(std::make_unique<LocalRules>(*clients.back()->Login().data));
    }
    // Players 0 and 1 take turns and stay warm; player 2 makes room by sending player 0's engine away.
    for (const int player : {0, 1, 0, 1, 2, 1, 0}) {
        // Each player has its own local engine and its own serials, which go on from turn to turn.
        LocalRules& local = *rules[player];
        EXPECT_EQ(Send(*clients[player], local.Run({local.engine->CommandSerialNumber() + 1}))
                      .response->ResponseCode,
                  S::ResponseCode::OK);
        EXPECT_LE(peer.profiles().Engines().size(), 2u);
    }
    // Seven batches, four builds: 0 and 1 are built on their first turns and warm on their second,
    // 2 is built in place of 0, 1 is still warm, and 0 has to be built again.
    EXPECT_EQ(peer.profiles().Engines().builds(), 4u);
}

// Two peers over the sample game's content, one keeping its engines warm and one building an engine
// for every batch, with the same player on both: whatever the store holds, the warm one answers and
// stores exactly as the cold one does.
class WarmEngineTest : public ::testing::Test {
protected:
    struct Side {
        std::unique_ptr<BackendPeer> peer;
        std::unique_ptr<PlainClient> client;
        rt::Bytes login;
    };

    WarmEngineTest() {
        EXPECT_TRUE(shared::DefinitionsLoader::LoadFolder(*defs_, kDefinitions).Loaded);
        // One id for both peers; with different players the profiles could not be compared byte
        // for byte.
        const auto id = rt::Guid::NewGuid().ToByteArray();
        // The order fixes the indices: sides_[0] has room for 32 engines and is the warm one,
        // sides_[1] has room for none.
        for (const std::size_t warmEngines : {std::size_t{32}, std::size_t{0}}) {
            BackendPeer::Options options =
                BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
            options.warmEngines = warmEngines;
            Side side;
            side.peer = std::make_unique<BackendPeer>(options);
            side.peer->Start();
            side.client = std::make_unique<PlainClient>(side.peer->port());
            side.client->playerId = rt::Bytes(id.begin(), id.end());
            side.client->deviceId = std::string("one device");
            side.login = *side.client->Login().data;
            sides_.push_back(std::move(side));
        }
        // The comparison starts from equal profiles, which requires that a new profile depends on
        // nothing that differs between the two peers.
        EXPECT_EQ(sides_[0].login, sides_[1].login);
        player_ = rt::Guid::FromByteArray(id);
    }

    rt::Bytes Stored(Side& side) { return side.peer->profiles().Store().Find(player_)->Profile; }
    // Puts `profile` in both stores behind the peers' backs, as another program would.
    void StoreBehindTheBack(const rt::Bytes& profile) {
        // Writes to the store without a request, so the peers are not told and the warm engine is
        // now out of date.
        for (Side& side : sides_) side.peer->profiles().Store().SaveProfile(player_, profile);
    }
    // Sends the batch to both; the answers and what they store must be the same.
    S::ResponseCode SendBoth(const LocalRules::Batch& batch, const char* what) {
        // Each client fills in its own session.
        const auto sent = [&](Side& side) {
            LocalRules::Batch own = batch;
            // Post writes the session into the header it gets. Without the clone the warm side's
            // session would be sent to the cold side too.
            own.header = std::make_shared<S::Request>(*batch.header);
            return Send(*side.client, own);
        };
        PlainClient::Reply warm = sent(sides_[0]);
        PlainClient::Reply cold = sent(sides_[1]);
        EXPECT_EQ(warm.response->ResponseCode, cold.response->ResponseCode) << what;
        EXPECT_EQ(warm.response->DebugInfo, cold.response->DebugInfo) << what;
        EXPECT_EQ(warm.response->ActualUserProfile, cold.response->ActualUserProfile) << what;
        // Compared after refusals as well, where both stores must have stayed as they were.
        EXPECT_EQ(Stored(sides_[0]), Stored(sides_[1])) << what;
        return warm.response->ResponseCode;
    }
    // A command that changes the profile, as the player may.
    std::shared_ptr<shared::Command> Avatar(std::int32_t serial, std::int32_t avatar) {
        return SignalCommand(serial, std::make_shared<shared::SetAvatarIdSharedLogicSignal>(avatar));
    }
    // Asks the warm peer alone; the cold one builds for every batch anyway.
    std::uint64_t WarmBuilds() { return sides_[0].peer->profiles().Engines().builds(); }

    std::shared_ptr<shared::Definitions> defs_ = std::make_shared<shared::Definitions>();
    std::vector<Side> sides_;
    rt::Guid player_;
};

TEST_F(WarmEngineTest, AProfileStoredUnderAWarmEngineIsReplayedAsByAColdOne) {
    const rt::Bytes login = sides_[0].login;
    LocalRules client(login, defs_);
    ASSERT_EQ(SendBoth(client.RunCommands({Avatar(1, 5)}), "first"), S::ResponseCode::OK);
    ASSERT_EQ(SendBoth(client.RunCommands({Avatar(2, 5)}), "second"), S::ResponseCode::OK);
    // Two batches with one build prove that an engine is really warm before the store is changed
    // beneath it.
    EXPECT_EQ(WarmBuilds(), 1u);

    // Another history of the player, three commands long, is stored under the warm engine: the
    // client's next command has been applied there already, and the states differ.
    LocalRules other(login, defs_);
    // These commands are sent to nobody; the engine serves to make a valid profile at serial 3
    // with another avatar.
    other.RunCommands({Avatar(1, 100), Avatar(2, 7), Avatar(3, 1)});
    const rt::Bytes history = other.engine->SerializedState();
    StoreBehindTheBack(history);
    // The store is at serial 3, so the client's command 3 counts as applied and the hash is
    // compared with the stored state, avatar 1 against the client's 5. A warm engine left at
    // serial 2 would have taken the command as the next one and overwritten the history.
    EXPECT_EQ(SendBoth(client.RunCommands({Avatar(3, 5)}), "a stale client"),
              S::ResponseCode::HASH_CHECK_FAILED);
    EXPECT_EQ(Stored(sides_[0]), history);

    // The client takes up the stored history, as it does from a refusal, and goes on from it.
    LocalRules adopted(history, defs_);
    EXPECT_EQ(SendBoth(adopted.RunCommands({Avatar(4, 2)}), "the stored history"), S::ResponseCode::OK);
    // Counted after the first batch over the new history, which may need a new engine; the next
    // batch must not.
    const std::uint64_t warm = WarmBuilds();
    EXPECT_EQ(SendBoth(adopted.RunCommands({Avatar(5, 2)}), "warm again"), S::ResponseCode::OK);
    EXPECT_EQ(WarmBuilds(), warm);
    EXPECT_EQ(Stored(sides_[0]), adopted.engine->SerializedState());

    // Rolled back to the login's profile: the client is ahead of it.
    StoreBehindTheBack(login);
    // The store is back at serial 0 and the batch starts with 6. An outdated engine at serial 5
    // would have accepted it.
    EXPECT_EQ(SendBoth(adopted.RunCommands({Avatar(6, 2)}), "a rolled back store"),
              S::ResponseCode::LOST_COMMANDS);
    LocalRules fresh(login, defs_);
    // Serials 1 and 2 follow on the restored profile, so both peers go on from what the store
    // holds.
    EXPECT_EQ(SendBoth(fresh.RunCommands({Avatar(1, 3), Avatar(2, 4)}), "from the login"),
              S::ResponseCode::OK);
    EXPECT_EQ(Stored(sides_[0]), fresh.engine->SerializedState());
}

}  // namespace
}  // namespace fox::peers
