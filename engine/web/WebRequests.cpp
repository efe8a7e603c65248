#include "engine/web/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"

namespace fox::engine {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl did not initialise");
    });
}

// What a reply head may hold: more is dropped rather than kept.
constexpr std::size_t kMaxHeaderFields = 100;
constexpr std::size_t kMaxHeaderLine = 8192;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Callbacks from libcurl; they see the request through its private parts.
struct WebRequestCallbacks {
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const std::size_t n = size * count;
        const std::size_t limit = request->owner_ ? request->owner_->ReplyLimit(*request) : 0;
        if (n > limit || request->reply_.size() > limit - n) {
            request->reply_too_large_ = true;
            return 0;  // makes libcurl stop with a write error
        }
        request->reply_.insert(request->reply_.end(), reinterpret_cast<std::uint8_t*>(data),
                               reinterpret_cast<std::uint8_t*>(data) + n);
        return n;
    }

    // Keeps the reason phrase and the fields of the last head (a 100 Continue comes before the real
    // one).
    static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const std::size_t n = size * count;
        std::string_view line(data, n);
        if (!line.starts_with("HTTP/")) {
            const auto colon = line.find(':');
            if (colon == std::string_view::npos || colon == 0 || n > kMaxHeaderLine ||
                request->headers_.size() >= kMaxHeaderFields)
                return n;
            const std::string_view name = Trim(line.substr(0, colon));
            const std::string_view value = Trim(line.substr(colon + 1));
            request->headers_.emplace_back(std::string(name), std::string(value));
            // The first length field counts, as for GetResponseHeader.
            if (request->FindHeader("Content-Length") == &request->headers_.back()) {
                std::uint64_t length = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
                request->expected_bytes_ =
                    ec == std::errc{} && end == value.data() + value.size() ? length : 0;
            }
            return n;
        }
        request->headers_.clear();
        request->expected_bytes_ = 0;
        line = Trim(line);
        std::string_view reason;
        const auto first = line.find(' ');
        if (first != std::string_view::npos) {
            const auto second = line.find(' ', first + 1);
            if (second != std::string_view::npos) reason = line.substr(second + 1);
        }
        request->status_text_.assign(reason.substr(0, 256));
        return n;
    }
};

WebRequests::WebRequests(Engine& engine) : WebRequests(engine, Settings{}) {}

WebRequests::WebRequests(Engine& engine, Settings settings) : engine_(engine), settings_(settings) {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl multi handle could not be made");
    hook_ = engine_.AddLoopHook(PlayerLoopPoint::EarlyUpdate, [this] { Poll(); });
}

WebRequests::~WebRequests() {
    engine_.RemoveLoopHook(hook_);
    auto active = std::move(active_);
    for (auto& request : active) {
        Detach(*request);
        request->state_ = WebRequestState::Aborted;
        request->error_ = "Request aborted";
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!request || request->state_ != WebRequestState::Idle) return;
    WebRequest& r = *request;
    CURL* easy = curl_easy_init();
    if (!easy) {
        r.state_ = WebRequestState::Failed;
        r.error_ = "Cannot create the transfer";
        return;
    }
    r.easy_ = easy;
    r.owner_ = this;
    r.curl_error_[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, r.local_file_ ? "file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.curl_error_);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ReplyLimit(r)));
    if (settings_.connectTimeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    if (r.method_ == "POST") {
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for big bodies
        r.header_list_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.request_body_.size()));
        // libcurl reads the body in place; the request owns it until the transfer is detached.
        curl_easy_setopt(
            easy, CURLOPT_POSTFIELDS,
            r.request_body_.empty() ? "" : reinterpret_cast<const char*>(r.request_body_.data()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        Detach(r);
        r.state_ = WebRequestState::Failed;
        r.error_ = "Cannot start the transfer";
        return;
    }
    r.state_ = WebRequestState::InFlight;
    active_.push_back(request);
}

void WebRequests::Abort(WebRequest& request) {
    if (request.owner_ != this) return;
    auto it =
        std::find_if(active_.begin(), active_.end(), [&](const auto& p) { return p.get() == &request; });
    std::shared_ptr<WebRequest> keep;
    if (it != active_.end()) {
        keep = std::move(*it);
        active_.erase(it);
    }
    Detach(request);
    request.state_ = WebRequestState::Aborted;
    request.error_ = "Request aborted";
}

void WebRequests::Detach(WebRequest& request) {
    if (request.easy_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
        curl_easy_cleanup(static_cast<CURL*>(request.easy_));
        request.easy_ = nullptr;
    }
    if (request.header_list_) {
        curl_slist_free_all(static_cast<curl_slist*>(request.header_list_));
        request.header_list_ = nullptr;
    }
    request.owner_ = nullptr;
}

std::size_t WebRequests::Poll() {
    if (active_.empty()) return 0;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    std::size_t finished = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        if (priv) {
            Finish(*static_cast<WebRequest*>(priv), static_cast<int>(msg->data.result));
            ++finished;
        }
    }
    return finished;
}

bool WebRequests::WaitForFinished(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(seconds, 0.0)));
    for (;;) {
        // Transfers started in the frame just run begin here, not a frame later.
        if (Poll() > 0) return true;
        const auto now = Clock::now();
        if (now >= deadline) return false;
        if (active_.empty()) {
            std::this_thread::sleep_until(deadline);
            return false;
        }
        // Rounded up, so that a wait never ends early and turns into a spin.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        int fds = 0;
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(ms), &fds);
    }
}

void WebRequests::Finish(WebRequest& request, int curl_code) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [&](const auto& p) { return p.get() == &request; });
    std::shared_ptr<WebRequest> keep;
    if (it != active_.end()) {
        keep = std::move(*it);
        active_.erase(it);
    }
    const auto code = static_cast<CURLcode>(curl_code);
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_RESPONSE_CODE, &status);
    request.response_code_ = status;
    if (code == CURLE_OK) {
        request.state_ = WebRequestState::Done;
    } else {
        request.state_ = WebRequestState::Failed;
        if (request.reply_too_large_ || code == CURLE_FILESIZE_EXCEEDED) {
            request.error_ = "Reply is larger than " + std::to_string(ReplyLimit(request)) + " bytes";
        } else if (request.curl_error_[0] != '\0') {
            request.error_ = request.curl_error_;
        } else {
            request.error_ = curl_easy_strerror(code);
        }
    }
    Detach(request);
}

std::size_t WebRequests::ReplyLimit(const WebRequest& request) const {
    return request.max_reply_bytes_ != 0 ? request.max_reply_bytes_ : settings_.maxReplyBytes;
}

void WebRequests::Wait(int timeoutMs) {
    if (active_.empty()) return;
    int fds = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs, &fds);
}

}  // namespace fox::engine
