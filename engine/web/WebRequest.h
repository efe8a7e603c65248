#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebRequestState.h"

namespace fox::engine {

class WebRequests;

// One HTTP exchange, read by polling: the engine's web requests service moves the transfer along
// once per frame on the main thread, and callers look at `state()` when they like. Nothing here
// blocks. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // A POST whose body is sent as is (content type application/octet-stream).
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A GET of a "file://" address: the one kind of request that may read local files, and it
    // reaches nothing else (the program's own packaged assets).
    static std::shared_ptr<WebRequest> GetLocalFile(std::string url);
    // The "file://" address of a local path (made absolute, percent-encoded).
    static std::string FileUrl(const std::filesystem::path& path);

    WebRequest(std::string method, std::string url, std::vector<std::uint8_t> body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer on the current engine's web requests; a request is sent once.
    void Send();
    // Stops the transfer; the request reads as aborted. Harmless when not in flight.
    void Abort();

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    WebRequestState state() const { return state_; }
    // Done, failed or aborted.
    bool isDone() const { return state_ != WebRequestState::Idle && state_ != WebRequestState::InFlight; }
    // True when failed or aborted; the HTTP status of a full reply is no error here.
    bool hasError() const { return state_ == WebRequestState::Failed || state_ == WebRequestState::Aborted; }
    // Why the transfer failed; empty otherwise.
    const std::string& error() const { return error_; }
    // The HTTP status of the reply, 0 before one arrived.
    long responseCode() const { return response_code_; }
    // The reason phrase of the status line ("OK", "Internal Server Error"), possibly empty.
    const std::string& statusText() const { return status_text_; }
    // The reply body received so far (the whole body once done).
    std::span<const std::uint8_t> body() const { return reply_; }
    std::string bodyText() const { return std::string(reply_.begin(), reply_.end()); }
    const std::vector<std::uint8_t>& requestBody() const { return request_body_; }
    bool isLocalFile() const { return local_file_; }

    // Bytes of the reply body received so far.
    std::uint64_t downloadedBytes() const { return reply_.size(); }
    // 0 to 1: the share of the announced length received, 1 once done; 0 while the length is unknown.
    float downloadProgress() const;
    // The fields of the last response head, in order, as sent.
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return headers_; }
    // The first field of that name (names compare without case); empty when there is none.
    std::string GetResponseHeader(std::string_view name) const;
    // This request's largest reply body, in place of the service's limit (0: the service's); set
    // before Send.
    void set_maxReplyBytes(std::size_t bytes) { max_reply_bytes_ = bytes; }
    std::size_t maxReplyBytes() const { return max_reply_bytes_; }

private:
    friend class WebRequests;
    friend struct WebRequestCallbacks;
    const std::pair<std::string, std::string>* FindHeader(std::string_view name) const;

    std::string method_;
    std::string url_;
    std::vector<std::uint8_t> request_body_;
    WebRequestState state_ = WebRequestState::Idle;
    std::string error_;
    long response_code_ = 0;
    std::string status_text_;
    std::vector<std::uint8_t> reply_;
    bool reply_too_large_ = false;
    bool local_file_ = false;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::size_t max_reply_bytes_ = 0;
    std::uint64_t expected_bytes_ = 0;  // the announced length, 0 when unknown

    // Kept by the service while in flight.
    WebRequests* owner_ = nullptr;
    void* easy_ = nullptr;         // CURL*
    void* header_list_ = nullptr;  // curl_slist*
    char curl_error_[256] = {};
};

}  // namespace fox::engine
