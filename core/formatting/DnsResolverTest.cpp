/*
 * Runs a name lookup off the main thread and hands the outcome back by polling. Start launches a
 * worker that stores a failure and then clears an atomic flag; Update watches the flag, joins,
 * reports and destroys the object. The replaceable resolver is shared between checks under a
 * mutex.
 */
#include "core/formatting/DnsResolverTest.h"

#include <netdb.h>
#include <sys/socket.h>

#include <mutex>
#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "runtime/DescribeException.h"

namespace fox::core {
namespace {

std::mutex g_resolver_mutex;
DnsResolverTest::Resolver g_resolver;

// Returns a copy, so the lock is not held during a lookup and a later SetResolver leaves a running
// check alone.
DnsResolverTest::Resolver CurrentResolver() {
    std::lock_guard lock(g_resolver_mutex);
    return g_resolver ? g_resolver : DnsResolverTest::Resolver(&DnsResolverTest::ResolveWithSystem);
}

}  // namespace

DnsResolverTest* DnsResolverTest::TestHost(std::string host, Callback onResult) {
    engine::GameObject* go = engine::GameObject::Create("DnsResolverTest");
    auto* test = go->AddComponent<DnsResolverTest>();
    test->_uri = std::move(host);
    test->_onResult = std::move(onResult);
    engine::Object::DontDestroyOnLoad(go);
    return test;
}

void DnsResolverTest::SetResolver(Resolver resolver) {
    std::lock_guard lock(g_resolver_mutex);
    g_resolver = std::move(resolver);
}

void DnsResolverTest::ResolveWithSystem(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &result);
    if (result) ::freeaddrinfo(result);
    if (code != 0) throw std::runtime_error("Cannot resolve host '" + host + "': " + ::gai_strerror(code));
}

DnsResolverTest::~DnsResolverTest() {
    // The worker writes to this object's members, so it has to end before they go.
    JoinWorker();
}

void DnsResolverTest::Start() {
    // Assigning to a std::thread that is still joinable would terminate the program.
    JoinWorker();
    _started = true;
    _exception = nullptr;
    // Set before the thread exists; otherwise a fast worker's false could be overwritten with true
    // and Update would wait forever.
    _threadRunning.store(true, std::memory_order_release);
    _thread = std::thread([this, resolver = CurrentResolver(), host = _uri] {
        std::exception_ptr failure;
        try {
            resolver(host);
        } catch (...) {
            failure = std::current_exception();
        }
        _exception = failure;
        _threadRunning.store(false, std::memory_order_release);
    });
}

void DnsResolverTest::Update() {
    if (!_started || _reported || _threadRunning.load(std::memory_order_acquire)) return;
    _reported = true;
    JoinWorker();
    const bool resolved = !_exception;
    if (!resolved) ConsoleLog::LogError(rt::DescribeException(_exception), this);
    if (_onResult) _onResult(resolved);
    engine::Object::Destroy(gameObject());
}

void DnsResolverTest::OnDisable() {
    if (_threadRunning.load(std::memory_order_acquire)) {
        // Clearing the flag does not interrupt the lookup; the join blocks until the resolver
        // returns.
        _threadRunning.store(false, std::memory_order_release);
        JoinWorker();
    }
}

void DnsResolverTest::JoinWorker() {
    if (_thread.joinable()) _thread.join();
}

}  // namespace fox::core

FOX_TYPE(fox::core::DnsResolverTest)
