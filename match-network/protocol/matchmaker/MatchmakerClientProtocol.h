/*
 * Turns the matchmaker's messages into typed events for the game and sends the game's answers
 * back. The protocol registers one callback per server message on a shared processor; each
 * callback looks up the events through a weak pointer and invokes the matching one, whose result
 * may become the reply. A host request can also be answered later through a JoinMatchPromise.
 * Dispose detaches the callbacks before it closes the processor, then empties the events. The
 * factory ties this to the TCP client and starts it last.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/matchmaker/AsyncTcpMatchmakerClient.h"

namespace fox::matchnet::matchmaker {

// Lets the game answer a host request later, once.
template <class MatchT>
class JoinMatchPromise {
public:
    // The processor is held weakly, so a promise the game keeps for long doesn't hold the
    // connection open.
    JoinMatchPromise(std::shared_ptr<MatchT> match, std::weak_ptr<MatchmakerMessageProcessor> processor)
        : Match(std::move(match)), _messageProcessor(std::move(processor)) {}

    std::shared_ptr<MatchT> Match;
    bool Answered() const { return answered_.load(); }

    bool TryAnswer(bool doAcceptMatch) {
        // The exchange lets one caller through even when several threads answer at once. The
        // promise is spent from here on: if the processor is gone or sends nothing, the result is
        // false and a second try is refused too.
        if (answered_.exchange(true)) return false;
        ClientHostMatchAccepted answer;
        answer.MatchId = Match ? Match->Id : rt::Guid{};
        answer.Acceptance = doAcceptMatch;
        auto processor = _messageProcessor.lock();
        return processor && processor->SendMessage(answer) > 0;
    }

private:
    std::weak_ptr<MatchmakerMessageProcessor> _messageProcessor;
    std::atomic<bool> answered_{false};
};

// A multicast event whose result is that of its last handler; subscription is safe from any thread.
template <class R, class... Args>
class MatchmakerEvent {
public:
    // The first handler supplies the default result. Since the last result counts, one added later
    // overrides it: with a default of false and a subscriber returning true, Invoke gives true.
    // The event is thus not Empty until Clear is called.
    explicit MatchmakerEvent(std::function<R(Args...)> first) { _handlers.push_back(std::move(first)); }
    void operator+=(std::function<R(Args...)> handler) {
        std::lock_guard lock(_lock);
        _handlers.push_back(std::move(handler));
    }
    void Clear() {
        std::lock_guard lock(_lock);
        _handlers.clear();
    }
    bool Empty() const {
        std::lock_guard lock(_lock);
        return _handlers.empty();
    }
    R Invoke(Args... args) const {
        // Handlers run on a copy, outside the lock, so one of them may subscribe or clear without
        // a deadlock. The other side of this is that a Clear made during an Invoke doesn't stop
        // the handlers already copied.
        std::vector<std::function<R(Args...)>> handlers;
        {
            std::lock_guard lock(_lock);
            handlers = _handlers;
        }
        if constexpr (std::is_void_v<R>) {
            // The arguments are passed on without being moved, as each handler in the list needs
            // them intact.
            for (const auto& h : handlers) h(args...);
        } else {
            R result{};
            for (const auto& h : handlers) result = h(args...);
            return result;
        }
    }

private:
    mutable std::mutex _lock;
    std::vector<std::function<R(Args...)>> _handlers;
};

// The phone's end of the matchmaker connection: server messages as typed events, and the answers.
template <class Request, class MatchT, class StateT>
class MatchmakerClientProtocol {
public:
    // The defaults stand for a game that hasn't subscribed: a host request gets no immediate
    // answer, and a join counts as declined, which the join callback reports by throwing.
    struct Events {
        MatchmakerEvent<std::optional<bool>, std::shared_ptr<JoinMatchPromise<MatchT>>> OnHostMatch{
            [](std::shared_ptr<JoinMatchPromise<MatchT>>) { return std::optional<bool>(); }};
        MatchmakerEvent<bool, std::shared_ptr<MatchT>> OnJoinMatch{
            [](std::shared_ptr<MatchT>) { return false; }};
        MatchmakerEvent<void, KickReason> OnKicked{[](KickReason) {}};
        MatchmakerEvent<void, std::shared_ptr<StateT>> OnMatchingInfo{[](std::shared_ptr<StateT>) {}};
        MatchmakerEvent<void, ServerStats> OnServerInfo{[](ServerStats) {}};
    };

    explicit MatchmakerClientProtocol(std::shared_ptr<MatchmakerMessageProcessor> processor)
        : _messageProcessor(std::move(processor)), _events(std::make_shared<Events>()) {
        // The callbacks capture the events weakly and never `this`, so one that runs late doesn't
        // touch a destroyed protocol.
        std::weak_ptr<Events> weak = _events;
        closeSubscription_ = _messageProcessor->SubscribeOnClose([weak](std::int64_t id) {
            core::ConsoleLog::Log("StreamClosed for " + std::to_string(id) + "!");
            // A lost connection reaches the game as a kick with the reason Disconnect. Once the
            // events are gone this is skipped quietly, unlike the callbacks that go through Live.
            if (auto events = weak.lock()) events->OnKicked.Invoke(KickReason::Disconnect);
        });
        // Weak as well: the processor stores the callback that captures this pointer, and a shared
        // one would form a cycle that keeps the processor alive.
        std::weak_ptr<MatchmakerMessageProcessor> processorRaw = _messageProcessor;
        using Reply = MatchmakerMessageProcessor::Reply;
        _dispose.push_back(_messageProcessor->RegisterCallback<ServerHostMatch<Request, MatchT>>(
            [weak, processorRaw](const ServerHostMatch<Request, MatchT>& m, std::int64_t) -> Reply {
                core::ConsoleLog::Log("Get host match message!");
                auto events = Live(weak, "HostMatch", [](Events& e) { return e.OnHostMatch.Empty(); });
                auto promise = std::make_shared<JoinMatchPromise<MatchT>>(m.Match, processorRaw);
                const auto result = events->OnHostMatch.Invoke(promise);
                // No value means that the game will answer later through the promise. A value is
                // sent as the reply here and leaves the promise unmarked, so a handler uses one
                // way or the other.
                if (!result) return nullptr;
                auto reply = std::make_shared<ClientHostMatchAccepted>();
                reply->MatchId = m.Match ? m.Match->Id : rt::Guid{};
                reply->Acceptance = *result;
                return reply;
            }));
        _dispose.push_back(_messageProcessor->RegisterCallback<ServerJoinMatch<Request, MatchT>>(
            [weak](const ServerJoinMatch<Request, MatchT>& m, std::int64_t) -> Reply {
                if (!Live(weak, "JoinMatch", [](Events& e) {
                         return e.OnJoinMatch.Empty();
                     })->OnJoinMatch.Invoke(m.Match))
                    throw NotSupportedException("Can't decline joining match");
                return nullptr;
            }));
        _dispose.push_back(_messageProcessor->RegisterCallback<ServerClientKick>(
            [weak](const ServerClientKick& m, std::int64_t) -> Reply {
                if (auto events = weak.lock()) events->OnKicked.Invoke(m.Reason);
                return nullptr;
            }));
        _dispose.push_back(_messageProcessor->RegisterCallback<ServerMatchingStatus<StateT>>(
            [weak](const ServerMatchingStatus<StateT>& m, std::int64_t) -> Reply {
                Live(weak, "MatchingInfo", [](Events& e) {
                    return e.OnMatchingInfo.Empty();
                })->OnMatchingInfo.Invoke(m.State);
                return nullptr;
            }));
        _dispose.push_back(_messageProcessor->RegisterCallback<ServerCurrentStats>(
            [weak](const ServerCurrentStats& m, std::int64_t) -> Reply {
                Live(weak, "ServerStats", [](Events& e) {
                    return e.OnServerInfo.Empty();
                })->OnServerInfo.Invoke(m.Stats);
                return nullptr;
            }));
    }

    ~MatchmakerClientProtocol() { Dispose(); }
    MatchmakerClientProtocol(const MatchmakerClientProtocol&) = delete;
    MatchmakerClientProtocol& operator=(const MatchmakerClientProtocol&) = delete;

    // The events object lasts as long as the protocol, so these references stay valid after
    // Dispose, though the events are empty by then.
    Events& GetEvents() { return *_events; }
    auto& OnHostMatch() { return _events->OnHostMatch; }
    auto& OnJoinMatch() { return _events->OnJoinMatch; }
    auto& OnKicked() { return _events->OnKicked; }
    auto& OnMatchingInfo() { return _events->OnMatchingInfo; }
    auto& OnServerInfo() { return _events->OnServerInfo; }

    // After Dispose the processor is null: CanWrite gives false and Register gives 0, the same
    // value that TryAnswer treats as nothing sent.
    bool CanWrite() const { return _messageProcessor && _messageProcessor->CanWrite(); }
    std::int32_t Register(const ClientMatchmakerRegister<Request>& message) {
        return _messageProcessor ? _messageProcessor->SendMessage(message) : 0;
    }
    // A reference to the member itself, which becomes null on Dispose; copy the pointer to keep
    // the processor beyond that.
    const std::shared_ptr<MatchmakerMessageProcessor>& Processor() const { return _messageProcessor; }

    // An orderly end raises no OnKicked: the close handler goes first.
    void Dispose() {
        // A null processor marks a protocol already disposed, so the destructor can follow an
        // explicit call without harm.
        if (!_messageProcessor) return;
        for (auto& guard : _dispose) guard.Dispose();
        _dispose.clear();
        _messageProcessor->UnsubscribeOnClose(closeSubscription_);
        _messageProcessor->Dispose();
        _messageProcessor.reset();
        // A close already queued on the pool then finds no one to tell.
        _events->OnHostMatch.Clear();
        _events->OnJoinMatch.Clear();
        _events->OnKicked.Clear();
        _events->OnMatchingInfo.Clear();
        _events->OnServerInfo.Clear();
    }

private:
    template <class IsEmpty>
    static std::shared_ptr<Events> Live(const std::weak_ptr<Events>& weak, const char* what,
                                        IsEmpty isEmpty) {
        // The returned shared pointer keeps the events alive for the whole call, even if the
        // protocol is destroyed meanwhile. Gone or cleared events throw, so a message that nobody
        // can handle isn't dropped in silence.
        auto events = weak.lock();
        if (!events || isEmpty(*events)) throw std::runtime_error(std::string("No handler for ") + what);
        return events;
    }

    std::shared_ptr<MatchmakerMessageProcessor> _messageProcessor;
    std::shared_ptr<Events> _events;
    std::int64_t closeSubscription_ = 0;
    std::vector<MatchmakerMessageProcessor::Registration> _dispose;
};

struct MatchmakerClientFactory {
    // Returns at once: the protocol's callbacks are in place before the connection starts.
    template <class Request, class MatchT, class StateT>
    static std::unique_ptr<MatchmakerClientProtocol<Request, MatchT, StateT>> CreateTcp(
        const std::string& host, std::int32_t port, MatchmakerClock clock = SteadyMatchmakerClock()) {
        auto client = std::make_shared<AsyncTcpMatchmakerClient>(host, port, std::move(clock));
        // The protocol takes its own share of the client, which remains its owner once the local
        // pointer is gone.
        auto protocol = std::make_unique<MatchmakerClientProtocol<Request, MatchT, StateT>>(client);
        // An attempt that fails for good raises no event: it shows in the client's State and
        // LastError.
        client->Start();
        return protocol;
    }
};

}  // namespace fox::matchnet::matchmaker
