/*
 * Serves a signed developer list over loopback HTTP, so that client code can be tested against
 * good, badly signed, unsigned and stalled replies. The constructor binds a port and runs the
 * server on its own thread; a test then sets the reply with Answer, points the client at Url, and
 * reads back how often and with which ids it was asked. The handler and the test's calls share the
 * reply and the counters under one mutex.
 */
#pragma once

#include <httplib.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Hashes.h"

// A developer list for tests, on a loopback port.
namespace fox::devtools::testing {

// The private halves of the test keys; the test content's key is the public half of the first,
// 253422837906bd0f8f0aa46b728f7ac770c5d928ff8de9c29c5f8bbccab48016.
constexpr const char* kListKey = "767a500d4e2f1f862f898cca8208ef055a03a227f54badf18e02b0384357b1c6";
constexpr const char* kOtherKey = "def5d0f4d9650c7f30f6b6583b71ecc1c8c638df32d1b93ffd9c9e3c50d10ed2";

// Turns 64 hex digits into the 32 raw bytes of an Ed25519 private key, signs the message and
// returns the signature in Base64.
inline std::string SignWithTestKey(const char* hex, const std::string& message) {
    std::array<unsigned char, 32> raw{};
    // Two digits make one byte: "76" gives 0x76 = 118.
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<unsigned char>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::vector<std::uint8_t> signature(64);
    std::size_t size = signature.size();
    // The digest is null because Ed25519 hashes internally and takes the whole message in a single
    // call.
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
    EVP_DigestSign(ctx.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(message.data()),
                   message.size());
    return rt::Base64Encode(std::span<const std::uint8_t>(signature));
}

enum class Signing { ListKey, None, OtherKey, OtherNonce, Stall };

// The developer list on a loopback port: answers every ask with the body it is given, signed as told.
class FakeDeveloperList {
public:
    FakeDeveloperList() {
        server_.Get("/exec", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++asks_;
            ids_.push_back(req.get_param_value("id"));
            if (signing_ == Signing::Stall) {
                // The wait gives up the mutex, so Asks, Answer and the destructor can still run
                // while a reply is stalled. The ask is already counted by then.
                cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
                return;
            }
            const std::string nonce =
                signing_ == Signing::OtherNonce ? std::string(32, '0') : req.get_param_value("nonce");
            // Id, nonce and body are joined by line feeds, and the body is signed exactly as it is
            // sent.
            const std::string message = req.get_param_value("id") + "\n" + nonce + "\n" + body_;
            if (signing_ != Signing::None)
                res.set_header(
                    "X-Signature",
                    SignWithTestKey(signing_ == Signing::OtherKey ? kOtherKey : kListKey, message));
            res.set_content(body_, "application/json");
        });
        // Binding before the thread starts means Url holds the real port once the constructor is
        // done. A failed bind gives a negative port, which skips the wait below.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~FakeDeveloperList() {
        {
            // Stalled handlers are released before the stop, since the join waits for them and
            // could otherwise take up to 20 s. The lock ends with this block because a woken
            // handler needs it to return.
            std::lock_guard lock(mutex_);
            released_ = true;
            cv_.notify_all();
        }
        server_.stop();
        thread_.join();
    }
    void Answer(std::string body, Signing signing = Signing::ListKey) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        signing_ = signing;
    }
    int Asks() {
        std::lock_guard lock(mutex_);
        return asks_;
    }
    std::vector<std::string> Ids() {
        std::lock_guard lock(mutex_);
        return ids_;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/exec"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    // Sent as the reply body until Answer replaces it; it does not set the HTTP status.
    std::string body_ = "404";
    Signing signing_ = Signing::ListKey;
    int asks_ = 0;
    std::vector<std::string> ids_;
    bool released_ = false;
};

}  // namespace fox::devtools::testing
