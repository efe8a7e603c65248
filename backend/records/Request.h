/*
 * Wraps every kind of back-end call in one envelope. The scalar fields tell who is asking, from
 * which platform and session, and with which versions and serial number; the call itself is the
 * typed pointer that is not null. No separate field names the kind of call, so the position of the
 * filled member is what tells the calls apart. Each field's key is its index in the written array,
 * and unused indexes still take up a place.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/ClearServerMessagesInbox.h"
#include "backend/records/DefsRequest.h"
#include "backend/records/DeleteUserRequest.h"
#include "backend/records/ExtensionModuleRequest.h"
#include "backend/records/GetProfileByFacebookIdRequest.h"
#include "backend/records/GetRandomUserIds.h"
#include "backend/records/GetServerMessagesInbox.h"
#include "backend/records/InitRequest.h"
#include "backend/records/LeaderboardGetFacebookFriendsTop.h"
#include "backend/records/LeaderboardGetRank.h"
#include "backend/records/LeaderboardGetRankTop.h"
#include "backend/records/LeaderboardGetRankTopChunk.h"
#include "backend/records/LeaderboardGetSeasonInfoRequest.h"
#include "backend/records/LeaderboardRegisterRecord.h"
#include "backend/records/LeagueDivisionRanksRequest.h"
#include "backend/records/LeagueGlobalTopRequest.h"
#include "backend/records/LeaguePlayerGlobalRankRequest.h"
#include "backend/records/LeaguePlayerLeagueRankRequest.h"
#include "backend/records/LeagueRegisterRequest.h"
#include "backend/records/LeagueTopRequest.h"
#include "backend/records/NetworkType.h"
#include "backend/records/ProcessCommandsBatchRequest.h"
#include "backend/records/ReplaceStateRequest.h"
#include "backend/records/ResetRequest.h"
#include "backend/records/SendFeedback.h"
#include "backend/records/SendServerMessage.h"
#include "backend/records/SetFacebookIdRequest.h"
#include "backend/records/SyncTime.h"
#include "backend/records/TypedApiCall.h"
#include "backend/records/UsePromo.h"
#include "backend/records/ValidateSessionRequest.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Header of a back-end request. Exactly one typed request member is normally set; the others stay
// null. 48 positions, so the array16 header 0xdc 0x00 0x30.
class Request : public rt::Object {
    FOX_CLASS(Request, "S.Request", rt::Object)
public:
    rt::Nullable<rt::Bytes> UserId;  // 16-byte binary form of the player's Guid
    // The default is value 0, so a request whose platform is never set says iOS, not
    // UNDEFINED_NETWORK, which is 4.
    S::NetworkType NetworkId = S::NetworkType::IOS_NETWORK;
    std::int64_t SessionId = 0;
    // The member has the same name as its type and hides it inside the class, so the S:: prefix is
    // needed to name the type; the same holds for the other members named after their types.
    std::shared_ptr<S::InitRequest> InitRequest;
    // Its hashCode is a control hash of the rules' state; a HASH_CHECK_FAILED reply brings the
    // mismatch details as JSON in Response's DebugInfo.
    std::shared_ptr<S::ProcessCommandsBatchRequest> ProcessCommandsBatchRequest;
    // The record has no fields, so a non-null pointer is the whole message: an empty ResetRequest
    // object asks for a reset, and null does not.
    std::shared_ptr<S::ResetRequest> ResetRequest;
    rt::Nullable<std::string> DeviceUniqueId;
    std::shared_ptr<S::SetFacebookIdRequest> SetFacebookIdRequest;
    std::shared_ptr<S::GetProfileByFacebookIdRequest> GetProfileByFacebookIdRequest;
    std::shared_ptr<S::GetRandomUserIds> GetRandomUserIds;
    std::int32_t SharedLogicVersion = 0;
    std::shared_ptr<S::SyncTime> SyncTime;
    std::shared_ptr<S::ReplaceStateRequest> ReplaceStateRequest;
    std::int32_t SerialNumber = 0;
    std::shared_ptr<S::SendFeedback> SendFeedback;
    std::int32_t DefsVersion = 0;
    std::shared_ptr<S::LeaderboardRegisterRecord> LeaderboardRegisterRecord;
    std::shared_ptr<S::LeaderboardGetRank> LeaderboardGetRank;
    std::shared_ptr<S::LeaderboardGetRankTop> LeaderboardGetRankTop;
    std::shared_ptr<S::LeaderboardGetRankTopChunk> LeaderboardGetRankTopChunk;
    std::shared_ptr<S::LeaderboardGetFacebookFriendsTop> LeaderboardGetFacebookFriendsTop;
    std::shared_ptr<S::UsePromo> UsePromo;
    std::shared_ptr<S::SendServerMessage> SendServerMessage;
    std::shared_ptr<S::ClearServerMessagesInbox> ClearServerMessagesInbox;
    std::shared_ptr<S::GetServerMessagesInbox> GetServerMessagesInbox;
    // Raw bytes rather than a typed record, so this envelope neither describes nor checks what is
    // inside.
    rt::Nullable<rt::Bytes> GameSpecificRequest;
    // From here the league members drop the Request suffix of their types, so LeagueRegister holds
    // a LeagueRegisterRequest.
    std::shared_ptr<S::LeagueRegisterRequest> LeagueRegister;
    std::shared_ptr<S::LeaguePlayerGlobalRankRequest> LeaguePlayerGlobalRank;
    std::shared_ptr<S::LeaguePlayerLeagueRankRequest> LeaguePlayerLeagueRank;
    std::shared_ptr<S::LeagueDivisionRanksRequest> LeagueDivisionRanks;
    std::shared_ptr<S::LeagueTopRequest> LeagueTop;
    std::shared_ptr<S::LeagueGlobalTopRequest> LeagueGlobalTop;
    std::shared_ptr<S::DefsRequest> DefsRequest;
    std::shared_ptr<S::DeleteUserRequest> DeleteUserRequest;
    // Has the same type as PlayerProfile below, so only the position, 42 or 43, tells the two
    // calls apart once written.
    std::shared_ptr<S::TypedApiCall> GlobalConflictApiCall;
    // The call's Type holds a PlayerProfileApi value, for example 1 for Get and 2 for Put.
    std::shared_ptr<S::TypedApiCall> PlayerProfile;
    std::shared_ptr<S::ValidateSessionRequest> ValidateSessionRequest;
    std::shared_ptr<S::LeaderboardGetSeasonInfoRequest> LeaderboardGetSeasonInfoRequest;
    // Shares its type with ExtensionModuleAsyncRequest; which of the two members is set, key 46 or
    // key 47, decides which kind of call is sent.
    std::shared_ptr<S::ExtensionModuleRequest> ExtensionModuleRequest;
    std::shared_ptr<S::ExtensionModuleRequest> ExtensionModuleAsyncRequest;

    // The array length is the highest key plus one: 47 + 1 = 48, made of 40 fields and the eight
    // unused positions 0, 14, 17 and 23 to 27. Keep those gaps, since closing one would move every
    // later field to another index. A new field at key 48 would make 49 positions and turn the
    // header into 0xdc 0x00 0x31. The order of entries here follows the keys, and each key must
    // stay unique.
    FOX_RECORD(Request, FOX_KEY(1, UserId), FOX_KEY(2, NetworkId), FOX_KEY(3, SessionId),
               FOX_KEY(4, InitRequest), FOX_KEY(5, ProcessCommandsBatchRequest), FOX_KEY(6, ResetRequest),
               FOX_KEY(7, DeviceUniqueId), FOX_KEY(8, SetFacebookIdRequest),
               FOX_KEY(9, GetProfileByFacebookIdRequest), FOX_KEY(10, GetRandomUserIds),
               FOX_KEY(11, SharedLogicVersion), FOX_KEY(12, SyncTime), FOX_KEY(13, ReplaceStateRequest),
               FOX_KEY(15, SerialNumber), FOX_KEY(16, SendFeedback), FOX_KEY(18, DefsVersion),
               FOX_KEY(19, LeaderboardRegisterRecord), FOX_KEY(20, LeaderboardGetRank),
               FOX_KEY(21, LeaderboardGetRankTop), FOX_KEY(22, LeaderboardGetRankTopChunk),
               FOX_KEY(28, LeaderboardGetFacebookFriendsTop), FOX_KEY(29, UsePromo),
               FOX_KEY(30, SendServerMessage), FOX_KEY(31, ClearServerMessagesInbox),
               FOX_KEY(32, GetServerMessagesInbox), FOX_KEY(33, GameSpecificRequest),
               FOX_KEY(34, LeagueRegister), FOX_KEY(35, LeaguePlayerGlobalRank),
               FOX_KEY(36, LeaguePlayerLeagueRank), FOX_KEY(37, LeagueDivisionRanks), FOX_KEY(38, LeagueTop),
               FOX_KEY(39, LeagueGlobalTop), FOX_KEY(40, DefsRequest), FOX_KEY(41, DeleteUserRequest),
               FOX_KEY(42, GlobalConflictApiCall), FOX_KEY(43, PlayerProfile),
               FOX_KEY(44, ValidateSessionRequest), FOX_KEY(45, LeaderboardGetSeasonInfoRequest),
               FOX_KEY(46, ExtensionModuleRequest), FOX_KEY(47, ExtensionModuleAsyncRequest))
};

}  // namespace fox::S
