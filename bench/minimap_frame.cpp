// links: fox_battle fox_bench
// The minimap's share of a frame: the late frame of 32 marker widgets (each reads its provider's
// record, projects its point with the canvas's camera, places itself and eases its alpha) plus one
// visibility pass of 16 hostiles against 16 allies (the running, sight and shot conditions), against
// a plain loop doing the same projections, distances and lerps over 32 structs; the heap allocations
// of the timed frames are counted per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/minimap/VisibilityService.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/helpers/UpdateableInterpolator.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "ui/markers/QMMarkerProvider.h"
#include "ui/markers/QMMarkerWidget.h"

namespace {

using namespace fox;

// Units 0 to 15 form team 0, the allies, and 16 to 31 form team 1, the hostiles. The visibility
// loop relies on this split by index.
constexpr int kWidgets = 32;
constexpr int kSide = 16;
constexpr float kDt = 1.0f / 60.0f;

class BenchMarkerData final : public core::MarkerData {
    FOX_INLINE_CLASS(BenchMarkerData, "Bench.Minimap.BenchMarkerData", core::MarkerData)
};

// A minimap icon: placed by the projection, its alpha eased toward shown.
class BenchMarkerWidget final : public ui::QMMarkerWidget<BenchMarkerData> {
    FOX_INLINE_CLASS(BenchMarkerWidget, "Bench.Minimap.BenchMarkerWidget",
                     ui::QMMarkerWidget<BenchMarkerData>)
public:
    // The plain loop divides kDt by the same 1000, so change both together or the two fades stop
    // matching.
    core::UpdateableInterpolator fade{1000.0f};
    float alpha = 0;
    // The last alpha goes in as the current value and the result replaces it, so the fade carries
    // on from frame to frame.
    void HandleData(const BenchMarkerData&) override { alpha = fade.Interpolate(1.0f, alpha, kDt); }
};

class BenchMarkerProvider final : public ui::QMMarkerProvider<BenchMarkerWidget, BenchMarkerData> {
    FOX_INLINE_CLASS(BenchMarkerProvider, "Bench.Minimap.BenchMarkerProvider",
                     ui::QMMarkerProvider<BenchMarkerWidget, BenchMarkerData>)
public:
    // Constant, so the provider's answer costs nothing and does not depend on what the visibility
    // service decides.
    bool GetVisibility() override { return true; }
};

// The point is held twice: world feeds the projection and px, py, pz feed the distances. Those
// three have no initial value, so the setup loop must fill them before the first timed frame.
struct PlainIcon {
    engine::Vector3 world;
    float x = 0, y = 0, alpha = 0, from = 0, t = 0;
    float px, py, pz;
    bool running = false, visible = false;
};

// Builds the records one unit hands to the visibility service. The id is multiplied by 10, so unit
// 3 is known there as 30, while the plain loop works with the bare index.
std::shared_ptr<shared::protocol::UnitData> MakeUnit(int id, std::uint8_t team, bool local,
                                                     engine::GameObject* root, bool running) {
    auto move = std::make_shared<shared::protocol::MoveData>();
    move->IsRunning = running;
    auto detection = std::make_shared<matchnet::protocol::EnemyDetectionData>();
    // One entry per unit, left at its default, which matches the all-false seen table on the plain
    // side.
    detection->PlayersInView.resize(kWidgets);
    auto transform = std::make_shared<battle::TransformData>();
    transform->Transform = engine::Ref<engine::Transform>(root->transform());
    engine::Transform* t = root->transform();
    // Reads the transform at each call instead of keeping a copy of the point. It captures a raw
    // pointer, so the unit's object must outlive the record.
    transform->Position = [t] {
        const engine::Vector3 p = t->position();
        return std::array<float, 3>{p.x, p.y, p.z};
    };
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id * 10),
        std::make_shared<shared::protocol::CurrentClientData>(local),
        std::make_shared<shared::protocol::TeamData>(team,
                                                     shared::protocol::Provider<bool()>([] { return true; })),
        std::make_shared<battle::NewVisibilityData>(), detection, move, transform,
        std::make_shared<matchnet::protocol::UIScaleData>()});
}

void BM_MiniMapLateFrameAndVisibilityPass(benchmark::State& state) {
    engine::Engine::Options options;
    // Nothing in the benchmark advances this clock; the fades on both sides take the constant kDt
    // instead.
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    auto global = std::make_shared<core::Container>();
    global->IgnoreResolveErrors = true;
    // The holder is global, so it is set before the service and widgets are made and cleared again
    // at the end.
    core::ContainerHolder::SetContainer(global);
    auto bus = std::make_shared<core::SignalBus>();
    auto context = std::make_shared<core::GameContext>();
    global->RegisterInstance(bus);
    global->RegisterInstance(context);
    matchnet::protocol::DataGroupGetter::Register<battle::hud::VisibilityDataGroup>();
    // Loaded from the container after the bus and the context are registered in it, so both can be
    // resolved by then.
    auto service =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<battle::hud::VisibilityService>(
            *global);

    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->set_position({0, 40, -40});
    // From 40 up and 40 back, a pitch of 45 degrees aims the camera at the origin, where the first
    // row of units stands.
    cameraObject->transform()->set_rotation(engine::Quaternion::Euler(45, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* canvas = engine::GameObject::Create("MiniMap");
    canvas->AddComponent<engine::RectTransform>()->set_sizeDelta({160, 160});

    std::vector<BenchMarkerWidget*> widgets;
    std::vector<PlainIcon> plain(kWidgets);
    for (int i = 0; i < kWidgets; ++i) {
        auto* unit = engine::GameObject::Create("Unit " + std::to_string(i));
        // Four rows of eight, 6 apart in x and 7 apart in z. Unit 13 is column 5 of row 1, at x =
        // 10, z = 7. Allies fill the rows at z = 0 and 7, hostiles those at 14 and 21.
        const engine::Vector3 at{static_cast<float>(i % 8) * 6.0f - 20.0f, 0,
                                 static_cast<float>(i / 8) * 7.0f};
        unit->transform()->set_position(at);
        auto* provider = unit->AddComponent<BenchMarkerProvider>();
        provider->UpdateProvider();
        auto* widgetObject = engine::GameObject::Create("Icon", canvas->transform());
        widgetObject->AddComponent<engine::RectTransform>();
        auto* widget = widgetObject->AddComponent<BenchMarkerWidget>();
        widget->SetupCamera(camera);
        widget->AssignProvider(provider);
        widgets.push_back(widget);
        // Units 0, 5, 10 and so on up to 30 run, which leaves three running hostiles: 20, 25 and
        // 30.
        const bool running = i % 5 == 0;
        service->OnUnit(MakeUnit(i, i < kSide ? 0 : 1, i == 0, unit, running));
        plain[static_cast<std::size_t>(i)].world = at;
        plain[static_cast<std::size_t>(i)].px = at.x;
        plain[static_cast<std::size_t>(i)].py = at.y;
        plain[static_cast<std::size_t>(i)].pz = at.z;
        plain[static_cast<std::size_t>(i)].running = running;
    }
    bool seen[kWidgets][kWidgets] = {};
    const std::vector<std::pair<int, float>> shots;
    // Both matrices are read once, which holds because the camera does not move after setup. The
    // plain loop therefore pays nothing for building them.
    const engine::Matrix4x4 view = camera->worldToCameraMatrix();
    const engine::Matrix4x4 projection = camera->projectionMatrix();

    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_frame",
        [&] {
            // The widgets are driven directly, without an engine frame around them, so the timing
            // covers their late pass and the one Evaluate call.
            for (BenchMarkerWidget* w : widgets) w->LateUpdate();
            service->Evaluate();
            return static_cast<long long>(widgets[kWidgets - 1]->alpha > 0);
        },
        [&] {
            for (PlainIcon& icon : plain) {
                // The view matrix is affine and needs no divide, so the 3x4 form is enough. The
                // projection goes through MultiplyPoint, which divides by w and gives normalized
                // device coordinates.
                const engine::Vector3 v = view.MultiplyPoint3x4(icon.world);
                const engine::Vector3 ndc = projection.MultiplyPoint(v);
                // Maps -1..1 to 0..1, moves the origin to the centre and scales by the canvas
                // side: 0.5 becomes 0.75, then 0.25, then 40 units right of the centre.
                icon.x = ((ndc.x + 1.0f) * 0.5f - 0.5f) * 160.0f;
                icon.y = ((ndc.y + 1.0f) * 0.5f - 0.5f) * 160.0f;
                // The start value stays 0, so alpha equals t until the cap at 1: 60 frames bring
                // it to about 0.001.
                icon.t += kDt / 1000.0f;
                icon.alpha = icon.from + (1.0f - icon.from) * std::min(icon.t, 1.0f);
            }
            for (int h = kSide; h < kWidgets; ++h) {
                PlainIcon& hostile = plain[static_cast<std::size_t>(h)];
                hostile.visible = false;
                // Stops at the first ally that reveals the hostile. Hostile 20 at (4, 14) is found
                // by ally 11 at (-2, 7), since 36 + 49 = 85 is under 100. Hostiles 25 and 30 also
                // run, but the nearest ally is 14 away, so they go through all 16.
                for (int a = 0; a < kSide && !hostile.visible; ++a) {
                    const PlainIcon& ally = plain[static_cast<std::size_t>(a)];
                    const float dx = hostile.px - ally.px, dy = hostile.py - ally.py,
                                dz = hostile.pz - ally.pz;
                    // Kept squared to spare a square root, so the limits are squared too: 100
                    // stands for a distance of 10.
                    const float d2 = dx * dx + dy * dy + dz * dz;
                    // Running within 10, else seen by the ally (nobody looks in this scene), else a
                    // shot within its range (none was fired).
                    hostile.visible = (hostile.running && d2 < 100.0f) || seen[a][h];
                    for (const auto& [id, range] : shots)
                        if (id == h) hostile.visible = hostile.visible || d2 < range * range;
                }
            }
            benchmark::DoNotOptimize(plain.data());
            return static_cast<long long>(plain[kWidgets - 1].alpha > 0);
        });
    // The service is unloaded while the container is still in the holder and the engine still
    // exists; the engine goes last, when the function returns.
    service->Unload();
    core::ContainerHolder::SetContainer(nullptr);
}

}  // namespace

BENCHMARK(BM_MiniMapLateFrameAndVisibilityPass)->UseManualTime();
