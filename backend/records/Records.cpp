// The writer, reader and JSON dump of every record in this folder, generated once here (README.md).

#include "backend/records/BenchmarkRequest.h"
#include "backend/records/ClearServerMessagesInbox.h"
#include "backend/records/ConflictResult.h"
#include "backend/records/ConflictResultPoints.h"
#include "backend/records/DataCollection.h"
#include "backend/records/DefsData.h"
#include "backend/records/DefsRequest.h"
#include "backend/records/DeleteUserRequest.h"
#include "backend/records/DevModeConfigs.h"
#include "backend/records/DivisionInfo.h"
#include "backend/records/ExtensionModuleRequest.h"
#include "backend/records/GetProfileByFacebookIdRequest.h"
#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/GetRandomUserIds.h"
#include "backend/records/GetRandomUserIdsResponse.h"
#include "backend/records/GetServerMessagesInbox.h"
#include "backend/records/InitRequest.h"
#include "backend/records/LeaderboardGetFacebookFriendsTop.h"
#include "backend/records/LeaderboardGetRank.h"
#include "backend/records/LeaderboardGetRankResponse.h"
#include "backend/records/LeaderboardGetRankTop.h"
#include "backend/records/LeaderboardGetRankTopChunk.h"
#include "backend/records/LeaderboardGetRankTopChunkResponse.h"
#include "backend/records/LeaderboardGetRankTopResponse.h"
#include "backend/records/LeaderboardGetSeasonInfoRequest.h"
#include "backend/records/LeaderboardGetSeasonInfoResponse.h"
#include "backend/records/LeaderboardRecord.h"
#include "backend/records/LeaderboardRegisterRecord.h"
#include "backend/records/LeagueDivisionRanksRequest.h"
#include "backend/records/LeagueGlobalTopRequest.h"
#include "backend/records/LeaguePlayerGlobalRankRequest.h"
#include "backend/records/LeaguePlayerInfo.h"
#include "backend/records/LeaguePlayerLeagueRankRequest.h"
#include "backend/records/LeagueRegisterRequest.h"
#include "backend/records/LeagueRegisterResponse.h"
#include "backend/records/LeagueTopRequest.h"
#include "backend/records/LeagueTopResponse.h"
#include "backend/records/MatchEnd.h"
#include "backend/records/OfferLocalInfo.h"
#include "backend/records/OfferLocalInfoContainer.h"
#include "backend/records/ProcessCommandsBatchRequest.h"
#include "backend/records/ReplaceStateRequest.h"
#include "backend/records/Request.h"
#include "backend/records/ResetRequest.h"
#include "backend/records/Response.h"
#include "backend/records/SeasonEndInfo.h"
#include "backend/records/SendFeedback.h"
#include "backend/records/SendMessageResponse.h"
#include "backend/records/SendServerMessage.h"
#include "backend/records/SendServerMessageResponse.h"
#include "backend/records/ServerMessage.h"
#include "backend/records/ServerMessagesInbox.h"
#include "backend/records/ServerRequest.h"
#include "backend/records/ServerResponse.h"
#include "backend/records/SetFacebookIdRequest.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "backend/records/SyncTime.h"
#include "backend/records/TypedApiCall.h"
#include "backend/records/UsePromo.h"
#include "backend/records/UsePromoResponse.h"
#include "backend/records/ValidateSessionRequest.h"
#include "platform/codec/RecordCodec.h"

// Names are fully qualified because these lines stand at global scope, and three of the records
// live in fox::backend rather than fox::S. The lines follow class-name order, not dependency
// order: Request comes before SendFeedback, although it holds one. A record's layout comes from
// the FOX_RECORD key list in its own header, so moving a line here changes no array position.
// Achievement, PlayerTitle, ProfileDTO and ProfileDTOArray are absent from this list because
// PlayerProfileRecords.cpp has their lines.
FOX_RECORD_CODEC(fox::S::BenchmarkRequest)
FOX_RECORD_CODEC(fox::S::ClearServerMessagesInbox)
FOX_RECORD_CODEC(fox::S::ConflictResult)
FOX_RECORD_CODEC(fox::S::ConflictResultPoints)
FOX_RECORD_CODEC(fox::S::DataCollection)
FOX_RECORD_CODEC(fox::S::DefsData)
FOX_RECORD_CODEC(fox::S::DefsRequest)
FOX_RECORD_CODEC(fox::S::DeleteUserRequest)
FOX_RECORD_CODEC(fox::backend::DevModeConfigs)
FOX_RECORD_CODEC(fox::S::DivisionInfo)
FOX_RECORD_CODEC(fox::S::ExtensionModuleRequest)
FOX_RECORD_CODEC(fox::S::GetProfileByFacebookIdRequest)
FOX_RECORD_CODEC(fox::S::GetProfileByFacebookIdResponse)
FOX_RECORD_CODEC(fox::S::GetRandomUserIds)
FOX_RECORD_CODEC(fox::S::GetRandomUserIdsResponse)
FOX_RECORD_CODEC(fox::S::GetServerMessagesInbox)
FOX_RECORD_CODEC(fox::S::InitRequest)
FOX_RECORD_CODEC(fox::S::LeaderboardGetFacebookFriendsTop)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRank)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRankResponse)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTop)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopChunk)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopChunkResponse)
FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopResponse)
FOX_RECORD_CODEC(fox::S::LeaderboardGetSeasonInfoRequest)
FOX_RECORD_CODEC(fox::S::LeaderboardGetSeasonInfoResponse)
FOX_RECORD_CODEC(fox::S::LeaderboardRecord)
FOX_RECORD_CODEC(fox::S::LeaderboardRegisterRecord)
FOX_RECORD_CODEC(fox::S::LeagueDivisionRanksRequest)
FOX_RECORD_CODEC(fox::S::LeagueGlobalTopRequest)
FOX_RECORD_CODEC(fox::S::LeaguePlayerGlobalRankRequest)
FOX_RECORD_CODEC(fox::S::LeaguePlayerInfo)
FOX_RECORD_CODEC(fox::S::LeaguePlayerLeagueRankRequest)
FOX_RECORD_CODEC(fox::S::LeagueRegisterRequest)
FOX_RECORD_CODEC(fox::S::LeagueRegisterResponse)
FOX_RECORD_CODEC(fox::S::LeagueTopRequest)
FOX_RECORD_CODEC(fox::S::LeagueTopResponse)
FOX_RECORD_CODEC(fox::S::MatchEnd)
FOX_RECORD_CODEC(fox::backend::OfferLocalInfo)
FOX_RECORD_CODEC(fox::backend::OfferLocalInfoContainer)
FOX_RECORD_CODEC(fox::S::ProcessCommandsBatchRequest)
FOX_RECORD_CODEC(fox::S::ReplaceStateRequest)
FOX_RECORD_CODEC(fox::S::Request)
FOX_RECORD_CODEC(fox::S::ResetRequest)
FOX_RECORD_CODEC(fox::S::Response)
FOX_RECORD_CODEC(fox::S::SeasonEndInfo)
FOX_RECORD_CODEC(fox::S::SendFeedback)
FOX_RECORD_CODEC(fox::S::SendMessageResponse)
FOX_RECORD_CODEC(fox::S::SendServerMessage)
FOX_RECORD_CODEC(fox::S::SendServerMessageResponse)
FOX_RECORD_CODEC(fox::S::ServerMessage)
FOX_RECORD_CODEC(fox::S::ServerMessagesInbox)
FOX_RECORD_CODEC(fox::S::ServerRequest)
FOX_RECORD_CODEC(fox::S::ServerResponse)
FOX_RECORD_CODEC(fox::S::SetFacebookIdRequest)
FOX_RECORD_CODEC(fox::S::SetFacebookIdResponse)
FOX_RECORD_CODEC(fox::S::SyncTime)
FOX_RECORD_CODEC(fox::S::TypedApiCall)
FOX_RECORD_CODEC(fox::S::UsePromo)
FOX_RECORD_CODEC(fox::S::UsePromoResponse)
FOX_RECORD_CODEC(fox::S::ValidateSessionRequest)
