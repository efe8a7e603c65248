/*
 * Gives icon tests a loader and a fixture through which the test itself decides when a load is
 * answered and when a frame passes. The fixture registers the signal bus, the coroutine runner and
 * the loader in the container before the test body runs, so code that resolves them there gets
 * these. A test fills `objects`, starts a request, calls Deliver to run the stored callbacks and
 * steps frames to move routines on. The static icon cache is cleared before and after the test, so
 * results do not pass from one test to the next.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/RenderResult.h"
#include "rendering/icons/RenderResultsCache.h"
#include "rendering/tests/IconPreviewTestSupport.h"

namespace fox::rendering::testing {

// A resource loader over objects the test names by path: asynchronous loads wait for Deliver, a
// template asked for on the scene is answered with a copy, anything else as it is.
class FakeIconLoader final : public rt::Object, public core::IResourceLoaderService {
    FOX_INLINE_CLASS(FakeIconLoader, "Tests.FakeIconLoader", rt::Object, core::IResourceLoaderService)
public:
    // Asynchronous loads look here when they are answered, not when they are asked, so an entry
    // added before Deliver still counts. A path without an entry gives null, which is how a test
    // makes a load fail.
    std::map<std::string, engine::Ref<engine::Object>> objects;

    // Answers the waiting loads of `path` (all of them when empty), in the order asked.
    void Deliver(const std::string& path = {}) {
        // Taken out of the member first, since an answer may ask for another load and grow
        // `pending_` during the loop; that new load waits for the next Deliver. With "a" and "b"
        // waiting, Deliver("a") answers the first and puts "b" back, so Waiting() gives 1.
        auto waiting = std::move(pending_);
        pending_.clear();
        for (auto& [asked, answer] : waiting) {
            if (path.empty() || asked == path)
                answer();
            else
                pending_.emplace_back(asked, std::move(answer));
        }
    }
    std::size_t Waiting() const { return pending_.size(); }

    engine::Object* LoadResource(const rt::Type&, std::string_view path) override { return Find(path); }
    void LoadResourceAsync(const rt::Type&, std::string_view path, Callback callback) override {
        // The closure owns a copy of the path, because the caller's string_view may no longer be
        // valid at delivery.
        pending_.emplace_back(std::string(path),
                              [this, path = std::string(path), callback] { callback(Find(path)); });
    }
    void LoadResourceOnSceneAsync(const rt::Type&, std::string_view path, Callback callback,
                                  engine::Transform*, bool) override {
        pending_.emplace_back(std::string(path), [this, path = std::string(path), callback] {
            engine::Object* found = Find(path);
            // Null both for an unknown path and for an object that is no GameObject; `found` then
            // goes on unchanged, so the callback must expect null.
            auto* original = dynamic_cast<engine::GameObject*>(found);
            callback(original ? engine::Object::Instantiate(original) : found);
        });
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view path, Callback callback,
                                  const engine::Vector3&, const engine::Quaternion&,
                                  engine::Transform* parent) override {
        LoadResourceOnSceneAsync(type, path, std::move(callback), parent, false);
    }
    engine::Object* LoadResourceOnScene(const rt::Type&, std::string_view path, engine::Transform*,
                                        bool) override {
        auto* original = dynamic_cast<engine::GameObject*>(Find(path));
        // Unlike the asynchronous load, this gives null for an object that is no GameObject.
        return original ? engine::Object::Instantiate(original) : nullptr;
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view path, const engine::Vector3&,
                                        const engine::Quaternion&, engine::Transform* parent) override {
        return LoadResourceOnScene(type, path, parent, false);
    }
    std::vector<engine::Object*> LoadAllResources(const rt::Type&, std::string_view) override { return {}; }

private:
    engine::Object* Find(std::string_view path) {
        auto it = objects.find(std::string(path));
        return it == objects.end() ? nullptr : it->second.get();
    }
    std::vector<std::pair<std::string, std::function<void()>>> pending_;
};

// The icon tests' engine: the shipped icon settings, a signal bus, a routine runner and the fake
// loader in the global container, and an icon folder of its own under the temporary folder.
class IconRequestTest : public IconPreviewTest {
protected:
    IconRequestTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name keep different tests out of each other's folder; whatever an aborted
        // run left there is removed before use.
        folder_ = std::filesystem::temp_directory_path() /
                  ("fox-icons-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder_);
        engine().application().SetPersistentDataPath(folder_.string());
        RenderResultsCache::Clear();
        container().RegisterInstance(bus_);
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // Aliases an empty shared_ptr, so the pointer owns nothing and its release never deletes
        // the component.
        executor_ = std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host);
        container().RegisterInstance<core::ICoroutineExecutor>(executor_);
        container().RegisterInstance<core::IResourceLoaderService>(loader_);
    }
    ~IconRequestTest() override {
        RenderResultsCache::Clear();
        std::error_code error;
        // The error_code overload does not throw on a file system error; an exception leaving a
        // destructor would end the test process.
        std::filesystem::remove_all(folder_, error);
    }

    static RenderResultPtr Icon(std::int32_t id, matchnet::ItemRenderType type, int width = 2,
                                int height = 2) {
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, engine::Color32(200, 100, 50, 255));
        return std::make_shared<matchnet::RenderResult>(texture, id, type, RenderResultsCache::Version);
    }
    static std::string PathOf(std::int32_t id, matchnet::ItemRenderType type) {
        return RenderResultsCache::Folder() + RenderResultsCache::BuildObjectName(id, type);
    }
    void Frame() { step().Step(0.02f); }
    void RunFor(float seconds) {
        // Rounds up to half-second steps: 1.2 seconds runs three steps, 1.5 seconds in total, and
        // 0 runs none.
        for (float t = 0; t < seconds; t += 0.5f) step().Step(0.5f);
    }

    std::filesystem::path folder_;
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::ICoroutineExecutor> executor_;
    // Held by its concrete type so a test can reach `objects` and Deliver, while the container
    // knows it by its interface.
    std::shared_ptr<FakeIconLoader> loader_ = std::make_shared<FakeIconLoader>();
};

}  // namespace fox::rendering::testing
