#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/config/Config.h"
#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/StorageInitializer.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::backend::testing {

// A save storage in memory that also keeps its strings (the player's identity).
class StringMemoryStorage : public testing::MemoryStorage {
    FOX_INLINE_CLASS(StringMemoryStorage, "Tests.StringMemoryStorage", testing::MemoryStorage)
public:
    std::map<std::string, std::string, std::less<>> strings;
    void SetString(std::string_view key, const rt::Nullable<std::string>& value) override {
        if (value.IsNull()) {
            strings.erase(std::string(key));
        } else {
            strings[std::string(key)] = *value;
        }
    }
    rt::Nullable<std::string> GetString(std::string_view key, const rt::Nullable<std::string>& d) override {
        auto it = strings.find(key);
        return it == strings.end() ? d : rt::Nullable<std::string>(it->second);
    }
};

// A client engine on a manual clock with a real request queue that never posts (it has no frame
// source): the test reads what was queued and plays the queue's events and answers itself.
class QueueEventsTest : public core::testing::CoreEngineTest {
protected:
    QueueEventsTest() {
        engine().application().SetPersistentDataPath(folder.path());
        config = engine::ScriptableObject::CreateInstance<Config>();
        config->UseLocalState = false;
        container().RegisterInstance<Config>(core::ShareEngineObject(config));
        storage = std::make_shared<StringMemoryStorage>();
        container().RegisterInstance<IStorage>(storage);
        container().IgnoreResolveErrors = true;
        RequestQueue::Register(container());
        queue = container().Resolve<RequestQueue>();
    }
    ~QueueEventsTest() override {
        queue.reset();
        StorageInitializer::ReleaseStorage();
        step_.reset();
        engine_.reset();
    }

    static std::shared_ptr<S::Response> Reply(S::ResponseCode code = S::ResponseCode::OK) {
        auto response = std::make_shared<S::Response>();
        response->ResponseCode = code;
        return response;
    }

    // The queued sequential items named `method`.
    std::vector<std::shared_ptr<RequestQueueItem>> Queued(const std::string& method) const {
        std::vector<std::shared_ptr<RequestQueueItem>> out;
        for (const auto& item : queue->SequentialRequests())
            if (item->Method == method) out.push_back(item);
        return out;
    }

    // An OK reply to `item` as the queue delivers it: the queue's OnComplete, then the item's own.
    void Answer(const std::shared_ptr<RequestQueueItem>& item,
                std::shared_ptr<S::Response> response = Reply(), rt::Nullable<rt::Bytes> data = {}) {
        queue->CancelRequest(item);
        item->Finished = true;
        auto collection = std::make_shared<S::DataCollection>();
        collection->Data = std::move(data);
        queue->OnComplete.Invoke(response, collection);
        item->OnComplete(response, collection);
    }
    // An OK reply of some other request.
    void OtherReply(std::shared_ptr<S::Response> response = Reply()) {
        queue->OnComplete.Invoke(response, std::make_shared<S::DataCollection>());
    }
    void Fail(S::ResponseCode code, const std::string& text, const std::string& debugInfo = {}) {
        auto response = Reply(code);
        if (!debugInfo.empty()) response->DebugInfo = debugInfo;
        queue->OnFailed().Invoke(response, std::runtime_error(text));
    }
    void Problem(const std::string& text = "Can't process request: Connection timeout. Attemp: 3") {
        queue->OnConnectionProblem.Invoke(nullptr, std::runtime_error(text));
    }

    testing::TempFolder folder;
    Config* config = nullptr;
    std::shared_ptr<StringMemoryStorage> storage;
    std::shared_ptr<RequestQueue> queue;
};

}  // namespace fox::backend::testing
