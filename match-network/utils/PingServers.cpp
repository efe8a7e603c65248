/*
 * Measures how long a TCP connect to each configured room server takes and selects the quickest.
 * Start picks the first configured server as a fallback and launches a worker thread through
 * TryPing; the worker stores its times under _lock and raises _finished. Update polls that flag,
 * joins the worker and publishes the choice in the static PhotonServerDescription, or restarts a
 * run that exceeds TimeoutSeconds. The worker uses this object, so it must be joined before the
 * object goes away.
 */
#include "match-network/utils/PingServers.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"
#include "runtime/Json.h"

namespace fox::matchnet {

// Shared by all instances: the first configured server after Start, then the fastest one once a
// run completes.
std::optional<backend::PhotonServerDescription> PingServers::PhotonServerDescription;
PingServers* PingServers::instance = nullptr;
// Raised before a thread is launched and lowered as the last step of its body, so it counts runs
// still in progress.
std::atomic<std::int32_t> PingServers::workers_{0};

namespace {

// Owns the list from getaddrinfo and frees it on every way out of a measuring pass, early returns
// included. Pointers into the list are valid only as long as this object.
struct AddressList {
    addrinfo* head = nullptr;
    ~AddressList() {
        if (head) freeaddrinfo(head);
    }
};

// A connect of at most `budgetMs`, in slices so that a cancel is seen; true when it was made.
bool TimedConnect(const addrinfo& address, std::int64_t budgetMs, const std::atomic<bool>& cancelled) {
    // Non-blocking, so that connect returns at once and the wait happens in poll, where it can be
    // limited and cancelled.
    const int fd = ::socket(address.ai_family, SOCK_STREAM, 0);
    if (fd < 0) return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        // A budget of 250 ms is waited for as 100, 100 and 50, with the cancel flag read before
        // each slice. A budget of zero or less skips the wait and counts as not connected.
        for (std::int64_t left = budgetMs; left > 0 && !cancelled.load(); left -= 100) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 100)));
            if (ready < 0) break;
            if (ready == 0) continue;
            // A socket also becomes ready when its connect has failed; SO_ERROR tells the two
            // apart, with 0 meaning connected.
            int error = 0;
            socklen_t length = sizeof(error);
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            connected = error == 0;
            break;
        }
    }
    ::close(fd);
    return connected;
}

}  // namespace

PingServers::RunClock PingServers::SteadyClock() {
    return RunClock{[] {
                        return std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                            .count();
                    },
                    [](std::int32_t ms, const std::atomic<bool>& cancelled) {
                        // Slept in steps of at most 10 ms, so 25 becomes 10, 10 and 5, and a
                        // cancel is noticed within about one step. False means the sleep was
                        // cancelled.
                        for (std::int32_t left = ms; left > 0; left -= 10) {
                            if (cancelled.load()) return false;
                            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 10)));
                        }
                        return !cancelled.load();
                    }};
}

// Average of three successful connects, in whole milliseconds: 30, 31 and 33 give 31. Failed
// attempts add nothing to the sum and are repeated until kNoAnswerMs has passed since the start; a
// name that does not resolve ends the measurement at once.
std::int32_t PingServers::MeasureServer(const std::string& host, std::int32_t port, const RunClock& clock,
                                        const std::atomic<bool>& cancelled) {
    const std::int64_t start = clock.NowMs();
    std::int64_t sum = 0;
    int measured = 0;
    while (measured < 3) {
        const std::int64_t elapsed = clock.NowMs() - start;
        if (elapsed > kNoAnswerMs) return kNoAnswerMs;
        AddressList addresses;
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses.head) != 0 ||
            !addresses.head)
            return kUnresolved;
        // IPv4 first, then IPv6.
        const addrinfo* v4 = nullptr;
        const addrinfo* v6 = nullptr;
        for (const addrinfo* a = addresses.head; a; a = a->ai_next) {
            if (a->ai_family == AF_INET && !v4) v4 = a;
            if (a->ai_family == AF_INET6 && !v6) v6 = a;
        }
        // Taken after the name lookup, so the lookup is not part of the measured time, though it
        // does use up the budget. When IPv4 fails and IPv6 succeeds, the time spent on IPv4 is
        // included.
        const std::int64_t before = clock.NowMs();
        const std::int64_t budget = kNoAnswerMs - (before - start);
        bool ok = v4 && TimedConnect(*v4, budget, cancelled);
        if (!ok && v6 && !cancelled.load()) ok = TimedConnect(*v6, budget, cancelled);
        if (ok) {
            sum += clock.NowMs() - before;
            ++measured;
        }
        if (!clock.Sleep(50, cancelled)) return kNoAnswerMs;
    }
    return static_cast<std::int32_t>(sum / 3);
}

PingServers::~PingServers() {
    StopWorker();
}

// BuildUp comes first because _config is read right after it. The instance is registered last, so
// a Start that throws leaves the previous one in place.
void PingServers::Start() {
    core::ContainerHolder::Container()->BuildUp<PingServers>(*this);
    if (!_config || _config->PhotonServers.empty())
        throw std::logic_error("PingServers needs at least one configured room server");
    PhotonServerDescription = _config->PhotonServers.front();
    TryPing();
    instance = this;
}

void PingServers::TryPing() {
    // A thread stays joinable after its body ends, so a new run can begin only once StopWorker has
    // joined the last one.
    if (_thread.joinable()) return;
    set_enabled(true);
    _runningTime = 0.0f;
    _finished.store(false, std::memory_order_release);
    // Each run has its own flag, shared with its thread, so cancelling an old run cannot touch a
    // new one.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    // The server list, port and clock are copied for the worker, which then never reads the
    // members that the owning thread may change.
    const std::vector<backend::PhotonServerDescription> servers =
        _config ? _config->PhotonServers : std::vector<backend::PhotonServerDescription>{};
    ++workers_;
    _thread = std::thread([this, servers, cancelled, port = PingPort, clock = Clock] {
        Results measured;
        for (const backend::PhotonServerDescription& server : servers) {
            if (cancelled->load()) break;
            measured.emplace_back(server, MeasureServer(server.Uri, port, clock, *cancelled));
        }
        // Results are stored together at the end, so a cancelled run leaves the earlier times as
        // they were. A server already known has its time replaced, which keeps one entry per
        // server.
        if (!cancelled->load()) {
            std::lock_guard<std::mutex> hold(_lock);
            for (auto& [server, ms] : measured) {
                bool replaced = false;
                for (auto& [known, old] : _pingTime)
                    if (SameServer(known, server)) old = ms, replaced = true;
                if (!replaced) _pingTime.emplace_back(server, ms);
            }
            // Set after the times are stored; the release pairs with the acquire in Update.
            _finished.store(true, std::memory_order_release);
        }
        --workers_;
    });
}

// Blocks until the worker has ended. A second call does nothing more, so both OnDestroy and the
// destructor can make it.
void PingServers::StopWorker() {
    if (cancelled_) cancelled_->store(true);
    if (_thread.joinable()) _thread.join();
    _thread = std::thread();
}

void PingServers::Update() {
    _runningTime += engine::Time::deltaTime();
    // The old worker has to be joined before TryPing, which would otherwise return without
    // starting anything. TryPing also resets the timer and enables the component again.
    if (_runningTime > static_cast<float>(TimeoutSeconds)) {
        set_enabled(false);
        StopWorker();
        TryPing();
    }
    if (_finished.load(std::memory_order_acquire)) {
        set_enabled(false);
        StopWorker();
        PhotonServerDescription = GetFastestServer();
        nlohmann::json pings = nlohmann::json::object();
        {
            // Locked only after GetFastestServer has returned, since that takes the same
            // non-recursive mutex itself.
            std::lock_guard<std::mutex> hold(_lock);
            for (const auto& [server, ms] : _pingTime) pings[server.Uri] = ms;
        }
        core::ConsoleLog::Log(pings.dump());
    }
}

void PingServers::OnDestroy() {
    StopWorker();
    // Cleared only if it is still this object, so destroying an older instance does not unregister
    // a newer one.
    if (instance == this) instance = nullptr;
}

bool PingServers::SameServer(const backend::PhotonServerDescription& a,
                             const backend::PhotonServerDescription& b) {
    return a.Name == b.Name && a.Uri == b.Uri && a.Port == b.Port;
}

// On a tie the earlier entry wins: times of 40, 25 and 25 select the second. With nothing measured
// yet, the current choice is returned. The result is a copy, as best points into a list that is
// guarded only while the lock is held.
std::optional<backend::PhotonServerDescription> PingServers::GetFastestServer() const {
    std::lock_guard<std::mutex> hold(_lock);
    const std::pair<backend::PhotonServerDescription, std::int32_t>* best = nullptr;
    for (const auto& entry : _pingTime)
        if (!best || entry.second < best->second) best = &entry;
    if (!best) return PhotonServerDescription;
    return best->first;
}

std::int32_t PingServers::GetServerResponseTime(const backend::PhotonServerDescription& server) const {
    std::lock_guard<std::mutex> hold(_lock);
    for (const auto& [known, ms] : _pingTime)
        if (SameServer(known, server)) return ms;
    return kUnmeasured;
}

// Last measured time of the selected server, or kUnmeasured while there is no instance, no
// selection or no stored time for it.
std::int32_t PingServers::CurrentPing() {
    if (!instance || !PhotonServerDescription) return kUnmeasured;
    return instance->GetServerResponseTime(*PhotonServerDescription);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PingServers)
