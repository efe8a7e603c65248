#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/records/InitRequest.h"
#include "backend/records/Request.h"
#include "backend/records/Response.h"
#include "backend/signing/MessageCoder.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Guid.h"

namespace fox::peers::testing {

// A client built from the records alone: writes and signs the body as the real one does (with its
// device's id), reads the reply, and keeps the player id and session of the last OK reply.
class PlainClient {
public:
    struct Reply {
        std::shared_ptr<S::Response> response;
        rt::Nullable<rt::Bytes> data;
    };

    explicit PlainClient(int port) : http_("127.0.0.1", port) {}

    // How long connecting, sending and waiting for the reply may each take.
    void SetTimeout(std::chrono::milliseconds timeout) {
        const auto s = static_cast<time_t>(timeout.count() / 1000);
        const auto us = static_cast<time_t>(timeout.count() % 1000 * 1000);
        http_.set_connection_timeout(s, us);
        http_.set_read_timeout(s, us);
        http_.set_write_timeout(s, us);
    }

    Reply Post(const std::string& name, const std::shared_ptr<S::Request>& header,
               rt::Nullable<rt::Bytes> data = nullptr, rt::Nullable<rt::Bytes> state = nullptr) {
        using platform::LZ4MessagePackSerializer;
        using platform::MessagePackSerializer;
        if (!header->UserId) header->UserId = playerId;
        if (header->SessionId == 0) header->SessionId = sessionId;
        if (!header->DeviceUniqueId) header->DeviceUniqueId = deviceId;
        header->DefsVersion = defsVersion;
        auto collection = std::make_shared<S::DataCollection>();
        collection->Request = MessagePackSerializer::Serialize(header);
        collection->Data = std::move(data);
        collection->State = std::move(state);
        const rt::Bytes body =
            backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection));
        auto res =
            http_.Post("/api/" + name, std::string(body.begin(), body.end()), "application/octet-stream");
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
    // Each client is a device of its own; null sends none.
    rt::Nullable<std::string> deviceId = rt::Guid::NewGuid().ToString();
    std::int32_t defsVersion = 1;

private:
    httplib::Client http_;
};

}  // namespace fox::peers::testing
