/*
 * Checks how a marker canvas sorts providers into widgets and how a stripe bar borrows and returns
 * its items, with both kinds of view coming from one component pool. The fixture registers prefab
 * builders under two paths, puts the loader and the pool in the container, and binds the probe
 * widget and the stripe view to those paths. The canvas test offers it providers made by Provider
 * and looks at where the widgets land. The stripe test changes a value twice, then runs simulated
 * time to see the layout switch itself off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/markers/QMMarkerProvider.h"
#include "ui/markers/QMMarkerWidget.h"
#include "ui/tests/UiTest.h"
#include "ui/views/StripeView.h"

namespace fox::ui::testing {
namespace {

// An empty payload: the tests look at where widgets go, never at what they display.
class BattleProbeData final : public core::MarkerData {
    FOX_INLINE_CLASS(BattleProbeData, "Tests.BattleMarkers.BattleProbeData", core::MarkerData)
};

class BattleProbeWidget final : public QMMarkerWidget<BattleProbeData> {
    FOX_INLINE_CLASS(BattleProbeWidget, "Tests.BattleMarkers.BattleProbeWidget",
                     QMMarkerWidget<BattleProbeData>)
public:
    void HandleData(const BattleProbeData&) override {}
};

// Implements IMarkerGroup as well as the provider base, so that a grouped canvas can ask it for a
// group name. It reports itself visible at all times, which leaves layer and group as the things
// that vary between providers.
class BattleProbeProvider final : public QMMarkerProvider<BattleProbeWidget, BattleProbeData>,
                                  public IMarkerGroup {
    FOX_INLINE_CLASS(BattleProbeProvider, "Tests.BattleMarkers.BattleProbeProvider",
                     QMMarkerProvider<BattleProbeWidget, BattleProbeData>, IMarkerGroup)
public:
    std::string group;
    bool GetVisibility() override { return true; }
    const std::string& GroupName() const override { return group; }
};

class BattleMarkerTest : public UiTest {
protected:
    BattleMarkerTest() {
        // The builder runs on a root object and adds the components a real prefab would carry. Its
        // path has to match the one given to RegisterType below, or the pool has nothing to build
        // the widget from.
        engine().resources().RegisterPrefab("Prefabs/UI/Marker/BattleProbe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<BattleProbeWidget>();
        });
        engine().resources().RegisterPrefab("Prefabs/UI/Common/StripeTemplate", [](engine::GameObject& root) {
            root.AddComponent<core::StripeItemView>();
        });
        // Set before the first Resolve, because this container holds just the few services
        // registered here.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        container().RegisterSingleton<core::UnityComponentPoolContainer>();
        pools = container().Resolve<core::UnityComponentPoolContainer>();
        // The pool is resolved and loaded before types are registered with it, and both types are
        // registered before a test can ask for a widget or a stripe.
        pools->LoadService();
        pools->RegisterType<BattleProbeWidget>("Prefabs/UI/Marker/BattleProbe", std::nullopt, 0);
        pools->RegisterType<core::StripeItemView>("Prefabs/UI/Common/StripeTemplate", std::nullopt, 10);
    }

    // Layer and group are filled in before UpdateProvider and before any canvas sees the provider,
    // since the canvas decides by them when it is offered one. An omitted group leaves the name
    // empty.
    BattleProbeProvider* Provider(MarkerLayer layer, std::string group = {}) {
        auto* p = engine::GameObject::Create("Provider")->AddComponent<BattleProbeProvider>();
        p->set_Layer(layer);
        p->group = std::move(group);
        p->UpdateProvider();
        return p;
    }

    std::shared_ptr<core::UnityComponentPoolContainer> pools;
};

TEST_F(BattleMarkerTest, ACanvasShowsOnlyItsLayersProvidersAndGroupsThemByName) {
    auto* object = engine::GameObject::Create("MiniMap");
    object->AddComponent<engine::RectTransform>()->set_sizeDelta({200, 200});
    auto* canvas = object->AddComponent<GroupedMarkerCanvas>();
    canvas->Layer = MarkerLayer::MiniMap;
    // Layer and names must be in place before the first TryRegisterProvider, which is when the
    // group objects are created.
    canvas->_GroupNames = {"ControlPoints", "Player", "Ally", "Hostile"};

    // A provider of another layer is turned away, yet the offer still creates the four groups, so
    // the child count below is 4 with no widget present.
    canvas->TryRegisterProvider(Provider(MarkerLayer::Default, "Ally"));
    EXPECT_TRUE(canvas->Widgets().empty());           // another layer: never a widget here
    ASSERT_EQ(object->transform()->childCount(), 4);  // the groups, made at the first offer, in order
    EXPECT_EQ(object->transform()->GetChild(3)->gameObject()->name(), "Hostile");

    canvas->TryRegisterProvider(Provider(MarkerLayer::MiniMap, "Ally"));
    // A group name the canvas does not know is no reason to refuse: the widget is made and hangs
    // directly below the canvas object.
    canvas->TryRegisterProvider(Provider(MarkerLayer::MiniMap, "Elsewhere"));
    ASSERT_EQ(canvas->Widgets().size(), 2u);
    MarkerGroup* ally = canvas->Group("Ally");
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(canvas->Widgets()[0]->transform()->parent(), ally->transform());
    EXPECT_EQ(ally->Widgets().size(), 1u);
    EXPECT_EQ(canvas->Widgets()[1]->transform()->parent(), object->transform());  // unknown group
    // A group covers the canvas, so its widgets place themselves on the canvas's rectangle.
    EXPECT_EQ(ally->GetComponent<engine::RectTransform>()->rect().width, 200.0f);
}

TEST_F(BattleMarkerTest, TheHemiplaneTestIsTheSignOfTheDotProduct) {
    using P = QMMarkerProvider<BattleProbeWidget, BattleProbeData>;
    // With the first point at the origin the products are 5, -5 and 0. The test is strict, so 0
    // counts as outside.
    EXPECT_TRUE(P::CheckPositionInHemiplane({0, 0, 0}, {0, 0, 5}, {0, 0, 1}));
    EXPECT_FALSE(P::CheckPositionInHemiplane({0, 0, 0}, {0, 0, -5}, {0, 0, 1}));
    EXPECT_FALSE(P::CheckPositionInHemiplane({0, 0, 0}, {5, 0, 0}, {0, 0, 1}));  // on the plane
}

TEST_F(BattleMarkerTest, StripesFollowTheValueReturnTheSurplusAndTheLayoutStopsAfterFifteenSeconds) {
    auto* object = engine::GameObject::Create("Stripes");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* layout = object->AddComponent<engine::HorizontalLayoutGroup>();
    auto* stripes = object->AddComponent<HealthStripeView>();
    stripes->OnValidate();
    stripes->_ValuePerStripe = 10;

    // Whole stripes only: 75 / 10 gives 7, and the seven cover 70 of 75, so the anchor ends at
    // about 0.933 rather than 1.
    stripes->SetupValue(75);
    EXPECT_EQ(stripes->Stripes().size(), 7u);
    EXPECT_NEAR(rect->anchorMax().x, 70.0f / 75.0f, 1e-6f);
    core::StripeItemView* kept = stripes->Stripes()[0].get();
    // Index 6 is the last of the seven and so part of the surplus when the value drops to 40. The
    // pointer stays usable afterwards because a returned stripe is kept by the pool, not
    // destroyed.
    core::StripeItemView* returned = stripes->Stripes()[6].get();
    // Four stripes remain and three go back. They cover 40 of 40, which puts the anchor at exactly
    // 1.
    stripes->SetupValue(40);
    ASSERT_EQ(stripes->Stripes().size(), 4u);
    EXPECT_EQ(stripes->Stripes()[0].get(), kept);
    EXPECT_FALSE(returned->gameObject()->activeSelf());  // back in the pool
    EXPECT_NE(returned->transform()->parent(), object->transform());
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);

    EXPECT_TRUE(layout->enabled());
    // 14.9 seconds stay just short of the limit; the next 0.2 bring the total to 15.1 and cross
    // it. No time passes between the two SetupValue calls, so both count from the same moment.
    step().RunFor(14.9);
    EXPECT_TRUE(layout->enabled());
    step().RunFor(0.2);
    EXPECT_FALSE(layout->enabled());

    // No value (a unit without armour): no stripes, the anchor over the whole bar.
    stripes->SetupValue(0);
    // Zero would make the covered share 0 / 0, so the anchor needs its own answer here, and the
    // four remaining stripes must go as well.
    EXPECT_TRUE(stripes->Stripes().empty());
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
}

}  // namespace
}  // namespace fox::ui::testing
