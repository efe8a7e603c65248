#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pools/PoolRequest.h"
#include "core/pools/PoolResponseCreateProcess.h"
#include "core/resources/IResourceLoaderService.h"

namespace fox::core {

// Answers requests for resources by path, loading each distinct request once and keeping every
// answer for its own lifetime.
class ObjectPoolBase : public rt::Object {
    FOX_CLASS(ObjectPoolBase, "Pools.ObjectPoolBase", rt::Object)
public:
    using RequestPtr = std::shared_ptr<const BasePoolRequest>;
    using ResponsePtr = std::shared_ptr<PoolResponse>;
    using Callback = std::function<void(const ResponsePtr&)>;
    using ExternalSource = std::function<engine::Object*(const BasePoolRequest&)>;
    template <class V>
    using Map = std::unordered_map<RequestPtr, V, PoolRequestHash, PoolRequestEqual>;

    ~ObjectPoolBase() override;

    // The callback may be empty: the request still loads and caches.
    virtual void ProcessRequest(const RequestPtr& request, Callback callback) = 0;

    std::vector<ResponsePtr> ResponsesCache() const;
    const Map<ResponsePtr>& ResponseDictionary() const { return responses_; }

protected:
    ObjectPoolBase(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source);

    // Steps shared by both kinds: a stored failure (delivered; with `stopOnError`, the answer), the
    // cache, the external source. True when the request is answered.
    bool AnswerKnown(const RequestPtr& request, const Callback& callback, bool stopOnError);
    // Stores the response by its status.
    ResponsePtr Store(const RequestPtr& request, engine::Object* loaded);
    void Log(bool error, const std::string& text) const;

    Map<std::deque<Callback>> requestsInProgress_;
    Map<ResponsePtr> responses_;
    Map<ResponsePtr> errors_;
    std::shared_ptr<IResourceLoaderService> loader_;
    PoolResponseCreateProcessesContainer processes_;
    ExternalSource source_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // late load callbacks check it
};

// Loads on a later frame; callers of one request in progress wait for the one load.
class AsyncObjectPool final : public ObjectPoolBase {
    FOX_CLASS(AsyncObjectPool, "Pools.AsyncObjectPool", ObjectPoolBase)
public:
    AsyncObjectPool(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source = {});
    void ProcessRequest(const RequestPtr& request, Callback callback) override;

private:
    void OnLoaded(const RequestPtr& request, engine::Object* loaded);
};

// Loads at once.
class SyncObjectPool final : public ObjectPoolBase {
    FOX_CLASS(SyncObjectPool, "Pools.SyncObjectPool", ObjectPoolBase)
public:
    SyncObjectPool(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source = {});
    void ProcessRequest(const RequestPtr& request, Callback callback) override;
};

}  // namespace fox::core
