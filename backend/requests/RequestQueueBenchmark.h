#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "backend/records/BenchmarkRequest.h"
#include "backend/requests/RequestQueue.h"
#include "core/di/DependencyTable.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/ScopedSubscription.h"

namespace fox::backend {

// A load test as a scene component: on start it logs in as a new player and replays the recorded
// request bodies under that player's id, a number of passes over, then logs how many requests it
// sent and how long they took. It replaces the global container with one of its own.
class RequestQueueBenchmark : public engine::MonoBehaviour {
    FOX_CLASS(RequestQueueBenchmark, "CorvidLib.ServerClientUtils.RequestQueueBenchmark",
              engine::MonoBehaviour)
    FOX_DEPENDENCIES(RequestQueueBenchmark, FOX_DEPENDENCY(_requestQueue))
public:
    // The bodies to replay; when none are set at start, the requests log is read.
    void SetRequests(std::shared_ptr<S::BenchmarkRequest> requests) { _allRequests = std::move(requests); }
    void SetPasses(std::int32_t passes) { _passes = passes; }

    std::int32_t TotalRequestCount() const { return _totalRequestCount; }
    std::int32_t CurrentPass() const { return _currentPass; }
    bool Finished() const { return _finished; }
    const std::shared_ptr<RequestQueue>& Queue() const { return _requestQueue; }

    // The request name of a header: the name of the request member it has set, or empty.
    static std::string MethodOf(const S::Request& header);
    static std::string RequestsLogPath() { return RequestQueue::RequestsLogPath(); }

protected:
    void Start() override;

private:
    void RunPass();
    void OnInit(const std::shared_ptr<S::Response>& response);
    void OnReplayed(const std::shared_ptr<S::Response>& response, bool last);
    void OnFailedReply(const std::shared_ptr<S::Response>& response);
    void OnDestroy() override;
    static std::shared_ptr<S::BenchmarkRequest> ReadRequestsLog();

    std::shared_ptr<RequestQueue> _requestQueue;
    std::int32_t _totalRequestCount = 0;
    std::shared_ptr<S::BenchmarkRequest> _allRequests;
    std::int32_t _passes = 10;
    std::int32_t _currentPass = 0;
    double _startTimestamp = 0.0;
    bool _finished = false;
    // The replayed items still queued, each with whether it ends its pass.
    std::unordered_map<const RequestQueueItem*, bool> _replaying;
    rt::ScopedSubscription failed_;  // last: it ends before what the handler uses
};

}  // namespace fox::backend
