/*
 * Keeps a yes-or-no answer about internet access up to date by probing one address again and
 * again. Start settles the address and launches the Probe coroutine, which writes
 * `_internetState`; Update copies that flag into the event on which WaitInternet blocks worker
 * threads. Until the first probe ends the answer is no.
 */
#include "backend/network/InternetReachabilityBackendTcpPing.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

namespace fox::backend {
namespace {

// The host of an address "scheme://[user@]host[:port]/...", without port.
std::string HostOf(const std::string& url) {
    std::string_view rest = url;
    if (auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // A bracketed IPv6 address has colons of its own, so it is cut after ']' and keeps its
    // brackets.
    if (!rest.empty() && rest.front() == '[') return std::string(rest.substr(0, rest.find(']') + 1));
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace

bool WaitOnReachabilityEvent(ManualResetEvent& event, int timeout) {
    // The event is set from Update on the main thread, so a wait there would hold up the very call
    // that ends it.
    if (std::this_thread::get_id() == ReachabilityMainThread()) {
        core::ConsoleLog::LogError("Can't wait on main thread");
        return false;
    }
    return event.WaitOne(timeout);
}

InternetReachabilityBackendTcpPing::InternetReachabilityBackendTcpPing() {
    // The first call fixes the id for the whole process, so it should come from the main thread.
    ReachabilityMainThread();
}

bool InternetReachabilityBackendTcpPing::WaitInternet(int timeout) {
    return WaitOnReachabilityEvent(_manualResetEvent, timeout);
}

void InternetReachabilityBackendTcpPing::Start() {
    core::ContainerHolder::Container()->BuildUp(*this);
    if (_pingUri.empty()) {
        const std::string base = _config ? _config->DynamicURL : std::string(Config::kDefaultDynamicURL);
        _pingUri = "https://" + HostOf(base);
    }
    StartCoroutine(Probe());
}

engine::Coroutine InternetReachabilityBackendTcpPing::Probe() {
    for (;;) {
        ++probes_;
        _request = engine::WebRequest::Get(_pingUri);
        _request->Send();
        const double began = engine::Time::realtimeSinceStartupAsDouble();
        while (!_request->isDone() && engine::Time::realtimeSinceStartupAsDouble() - began < Timeout)
            co_await engine::NextFrame{};
        // A probe that got no answer in time is no proof of access: a hung link counts as none.
        _internetState = _request->isDone() && !_request->hasError();
        if (!_request->isDone()) _request->Abort();
        _request.reset();
        // The pause starts when a probe ends: with the defaults, probes that hang for 3 seconds
        // begin about 13 seconds apart.
        co_await engine::WaitForSecondsRealtime(CheckPeriod);
    }
}

void InternetReachabilityBackendTcpPing::Update() {
    if (_internetState) {
        _manualResetEvent.Set();
    } else {
        _manualResetEvent.Reset();
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::InternetReachabilityBackendTcpPing)
