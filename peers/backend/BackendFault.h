#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "backend/records/ResponseCode.h"

namespace fox::peers {

// A misbehaviour the back-end peer plays for tests, on the next requests of one name (or of any).
struct BackendFault {
    enum class Kind {
        Status,       // an HTTP status other than 200 with a short text body
        GarbageBody,  // status 200 and bytes that are no reply record
        Delay,        // the reply is held back (until the delay ends, ReleaseHeld or Stop)
        Maintenance,  // code SERVER_MAINTENANCE with `maintenanceTimestamp`
        Code,         // a reply with `code` and `debugInfo` instead of what the handler says
        LostReply,    // the request is handled, then the connection closes before the reply arrives
    };

    Kind kind = Kind::Status;
    std::string method;  // request name; empty for any request
    int times = 1;       // how many requests it hits; negative for all of them

    int status = 500;                                          // Status
    std::chrono::milliseconds delay{60'000};                   // Delay
    std::int64_t maintenanceTimestamp = 0;                     // Maintenance: ticks of the maintenance start
    S::ResponseCode code = S::ResponseCode::SERVER_EXCEPTION;  // Code
    std::string debugInfo;                                     // Code

    static BackendFault WithStatus(int status, std::string method = {}) {
        BackendFault f;
        f.kind = Kind::Status;
        f.status = status;
        f.method = std::move(method);
        return f;
    }
    static BackendFault Garbage(std::string method = {}) {
        BackendFault f;
        f.kind = Kind::GarbageBody;
        f.method = std::move(method);
        return f;
    }
    static BackendFault Held(std::chrono::milliseconds delay, std::string method = {}) {
        BackendFault f;
        f.kind = Kind::Delay;
        f.delay = delay;
        f.method = std::move(method);
        return f;
    }
    static BackendFault InMaintenance(std::int64_t startTicks, std::string method = {}) {
        BackendFault f;
        f.kind = Kind::Maintenance;
        f.maintenanceTimestamp = startTicks;
        f.method = std::move(method);
        return f;
    }
    static BackendFault Lost(std::string method = {}) {
        BackendFault f;
        f.kind = Kind::LostReply;
        f.method = std::move(method);
        return f;
    }
    static BackendFault WithCode(S::ResponseCode code, std::string debugInfo = {}, std::string method = {}) {
        BackendFault f;
        f.kind = Kind::Code;
        f.code = code;
        f.debugInfo = std::move(debugInfo);
        f.method = std::move(method);
        return f;
    }
};

}  // namespace fox::peers
