#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "peers/room/RoomPlugin.h"
#include "platform/room/IRoomClient.h"

namespace fox::peers::room::testing {

// An event as the recording plug-in saw it.
struct SeenEvent {
    std::int32_t sender;
    std::uint8_t code;
    std::vector<std::uint8_t> content;
    std::int32_t channel;
    bool reliable;
};

// Records what reaches the server; its owner keeps the record after the room is gone.
class RecordingPlugin final : public IRoomPlugin {
public:
    explicit RecordingPlugin(std::shared_ptr<std::vector<SeenEvent>> seen, IRoomPluginHost** host = nullptr)
        : seen_(std::move(seen)), host_(host) {}
    void OnCreated(IRoomPluginHost& host) override {
        if (host_) *host_ = &host;
    }
    void OnEvent(IRoomPluginHost&, std::int32_t sender, std::uint8_t code,
                 std::span<const std::uint8_t> content, std::int32_t channel, bool reliable) override {
        seen_->push_back(SeenEvent{sender, code, {content.begin(), content.end()}, channel, reliable});
    }

private:
    std::shared_ptr<std::vector<SeenEvent>> seen_;
    IRoomPluginHost** host_;
};

inline constexpr const char* kThrowing = "Throwing:Throwing:v1";

// Throws from the call the test names ("create", "event", or "tick" after an event).
class ThrowingPlugin final : public IRoomPlugin {
public:
    explicit ThrowingPlugin(std::string on) : on_(std::move(on)) {}
    void OnCreated(IRoomPluginHost&) override {
        if (on_ == "create") throw std::runtime_error("broken at create");
    }
    // An event breaks it at once, or arms its next tick.
    void OnEvent(IRoomPluginHost&, std::int32_t, std::uint8_t, std::span<const std::uint8_t>, std::int32_t,
                 bool) override {
        if (on_ == "event") throw std::runtime_error("broken by an event");
        armed_ = true;
    }
    void OnTick(IRoomPluginHost&) override {
        if (on_ == "tick" && armed_) throw 42;
    }

private:
    std::string on_;
    bool armed_ = false;
};

// Services the clients (and whatever else) until the condition holds or the rounds run out.
inline bool ServiceUntil(const std::function<void()>& round, const std::function<bool()>& done,
                         int rounds = 200) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        round();
    }
    return done();
}

inline std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> b) {
    return b;
}

}  // namespace fox::peers::room::testing
