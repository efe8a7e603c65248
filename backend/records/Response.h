#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/DefsData.h"
#include "backend/records/ResponseCode.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Header of a back-end reply (15 positions, fixarray 0x9f). Times are UTC ticks of 100 ns since
// 0001-01-01; `Inbox`, `Banned` and `Token` are carried but not read by the client.
class Response : public rt::Object {
    FOX_CLASS(Response, "S.Response", rt::Object)
public:
    S::ResponseCode ResponseCode{};
    rt::Nullable<std::string> ServerStackTrace;
    rt::Nullable<rt::Bytes> PlayerId;  // 16-byte binary form of the player's Guid
    std::int64_t Timestamp = 0;
    std::shared_ptr<S::DefsData> DefsData;
    std::int64_t MaintenanceTimestamp = 0;  // 0 or less: no maintenance planned
    rt::Nullable<rt::Bytes> Inbox;
    bool Banned = false;
    rt::Nullable<std::string> DebugInfo;  // with HASH_CHECK_FAILED, an S.HashMismatchInfo as JSON
    std::int64_t SessionId = 0;
    rt::Nullable<rt::Bytes> ActualUserProfile;
    rt::Nullable<rt::Bytes> Token;
    std::int32_t ShortId = 0;

    FOX_RECORD(Response, FOX_KEY(1, ResponseCode), FOX_KEY(2, ServerStackTrace), FOX_KEY(3, PlayerId),
               FOX_KEY(4, Timestamp), FOX_KEY(6, DefsData), FOX_KEY(7, MaintenanceTimestamp),
               FOX_KEY(8, Inbox), FOX_KEY(9, Banned), FOX_KEY(10, DebugInfo), FOX_KEY(11, SessionId),
               FOX_KEY(12, ActualUserProfile), FOX_KEY(13, Token), FOX_KEY(14, ShortId))
};

}  // namespace fox::S
