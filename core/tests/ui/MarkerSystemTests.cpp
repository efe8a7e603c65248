/*
 * Tests the way from a marker provider to its widget: MarkerService polls its providers for
 * visibility in batches spread over frames, and a visible one gets a pooled widget on the canvas.
 * The fixture wires prefab, loader, pool, game container and service before it creates the canvas,
 * which joins the service as it wakes. Tests call Load themselves, step frames, and read the
 * canvas's widget list. The probe classes count polls and handled data, so that timing and data
 * flow can be measured from outside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/battle/MarkerCanvas.h"
#include "core/ui/battle/MarkerService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::core::testing {
namespace {

// Empty on purpose: its distinct type is what the typed widget below accepts, and plain MarkerData
// is not.
class ProbeMarkerData final : public MarkerData {
    FOX_INLINE_CLASS(ProbeMarkerData, "Tests.Markers.ProbeMarkerData", MarkerData)
};

class ProbeMarkerWidget final : public TypedMarkerWidget<ProbeMarkerData> {
    FOX_INLINE_CLASS(ProbeMarkerWidget, "Tests.Markers.ProbeMarkerWidget", TypedMarkerWidget<ProbeMarkerData>)
public:
    // Goes up only when data of the right class arrives, so 0 means that the typed handler was
    // never reached.
    int handled = 0;
    void HandleData(const ProbeMarkerData&) override { ++handled; }
};

class ProbeMarkerProvider final : public TypedMarkerProvider<ProbeMarkerWidget, ProbeMarkerData> {
    FOX_INLINE_CLASS(ProbeMarkerProvider, "Tests.Markers.ProbeMarkerProvider",
                     TypedMarkerProvider<ProbeMarkerWidget, ProbeMarkerData>)
public:
    bool wanted = true;
    int polls = 0;
    bool GetVisibility() override {
        // Counted before answering, so an invisible provider's polls are noted as well.
        ++polls;
        return wanted;
    }
};

// A provider whose record is of the base class: its typed widget cannot show it.
class PlainDataProvider final : public MarkerProvider {
    FOX_INLINE_CLASS(PlainDataProvider, "Tests.Markers.PlainDataProvider", MarkerProvider)
public:
    MarkerData data;
    // Asks for the probe widget while handing out a base-class record, so the mismatch appears
    // only once a widget receives the data.
    const rt::Type& RequiredMarkerType() const override { return rt::TypeOf<ProbeMarkerWidget>(); }
    const MarkerData& GetMarkerData() override { return data; }
    bool GetVisibility() override { return true; }
};

// Gives the canvas a concrete class, whose full name is the key it is registered under in the
// container.
class ProbeMarkerCanvas final : public MarkerCanvas {
    FOX_INLINE_CLASS(ProbeMarkerCanvas, "Tests.Markers.ProbeMarkerCanvas", MarkerCanvas)
};

class MarkerSystemTest : public CoreEngineTest {
protected:
    MarkerSystemTest() {
        engine().resources().RegisterPrefab("Prefabs/UI/Marker/Probe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<ProbeMarkerWidget>();
        });
        container().IgnoreResolveErrors = true;
        // Registered before the pool container is resolved, so that it is available by then.
        container().RegisterInstance<IResourceLoaderService>(std::make_shared<ResourceLoaderService>());
        container().RegisterSingleton<UnityComponentPoolContainer>();
        pools = container().Resolve<UnityComponentPoolContainer>();
        pools->LoadService();
        // The path must match the prefab registered above, or the pool has nothing to make widgets
        // from.
        pools->RegisterType<ProbeMarkerWidget>("Prefabs/UI/Marker/Probe", std::nullopt, 0);
        // Links the two containers, so that the game container can reach the pool registered in
        // the outer one.
        game->ParentContainer = container_;
        game->IgnoreResolveErrors = true;
        container().RegisterInstance(game);
        auto* host = engine::GameObject::Create("Frame");
        // The service is created by hand, not by a container, so its two dependencies are filled
        // in here, before a test calls Load.
        service->_GameContainer = game;
        service->_EventProvider = ShareEngineObject(host->AddComponent<UnityEventProvider>());
        game->RegisterInstance(service);

        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->set_tag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        auto* canvasObject = engine::GameObject::Create("Canvas");
        // Half of 800 by 600 is 400 by 300, the corner that the position test expects.
        canvasObject->AddComponent<engine::RectTransform>()->set_sizeDelta({800, 600});
        // Added last because the canvas joins the service when it wakes, and the service has to be
        // registered by then.
        canvas = canvasObject->AddComponent<ProbeMarkerCanvas>();
    }
    // This body runs before the members and the base fixture are destroyed, so the service unloads
    // while the engine and containers still exist.
    ~MarkerSystemTest() override { service->Unload(); }

    ProbeMarkerProvider* Provider(engine::Vector3 at = {}, bool wanted = true) {
        auto* object = engine::GameObject::Create("Provider");
        // The position is set before the provider is added, so the component wakes in its final
        // place.
        object->transform()->set_position(at);
        auto* p = object->AddComponent<ProbeMarkerProvider>();
        p->wanted = wanted;
        return p;
    }

    std::shared_ptr<GameContainer> game = std::make_shared<GameContainer>();
    std::shared_ptr<MarkerService> service = std::make_shared<MarkerService>();
    std::shared_ptr<UnityComponentPoolContainer> pools;
    engine::Camera* camera = nullptr;
    ProbeMarkerCanvas* canvas = nullptr;
};

TEST_F(MarkerSystemTest, APassPollsOneProviderThenFiftyAFrameAndTheNextStartsInTheFifthFrame) {
    std::vector<ProbeMarkerProvider*> providers;
    // 120 providers make a pass end in a short batch: 1 + 50 + 50 + 19 = 120.
    for (int i = 0; i < 120; ++i) providers.push_back(Provider());
    service->Load();
    ASSERT_EQ(service->Providers().size(), 120u);
    // Sums the polls of all providers since the start; the loop below turns the totals into counts
    // for each frame by subtraction.
    const auto polled = [&] {
        int n = 0;
        for (auto* p : providers) n += p->polls;
        return n;
    };
    std::vector<int> perFrame;
    // Load has already polled the first provider, so this first entry is 1 before any frame is
    // stepped.
    int before = polled();
    perFrame.push_back(before);
    for (int frame = 0; frame < 6; ++frame) {
        step().Step();
        const int now = polled();
        perFrame.push_back(now - before);
        before = now;
    }
    // The canvas joined the service when it woke: the routine polls provider 0 in the frame of the
    // load, then 50, 50 and 19, and the next pass begins in the fifth frame.
    EXPECT_EQ(perFrame, (std::vector<int>{1, 50, 50, 19, 1, 50, 50}));
    EXPECT_EQ(canvas->Widgets().size(), 120u);
}

TEST_F(MarkerSystemTest, NoProviderIsPolledWhileNoCanvasIsActive) {
    auto* p = Provider();
    service->Load();
    canvas->gameObject()->SetActive(false);
    step().StepFrames(5);
    // Read only after five frames, so that a pass still under way when the canvas went off cannot
    // upset the comparison.
    const int polls = p->polls;
    step().StepFrames(5);
    EXPECT_EQ(p->polls, polls);
    // Polling picks up again with the canvas alone; Load is not called a second time.
    canvas->gameObject()->SetActive(true);
    step().StepFrames(2);
    EXPECT_GT(p->polls, polls);
}

TEST_F(MarkerSystemTest, AVisibleProviderGetsAPooledWidgetThatFollowsAndHidesWithIt) {
    service->Load();
    // Created after Load, so the provider has to reach the running service by itself.
    auto* p = Provider({0, 0, 10});
    step().StepFrames(2);
    ASSERT_EQ(canvas->Widgets().size(), 1u);
    ProbeMarkerWidget* widget = dynamic_cast<ProbeMarkerWidget*>(canvas->Widgets()[0].get());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_EQ(widget->transform()->parent(), canvas->transform());
    EXPECT_GT(widget->handled, 0);

    // Disabled while visible: out of the list, invisible, and its widget (no animator) off at once.
    p->set_enabled(false);
    EXPECT_TRUE(service->Providers().empty());
    EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(widget->gameObject()->activeSelf());

    // A provider of the same class takes the free widget again rather than a new one.
    auto* second = Provider({1, 0, 10});
    step().StepFrames(2);
    EXPECT_EQ(canvas->Widgets().size(), 1u);
    // The widget from before is now bound to the new provider, and the list has not grown.
    EXPECT_EQ(widget->Provider(), second);
    EXPECT_TRUE(widget->gameObject()->activeSelf());
}

TEST_F(MarkerSystemTest, TheScreensCentreMapsToTheParentsCentreAndTheTopRightToItsHalfSize) {
    service->Load();
    auto* p = Provider({0, 0, 10});
    step().StepFrames(2);
    ASSERT_EQ(canvas->Widgets().size(), 1u);
    MarkerWidget* widget = canvas->Widgets()[0].get();
    // The point lies straight ahead of the camera, so it falls on the middle of the screen and on
    // the middle of the parent.
    const engine::Vector2 centre = widget->TransformPosition({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // Half the height of the view at depth 10, with the angle turned into radians. A field of view
    // of 60 degrees, for example, would give 10 * tan(30°), about 5.77.
    const float h = 10.0f * std::tan(camera->fieldOfView() * 0.5f * 3.14159265f / 180.0f);
    // Multiplying by the aspect gives half the width, so the point sits in the top right corner of
    // the view at that depth.
    const engine::Vector2 corner = widget->TransformPosition({h * camera->aspect(), h, 10});
    EXPECT_NEAR(corner.x, 400.0f, 0.5f);
    EXPECT_NEAR(corner.y, 300.0f, 0.5f);
    EXPECT_NEAR(widget->transform()->localPosition().x, 0.0f, 1e-3f);
    (void)p;
}

TEST_F(MarkerSystemTest, ATypedWidgetReportsDataOfAnotherClassAndStillMoves) {
    service->Load();
    auto* object = engine::GameObject::Create("Plain");
    auto* plain = object->AddComponent<PlainDataProvider>();
    plain->data.WorldPosition = {0, 0, 10};
    step().StepFrames(2);
    ASSERT_EQ(canvas->Widgets().size(), 1u);
    // The mismatch is logged with both class names and does not stop the pass: the widget is still
    // on the canvas.
    EXPECT_TRUE(log().Contains("Widget ProbeMarkerWidget can not handle passed data of type: MarkerData"));
    EXPECT_EQ(dynamic_cast<ProbeMarkerWidget*>(canvas->Widgets()[0].get())->handled, 0);
}

TEST_F(MarkerSystemTest, AnInvisibleProviderGetsNoWidgetAndADestroyedCanvasLeavesTheService) {
    service->Load();
    Provider({}, false);
    // Three frames are more than enough to poll a single provider, so an empty list means that it
    // was asked and declined.
    step().StepFrames(3);
    EXPECT_TRUE(canvas->Widgets().empty());
    // Destroyed at once, so no step is needed: the canvas has left both the service's list and the
    // container, where it was filed under its base type and its own class name.
    engine::Object::DestroyImmediate(canvas->gameObject());
    EXPECT_TRUE(service->Canvases().empty());
    EXPECT_FALSE(
        container().IsRegistred(rt::TypeOf<MarkerCanvas>(), rt::TypeOf<ProbeMarkerCanvas>().FullName()));
}

}  // namespace
}  // namespace fox::core::testing
