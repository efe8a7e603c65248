/*
 * Checks the battle interface's feedback by firing the same bus signals the battle does and
 * reading the shipped canvas afterwards. A shared fixture builds a battle scope under the global
 * container; a test brings in the canvas, loads the service it needs, announces a unit and then
 * sends damage, death or connection changes. Unit records are shared between the tests and the
 * services, so a test can alter health directly and step a frame to see the effect. The order
 * matters throughout: panels first, then the service, then the unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/construction/UnitContextData.h"
#include "battle/hud/controls/BattleViews.h"
#include "battle/hud/controls/ConnectionErrorUiContextService.h"
#include "battle/hud/death/GamePlayUiDeathPanelService.h"
#include "battle/hud/feedback/ApplyDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackContextService.h"
#include "battle/hud/feedback/ReceiveDamageFeedbackUIContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LensFlare.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/DamageSourceData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/progress/RespawnProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"

// The HUD's feedback on the shipped battle canvas and templates: the shooter's hit markers, the
// receiver's push, animator side and indicators, and the connection error panel.
namespace fox::content {
namespace {

using namespace battle::hud;
using core::HitFeedbackType;
using matchnet::protocol::FeedBackSignal;
using shared::protocol::DamageResultType;

class HudTest : public core::testing::CoreEngineTest {
protected:
    HudTest() {
        RegisterBattlePrefabs(engine().resources());
        auto& c = *game_;
        // The services ask for more than is registered here; what stays unresolved must not stop
        // them from loading.
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(bus_);
        c.RegisterInstance(context_);
        c.RegisterInstance<core::ILogger>(logger_);
        c.RegisterInstance(ui_);
        c.RegisterInstance<core::IResourceLoaderService>(loader_);
        auto* host = engine::GameObject::Create("Routines");
        // Registered under its interface, as services ask for coroutines by that type. Both frame
        // components share one host object in the scene.
        c.RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(host->AddComponent<core::CoroutineExecutor>()));
        c.RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        // The battle scope is the global container's child, as the start-up makes it: its services
        // find it there. Registered in itself it would own itself and leak whatever it holds.
        game_->ParentContainer = container_;
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(game_);
    }
    // Runs before the members go, so services can still reach the bus and the interface while they
    // unload.
    ~HudTest() override { context_->UnloadService(); }

    // The battle canvas in the live state, as the battle's start-up holds it.
    void Canvas() {
        auto* canvas = loader_->LoadResourceOnScene<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas",
                                                                           nullptr, false);
        // Works because this method returns nothing, which the macro requires. A failure leaves
        // this method alone, so the calling set-up goes on.
        ASSERT_NE(canvas, nullptr);
        for (const auto& panel : canvas->Views)
            if (panel) ui_->AddPanel(panel.get());
        // Follows the loop, so the panels are already known when the state is entered.
        ui_->SwitchToUIState<battle::LiveState>();
    }
    template <class S>
    std::shared_ptr<S> Load(std::shared_ptr<S> service = std::make_shared<S>()) {
        // Loads into the battle scope, not the global container. A test may pass a service it has
        // prepared beforehand, as the hit marker tests do; otherwise a new one is made.
        core::ServiceInitializationExtensions::RegisterAndLoadService<S>(*game_, service);
        return service;
    }
    bool Logged(const std::string& error) const {
        // Compares whole texts, not parts of them, and looks at errors alone.
        return std::find(logger_->errors.begin(), logger_->errors.end(), error) != logger_->errors.end();
    }

    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<battle::GameUiService> ui_ = std::make_shared<battle::GameUiService>();
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
};

// Fills in just the author and the results, the two things the marker choice is tested on. An
// empty list is valid input and stands for a hit without a known result.
std::shared_ptr<FeedBackSignal> Feedback(std::int32_t author, std::vector<DamageResultType> results) {
    auto s = std::make_shared<FeedBackSignal>();
    s->DamageAuthor = std::make_shared<shared::protocol::IdIntData>(author);
    s->ResultTypes = std::move(results);
    return s;
}

// The smallest unit the marker service accepts as the player's: an id and the mark of the current
// client.
std::shared_ptr<shared::protocol::UnitData> CurrentUnit(std::int32_t id) {
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::CurrentClientData>(true)});
}

class HitMarkerTest : public HudTest {
protected:
    void SetUp() override {
        Canvas();
        // The copies are loaded before the service is told about them, and the service is loaded
        // last, so its pool starts with the pre-warmed markers. The unit announced at the end
        // makes 7 the author whose hits are shown.
        prewarm_.LoadAll();
        service_->UsePreWarm(&prewarm_);
        Load(service_);
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(CurrentUnit(7)));
    }
    // Builds a new list on each call, so its size reflects the pool at that moment. It keeps the
    // order of the pool.
    std::vector<ApplyDamageFeedbackContextService::View*> Playing() const {
        std::vector<ApplyDamageFeedbackContextService::View*> out;
        for (auto* view : service_->FeedbackPool().Objects())
            if (!view->IsFree()) out.push_back(view);
        return out;
    }

    matchnet::ApplyDamageFeedbackPreWarmProcessor prewarm_{loader_};
    std::shared_ptr<ApplyDamageFeedbackContextService> service_ =
        std::make_shared<ApplyDamageFeedbackContextService>();
};

TEST_F(HitMarkerTest, TheBestResultOfASignalChoosesTheMarker) {
    // The expected markers follow rank and not position: Kill beats ArmorBreak, which beats both
    // CriticalHit and SimpleHit. In the third row the critical hit stands first and still loses.
    const struct {
        std::vector<DamageResultType> results;
        HitFeedbackType shown;
    } cases[] = {
        {{DamageResultType::SimpleHit, DamageResultType::CriticalHit, DamageResultType::Kill},
         HitFeedbackType::Kill},
        {{DamageResultType::SimpleHit, DamageResultType::ArmorBreak}, HitFeedbackType::ArmorBreak},
        {{DamageResultType::CriticalHit, DamageResultType::ArmorBreak}, HitFeedbackType::ArmorBreak},
        {{DamageResultType::GrenadeKill, DamageResultType::Kill}, HitFeedbackType::Kill},
        {{DamageResultType::SimpleHit}, HitFeedbackType::Hit},
        {{}, HitFeedbackType::None},
    };
    for (const auto& c : cases) EXPECT_EQ(service_->FeedbackTypeOf(*Feedback(7, c.results)), c.shown);

    // Each pre-warmed marker sits in its kind's container, free.
    for (auto* view : service_->FeedbackPool().Objects()) {
        // The kind is read from the parent object, which ties a marker's place on the screen to
        // its type.
        auto* container = view->transform()->parent()->GetComponent<HitFeedBackContainer>();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->Type, view->HitFeedbackType);
        EXPECT_TRUE(view->IsFree());
    }
    // Two results in one signal give one marker, the one for the kill.
    bus_->FireSignal(Feedback(7, {DamageResultType::SimpleHit, DamageResultType::Kill}));
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->HitFeedbackType, HitFeedbackType::Kill);
    // Another unit's damage shows nothing; its clip's end frees the marker.
    bus_->FireSignal(Feedback(8, {DamageResultType::Kill}));
    EXPECT_EQ(Playing().size(), 1u);
    // Long enough for the clip to finish, after which the marker counts as free again.
    step().RunFor(1.0);
    EXPECT_TRUE(Playing().empty());

    bus_->FireSignal(Feedback(7, {}));
    // A signal without results resolves to the kind None, which has no marker; the service reports
    // that and plays nothing.
    EXPECT_TRUE(Logged("There is no resource for feedBacktype: <b>None</b>"));
    EXPECT_TRUE(Playing().empty());

    // The local player's unit changes: markers follow the new one.
    bus_->FireSignal(battle::ChangeDriverSignal{CurrentUnit(17)});
    // The former id is tried first to show that the old unit was dropped and not merely joined by
    // the new one.
    bus_->FireSignal(Feedback(7, {DamageResultType::SimpleHit}));
    EXPECT_TRUE(Playing().empty());
    bus_->FireSignal(Feedback(17, {DamageResultType::SimpleHit}));
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(HitMarkerTest, ABusyKindGetsANewMarkerUnderTheRootArea) {
    const auto before = service_->FeedbackPool().Objects().size();
    constexpr std::size_t kCopies = matchnet::ApplyDamageFeedbackPreWarmProcessor::COPIES;
    // The bound is inclusive, so one signal more than there are copies is sent. No frame runs
    // between them, so no marker is freed and the last signal has to create one.
    for (std::size_t i = 0; i <= kCopies; ++i) bus_->FireSignal(Feedback(7, {DamageResultType::CriticalHit}));
    const auto playing = Playing();
    ASSERT_EQ(playing.size(), kCopies + 1);
    EXPECT_EQ(service_->FeedbackPool().Objects().size(), before + 1);
    // The pool keeps its order of creation, so the last playing marker is the added one. It hangs
    // under the root area, unlike the pre-warmed copies, which sit in their kind's container.
    EXPECT_EQ(playing.back()->transform()->parent(), service_->RootArea());
    for (std::size_t i = 0; i < kCopies; ++i)
        EXPECT_NE(playing[i]->transform()->parent(), service_->RootArea());
}

TEST_F(HudTest, WithoutItsPanelTheMarkerServiceSubscribesNothing) {
    // The canvas is left out on purpose, so the panel lookup fails and gives the single error.
    Load(std::make_shared<ApplyDamageFeedbackContextService>());
    EXPECT_TRUE(Logged("Cant find HitFeedbackPanel"));
    bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(CurrentUnit(7)));
    // An empty result would add an error of its own if the service were listening, so a count of
    // one proves that nothing was subscribed.
    bus_->FireSignal(Feedback(7, {}));
    EXPECT_EQ(logger_->errors.size(), 1u);
}

// A unit's records as unit construction gives them, with its scene object.
struct FeedbackUnit {
    // Owned by the scene; the struct keeps a plain pointer to it.
    engine::GameObject* object;
    // The same objects go into the unit's data list, so a change made here is what the services
    // read.
    std::shared_ptr<shared::protocol::HealthData> health = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::DamagePushData> push =
        std::make_shared<shared::protocol::DamagePushData>();
    std::shared_ptr<shared::protocol::UnitData> unit;

    // The two flags are separate: local says that this client simulates the unit, current that it
    // is the player's own. A bot run by this client is local without being current.
    FeedbackUnit(std::int32_t id, engine::Vector3 at, bool local, shared::protocol::DriverType driver,
                 bool current, float armor = 50) {
        object = engine::GameObject::Create("Unit " + std::to_string(id));
        object->transform()->set_position(at);
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        // A maximum of 100 health and, unless a test passes another figure, 50 armour, so damage
        // values in the tests read as percentages of health.
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, armor));
        // The locality flag is captured by value, because the provider is called long after this
        // constructor's parameter is gone.
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), health, push,
            std::make_shared<shared::protocol::DriverData>(0, driver),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([local] { return local; })),
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(object)),
            std::make_shared<shared::protocol::CurrentClientData>(current),
            std::make_shared<shared::protocol::DamageSourceData>()});
    }
    engine::Vector3 Force() const { return battle::FloatExtensions::ToVector3(*push->DirectionalForce); }
};

class ReceivedDamageTest : public HudTest {
protected:
    void SetUp() override {
        Canvas();
        service_ = Load(std::make_shared<ReceiveDamageFeedbackContextService>());
        // Records the side named by each animator signal, so a test can check both how many were
        // fired and which side they gave.
        bus_->Subscribe<battle::DamageFeedbackAnimatorSignal>(
            [this](const std::shared_ptr<battle::DamageFeedbackAnimatorSignal>& s) {
                sectors_.push_back(s->HitSector());
            },
            this);
        Add(me_);
    }
    // The subscription captures the fixture, so it is removed before the fixture is destroyed.
    void TearDown() override { bus_->UnSubscribeFromAll(this); }
    void Add(const FeedbackUnit& u) {
        // The context gets the unit before the signal goes out, so a handler can already find it
        // there.
        context_->AddData({std::make_shared<battle::UnitContextData>(u.unit)});
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(u.unit));
    }
    // A hit on each receiver by `amount`, from `source`.
    void Hit(const FeedbackUnit& source, std::vector<std::pair<const FeedbackUnit*, float>> hits) {
        // The hits become records of one signal, which matters for the push: it adds up within a
        // signal and starts afresh with the next.
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>> datas;
        for (const auto& [receiver, amount] : hits) {
            auto d = std::make_shared<matchnet::protocol::DamageData>();
            d->Receiver = receiver->unit->GetData<shared::protocol::IdIntData>();
            d->Amount = amount;
            datas.push_back(d);
        }
        auto id = source.unit->GetData<shared::protocol::IdIntData>();
        // The source's id fills both leading id arguments, so the two do not differ in these
        // tests.
        bus_->FireSignal(std::make_shared<matchnet::protocol::ApplyDamageSignal>(id, id, nullptr, datas));
    }

    std::shared_ptr<ReceiveDamageFeedbackContextService> service_;
    std::vector<std::int32_t> sectors_;
    // The player's own unit at the origin, so the position of a source is also its direction.
    FeedbackUnit me_{1, {0, 0, 0}, true, shared::protocol::DriverType::User, true};
};

TEST_F(ReceivedDamageTest, TheSideOfTheHitAndThePushThatAddsUpWithinASignal) {
    // Sides count from the front: ahead 1, right 2, behind 3, left 4.
    const struct {
        engine::Vector3 at;
        std::int32_t sector;
    } sides[] = {{{0, 0, 5}, 1}, {{5, 0, 0}, 2}, {{0, 0, -5}, 3}, {{-5, 0, 0}, 4}};
    // A new id for each source keeps the units apart in the context, where earlier ones remain.
    std::int32_t id = 10;
    for (const auto& side : sides) {
        FeedbackUnit source(id++, side.at, false, shared::protocol::DriverType::User, false);
        Add(source);
        // Announcing the source is over by now, so what the list holds afterwards comes from this
        // hit alone.
        sectors_.clear();
        Hit(source, {{&me_, 10}});
        EXPECT_EQ(sectors_, std::vector<std::int32_t>{side.sector}) << side.at.x << " " << side.at.z;
    }
    // Checks the angle rule directly at its edges. The corner angles 45 and 135 on either side
    // give sector 1, and one degree beyond, -136, gives 3. A negative right angle gives 2, the
    // sector of a source on the right.
    for (const auto& [angle, sector] : std::vector<std::pair<float, std::int32_t>>{
             {45, 1}, {-45, 1}, {135, 1}, {-135, 1}, {44, 1}, {90, 4}, {-90, 2}, {180, 3}, {-136, 3}})
        EXPECT_EQ(ReceiveDamageFeedbackContextService::GetHitSector(angle), sector) << angle;

    // Two records add their pushes towards the source; the next signal starts from zero.
    FeedbackUnit front(20, {0, 0, 5}, false, shared::protocol::DriverType::User, false);
    Add(front);
    // Amounts 1 and 2 at a force of 5 add up to 15 towards the source. The following hit of 1
    // leaves 5, where a running total would give 20.
    Hit(front, {{&me_, 1}, {&me_, 2}});
    const float punch = 5;  // the damage settings' HitPunchForce
    EXPECT_NEAR(me_.Force().z, punch * 3, 1e-4f);
    Hit(front, {{&me_, 1}});
    EXPECT_NEAR(me_.Force().z, punch, 1e-4f);

    // Once the match has ended nothing is fired and the push stays.
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    sectors_.clear();
    // A hit of 4 would push with 20, so the unchanged 5 shows that the signal was ignored and not
    // just that its side went unreported.
    Hit(front, {{&me_, 4}});
    EXPECT_TRUE(sectors_.empty());
    EXPECT_NEAR(me_.Force().z, punch, 1e-4f);
}

TEST_F(ReceivedDamageTest, IndicatorsShowOnlyOnThePlayersOwnUnitFromAnother) {
    // Self-damage: pushed and animated, no indicator.
    Hit(me_, {{&me_, 5}});
    EXPECT_EQ(sectors_.size(), 1u);
    // The hit itself was handled, as the side above shows; it is the indicator alone that needs a
    // different attacker.
    EXPECT_EQ(service_->HitHolders()->Shown(), 0u);
    // A bot this client simulates shows none either.
    FeedbackUnit bot(30, {3, 0, 3}, true, shared::protocol::DriverType::Bot, false);
    FeedbackUnit enemy(40, {0, 0, 5}, false, shared::protocol::DriverType::User, false);
    Add(bot);
    Add(enemy);
    // The bot is simulated here but is not the player's unit, so being local is not enough for an
    // indicator.
    Hit(enemy, {{&bot, 5}});
    EXPECT_EQ(service_->HitHolders()->Shown(), 0u);

    // An armour arrow while armour is left, a body arrow once it is gone.
    const auto armorIdle = service_->ArmorArrowController()->Idle();
    // Idle counts are taken beforehand, as an arrow in use shows up as one fewer in its pool.
    const auto bodyIdle = service_->BodyArrowController()->Idle();
    Hit(enemy, {{&me_, 5}});
    EXPECT_EQ(service_->HitHolders()->Shown(), 1u);
    EXPECT_EQ(service_->ArmorArrowController()->Idle(), armorIdle - 1);
    // Uses up the full 50 points of armour, so the next hit of the same attacker goes from the
    // armour arrow to the body arrow.
    me_.health->ArmorDamage = 50;
    Hit(enemy, {{&me_, 5}});
    EXPECT_EQ(service_->HitHolders()->Shown(), 1u) << "one holder per attacker";
    EXPECT_EQ(service_->BodyArrowController()->Idle(), bodyIdle - 1);
    EXPECT_EQ(service_->BodyArrowController()->CurrentVariantIndex(), 1);

    // Five attackers at most; a sixth gets none, a repeated one restarts its own.
    std::vector<std::unique_ptr<FeedbackUnit>> attackers;
    // The enemy already holds one place, so four of these fill the five and the last one is
    // refused. Their positions differ to keep the directions apart.
    for (std::int32_t i = 0; i < 5; ++i) {
        attackers.push_back(std::make_unique<FeedbackUnit>(50 + i, engine::Vector3(i, 0, 4), false,
                                                           shared::protocol::DriverType::User, false));
        Add(*attackers.back());
        Hit(*attackers.back(), {{&me_, 1}});
    }
    EXPECT_EQ(service_->HitHolders()->Shown(), 5u);
    EXPECT_EQ(service_->HitHolders()->HolderOf(attackers.back()->object->transform()), nullptr);
    // Holders are looked up by the attacker's transform and compared by address below, to show
    // that the repeated hit reused its holder.
    const auto* holder = service_->HitHolders()->HolderOf(enemy.object->transform());
    ASSERT_NE(holder, nullptr);
    step().RunFor(0.5);
    Hit(enemy, {{&me_, 1}});
    EXPECT_EQ(service_->HitHolders()->HolderOf(enemy.object->transform()), holder);
    // No frame runs after the hit, yet the restarted fade has already taken a sixtieth: about
    // 0.983, up from a holder that had been fading for half a second.
    EXPECT_FLOAT_EQ(holder->CanvasGroup->alpha(), 1.0f - 1.0f / 60.0f);
    // Faded out after the fade time, and free again.
    step().RunFor(1.5);
    EXPECT_EQ(service_->HitHolders()->Shown(), 0u);
    EXPECT_FALSE(Logged("There is no authorData view!"));
}

// The local player's own screen on the shipped canvas: the overlays' flashers, the vignette and both
// low-health warnings are found, and the health the unit shows drives them frame by frame.
class ScreenFeedbackTest : public HudTest {
protected:
    void SetUp() override {
        Canvas();
        service_ = Load(std::make_shared<ReceiveDamageFeedbackUIContextService>());
    }
    // A missing flasher or group gives -1, which no real alpha has. A check for a low value would
    // accept it, so a test first needs one for a high value on the same panel.
    float FlashAlpha(core::Panel* panel) const {
        auto* flash = panel->gameObject()->GetComponentInChildren<TEST_HitDampingController>(true);
        auto* group = flash ? flash->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1.0f;
    }
    std::shared_ptr<ReceiveDamageFeedbackUIContextService> service_;
    FeedbackUnit me_{1, {0, 0, 0}, true, shared::protocol::DriverType::User, true};
};

TEST_F(ScreenFeedbackTest, DropsOfMoreThanThreePointsFlashTheirOverlayCorrectionsDoNotAndLowHealthPulses) {
    ASSERT_NE(service_->Vignette(), nullptr);
    ASSERT_NE(service_->LowHpProcessor(), nullptr);
    EXPECT_NE(service_->LowHpProcessor()->BarView(), nullptr);
    EXPECT_NE(service_->LowHpProcessor()->HealView(), nullptr);
    auto& health = *me_.health;
    health.ArmorDamage = 10;  // before the unit exists: nothing is observed
    step().Step();
    EXPECT_FALSE(service_->Observing());
    // Put back before the unit is announced, so that observing starts from an undamaged unit.
    health.ArmorDamage = 0;
    bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(me_.unit));
    EXPECT_TRUE(service_->Observing());
    // Gives the service a frame on the undamaged values, against which the next change is
    // measured.
    step().Step();

    auto* armourPanel = ui_->GetPanel<ui::DamageArmorPanel>();
    // A drop of exactly three does not flash. The next is measured from there, so armour damage of
    // 10 counts as a drop of 7.
    health.ArmorDamage = 3;
    step().Step();
    EXPECT_EQ(service_->ArmorFlashes(), 0);
    health.ArmorDamage = 10;
    step().Step();
    EXPECT_EQ(service_->ArmorFlashes(), 1);
    EXPECT_GT(FlashAlpha(armourPanel), 0.5f);
    step().RunFor(3.0);
    EXPECT_LT(FlashAlpha(armourPanel), 0.05f) << "the flash fades at its driver's speed";

    // Neither hit passes three points by itself. Health is compared once a frame, so they count
    // together as 4 and give a single flash.
    health.HealthDamage = 2;
    health.HealthDamage += 2;  // two small hits of one frame
    step().Step();
    EXPECT_EQ(service_->BodyFlashes(), 1);
    EXPECT_EQ(service_->ArmorFlashes(), 1);

    // The server's correction is taken silently; the next frame compares against it.
    health.HealthDamage = 50;
    // Without this signal the jump from 4 to 50 would flash. It carries the same 50 and 10 that
    // the records hold, and half of the health is left.
    bus_->FireSignal(std::make_shared<battle::ApplySnapshotDamageInfoSignal>(50.0f, 10.0f));
    step().Step();
    EXPECT_EQ(service_->BodyFlashes(), 1);
    EXPECT_FLOAT_EQ(service_->HealthT(), 0.5f);

    bus_->FireSignal(battle::consumables::MedkitNumberChanged{2});
    EXPECT_EQ(service_->MedkitCount(), 2);
    // The drop of 10 since the correction flashes, but the warning stays off: it needs less than
    // 40 %, not 40 % itself.
    health.HealthDamage = 60;  // exactly 40 %
    step().Step();
    EXPECT_EQ(service_->BodyFlashes(), 2);
    EXPECT_FALSE(service_->LowHpProcessor()->IsActive());
    // At 39 % the warning comes on, while a drop of one point is too small to flash.
    health.HealthDamage = 61;
    step().Step();
    EXPECT_TRUE(service_->LowHpProcessor()->IsActive());
    // The heal counts against the damage: 100 - 61 + 30 = 69. A rise in health does not flash.
    health.Heal = 30;  // healed to 69 %
    step().Step();
    EXPECT_FALSE(service_->LowHpProcessor()->IsActive());
    EXPECT_EQ(service_->BodyFlashes(), 2);
}

// The death panel's countdown with the default settings on the shipped canvas, on the stepped clock.
class DeathPanelTest : public HudTest {
protected:
    void SetUp() override {
        Canvas();
        // The data group type has to be known before the service is loaded and the unit is
        // announced, as the service's user data comes from that unit.
        matchnet::protocol::DataGroupGetter::Register<DeathUIDataGroup>();
        service_ = Load(std::make_shared<GamePlayUiDeathPanelService>());
        // Counters instead of flags, so that a signal sent twice is noticed.
        bus_->Subscribe<battle::cameras::RespawnIsUnlockedSignal>(
            [this](const battle::cameras::RespawnIsUnlockedSignal&) { ++unlocked_; }, this);
        bus_->Subscribe<battle::SpawnIntentSignal>([this](const battle::SpawnIntentSignal&) { ++intents_; },
                                                   this);
        // The scale record is shared with the fixture, which lets the tests read whether the
        // marker is hidden.
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(
            std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
                std::make_shared<shared::protocol::IdIntData>(1),
                std::make_shared<shared::protocol::CurrentClientData>(true), scale_})));
    }
    void TearDown() override { bus_->UnSubscribeFromAll(this); }
    // Frames until `seconds` after the death.
    void RunTo(double seconds) { step().RunFor(deathAt_ + seconds - engine::Time::time()); }
    void Die() {
        ui_->SwitchToUIState<battle::KilledState>();
        // Taken right after the switch, with no frame between, so it matches the start of the
        // service's countdown.
        deathAt_ = engine::Time::time();
    }
    // Gives -1 when the button is missing, which also passes a check for at most zero. The check
    // for more than 0.9 later in the first test is what proves that it was found.
    float ButtonAlpha() const {
        auto* death = ui_->GetPanel<battle::modes::PlayerDeathPanel>();
        auto* button =
            death ? death->gameObject()->GetComponentInChildren<ui::SpawnButtonView>(true) : nullptr;
        return button && button->CanvasGroup() ? button->CanvasGroup()->alpha() : -1.0f;
    }
    // The respawn line's bar, found by its own type as the death panel service finds it.
    float RespawnLine() const {
        auto* death = ui_->GetPanel<battle::modes::PlayerDeathPanel>();
        auto* line =
            death ? death->gameObject()->GetComponentInChildren<ui::RespawnProgressLine>(true) : nullptr;
        auto* bar = line ? line->GetView<ui::SimpleProgressLine>() : nullptr;
        return bar ? bar->Progress().Value : -1.0f;
    }
    std::string Timer() const {
        auto* death = ui_->GetPanel<battle::modes::PlayerDeathPanel>();
        auto* text = death ? death->gameObject()->GetComponentInChildren<ui::SpawnTimerText>(true) : nullptr;
        // The word tells a missing label from one that is empty.
        return text ? text->Text() : "none";
    }

    std::shared_ptr<GamePlayUiDeathPanelService> service_;
    std::shared_ptr<matchnet::protocol::UIScaleData> scale_ =
        std::make_shared<matchnet::protocol::UIScaleData>();
    double deathAt_ = 0;
    int unlocked_ = 0, intents_ = 0;
};

TEST_F(DeathPanelTest, LockedThenUnlockedThenTheRequestOnceASecondUntilThePlayerLives) {
    ASSERT_NE(service_->UserData(), nullptr);
    // A few frames let the state machine settle in its resting state before the death.
    step().StepFrames(4);
    EXPECT_EQ(service_->CurrentState(), service_->Any());
    Die();
    step().StepFrames(3);
    EXPECT_EQ(service_->CurrentState(), service_->Locked());
    EXPECT_TRUE(scale_->HideCPMarker);
    // Kept so that the switch from killed to dead can be shown not to move the automatic respawn.
    const float autoAt = service_->AutorespawnTime();
    RunTo(2.0);
    ui_->SwitchToUIState<battle::DeadState>();  // the second entry keeps the countdown
    EXPECT_EQ(service_->AutorespawnTime(), autoAt);
    EXPECT_NEAR(RespawnLine(), 0.6f, 0.05f) << "two of the five locked seconds gone";
    // Just short of the five locked seconds, so neither the signal nor the button may have come
    // yet.
    RunTo(4.9);
    EXPECT_EQ(unlocked_, 0);
    EXPECT_LE(ButtonAlpha(), 0.0f);
    RunTo(5.3);  // 9.7 s left
    EXPECT_EQ(service_->CurrentState(), service_->UnLocked());
    EXPECT_EQ(unlocked_, 1);
    // The respawn is due 15 s after the death, and of the 9.7 s left the label shows whole
    // seconds, rounded down.
    EXPECT_EQ(Timer(), "9");
    EXPECT_GT(ButtonAlpha(), 0.9f);
    RunTo(14.9);
    EXPECT_EQ(intents_, 0);
    RunTo(15.1);
    EXPECT_EQ(intents_, 1);
    // The requests fall at about 15, 16 and 17 s. Stopping at 17.5 keeps the count clear of the
    // next one.
    RunTo(17.5);
    EXPECT_EQ(intents_, 3) << "once a second while the player is still dead";
    EXPECT_EQ(unlocked_, 1);

    ui_->SwitchToUIState<battle::LiveState>();
    step().StepFrames(3);
    EXPECT_EQ(service_->CurrentState(), service_->Any());
    EXPECT_FALSE(scale_->HideCPMarker);
    // Well past the times at which further requests would have come, had the return to life not
    // ended them.
    RunTo(20);
    EXPECT_EQ(intents_, 3);
}

TEST_F(DeathPanelTest, RevivedWhileLockedOrAfterPressingSpawnTheMachineReturnsWithoutARequest) {
    Die();
    // Within the locked time, so the machine has to go back without passing through the unlocked
    // state.
    RunTo(2.0);
    ui_->SwitchToUIState<battle::LiveState>();
    step().StepFrames(3);
    EXPECT_EQ(service_->CurrentState(), service_->Any());
    EXPECT_EQ(unlocked_, 0);
    EXPECT_LE(ButtonAlpha(), 0.0f) << "never shown";

    // A second death in the same test also shows that the countdown starts anew: 7 s after it the
    // lock has ended.
    Die();
    RunTo(7.0);
    EXPECT_EQ(service_->CurrentState(), service_->UnLocked());
    ui_->SwitchToUIState<battle::LiveState>();  // spawned by the button
    // Passes the 15 s mark, where an automatic request would have been sent if the countdown had
    // kept running.
    RunTo(20);
    EXPECT_EQ(service_->CurrentState(), service_->Any());
    EXPECT_EQ(intents_, 0);
    EXPECT_FALSE(scale_->HideCPMarker);
}

// The result is the damage divided by the health left, at most 1: 10 of 40 gives 0.25, and 80 of
// 40 is cut from 2 to 1. Zero or negative health gives 1 as well, so the share is not taken from
// it.
TEST(ShakeAberrationTest, TheShareOfTheHealthLeftAndFullWithoutHealth) {
    for (const auto& [amount, health, aberration] :
         std::vector<std::tuple<float, float, float>>{{10, 40, 0.25f}, {80, 40, 1}, {10, 0, 1}, {10, -5, 1}})
        EXPECT_FLOAT_EQ(ReceiveDamageFeedbackContextService::ShakeAberration(amount, health), aberration);
}

TEST_F(HudTest, AFlareTakesItsSideColourAndTheArtObjectTurnsBehindItsTarget) {
    auto* flare = engine::GameObject::Create("Flare")->AddComponent<FlareView>();
    engine::GameObject::Create("Lens", flare->transform())->AddComponent<engine::LensFlare>();
    // Called by hand once the child exists, since this is where the view picks up the lens flare
    // below it.
    flare->OnValidate();
    ASSERT_NE(flare->LensFlare(), nullptr);
    flare->SetTeamColor(false);
    EXPECT_EQ(flare->LensFlare()->color(), flare->_HighlighterColors.Hostile());
    flare->SetTeamColor(true);
    EXPECT_EQ(flare->LensFlare()->color(), flare->_HighlighterColors.Ally());

    auto* art = engine::GameObject::Create("Art")->AddComponent<ArtBlackBoxView>();
    auto* target = engine::GameObject::Create("Target");
    art->RotateFollowTarget = engine::Ref<engine::GameObject>(target);
    // The object keeps 134 degrees behind its target: a yaw of 134 leaves it at 0, and 224 turns
    // it to 90.
    for (const auto& [yaw, faced] : std::vector<std::pair<float, float>>{{134, 0}, {224, 90}}) {
        target->transform()->set_localRotation(engine::Quaternion::Euler(0, yaw, 0));
        // The turn happens in the frame update, so the new yaw has no effect until a step has run.
        step().Step();
        EXPECT_NEAR(engine::Quaternion::Angle(art->transform()->localRotation(),
                                              engine::Quaternion::Euler(0, faced, 0)),
                    0.0f, 0.01f)
            << yaw;
    }
}

class ConnectionPanelTest : public HudTest {
protected:
    // The room's state is set before the services load, so they meet it as their starting state.
    // The connection service comes before the panel's service, and the closing step gives both a
    // first look at the room.
    void Start(bool inRoom) {
        Canvas();
        room_->fake.inRoom = inRoom;
        game_->RegisterInstance<platform::room::IRoomClient>(room_);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            matchnet::ConnectionInfoContextService>(*game_);
        Load(std::make_shared<ConnectionErrorUiContextService>());
        step().Step();
    }
    bool Shown() const { return ui_->GetPanel<ui::ConnectionErrorPanel>()->IsPanelActive(); }

    std::shared_ptr<battle::testing::ObjectRoomClient> room_ =
        std::make_shared<battle::testing::ObjectRoomClient>();
};

TEST_F(ConnectionPanelTest, ShownOnEachLossHiddenOnEachReturn) {
    Start(true);
    EXPECT_FALSE(Shown());
    // The second loss shows that the panel works again after a return, not just once. One frame is
    // enough for each change to reach it.
    for (bool inRoom : {false, true, false}) {
        room_->fake.inRoom = inRoom;
        step().Step();
        EXPECT_EQ(Shown(), !inRoom);
    }
}

TEST_F(ConnectionPanelTest, OfflineFromTheStartShowsNothingUntilConnectedOnce) {
    Start(false);
    // Several frames pass offline, so the panel is not merely late: without an earlier connection
    // there is no loss to report.
    step().StepFrames(3);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace fox::content
