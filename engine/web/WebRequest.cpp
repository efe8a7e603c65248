#include "engine/web/WebRequest.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/web/WebRequests.h"

namespace fox::engine {

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    return std::make_shared<WebRequest>("POST", std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url), std::vector<std::uint8_t>{});
}

std::shared_ptr<WebRequest> WebRequest::GetLocalFile(std::string url) {
    auto request = Get(std::move(url));
    request->local_file_ = true;
    return request;
}

WebRequest::WebRequest(std::string method, std::string url, std::vector<std::uint8_t> body)
    : method_(std::move(method)), url_(std::move(url)), request_body_(std::move(body)) {}

WebRequest::~WebRequest() {
    // The service holds a reference while in flight, so only a finished request gets here.
}

void WebRequest::Send() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("no engine: create a fox::engine::Engine first");
    engine->webRequests().Start(shared_from_this());
}

void WebRequest::Abort() {
    if (owner_) {
        owner_->Abort(*this);
    } else if (state_ == WebRequestState::Idle) {
        state_ = WebRequestState::Aborted;
        error_ = "Request aborted";
    }
}

}  // namespace fox::engine
