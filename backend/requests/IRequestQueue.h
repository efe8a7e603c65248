#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/records/Request.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueueItem.h"
#include "runtime/Event.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// The back-end request queue as the rules' command processor uses it. The queue registers itself
// in the global container under this interface as well as under its own class.
class IRequestQueue {
    FOX_INTERFACE(IRequestQueue, "CorvidLib.ServerClientUtils.IRequestQueue")
public:
    using CompleteHandler = RequestQueueItem::CompleteHandler;
    // A reply was read and its code is not OK; the error carries the queue's text.
    using FailedEvent = rt::Event<const std::shared_ptr<S::Response>&, const std::exception&>;

    // Queues the request `methodName` (the last segment of its address) after filling the header's
    // common fields; null when the queue sends nothing (local play).
    virtual std::shared_ptr<RequestQueueItem> SendRequest(const std::string& methodName,
                                                          std::shared_ptr<S::Request> header,
                                                          CompleteHandler onComplete,
                                                          rt::Nullable<rt::Bytes> data,
                                                          rt::Nullable<rt::Bytes> state, bool async) = 0;
    // Aborts the item's transfer and removes it from the sequential list.
    virtual void CancelRequest(const std::shared_ptr<RequestQueueItem>& item) = 0;
    virtual FailedEvent& OnFailed() = 0;
    // After a fatal answer the queue accepts no more work, for the rest of the run.
    virtual bool IsFrozen() const = 0;
};

}  // namespace fox::backend
