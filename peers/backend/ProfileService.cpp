/*
 * Handles logins, command batches, promo codes and social bindings for players kept in the profile
 * store. Init gives out the session that the other player calls are checked against. ProcessBatch
 * replays a client's commands on the peer's own engine and stores the result when the hashes
 * agree. Failures take two ways: Refuse writes a code into the reply, with the stored profile
 * where the client may have it, and a thrown ResponseException carries just a code and a text.
 * Batches and promo activation share the promo code object and the same source of time.
 */
#include "peers/backend/ProfileService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/records/ResponseException.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "backend/records/UsePromo.h"
#include "peers/backend/GrantCheck.h"
#include "peers/backend/PromoGrants.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::peers {

namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

// A session is the credential of every later request: it comes from the system's secure source, so
// that the sessions a client was given tell nothing of the others.
std::int64_t NewSessionId() {
    std::uint64_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
        throw std::runtime_error("no secure random source for a session");
    // The shift leaves 62 bits, so the result runs from 1 to 2^62 and fits the signed type. A
    // random value of 0 gives 1, and 7 gives 7 >> 2 = 1, plus 1, so 2.
    return static_cast<std::int64_t>(value >> 2) + 1;  // positive, never 0
}

rt::Bytes BytesOf(const rt::Guid& id) {
    const auto bytes = id.ToByteArray();
    return rt::Bytes(bytes.begin(), bytes.end());
}

// The player a request names; the empty id when it names none.
rt::Guid PlayerOf(const S::Request& header) {
    const auto& id = header.UserId;
    // An id of the wrong length counts as no id, which spares callers a separate check: they test
    // IsEmpty alone.
    if (!id || id->size() != 16) return rt::Guid::Empty();
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id->data(), 16));
}

// This returns normally, so the caller has to leave its handler itself. A null actualProfile
// leaves the reply's profile field as it was.
void Refuse(PeerReply& reply, S::ResponseCode code, std::string debugInfo, const rt::Bytes* actualProfile) {
    reply.response->ResponseCode = code;
    reply.response->DebugInfo = std::move(debugInfo);
    if (actualProfile) reply.response->ActualUserProfile = *actualProfile;
}

// Makes the client's half of a hash mismatch report, through the same engine type as the server's
// half so that the two texts can be compared. Bad bytes become a text, because an exception here
// would replace the report the client is due.
std::string StateText(const rt::Nullable<rt::Bytes>& state,
                      const std::shared_ptr<shared::Definitions>& defs) {
    if (!state) return "no state sent";
    try {
        auto profile = shared::Serializer::Deserialize<S::UserProfile>(*state);
        if (!profile) return "no state sent";
        shared::SharedLogicCore engine(profile, defs);
        return engine.StateInJson();
    } catch (const std::exception& e) {
        return std::string("unreadable state: ") + e.what();
    }
}

bool SameHash(const rt::Bytes& a, const rt::Bytes& b) {
    // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both buffers.
    // Its running time does not depend on where the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SocialIdOf(const rt::Nullable<std::string>& id) {
    if (id.IsNull() || id->empty())
        throw S::ResponseException(S::ResponseCode::EMPTY_SOCIAL_ID, "no social id");
    return *id;
}

}  // namespace

// The SHA-256 of the device id behind a fixed prefix, 32 bytes long. The prefix is part of what is
// stored: with another one, known players would no longer match their recorded hash and Init would
// refuse them.
rt::Bytes ProfileService::DeviceHash(const std::string& deviceId) {
    const std::string input = "foxglove device:" + deviceId;
    rt::Bytes out(32);
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), out.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != out.size())
        throw std::runtime_error("cannot hash a device id");
    return out;
}

// promos_ and receipts_ use the database that store_ opens, and the validator uses promos_.
// Members are built in the order the class declares them, not in the order of this list, so the
// declarations must keep store_ ahead of its users.
ProfileService::ProfileService(const std::filesystem::path& dataDir, const Rules& rules)
    : rules_(rules),
      definitions_(rules.definitionsDir, rules.definitionsVersion),
      store_(dataDir),
      promos_(store_.Database()),
      promoValidator_(std::make_shared<PromoValidator>(promos_, rules.developerMode)),
      engines_(rules.warmEngines),
      receipts_(store_.Database()) {}

// The default state passes through an engine, so a new player's first profile is serialized the
// same way as the ones ProcessBatch stores later.
rt::Bytes ProfileService::NewProfile(const rt::Guid& player) {
    shared::SharedLogicCore engine(shared::game::DefaultStateFactory().MakeDefaultState(player),
                                   definitions_.Rules());
    return engine.SerializedState();
}

void ProfileService::Init(const PeerRequest& request, PeerReply& reply) {
    const S::Request& header = *request.header;
    if (header.DeviceUniqueId.IsNull() || header.DeviceUniqueId->empty())
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST, "a login needs the device's id");
    const rt::Bytes device = DeviceHash(*header.DeviceUniqueId);
    rt::Guid player = PlayerOf(header);
    std::optional<ProfileStore::Player> known;
    if (!player.IsEmpty()) known = store_.Find(player);
    // This check stands before a session is made, so a refused login does not end the session the
    // player has. A player with no recorded device passes and is bound to this one below.
    if (known && !known->DeviceHash.empty() && !SameHash(known->DeviceHash, device))
        return Refuse(reply, S::ResponseCode::WRONG_SESSION, "the player belongs to another device", nullptr);
    const std::int64_t session = NewSessionId();
    if (known) {
        // A player stored before devices were recorded belongs to the first device that logs in.
        if (known->DeviceHash.empty()) store_.SetDevice(player, device);
        // Replacing the stored session ends the earlier one: later calls compare their session
        // with this value. WasIssued still lets ProcessBatch tell an ended session from a foreign
        // one.
        store_.SetSession(player, session);
        known->SessionId = session;
    } else {
        // A player the peer does not know keeps the id it sends, so that a client outlives a wiped
        // peer, and a client that chose its id before its first login finds the player it made.
        if (player.IsEmpty()) player = rt::Guid::NewGuid();
        known = store_.Create(player, NewProfile(player), session, device);
    }
    reply.response->PlayerId = BytesOf(player);
    reply.response->SessionId = session;
    reply.response->ShortId = known->ShortId;
    reply.data = known->Profile;
}

void ProfileService::Defs(const PeerRequest&, PeerReply& reply) {
    // The set is read at the time of the call, so a newly published one goes out with the next
    // request.
    reply.data = MessagePackSerializer::Serialize(definitions_.Data());
}

// The steps run from cheap to costly: session, shape of the request, rule versions, replay, hash,
// and storing last. The stored profile is not touched before SaveAccepted, so a batch refused on
// the way leaves it as it was and the client can go on from it.
void ProfileService::ProcessBatch(const PeerRequest& request, PeerReply& reply) {
    const S::Request& header = *request.header;
    const rt::Guid player = PlayerOf(header);
    std::optional<ProfileStore::Player> stored;
    if (!player.IsEmpty()) stored = store_.Find(player);
    if (!stored) return Refuse(reply, S::ResponseCode::WRONG_SESSION, "unknown player", nullptr);
    if (header.SessionId != stored->SessionId) {
        // The profile goes only to a client the player logged in with, never to one that merely
        // names the player.
        const bool issued = store_.WasIssued(player, header.SessionId);
        return Refuse(
            reply, S::ResponseCode::WRONG_SESSION,
            issued ? "the session has ended: the player logged in again" : "not a session of the player",
            issued ? &stored->Profile : nullptr);
    }
    if (!header.ProcessCommandsBatchRequest || !request.data)
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST,
                                   "a batch needs its header member and its commands");

    std::shared_ptr<shared::CommandBatch> batch = request.batch;
    std::string batchError = request.batchError;
    // The batch may have been decoded before this handler ran. With neither a batch nor an error
    // present it is decoded here, into a separate request because the one passed in is const.
    if (!batch && batchError.empty()) {
        PeerRequest decoded;
        decoded.data = request.data;
        DecodeBatch(decoded);
        batch = decoded.batch;
        batchError = decoded.batchError;
    }
    if (!batch) throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, batchError);
    std::vector<std::shared_ptr<shared::Command>> commands;
    // A missing list counts as no commands, so it passes the count check below when the header
    // says 0.
    if (batch->commandsList) commands = *batch->commandsList;
    for (const auto& command : commands)
        if (!command)
            throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, "a null command in the batch");
    if (header.ProcessCommandsBatchRequest->CommandCount != static_cast<std::int64_t>(commands.size()))
        throw S::ResponseException(S::ResponseCode::INVALID_COMMAND_COUNTER,
                                   "the header counts " +
                                       std::to_string(header.ProcessCommandsBatchRequest->CommandCount) +
                                       " commands, the batch holds " + std::to_string(commands.size()));

    // Commands replay only with the rules and definitions they were made with.
    if (batch->SharedLogicCrc != rules_.sharedLogicCrc ||
        batch->DefinitionsVersion != static_cast<std::uint32_t>(rules_.definitionsVersion)) {
        // This refusal comes before an engine is taken, so commands of other rules do not cost the
        // player a warm one.
        return Refuse(reply, S::ResponseCode::UNSUPPORTED_COMMANDS,
                      "commands of rules " + std::to_string(batch->SharedLogicCrc) + " and definitions " +
                          std::to_string(batch->DefinitionsVersion) + ": the back-end runs rules " +
                          std::to_string(rules_.sharedLogicCrc) + " and definitions " +
                          std::to_string(rules_.definitionsVersion),
                      &stored->Profile);
    }
    shared::SharedLogicCore& engine =
        engines_.Take(player, stored->SessionId, stored->Profile, definitions_.Rules());
    // An engine the batch does not end stored with holds what the store does not: it goes.
    struct KeepOnlyStored {
        WarmEngines& engines;
        const rt::Guid& player;
        // It starts false, so each return or exception from here on makes the destructor forget
        // the engine. By then the engine may have run part of the batch, and reusing it would
        // build the next batch on changes that were not stored.
        bool stored = false;
        ~KeepOnlyStored() {
            if (!stored) engines.Forget(player);
        }
    } keep{engines_, player};
    GrantContext context;
    context.player = player;
    context.developerMode = rules_.developerMode;
    context.lastCommandTicks = stored->LastCommandTicks;
    // Read once for the whole batch: the grant checks and the promo commit below see the same
    // moment. The clock in rules_ takes precedence over the system's when one is set.
    context.nowTicks = rules_.nowTicks ? rules_.nowTicks() : rt::DateTime::UtcNow().Ticks();
    context.reports = reports_;
    // A pointer into rules_, or null when no key is configured.
    context.storeKey = rules_.storeKey ? &*rules_.storeKey : nullptr;
    context.storePackage = rules_.storePackage;
    context.receipts = &receipts_;
    context.adverts = adverts_;
    context.promos = &promos_;
    // The rules check a redeemed promo code again, with the peer's own validator.
    if (core::Container* rulesContainer = engine.Container().get();
        rulesContainer && !rulesContainer->IsRegistred<shared::IPromoValidator>())
        rulesContainer->RegisterInstance<shared::IPromoValidator>(promoValidator_);
    // promos_ outlives the request, so claims left in it would be stored by the next batch's
    // CommitClaims. They are dropped once before the replay and again on each way out, including
    // after a successful commit.
    struct DropPromoClaims {
        PromoCodes& promos;
        ~DropPromoClaims() { promos.DropClaims(); }
    } dropClaims{promos_};
    promos_.DropClaims();
    GrantCheck check(context);
    // A command the grant check turns down comes back as a value with its own code; failures of
    // the rules arrive as exceptions and are mapped below.
    try {
        // Every command is checked against the grant table as it runs.
        if (auto refused = check.Replay(engine, commands))
            return Refuse(reply, refused->code, std::move(refused->text), &stored->Profile);
    } catch (const shared::SharedLogicException& e) {
        // Lost and misordered commands have codes of their own; the other types share the general
        // one.
        S::ResponseCode code = S::ResponseCode::UNKNOWN_SHARED_LOGIC_EXCEPTION;
        if (e.ExceptionType() == shared::SharedLogicExceptionType::LOST_COMMANDS)
            code = S::ResponseCode::LOST_COMMANDS;
        if (e.ExceptionType() == shared::SharedLogicExceptionType::WRONG_COMMANDS_ORDER)
            code = S::ResponseCode::WRONG_COMMAND_ORDER;
        return Refuse(reply, code, e.what(), &stored->Profile);
    } catch (const S::ResponseException&) {
        // This handler stands before the general one so that the code the exception carries is not
        // replaced by UNKNOWN_SHARED_LOGIC_EXCEPTION.
        throw;
    } catch (const std::exception& e) {
        return Refuse(reply, S::ResponseCode::UNKNOWN_SHARED_LOGIC_EXCEPTION, e.what(), &stored->Profile);
    }

    // The client sent the hash of the state it reached with these commands. A difference means
    // that the two replays parted, so the reply carries both states and the commands as JSON, and
    // nothing is stored.
    if (engine.GetStateControlHash() != header.ProcessCommandsBatchRequest->hashCode) {
        S::HashMismatchInfo info;
        try {
            info.Commands = engine.CommandsInJson(commands);
        } catch (const std::exception& e) {
            // Commands that cannot be written as text are replaced by the reason, so the client
            // still gets HASH_CHECK_FAILED with both states.
            info.Commands = std::string("unreadable commands: ") + e.what();
        }
        info.Client = StateText(request.state, definitions_.Rules());
        info.Server = engine.StateInJson();
        return Refuse(reply, S::ResponseCode::HASH_CHECK_FAILED, info.ToJson(), &stored->Profile);
    }
    rt::Bytes state = engine.SerializedState();
    {
        // The profile and what its grants took of their evidence are stored together or not at all.
        SQLite::Transaction transaction(store_.Database());
        store_.SaveAccepted(player, state, check.LastCommandTicks());
        check.Commit();
        promos_.CommitClaims(context.nowTicks);
        // An exception before this line rolls back the profile together with the evidence and the
        // claims, and keep then forgets the engine, which is already ahead of the store.
        transaction.commit();
    }
    // Announced after the commit, so that nothing is announced for a batch that was rolled back.
    check.Announce();
    // Nothing on the peer listens to the rules' scheduled calls: delivering them empties their
    // queues, which would otherwise grow with every batch of a long session.
    engine.OnExecuteScheduled().Invoke();
    // Set after the scheduled calls: if one of them throws, the engine is forgotten and the next
    // batch starts again from the stored profile.
    keep.stored = true;
    // Hands over the bytes just committed, the ones a later Take is given as the stored profile.
    // The move comes last because SaveAccepted needed them too.
    engines_.Stored(player, std::move(state));
}

// For a request with data and neither result set yet, this leaves either a batch or a non-empty
// error. Without data it sets neither, and ProcessBatch refuses such a request before looking at
// the two.
void ProfileService::DecodeBatch(PeerRequest& request) {
    if (!request.data) return;
    try {
        platform::MessagePackSerializerOptions options = LZ4MessagePackSerializer::Options();
        // Limits how far a small compressed payload may expand. The options are a local copy, so
        // the limit holds for this call alone.
        options.MaxCompressionRatio = kMaxBatchExpansion;
        request.batch = MessagePackSerializer::Deserialize<shared::CommandBatch>(*request.data, options);
        if (!request.batch) request.batchError = "a nil batch";
    } catch (const std::exception& e) {
        request.batch = nullptr;
        request.batchError = std::string("unreadable batch: ") + e.what();
    }
}

// The session check for calls other than batches. An unknown player and an ended session give the
// same error here, and no profile goes with it, unlike in ProcessBatch. The result is a copy of
// the row, so later writes to the store do not show in it.
ProfileStore::Player ProfileService::SessionPlayer(const S::Request& header) {
    const rt::Guid player = PlayerOf(header);
    std::optional<ProfileStore::Player> stored;
    if (!player.IsEmpty()) stored = store_.Find(player);
    if (!stored || header.SessionId != stored->SessionId)
        throw S::ResponseException(S::ResponseCode::WRONG_SESSION, "not a session of the player");
    return *stored;
}

void ProfileService::UsePromo(const PeerRequest& request, PeerReply& reply) {
    const ProfileStore::Player player = SessionPlayer(*request.header);
    const auto& use = request.header->UsePromo;
    if (!use || use->Promo.IsNull())
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST, "a promo request needs its code");
    // The same choice of clock as in ProcessBatch, so a code's activation and its later claim are
    // timed alike.
    const std::int64_t now = rules_.nowTicks ? rules_.nowTicks() : rt::DateTime::UtcNow().Ticks();
    auto answer = std::make_shared<S::UsePromoResponse>(promos_.Activate(player.PlayerId, *use->Promo, now));
    reply.data = MessagePackSerializer::Serialize(answer);
}

void ProfileService::SetSocialId(const PeerRequest& request, PeerReply& reply) {
    const ProfileStore::Player player = SessionPlayer(*request.header);
    const auto& binding = request.header->SetFacebookIdRequest;
    if (!binding)
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST, "a binding needs its header member");
    const std::string social = SocialIdOf(binding->FacebookId);
    const std::optional<rt::Guid> owner = store_.SocialOwner(social);
    auto answer = std::make_shared<S::SetFacebookIdResponse>();
    // The social account is not verified here: it never hands over a player that exists.
    if (!owner || *owner == player.PlayerId || (binding->Forced && !store_.Find(*owner))) {
        // Suppose an account is bound to player A and B asks for it. While A exists, B is told A's
        // id, forced or not; once A is gone from the store, a forced request binds the account to
        // B. Binding an account again to its own player succeeds.
        store_.BindSocial(social, player.PlayerId);
        answer->Success = true;
    } else {
        answer->NewPlayerId = BytesOf(*owner);
    }
    reply.data = MessagePackSerializer::Serialize(answer);
}

void ProfileService::ProfileBySocialId(const PeerRequest& request, PeerReply& reply) {
    const ProfileStore::Player player = SessionPlayer(*request.header);
    const auto& lookup = request.header->GetProfileByFacebookIdRequest;
    if (!lookup)
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST, "a lookup needs its header member");
    const std::string social = SocialIdOf(lookup->FacebookId);
    auto answer = std::make_shared<S::GetProfileByFacebookIdResponse>();
    answer->FacebookId = social;
    const std::optional<rt::Guid> owner = store_.SocialOwner(social);
    // Separates three cases: an account bound to nobody, one bound to a player the store no longer
    // has, and one with its player present.
    const std::optional<ProfileStore::Player> bound = owner ? store_.Find(*owner) : std::nullopt;
    if (!owner) {
        answer->ResultCode = S::GetProfileByFacebookIdCode::FACEBOOK_ID_NOT_FOUND;
    } else if (!bound) {
        answer->ResultCode = S::GetProfileByFacebookIdCode::USER_PROGRESS_NOT_FOUND;
    } else {
        answer->ResultCode = S::GetProfileByFacebookIdCode::OK;
        // If the account belongs to another player, the code is still OK but the profile is left
        // out, so the caller learns that a player exists without getting its state.
        if (bound->PlayerId == player.PlayerId) answer->Profile = bound->Profile;
    }
    reply.data = MessagePackSerializer::Serialize(answer);
}

}  // namespace fox::peers
