#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Checks in the background that a host name resolves. The lookup runs on a worker thread; the
// answer reaches the callback on the main thread, in the first frame after the lookup ended, and
// the component's object is then destroyed.
class DnsResolverTest : public engine::MonoBehaviour {
    FOX_CLASS(DnsResolverTest, "DnsResolverTest", engine::MonoBehaviour)
public:
    using Callback = std::function<void(bool)>;
    // Resolves a host name or throws; runs on the worker thread.
    using Resolver = std::function<void(const std::string& host)>;

    // Creates the object "DnsResolverTest" that survives scene loads and starts the check.
    static DnsResolverTest* TestHost(std::string host, Callback onResult);

    // The lookup used by checks started afterwards; empty restores the system's name resolution.
    static void SetResolver(Resolver resolver);
    // The system's name resolution (getaddrinfo); throws std::runtime_error on failure.
    static void ResolveWithSystem(const std::string& host);

    ~DnsResolverTest() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void JoinWorker();

    // Written by the worker before it drops the flag; read by the main thread only after.
    std::atomic<bool> _threadRunning{false};
    std::thread _thread;
    std::string _uri;
    Callback _onResult;
    std::exception_ptr _exception;
    bool _started = false;
    bool _reported = false;
};

}  // namespace fox::core
