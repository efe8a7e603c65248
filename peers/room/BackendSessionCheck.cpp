/*
 * Turns a session check into a request over the peer link and reads the reply as a verdict. Check
 * serializes the user id and the session number, sends them and returns at once; the object it
 * returns shares ownership of the running call and is polled until the reply is in.
 */
#include "peers/room/BackendSessionCheck.h"

#include "core/logging/ConsoleLog.h"
#include "peers/link/RoomSessionRequest.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::room {

namespace {

class BackendSessionCall final : public IRoomSessionCheck::Call {
public:
    explicit BackendSessionCall(std::shared_ptr<link::PeerLinkClient::Call> call) : call_(std::move(call)) {}
    IRoomSessionCheck::Verdict Poll() override {
        if (!call_->Done()) return IRoomSessionCheck::Verdict::Pending;
        const auto& result = call_->Result();
        // An answer with another status, such as 403, refuses the session just as no answer does.
        if (result.answered && result.status == 200) return IRoomSessionCheck::Verdict::Valid;
        core::ConsoleLog::LogWarning("Room server: a session is refused: " +
                                     (result.answered ? result.body.substr(0, 200) : result.error));
        return IRoomSessionCheck::Verdict::Refused;
    }

private:
    std::shared_ptr<link::PeerLinkClient::Call> call_;
};

}  // namespace

std::unique_ptr<IRoomSessionCheck::Call> BackendSessionCheck::Check(const std::string& user_id,
                                                                    std::int64_t session) {
    link::RoomSessionRequest request;
    request.UserId = user_id;
    request.SessionId = session;
    return std::make_unique<BackendSessionCall>(
        link_->Send(link::RoomSessionRequest::Route, platform::MessagePackSerializer::Serialize(request)));
}

}  // namespace fox::peers::room
