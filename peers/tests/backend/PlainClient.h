#pragma once

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/signing/MessageCoder.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::testing {

// A client built from the records alone: writes and signs the body as the real one does, reads
// the reply, and keeps the player id and session of the last OK reply.
class PlainClient {
public:
    struct Reply {
        std::shared_ptr<S::Response> response;
        rt::Nullable<rt::Bytes> data;
    };

    explicit PlainClient(int port) : http_("127.0.0.1", port) {}

    Reply Post(const std::string& name, const std::shared_ptr<S::Request>& header, rt::Nullable<rt::Bytes> data = nullptr,
               rt::Nullable<rt::Bytes> state = nullptr) {
        using platform::LZ4MessagePackSerializer;
        using platform::MessagePackSerializer;
        if (!header->UserId) header->UserId = playerId;
        if (header->SessionId == 0) header->SessionId = sessionId;
        header->DefsVersion = defsVersion;
        auto collection = std::make_shared<S::DataCollection>();
        collection->Request = MessagePackSerializer::Serialize(header);
        collection->Data = std::move(data);
        collection->State = std::move(state);
        const rt::Bytes body = backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection));
        auto res = http_.Post("/api/" + name, std::string(body.begin(), body.end()), "application/octet-stream");
        if (!res || res->status != 200) throw std::runtime_error("no reply to " + name);
        const auto* p = reinterpret_cast<const std::uint8_t*>(res->body.data());
        auto reply = LZ4MessagePackSerializer::Deserialize<S::DataCollection>(std::span(p, res->body.size()));
        Reply r{LZ4MessagePackSerializer::Deserialize<S::Response>(*reply->Response), reply->Data};
        if (r.response->ResponseCode == S::ResponseCode::OK) {
            sessionId = r.response->SessionId;
            if (r.response->PlayerId && r.response->PlayerId->size() == 16) playerId = *r.response->PlayerId;
        }
        return r;
    }

    Reply Login() {
        auto header = std::make_shared<S::Request>();
        header->InitRequest = std::make_shared<S::InitRequest>();
        return Post("InitRequest", header);
    }

    rt::Nullable<rt::Bytes> playerId;
    std::int64_t sessionId = 0;
    std::int32_t defsVersion = 1;

private:
    httplib::Client http_;
};

}  // namespace fox::peers::testing
