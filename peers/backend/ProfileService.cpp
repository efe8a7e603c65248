#include "peers/backend/ProfileService.h"

#include <random>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/records/ResponseException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::peers {

namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

std::int64_t NewSessionId() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    return static_cast<std::int64_t>(rng() >> 1) + 1;  // positive, never 0
}

rt::Bytes BytesOf(const rt::Guid& id) {
    const auto bytes = id.ToByteArray();
    return rt::Bytes(bytes.begin(), bytes.end());
}

// The player a request names; the empty id when it names none.
rt::Guid PlayerOf(const S::Request& header) {
    const auto& id = header.UserId;
    if (!id || id->size() != 16) return rt::Guid::Empty();
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id->data(), 16));
}

void Refuse(PeerReply& reply, S::ResponseCode code, std::string debugInfo, const rt::Bytes* actualProfile) {
    reply.response->ResponseCode = code;
    reply.response->DebugInfo = std::move(debugInfo);
    if (actualProfile) reply.response->ActualUserProfile = *actualProfile;
}

std::string StateText(const rt::Nullable<rt::Bytes>& state, const std::shared_ptr<shared::Definitions>& defs) {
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

}  // namespace

ProfileService::ProfileService(const std::filesystem::path& dataDir, const Rules& rules)
    : rules_(rules), definitions_(rules.definitionsDir, rules.definitionsVersion), store_(dataDir) {}

void ProfileService::Init(const PeerRequest& request, PeerReply& reply) {
    rt::Guid player = PlayerOf(*request.header);
    const std::int64_t session = NewSessionId();
    std::optional<ProfileStore::Player> known;
    if (!player.IsEmpty()) known = store_.Find(player);
    if (known) {
        store_.SetSession(player, session);
        known->SessionId = session;
    } else {
        // A player the peer does not know keeps the id it sends, so that a client outlives a wiped peer.
        if (player.IsEmpty()) player = rt::Guid::NewGuid();
        auto profile = std::make_shared<S::UserProfile>();
        profile->UserId = BytesOf(player);
        shared::SharedLogicCore engine(profile, definitions_.Rules());
        known = store_.Create(player, engine.SerializedState(), session);
    }
    reply.response->PlayerId = BytesOf(player);
    reply.response->SessionId = session;
    reply.response->ShortId = known->ShortId;
    reply.data = known->Profile;
}

void ProfileService::Defs(const PeerRequest&, PeerReply& reply) {
    reply.data = MessagePackSerializer::Serialize(definitions_.Data());
}

void ProfileService::ProcessBatch(const PeerRequest& request, PeerReply& reply) {
    const S::Request& header = *request.header;
    const rt::Guid player = PlayerOf(header);
    std::optional<ProfileStore::Player> stored;
    if (!player.IsEmpty()) stored = store_.Find(player);
    if (!stored) return Refuse(reply, S::ResponseCode::WRONG_SESSION, "unknown player", nullptr);
    if (header.SessionId != stored->SessionId)
        return Refuse(reply, S::ResponseCode::WRONG_SESSION,
                      "session " + std::to_string(header.SessionId) + " is not the player's session", &stored->Profile);
    if (!header.ProcessCommandsBatchRequest || !request.data)
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST, "a batch needs its header member and its commands");

    std::shared_ptr<shared::CommandBatch> batch;
    try {
        batch = LZ4MessagePackSerializer::Deserialize<shared::CommandBatch>(*request.data);
    } catch (const std::exception& e) {
        throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, std::string("unreadable batch: ") + e.what());
    }
    if (!batch) throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, "a nil batch");
    std::vector<std::shared_ptr<shared::Command>> commands;
    if (batch->commandsList) commands = *batch->commandsList;
    for (const auto& command : commands)
        if (!command) throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, "a null command in the batch");
    if (header.ProcessCommandsBatchRequest->CommandCount != static_cast<std::int64_t>(commands.size()))
        throw S::ResponseException(S::ResponseCode::INVALID_COMMAND_COUNTER,
                                   "the header counts " + std::to_string(header.ProcessCommandsBatchRequest->CommandCount) +
                                       " commands, the batch holds " + std::to_string(commands.size()));

    // Commands replay only with the rules and definitions they were made with.
    if (batch->SharedLogicCrc != rules_.sharedLogicCrc ||
        batch->DefinitionsVersion != static_cast<std::uint32_t>(rules_.definitionsVersion)) {
        return Refuse(reply, S::ResponseCode::UNSUPPORTED_COMMANDS,
                      "commands of rules " + std::to_string(batch->SharedLogicCrc) + " and definitions " +
                          std::to_string(batch->DefinitionsVersion) + ": the back-end runs rules " +
                          std::to_string(rules_.sharedLogicCrc) + " and definitions " +
                          std::to_string(rules_.definitionsVersion),
                      &stored->Profile);
    }
    if (!rules_.developerMode) {
        for (const auto& command : commands) {
            if (!command->SerializedCommandData) continue;
            const std::string developerSignal =
                backend::SharedLogicClient::DeveloperMode::DeveloperSignalOf(*command->SerializedCommandData);
            if (developerSignal.empty()) continue;
            return Refuse(reply, S::ResponseCode::UNSUPPORTED_COMMANDS,
                          "developer command " + developerSignal + " (serial " + std::to_string(command->SerialNumber) +
                              "): the back-end is not in developer mode",
                          &stored->Profile);
        }
    }

    std::shared_ptr<S::UserProfile> profile = shared::Serializer::Deserialize<S::UserProfile>(stored->Profile);
    shared::SharedLogicCore engine(profile, definitions_.Rules());
    try {
        engine.ApplyCommands(commands);
    } catch (const shared::SharedLogicException& e) {
        S::ResponseCode code = S::ResponseCode::UNKNOWN_SHARED_LOGIC_EXCEPTION;
        if (e.ExceptionType() == shared::SharedLogicExceptionType::LOST_COMMANDS) code = S::ResponseCode::LOST_COMMANDS;
        if (e.ExceptionType() == shared::SharedLogicExceptionType::WRONG_COMMANDS_ORDER)
            code = S::ResponseCode::WRONG_COMMAND_ORDER;
        return Refuse(reply, code, e.what(), &stored->Profile);
    } catch (const S::ResponseException&) {
        throw;
    } catch (const std::exception& e) {
        return Refuse(reply, S::ResponseCode::UNKNOWN_SHARED_LOGIC_EXCEPTION, e.what(), &stored->Profile);
    }

    if (engine.GetStateControlHash() != header.ProcessCommandsBatchRequest->hashCode) {
        S::HashMismatchInfo info;
        try {
            info.Commands = engine.CommandsInJson(commands);
        } catch (const std::exception& e) {
            info.Commands = std::string("unreadable commands: ") + e.what();
        }
        info.Client = StateText(request.state, definitions_.Rules());
        info.Server = engine.StateInJson();
        return Refuse(reply, S::ResponseCode::HASH_CHECK_FAILED, info.ToJson(), &stored->Profile);
    }
    store_.SaveProfile(player, engine.SerializedState());
}

}  // namespace fox::peers
