#pragma once

#include <memory>
#include <string>

#include "backend/records/Request.h"
#include "backend/records/Response.h"
#include "runtime/Nullable.h"

namespace fox::shared {
class CommandBatch;
}

namespace fox::peers {

// One request as a back-end peer handler sees it: a verified signature, the decoded header and the
// payload bytes of the body's collection.
struct PeerRequest {
    std::string method;  // the request name, the last segment of the address
    std::shared_ptr<S::Request> header;
    rt::Nullable<rt::Bytes> data;
    rt::Nullable<rt::Bytes> state;
    // A batch request's commands once ProfileService::DecodeBatch has read them, or why it could not.
    std::shared_ptr<shared::CommandBatch> batch;
    std::string batchError;
};

// What a handler answers: the response header (filled with code OK, the peer's time and the request's
// session and player before the handler runs) and the typed result bytes.
struct PeerReply {
    std::shared_ptr<S::Response> response = std::make_shared<S::Response>();
    rt::Nullable<rt::Bytes> data;
};

}  // namespace fox::peers
