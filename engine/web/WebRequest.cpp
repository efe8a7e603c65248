#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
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

std::string WebRequest::FileUrl(const std::filesystem::path& path) {
    const std::string plain = std::filesystem::absolute(path).lexically_normal().generic_string();
    std::string out = "file://";
    out.reserve(out.size() + plain.size());
    for (const char c : plain) {
        const auto u = static_cast<unsigned char>(c);
        const bool kept = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (kept) {
            out += c;
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", u);
            out += buffer;
        }
    }
    return out;
}

WebRequest::WebRequest(std::string method, std::string url, std::vector<std::uint8_t> body)
    : method_(std::move(method)), url_(std::move(url)), request_body_(std::move(body)) {}

WebRequest::~WebRequest() {
    // The service holds a reference while in flight, so only a finished request gets here.
}

float WebRequest::downloadProgress() const {
    if (state_ == WebRequestState::Done) return 1.0f;
    if (expected_bytes_ == 0) return 0.0f;
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(reply_.size()) / static_cast<double>(expected_bytes_)));
}

const std::pair<std::string, std::string>* WebRequest::FindHeader(std::string_view name) const {
    for (const auto& field : headers_) {
        if (field.first.size() == name.size() &&
            std::equal(field.first.begin(), field.first.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return &field;
    }
    return nullptr;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    const auto* field = FindHeader(name);
    return field ? field->second : std::string();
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
