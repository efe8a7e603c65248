/*
 * Shares one asynchronous computation among callers that ask for equal requests. ProcessRequest
 * answers from the stored responses, joins a request in progress, or starts a new TProcessor,
 * whose completion leads to Complete. Complete stores a response that has data and then serves the
 * queue; an empty one is passed on but not stored. Callbacks may re-enter ProcessRequest, and the
 * order of steps in both methods is arranged for that.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"

namespace fox::core {

// A generic request; its class defines equality and hash, as it is a map key.
class IRequest {
    FOX_INTERFACE(IRequest, "Pools.IRequest")
public:
    virtual ObjectPtr Data() const = 0;
    // Requests of different classes can meet in one map, so an implementation has to cope with an
    // other of a foreign class.
    virtual bool Equals(const IRequest& other) const = 0;
    // Equal requests must give equal hashes, and the value must not change while the request is a
    // map key, or lookups will miss it.
    virtual std::size_t GetHashCode() const = 0;
};

class IResponse {
    FOX_INTERFACE(IResponse, "Pools.IResponse")
public:
    // A null result marks the response as empty: it reaches the waiting callers but is not cached.
    virtual ObjectPtr ResponseData() const = 0;
};

class IResponseProcessor {
    FOX_INTERFACE(IResponseProcessor, "Pools.IResponseProcessor")
public:
};

// Works out the answer to one request and completes through `action`, now or later.
class ResponseProcessor : public IResponseProcessor {
public:
    using Completion = std::function<void(const std::shared_ptr<IResponse>&)>;
    explicit ResponseProcessor(Completion completion) : action(std::move(completion)) {}
    // An implementation has to call action in the end, even on failure with an empty response;
    // until then the callers stay queued.
    virtual void Process(const std::shared_ptr<IRequest>& request) = 0;

protected:
    Completion action;
};

// Runs one TProcessor per distinct request and keeps every answer with data.
template <class TProcessor>
class RequestResponseProcessor {
public:
    using RequestPtr = std::shared_ptr<IRequest>;
    using ResponsePtr = std::shared_ptr<IResponse>;
    using Callback = std::function<void(const ResponsePtr&)>;
    struct Hash {
        std::size_t operator()(const RequestPtr& r) const { return r ? r->GetHashCode() : 0; }
    };
    struct Equal {
        bool operator()(const RequestPtr& a, const RequestPtr& b) const {
            // Null equals only null, and Hash gives it 0, so a lookup with a null request is well
            // defined.
            return a && b ? a->Equals(*b) : a == b;
        }
    };
    template <class V>
    using Map = std::unordered_map<RequestPtr, V, Hash, Equal>;

    RequestResponseProcessor() = default;
    // Completions capture this, and a copy would share alive_, so the weak_ptr could still lock
    // after the original was destroyed.
    RequestResponseProcessor(const RequestResponseProcessor&) = delete;
    RequestResponseProcessor& operator=(const RequestResponseProcessor&) = delete;
    ~RequestResponseProcessor() { *alive_ = false; }

    void ProcessRequest(const RequestPtr& request, Callback callback) {
        if (!request) return;
        if (auto it = responses_.find(request); it != responses_.end()) {
            // Held in a local so the response stays alive while the callback runs, whatever
            // happens to the map.
            ResponsePtr cached = it->second;
            if (callback) callback(cached);
            return;
        }
        if (auto it = inProgress_.find(request); it != inProgress_.end()) {
            it->second.callbacks.push_back(std::move(callback));
            return;
        }
        // Queued before Process, so a processor that completes inside it still answers this caller.
        InProgress& entry = inProgress_[request];
        entry.callbacks.push_back(std::move(callback));
        // Lets a completion that arrives after this object is destroyed be dropped before it
        // touches this.
        std::weak_ptr<bool> alive = alive_;
        auto processor = std::make_shared<TProcessor>([this, alive, request](const ResponsePtr& response) {
            if (alive.lock()) Complete(request, response);
        });
        // Stored before Process because a completion inside Process may erase the entry and leave
        // the reference dangling; nothing may use entry after that call. The stored pointer keeps
        // a processor alive that completes later.
        entry.processor = processor;
        processor->Process(request);
    }

    std::vector<ResponsePtr> ResponsesCache() const {
        std::vector<ResponsePtr> out;
        for (const auto& [request, response] : responses_) out.push_back(response);
        return out;
    }
    const Map<ResponsePtr>& ResponseDictionary() const { return responses_; }
    bool IsInProgress(const RequestPtr& request) const { return inProgress_.count(request) != 0; }

private:
    struct InProgress {
        std::deque<Callback> callbacks;
        std::shared_ptr<TProcessor> processor;
    };

    void Complete(const RequestPtr& request, const ResponsePtr& response) {
        auto it = inProgress_.find(request);
        if (it == inProgress_.end()) return;
        const bool empty = !response || !response->ResponseData();
        if (empty) {
            // Nothing to keep: release the waiting callers with it, and let a later request try again.
            std::deque<Callback> waiting = std::move(it->second.callbacks);
            // Complete runs inside the processor's own action, which also owns the request passed
            // in here. Moving the pointer to a local keeps both alive past the erase.
            std::shared_ptr<TProcessor> processor = std::move(it->second.processor);
            // Erased before the callbacks run, so a callback that asks again starts a new
            // processor instead of joining a finished queue.
            inProgress_.erase(it);
            for (auto& callback : waiting) {
                if (callback) callback(response);
            }
            return;
        }
        // Stored first, so a callback that repeats the request is answered from here and does not
        // join the queue being drained.
        responses_[request] = response;
        std::size_t count = it->second.callbacks.size();
        std::shared_ptr<TProcessor> processor = it->second.processor;  // alive while it calls back
        while (count-- > 0) {
            // Found again on each turn, since a callback can start other requests and the
            // insertion may rehash the map.
            auto queue = inProgress_.find(request);
            if (queue == inProgress_.end() || queue->second.callbacks.empty()) return;
            Callback callback = std::move(queue->second.callbacks.front());
            queue->second.callbacks.pop_front();
            if (callback) callback(response);
        }
    }

    Map<InProgress> inProgress_;
    Map<ResponsePtr> responses_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fox::core
