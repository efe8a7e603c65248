#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/records/Request.h"
#include "backend/records/Response.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::engine {
class WebRequest;
}

namespace fox::backend {

// One request handed to the back-end request queue: what to send, the attempt in flight and how
// its attempts went so far.
class RequestQueueItem : public rt::Object {
    FOX_CLASS(RequestQueueItem, "CorvidLib.ServerClientUtils.RequestQueueItem", rt::Object)
public:
    using CompleteHandler = std::function<void(const std::shared_ptr<S::Response>& response,
                                               const std::shared_ptr<S::DataCollection>& data)>;

    // The request name, the last segment of the address.
    std::string Method;
    // The signed body of the latest attempt.
    rt::Bytes PostData;
    // The attempt in flight, if any.
    std::shared_ptr<engine::WebRequest> Loader;
    // Real time since start-up (seconds) when the current attempt was posted.
    double LoadingBeginTimestamp = 0.0;
    // No attempt starts before this real time.
    double NextAttemptTimestamp = 0.0;
    CompleteHandler OnComplete = [](const std::shared_ptr<S::Response>&,
                                    const std::shared_ptr<S::DataCollection>&) {};
    std::int32_t FailureCount = 0;
    // UTC time of the first attempt.
    std::optional<rt::DateTime> SendTimstamp;
    // Null for a body queued already written and signed.
    std::shared_ptr<S::Request> Header;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<rt::Bytes> State;
    // A reply has been read (whatever its code); the item has left its list.
    bool Finished = false;
};

}  // namespace fox::backend
