/*
 * Serves reads and writes of public profiles for a caller whose session is current. Answer first
 * settles who is calling, then decodes the data according to the call's type, checks it and passes
 * it to the profile store, whose callbacks fill local variables. Requests that break a rule end in
 * a ResponseException with a code, while a failing store ends in a plain runtime_error.
 */
#include "peers/backend/PlayerProfileService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/PlayerProfileApi.h"
#include "backend/records/ProfileDTOArray.h"
#include "backend/records/ResponseException.h"
#include "peers/backend/PlayerProfileStore.h"
#include "peers/backend/ProfileStore.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

namespace {

using platform::MessagePackSerializer;

// Being noreturn, it can end a function or a switch branch: DecodeProfileCallData has no return
// after its catch and the default case below needs no break.
[[noreturn]] void RefuseProfileCall(const std::string& why) {
    throw S::ResponseException(S::ResponseCode::WRONG_REQUEST_DATA, "PlayerProfile: " + why);
}

// The caller of a current session; WRONG_SESSION otherwise.
rt::Guid ProfileCaller(ProfileStore& players, const S::Request& header) {
    const auto& id = header.UserId;
    // The fixed-size span needs exactly 16 bytes; an absent id or another length falls through to
    // WRONG_SESSION.
    if (id && id->size() == 16) {
        const rt::Guid player = rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id->data(), 16));
        const auto stored = player.IsEmpty() ? std::nullopt : players.Find(player);
        if (stored && stored->SessionId == header.SessionId) return player;
    }
    throw S::ResponseException(S::ResponseCode::WRONG_SESSION, "not a session of the player");
}

// Missing data and a decoder's exception both become WRONG_REQUEST_DATA, so a malformed call stays
// distinct from a failure of the store.
template <class T>
platform::Held<T> DecodeProfileCallData(const rt::Nullable<rt::Bytes>& data) {
    if (!data) RefuseProfileCall("the call has no data");
    try {
        return MessagePackSerializer::Deserialize<T>(*data);
    } catch (const std::exception& e) {
        RefuseProfileCall(std::string("unreadable data: ") + e.what());
    }
}

}  // namespace

void PlayerProfileService::Answer(const PeerRequest& request, PeerReply& reply) {
    const rt::Guid caller = ProfileCaller(players_, *request.header);
    const auto& call = request.header->PlayerProfile;
    if (!call)
        throw S::ResponseException(S::ResponseCode::INCOMPLETE_REQUEST,
                                   "a profile call needs its header member");
    auto answer = std::make_shared<S::ProfileDTOArray>();
    switch (static_cast<S::PlayerProfileApi>(call->Type)) {
        case S::PlayerProfileApi::Get: {
            const auto ids = DecodeProfileCallData<std::vector<rt::Guid>>(call->Data);
            // The limit itself is allowed: 100 ids pass, 101 are refused before the store is
            // asked.
            if (ids.size() > kMaxProfiles) RefuseProfileCall("more than 100 ids");
            bool ok = false;
            // The lambda captures locals by reference and ok is read right after the call. This
            // relies on the store running the callback before Get returns; a store that answered
            // later would write to dead variables.
            profiles_.Get(ids, [&](bool success, std::vector<std::shared_ptr<S::ProfileDTO>> found) {
                ok = success;
                answer->Array = std::move(found);
            });
            if (!ok) throw std::runtime_error("the profile store failed");
            break;
        }
        case S::PlayerProfileApi::Put: {
            const auto put = DecodeProfileCallData<S::ProfileDTOArray>(call->Data);
            if (!put || !put->Array) RefuseProfileCall("no profiles");
            if (put->Array->size() > kMaxProfiles) RefuseProfileCall("more than 100 profiles");
            // The whole list is checked before Put is called, so a bad profile in last place still
            // means that nothing is written. A binary statistic of 65536 bytes passes, one of
            // 65537 does not, and a null one is let through.
            for (const auto& profile : *put->Array) {
                if (!profile) RefuseProfileCall("a null profile");
                // A player writes its own profile only.
                if (profile->PlayerId != caller) RefuseProfileCall("a profile of another player");
                if (profile->BinStats) {
                    for (const auto& [name, value] : *profile->BinStats)
                        if (value && value->size() > kMaxBinStatBytes)
                            RefuseProfileCall("binary statistic " + name + " over 64 KiB");
                }
            }
            bool ok = false;
            profiles_.Put(*put->Array, [&](bool success) { ok = success; });
            if (!ok) throw std::runtime_error("the profile store failed");
            // The reply repeats the profiles as they were sent; they are not read back from the
            // store.
            answer->Array = put->Array;
            break;
        }
        default: RefuseProfileCall("unknown call " + std::to_string(call->Type));
    }
    reply.data = MessagePackSerializer::Serialize(answer);
}

}  // namespace fox::peers
