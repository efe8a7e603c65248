/*
 * Answers resource requests from the stored answers, then the external source, then the loader,
 * and keeps what it finds. Both pools call AnswerKnown first; when that gives no answer they load,
 * and Store turns the loaded object into a response through the create process bound to the
 * request's class. The async pool queues callbacks per request and drains the queue in OnLoaded,
 * while the sync pool loads and calls back within ProcessRequest. Store runs before the callbacks
 * that receive its response, so a callback that asks again finds the outcome already stored.
 */
#include "core/pools/ObjectPoolBase.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

ObjectPoolBase::ObjectPoolBase(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source)
    : loader_(std::move(loader)),
      processes_([this](bool error, const std::string& text) { Log(error, text); }),
      source_(std::move(source)) {
    // The class of a request picks how its loaded object becomes a response. A further request
    // class needs its own Bind here, or Store files an Error response for it.
    processes_.Bind<PoolRequest, PoolResponseCreateProcess>();
    processes_.Bind<FromGoReferencePoolRequest, FromGameObjectReferenceResponseCreateProcess>();
}

ObjectPoolBase::~ObjectPoolBase() {
    *alive_ = false;
}

void ObjectPoolBase::Log(bool error, const std::string& text) const {
    const std::string line = "<b>" + GetType().Name() + "</b>: " + text;
    if (error)
        ConsoleLog::LogError(line);
    else
        ConsoleLog::LogWarning(line);
}

// Reads responses_ alone, so failures in errors_ are left out. The order is that of the hash map,
// which is unspecified.
std::vector<ObjectPoolBase::ResponsePtr> ObjectPoolBase::ResponsesCache() const {
    std::vector<ResponsePtr> out;
    for (const auto& [request, response] : responses_) out.push_back(response);
    return out;
}

bool ObjectPoolBase::AnswerKnown(const RequestPtr& request, const Callback& callback, bool stopOnError) {
    if (auto it = errors_.find(request); it != errors_.end()) {
        // The local copy keeps the response alive even if the callback re-enters the pool and
        // changes the maps.
        ResponsePtr error = it->second;
        if (callback) callback(error);
        // Without stopOnError the search goes on after the failure was delivered, so the same
        // callback can run again with a later answer.
        if (stopOnError) return true;
    }
    if (auto it = responses_.find(request); it != responses_.end()) {
        ResponsePtr cached = it->second;
        if (callback) callback(cached);
        return true;
    }
    if (source_) {
        // A null from the source sends the caller on to the loader. An object is stored as a
        // success, so the source is not asked again for an equal request.
        if (engine::Object* external = source_(*request)) {
            auto response = std::make_shared<PoolResponse>(external);
            responses_[request] = response;
            if (callback) callback(response);
            return true;
        }
    }
    return false;
}

ObjectPoolBase::ResponsePtr ObjectPoolBase::Store(const RequestPtr& request, engine::Object* loaded) {
    // An unbound request class gives a null process, and the request then ends as an Error
    // response, just as a null loaded object does.
    BasePoolResponseCreateProcess* process = processes_.GetProcess(*request);
    ResponsePtr response = process ? process->GetResponse(loaded)
                                   : std::make_shared<PoolResponse>(nullptr, PoolResponseStatus::Error);
    (response->Status == PoolResponseStatus::Error ? errors_ : responses_)[request] = response;
    return response;
}

AsyncObjectPool::AsyncObjectPool(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source)
    : ObjectPoolBase(std::move(loader), std::move(source)) {}

void AsyncObjectPool::ProcessRequest(const RequestPtr& request, Callback callback) {
    if (!request) return;
    // A stored failure is the answer: the finished load's queue would never call again.
    if (AnswerKnown(request, callback, true)) return;
    if (auto it = requestsInProgress_.find(request); it != requestsInProgress_.end()) {
        it->second.push_back(std::move(callback));
        return;
    }
    // The empty queue marks the request as in progress before the loader is called, so an equal
    // request made meanwhile joins it instead of starting a second load.
    requestsInProgress_[request];
    if (loader_) {
        // The weak_ptr no longer locks once the pool's members are destroyed, so a load that
        // finishes after that does nothing instead of using a dead this.
        std::weak_ptr<bool> alive = alive_;
        auto done = [this, alive, request](engine::Object* loaded) {
            if (alive.lock()) OnLoaded(request, loaded);
        };
        const std::string path = request->Path.value_or("");
        if (request->IsOnScene)
            loader_->LoadResourceOnSceneAsync(rt::TypeOf<engine::Object>(), path, done, nullptr, false);
        else
            loader_->LoadResourceAsync(rt::TypeOf<engine::Object>(), path, done);
    }
    requestsInProgress_[request].push_back(std::move(callback));
}

void AsyncObjectPool::OnLoaded(const RequestPtr& request, engine::Object* loaded) {
    ResponsePtr response = Store(request, loaded);
    auto it = requestsInProgress_.find(request);
    if (it == requestsInProgress_.end()) return;
    // Only those queued now: a callback that asks again is answered from the stores.
    std::size_t count = it->second.size();
    while (count-- > 0) {
        // Looked up afresh on each turn: a callback may request another resource, and that
        // insertion can rehash the map and invalidate an older iterator.
        auto queue = requestsInProgress_.find(request);
        if (queue == requestsInProgress_.end() || queue->second.empty()) return;
        Callback callback = std::move(queue->second.front());
        queue->second.pop_front();
        if (callback) callback(response);
    }
}

SyncObjectPool::SyncObjectPool(std::shared_ptr<IResourceLoaderService> loader, ExternalSource source)
    : ObjectPoolBase(std::move(loader), std::move(source)) {}

void SyncObjectPool::ProcessRequest(const RequestPtr& request, Callback callback) {
    if (!request) return;
    // With false, an earlier failure does not end the request: the load below is tried again.
    if (AnswerKnown(request, callback, false)) return;
    engine::Object* loaded =
        loader_ ? loader_->LoadResource(rt::TypeOf<engine::Object>(), request->Path.value_or("")) : nullptr;
    // LoadResource is not told about the scene flag, so the scene copy is made here, before Store,
    // and the response holds the copy rather than the loaded resource.
    if (loaded && request->IsOnScene) {
        if (auto* go = dynamic_cast<engine::GameObject*>(loaded))
            loaded = engine::Object::Instantiate(go, nullptr, false);
        else
            loaded = engine::Object::Instantiate(loaded);
    }
    ResponsePtr response = Store(request, loaded);
    if (callback) callback(response);
}

}  // namespace fox::core

FOX_TYPE(fox::core::AsyncObjectPool)
FOX_TYPE(fox::core::ObjectPoolBase)
FOX_TYPE(fox::core::SyncObjectPool)
