#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Hash128.h"
#include "engine/scene/GameObject.h"
#include "engine/web/WebRequests.h"
#include "peers/bundles/BundleServerPeer.h"
#include "peers/tests/bundles/BundleTestSupport.h"
#include "peers/tests/http/RawConnection.h"
#include "services/assets/AssetBundleService.h"

namespace fox::peers::testing {

inline constexpr double kFrame = 0.05;

// The service on a stepped clock against the bundle server peer. After each frame the transfers it
// started are waited for (in real time, bounded) unless the peer holds them, so that on the manual
// clock a reply arrives in the frame after its request.
class BundleServiceTest : public core::testing::CoreEngineTest {
protected:
    BundleServiceTest() : peer(PeerOptions()) {
        engine().application().SetPersistentDataPath(bundles.data().string());
        engine().resources().set_root(bundles.content());
        peer.Start();
        settings->ServerURL = peer.baseUrl();
        container().RegisterInstance(bus);
        container().RegisterInstance(settings);
        provider = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
    }
    ~BundleServiceTest() override {
        service.reset();
        step_.reset();
        engine_.reset();  // its kept-alive connections first
        peer.Stop();
    }
    BundleServerPeer::Options PeerOptions() {
        BundleServerPeer::Options options;
        options.root = bundles.root();
        return options;
    }

    services::assets::AssetBundleService& Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            services::assets::AssetBundleService>(container());
        return *service;
    }
    // Lets the held replies go and waits (in real time) until the peer's threads have seen it, so that
    // the frames after it wait for the transfers again.
    void ReleaseStalled() {
        peer.ReleaseStalled();
        ASSERT_TRUE(http::testing::WaitFor([&] { return peer.stalled() == 0; }));
    }
    void Frame(double seconds = kFrame) {
        step().Step(seconds);
        engine::WebRequests& web = engine().webRequests();
        for (int i = 0; i < 500 && web.inFlight() > peer.stalled(); ++i) {
            web.Wait(20);
            web.Poll();
        }
        const auto count = peer.requestCount();
        for (auto i = seen_; i < count; ++i) requestTimes.push_back(engine().realtimeSinceStartup());
        seen_ = count;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds, double frame = kFrame) {
        const double until = engine().realtimeSinceStartup() + seconds;
        while (!done() && engine().realtimeSinceStartup() < until) Frame(frame);
        return done();
    }
    bool LoadManifest() {
        Load();
        return RunUntil([&] { return service->ManifestAvailable(); }, 10);
    }
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& r : peer.requests()) out.push_back(r.target);
        return out;
    }
    std::size_t Requests(const std::string& target) const {
        const auto all = Targets();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), target));
    }
    engine::Hash128 HashOf(const std::string& file) const {
        const std::string bytes = bundles.Bytes(file);
        return engine::Hash128::Of(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    engine::BundleCache& Cache() { return engine::BundleCache::Of(engine()); }
    std::vector<std::string> Errors(std::string_view containing) const {
        std::vector<std::string> out;
        for (const auto& line : log().Lines(engine::LogType::Error))
            if (line.find(containing) != std::string::npos) out.push_back(line);
        return out;
    }
    const engine::CaptureLogSink& log() const { return *log_; }

    PackedBundles bundles;
    BundleServerPeer peer;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<services::assets::AssetBundleServiceSettings> settings =
        std::make_shared<services::assets::AssetBundleServiceSettings>();
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<services::assets::AssetBundleService> service;
    std::vector<double> requestTimes;  // engine real time of each request the peer took

private:
    std::size_t seen_ = 0;
};

}  // namespace fox::peers::testing
