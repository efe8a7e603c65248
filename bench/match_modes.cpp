// links: fox_content fox_battle fox_bench
// One control-point snapshot update (5 points, 2 teams, 10 ratings, 10 statistics) through the four
// mode services that read it (control points, team points, statistics, rating) on the battle
// interface's canvas, against copying the same values into plain structs. Same run; after the first
// update the services allocate nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "battle/modes/control-points/ControlPointsContextService.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/modes/rating/RatingGameContextService.h"
#include "battle/modes/startup/ModesSetupTask.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/logging/ILogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/ui/Image.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "ui/views/GameTopCenterWidget.h"

namespace {

using namespace fox;
using namespace fox::battle::modes;

// Update(), the map layout, the disc loop and the baseline arrays are all sized by these two
// constants. The baseline indexes its arrays without a bounds check, so the counts have to stay
// common to both sides.
constexpr int kPoints = 5;
constexpr int kUnits = 10;

// Its overrides have empty bodies, so a message logged during a timed update costs a virtual call
// and produces no output.
class SilentLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(SilentLogger, "Bench.SilentLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
};

// Flat targets for the baseline copy: one record per control point and one per unit, with no
// pointers or optionals left in them.
struct PlainPoint {
    std::uint8_t id;
    float points;
    std::uint8_t team;
    bool changed;
};
struct PlainUnit {
    std::int32_t id, kills, deaths, assists, rating;
};

// Builds the one snapshot that every update carries. Each list is assigned an empty vector first,
// because the push_back calls go through -> and need a list to be there.
std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshot> Update() {
    auto s = std::make_shared<matchnet::protocol::PointCaptureModeSnapshot>();
    s->ControlPoints = std::vector<std::shared_ptr<matchnet::protocol::ControlPointSnapshot>>();
    for (int i = 0; i < kPoints; ++i) {
        auto p = std::make_shared<matchnet::protocol::ControlPointSnapshot>();
        // Ids run from 1 to 5 and match the ids given to the map layout in the benchmark below.
        p->Id = static_cast<std::uint8_t>(i + 1);
        p->CurrentCapturePoints = 40.0f;
        p->ControlPointStateDescriptor = std::make_shared<matchnet::protocol::OwnedByTeamStateDescriptor>(0);
        p->ControlPointPopulation = std::vector<std::int32_t>{};
        p->CPPopulationChanged = false;
        s->ControlPoints->push_back(p);
    }
    s->TeamPointsSnapshots = std::vector<std::shared_ptr<matchnet::protocol::TeamPointsSnapshot>>();
    // The team ids 0 and 1 also serve as indices into the baseline's two-slot teams array.
    for (int t = 0; t < 2; ++t) {
        auto team = std::make_shared<matchnet::protocol::TeamPointsSnapshot>();
        team->Id = t;
        team->Points = 20 + t;
        s->TeamPointsSnapshots->push_back(team);
    }
    s->RatingDataSnapshots = std::vector<std::shared_ptr<matchnet::protocol::RatingDataSnapshot>>();
    s->StatisticsSnapshot = std::vector<std::shared_ptr<matchnet::protocol::StatisticsDataSnapshot>>();
    // Ratings and statistics are pushed in the same pass, so entry u of both lists has the id u *
    // 10 (0, 10, ... 90). The baseline pairs them by position and relies on this.
    for (int u = 0; u < kUnits; ++u) {
        auto r = std::make_shared<matchnet::protocol::RatingDataSnapshot>();
        r->Id = std::make_shared<shared::protocol::IdIntData>(u * 10);
        r->Points = 100 - u;
        s->RatingDataSnapshots->push_back(r);
        auto st = std::make_shared<matchnet::protocol::StatisticsDataSnapshot>();
        st->Id = std::make_shared<shared::protocol::IdIntData>(u * 10);
        st->Kills = u;
        st->Deaths = 1;
        st->Assists = 2;
        s->StatisticsSnapshot->push_back(st);
    }
    return s;
}

void BM_PointCaptureUpdate(benchmark::State& state) {
    engine::Engine::Options options;
    // One clock is shared by the engine options and the stepper, so both work from the same time
    // source.
    auto clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    options.consoleToSpdlog = false;
    // The sample game's content: the palette that recolours the discs.
    options.contentRoot = std::filesystem::path(FOX_SOURCE_DIR) / "content";
    engine::Engine engine(options);
    engine::ManualStepper step(engine, *clock);
    content::RegisterBattlePrefabs(engine.resources());

    auto game = std::make_shared<core::GameContainer>();
    game->IgnoreResolveErrors = true;
    auto bus = std::make_shared<core::SignalBus>();
    auto context = std::make_shared<core::GameContext>();
    auto ui = std::make_shared<battle::GameUiService>();
    // The bus, context, logger, UI service, loader, match data and point settings all go into the
    // container before the setup task and the mode services run against it.
    game->RegisterInstance(bus);
    game->RegisterInstance(context);
    game->RegisterInstance<core::ILogger>(std::make_shared<SilentLogger>());
    game->RegisterInstance(ui);
    game->RegisterInstance<core::IResourceLoaderService>(std::make_shared<core::ResourceLoaderService>());
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->GameModeIndex = 2;
    game->RegisterInstance(match);
    matchnet::match::MapLayout layout;
    for (int i = 0; i < kPoints; ++i) {
        matchnet::match::MapControlPoint p;
        p.Id = static_cast<std::uint8_t>(i + 1);
        layout.ControlPoints.push_back(p);
    }
    game->RegisterInstance(core::ShareEngineObject(matchnet::ControlPointsSettings::Create(layout)));
    // The outer container already holds the game container when it builds up the setup task, and
    // the build-up comes before Run().
    auto global = std::make_shared<core::Container>();
    global->RegisterInstance(game);
    auto setup = std::make_shared<startup::ModesSetupTask>();
    global->BuildUp(*setup);
    setup->Run();
    // The sample canvas has a disc per point of its maps; this match has five.
    auto* root =
        ui->GetPanel<SharedPanel>()->GetView<ui::GameTopCenterWidget>()->GetView<ControlPointUiRootView>();
    // Nothing here appends to ControlPointUiViews directly. The size is read again after
    // OnValidate() on each pass, and no disc is added when the canvas already has five or more.
    while (static_cast<int>(root->ControlPointUiViews.size()) < kPoints) {
        auto* disc =
            engine::GameObject::Create("Disc", root->transform())->AddComponent<ControlPointUiView>();
        // The image is attached before OnValidate(), so the root never validates a new disc that
        // still lacks it.
        disc->_Image = engine::Ref<engine::Image>(disc->gameObject()->AddComponent<engine::Image>());
        root->OnValidate();
    }
    using S = core::ServiceInitializationExtensions;
    S::RegisterAndLoadNewService<ControlPointsContextService>(*game);
    S::RegisterAndLoadNewService<PointsContextService>(*game);
    auto statistics = S::RegisterAndLoadNewService<PlayerStatisticContextService>(*game);
    // The statistics service is also registered under the data provider interface, before the
    // rating service is loaded. Moving this line below the next one would load the rating service
    // without that registration.
    game->RegisterInstance<core::IDataProvider<PlayerPerformanceMap>>(statistics);
    S::RegisterAndLoadNewService<RatingGameContextService>(*game);
    // Fired once all four services are loaded, and ahead of the first snapshot.
    bus->FireSignal(std::make_shared<matchnet::protocol::ClientLoadedSignal>());

    auto snapshot = Update();
    // The same snapshot object is passed for both arguments, so the services and the baseline work
    // from the same values.
    auto signal =
        std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::PointCaptureModeSnapshot>>(
            snapshot, snapshot);
    bus->FireSignal(signal);  // the first update makes the entries and starts the fills
    step.RunFor(2.0);         // the fills run out

    // These live outside the timed lambdas, so the baseline only overwrites existing storage and
    // allocates nothing.
    std::array<PlainPoint, kPoints> points{};
    std::array<PlainUnit, kUnits> units{};
    std::array<std::int32_t, 2> teams{};
    // The first lambda is the services' update and the second the plain copy. The signal and its
    // values never change between calls, so what is timed is a repeated update, not the first one
    // that makes the entries.
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_update",
        [&] {
            bus->FireSignal(signal);
            return 1LL;
        },
        [&] {
            const auto& s = *signal->RestoredDiffSnapshot;
            for (std::size_t i = 0; i < s.ControlPoints->size(); ++i) {
                const auto& p = *(*s.ControlPoints)[i];
                // The descriptor is polymorphic, so the owner is known only after the cast. A
                // descriptor of another type would give null and be stored as team 0.
                const auto* d = dynamic_cast<const matchnet::protocol::OwnedByTeamStateDescriptor*>(
                    p.ControlPointStateDescriptor.get());
                // For the first point this stores {1, 40, 0, false}. Id and capture points are
                // dereferenced without a check because Update() sets both; only the changed flag
                // has a fallback.
                points[i] = {*p.Id, *p.CurrentCapturePoints, d ? d->OwnerTeamId : std::uint8_t{0},
                             p.CPPopulationChanged.value_or(false)};
            }
            // The team id is the index: id 1 with 21 points ends up in teams[1].
            for (const auto& t : *s.TeamPointsSnapshots) teams[static_cast<std::size_t>(*t->Id)] = *t->Points;
            for (std::size_t u = 0; u < s.StatisticsSnapshot->size(); ++u) {
                const auto& st = *(*s.StatisticsSnapshot)[u];
                // For u = 3 the result is {30, 3, 1, 2, 97}, the last value coming from the rating
                // at the same position.
                units[u] = {st.Id->Id, *st.Kills, *st.Deaths, *st.Assists,
                            *(*s.RatingDataSnapshots)[u]->Points};
            }
            // Nothing reads the arrays afterwards, so without these calls the compiler could drop
            // the copy being measured.
            benchmark::DoNotOptimize(points);
            benchmark::DoNotOptimize(units);
            benchmark::DoNotOptimize(teams);
            return 1LL;
        });
    // Unloading happens after the timing, while the engine, containers and bus are still alive as
    // locals.
    context->UnloadService();
}
// With manual time the library reports what is handed to SetIterationTime. The body has no state
// loop of its own and leaves that to TimeAgainstBaseline.
BENCHMARK(BM_PointCaptureUpdate)->UseManualTime();

}  // namespace
