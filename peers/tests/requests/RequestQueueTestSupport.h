#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/config/Config.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/StorageInitializer.h"
#include "backend/save/sqlite/Storage.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/web/WebRequests.h"
#include "peers/backend/BackendPeer.h"

namespace fox::peers::testing {

using backend::Config;
using backend::RequestQueue;
using backend::RequestQueueItem;
using backend::SharedConfig;

// The request queue of a client engine on a manual clock, talking to a back-end peer on a loopback
// port, with a SQLite save storage and the data folder in a temporary folder.
class RequestQueueTest : public core::testing::CoreEngineTest {
protected:
    static constexpr std::uint32_t kCrc = 0xC0FFEE01;
    static constexpr std::uint32_t kDefs = 42;

    RequestQueueTest() {
        peer.Start();
        engine().application().SetPersistentDataPath(folder.path());
        config = engine::ScriptableObject::CreateInstance<Config>();
        config->UseLocalState = false;
        config->DynamicURL = peer.baseUrl();
        config->SharedConfig = std::make_shared<SharedConfig>();
        config->SharedConfig->SharedLogicCrc = kCrc;
        config->SharedConfig->DefinitionsVersion = kDefs;
        container().RegisterInstance<Config>(core::ShareEngineObject(config));
        provider = engine::GameObject::Create("Updates")->AddComponent<core::UpdateProvider>();
        container().RegisterInstance<core::UpdateProvider>(core::ShareEngineObject(provider));
        storage = std::make_shared<backend::SQLiteSaveStorage>(folder / "database.sqlite", nullptr);
        container().RegisterInstance<backend::IStorage>(storage);
        container().IgnoreResolveErrors = true;
    }
    ~RequestQueueTest() override {
        queue.reset();
        backend::StorageInitializer::ReleaseStorage();
        // The engine first: it closes its kept-alive connections, which the peer would wait for.
        step_.reset();
        engine_.reset();
        if (storage) storage->Dispose();
        peer.Stop();
    }

    RequestQueue& MakeQueue() {
        queue = std::make_shared<RequestQueue>();
        failed = queue->OnFailed().Add(
            [this](const std::shared_ptr<S::Response>& response, const std::exception& e) {
                failures.push_back(e.what());
                failedCodes.push_back(response ? response->ResponseCode : S::ResponseCode{});
            });
        queue->OnConnectionProblem.Add([this](const std::shared_ptr<S::Response>&, const std::exception& e) {
            problems.push_back(e.what());
        });
        queue->OnConnectionWarning.Add([this](const std::shared_ptr<S::Response>&, const std::exception& e) {
            warnings.push_back(e.what());
        });
        return *queue;
    }

    // Frames of `delta` seconds until `done` holds; false when it did not within `frames` frames. The
    // transfers run on libcurl in the background, so each frame first waits briefly for their sockets.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000, double delta = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine().webRequests().Wait(10);
            step().Step(delta);
        }
        return done();
    }
    // Runs `seconds` of engine time in frames of `delta`, polling the transfers on the way.
    void RunFor(double seconds, double delta = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += delta) {
            engine().webRequests().Wait(1);
            step().Step(delta);
        }
    }

    // A request (a SyncTime header unless it is a login or a promo) whose OK reply is recorded under `name`.
    std::shared_ptr<RequestQueueItem> Send(const std::string& name, const std::string& method = "SyncTime",
                                           bool async = false) {
        auto header = std::make_shared<S::Request>();
        if (method == "InitRequest") {
            header->InitRequest = std::make_shared<S::InitRequest>();
        } else if (method == "Promo") {
            header->UsePromo = std::make_shared<S::UsePromo>();
        } else {
            header->SyncTime = std::make_shared<S::SyncTime>();
        }
        return queue->SendRequest(
            method, header,
            [this, name](const std::shared_ptr<S::Response>& response,
                         const std::shared_ptr<S::DataCollection>&) {
                completed.push_back(name);
                responses.push_back(response);
            },
            nullptr, nullptr, async);
    }

    backend::testing::TempFolder folder;
    peers::BackendPeer peer;
    Config* config = nullptr;
    core::UpdateProvider* provider = nullptr;
    std::shared_ptr<backend::SQLiteSaveStorage> storage;
    std::shared_ptr<RequestQueue> queue;
    std::vector<std::string> completed;
    std::vector<std::shared_ptr<S::Response>> responses;
    std::vector<std::string> failures;
    std::vector<S::ResponseCode> failedCodes;
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
    rt::Subscription failed;
};

}  // namespace fox::peers::testing
