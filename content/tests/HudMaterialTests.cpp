/*
 * Checks the material effects by running controllers on small hand-built units and reading the
 * shader values back. The fixture's Unit() makes the data group a controller takes, the controller
 * puts its own material instances on the renderers, and step() moves time forward so that fades
 * and flashes advance. Expected numbers follow from the authored power and emission and from the
 * curves set in the fixture's constructor. The end-of-match test goes another way: it loads a
 * service into a container and drives it through signals and UI states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/hud/vfx/Highlighter.h"
#include "battle/hud/vfx/UnitMaterialEffects.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/battle-helpers/GodModeSceneSettings.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"
#include "ui/views/BodyPartView.h"

// Units' material effects and team shells on the shipped shell template: the immortality glow, the
// hit flash, the weapons' instances, the end-of-match looks and the highlight shells.
namespace fox::content {
namespace {

using namespace battle::hud;

// Gives a new material on each call, so two parts never share one, while the common name lets a
// test recognise the instance made from it.
std::shared_ptr<engine::Material> Authored(float power, float emission) {
    auto m = std::make_shared<engine::Material>();
    m->set_name("Body");
    m->SetFloat("_EffectPower", power);
    m->SetFloat("_Emission", emission);
    return m;
}

// The settings members stand at the end of the class but are initialised before the constructor's
// body runs, so the body can fill in their curves.
class MaterialTest : public core::testing::CoreEngineTest {
protected:
    MaterialTest() {
        RegisterBattlePrefabs(engine().resources());
        // Both settings curves hold 1 from time 0 to 1. The emission curve climbs from 0 to 2 over
        // the same second, so a part authored at 0.5 ends at 2.5.
        settings_->EnableCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        settings_->DisableCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        feedback_->MaterialEmissionCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    }

    // A unit with two body parts (power 2, emission 0.5) and, when asked, highlighter hosts.
    std::shared_ptr<UnitMaterialDataGroup> Unit(std::int32_t id, bool ally = true, int hosts = 0,
                                                bool current = false) {
        auto* root = engine::GameObject::Create("Unit");
        root->AddComponent<battle::UnitRootView>();
        for (const char* name : {"Head", "Torso"}) {
            auto* part = engine::GameObject::Create(name, root->transform());
            auto* renderer = part->AddComponent<engine::MeshRenderer>();
            renderer->set_sharedMaterials({Authored(2.0f, 0.5f)});
            part->AddComponent<ui::BodyPartView>()->Renderer = engine::Ref<engine::Renderer>(renderer);
        }
        // With the default of no hosts, a highlighter built on the unit has no views.
        for (int i = 0; i < hosts; ++i)
            engine::GameObject::Create("Host", root->transform())->AddComponent<HighlighterHostView>();
        auto group = std::make_shared<UnitMaterialDataGroup>();
        group->IdData = std::make_shared<shared::protocol::IdIntData>(id);
        group->ViewData = std::make_shared<shared::protocol::ViewData>();
        group->ViewData->SetView(std::make_shared<battle::UnitViewData>(root));
        // The lambda copies the flag, so the answer outlives this call but cannot change later.
        group->TeamData = std::make_shared<shared::protocol::TeamData>(ally ? 1 : 2, [ally] { return ally; });
        group->CurrentData = std::make_shared<shared::protocol::CurrentClientData>(current);
        // Starts without an active weapon, so a controller built on the group lists just the body
        // until a test sets one.
        group->ItemEquipmentData = std::make_shared<battle::WeaponItemEquipmentData>();
        roots_.emplace_back(root);
        return group;
    }
    static float Power(const MaterialPropertyValues& v) { return v.Material->GetFloat("_EffectPower"); }

    std::shared_ptr<core::GodModeSettings> settings_ = std::make_shared<core::GodModeSettings>();
    std::shared_ptr<battle::HitFeedbackSettings> feedback_ = std::make_shared<battle::HitFeedbackSettings>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::vector<engine::Ref<engine::GameObject>> roots_;
};

TEST_F(MaterialTest, BodiesGetTheirOwnInstancesAndOneFadePerChange) {
    UnitMaterialsEffectsController glow(Unit(10), logger_, settings_, nullptr);
    ASSERT_EQ(glow.Materials().size(), 1u);
    // A reference into the controller's list, still read after Dispose() below, so Dispose() has
    // to leave the entries in place.
    const auto& body = glow.Materials()[0].Materials;
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].Material->name(), "INST_Body");
    EXPECT_TRUE(body[0].Material->IsKeywordEnabled("EFFECTS_ENABLED"));
    EXPECT_EQ(body[0].Render->sharedMaterial(), body[0].Material);
    // The authored power is kept aside as the fade's target, while the instance itself starts at
    // 0.
    EXPECT_FLOAT_EQ(body[0].ColorPower, 2.0f);
    EXPECT_FLOAT_EQ(Power(body[0]), 0.0f);

    glow.DisplayImmortality({true, nullptr});
    step().RunFor(0.5);
    // Half a second into a one-second fade towards 2 should give about 1; the wide band leaves
    // room for frame steps.
    const float half = Power(body[0]);
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 1.5f);
    glow.DisplayImmortality({true, nullptr});  // no change: the fade goes on
    // This makes 1.1 seconds since the first call but 0.6 since the second. Had the second call
    // restarted the fade, the power would be near 1.2 here, not 2.
    step().RunFor(0.6);
    EXPECT_FLOAT_EQ(Power(body[0]), 2.0f);
    glow.DisplayImmortality({false, nullptr});
    step().RunFor(1.1);
    EXPECT_FLOAT_EQ(Power(body[1]), 0.0f);

    // No time passes before the check, so this call must set the full power at once instead of
    // fading.
    glow.ActivateEffect(true);
    EXPECT_FLOAT_EQ(Power(body[1]), 2.0f);
    // Disposing while the effect is on must bring the power back to 0 and switch the keyword off,
    // again without a step.
    glow.Dispose();
    EXPECT_FLOAT_EQ(Power(body[1]), 0.0f);
    EXPECT_FALSE(body[1].Material->IsKeywordEnabled("EFFECTS_ENABLED"));
}

TEST_F(MaterialTest, ASecondHitCompletesTheFlashAndStartsAgain) {
    auto unit = Unit(10);
    // Built before the flash: it puts the instances on the renderers, and the flash then writes to
    // those same instances, which is why the test can watch glow's material.
    UnitMaterialsEffectsController glow(unit, logger_, settings_, nullptr);
    HitFeedbackToUnitMaterialController flash(unit, logger_, feedback_);
    EXPECT_EQ(flash.Emissions(), (std::vector<float>{0.5f, 0.5f}));
    auto material = glow.Materials()[0].Materials[0].Material;
    flash.OnFeedback(nullptr);
    step().RunFor(0.3);
    // At 0.3 seconds the curve gives about 0.6, so the emission is near 1.1.
    EXPECT_GT(material->GetFloat("_Emission"), 0.5f);
    flash.OnFeedback(nullptr);  // the first flash's last value, then from 0 again
    EXPECT_FLOAT_EQ(material->GetFloat("_Emission"), 0.5f + 2.0f);
    // Two short frames into the new flash the curve is still close to 0. Staying below 1.0 means
    // that it adds less than 0.5, which it reaches at a quarter of a second.
    step().Step();
    step().Step();
    EXPECT_LT(material->GetFloat("_Emission"), 1.0f);
    step().RunFor(1.1);
    // The flash rests on the curve's last value, 0.5 + 2, and does not return to the authored 0.5.
    EXPECT_FLOAT_EQ(material->GetFloat("_Emission"), 2.5f);
}

TEST_F(MaterialTest, AWeaponIsInstancedOnceAndStartsWithoutTheGlow) {
    auto unit = Unit(10);
    UnitMaterialsEffectsController glow(unit, logger_, settings_, nullptr);
    // Makes a weapon whose single part has an authored power of 3, unlike the body's 2, so the two
    // can be told apart.
    auto weapon = [&](const char* name) {
        auto* gun = engine::GameObject::Create(name);
        auto* part = engine::GameObject::Create("Part", gun->transform());
        part->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({Authored(3.0f, 0)});
        part->SetActive(false);  // inactive parts count too
        auto data = std::make_shared<matchnet::protocol::WeaponConstructData>(nullptr,
                                                                              matchnet::protocol::ItemList{});
        data->ViewContainer = std::make_shared<battle::weapons::WeaponViewsContainer>(
            gun->AddComponent<core::ViewsContainer>());
        return data;
    };
    glow.DisplayImmortality({true, nullptr});
    // Lets the fade finish first, so the body is at full power when the weapons arrive and a
    // weapon's 0 cannot come from a fade that has barely begun.
    step().RunFor(1.1);
    auto rifle = weapon("Rifle");
    auto pistol = weapon("Pistol");
    for (const auto& active : {rifle, pistol, rifle}) {
        // The active item must be set before the call, because the empty signal does not say which
        // weapon changed.
        unit->ItemEquipmentData->SetActiveItem(active);
        glow.OnWeaponReconstructed({});
    }
    ASSERT_EQ(glow.Materials().size(), 3u);  // the body, the rifle, the pistol: the rifle once
    // Entries follow the order of arrival: 0 is the body, 1 the rifle, 2 the pistol. The weapon
    // starts at 0 although the glow is on.
    EXPECT_FLOAT_EQ(Power(glow.Materials()[1].Materials[0]), 0.0f);
    EXPECT_FLOAT_EQ(glow.Materials()[2].Materials[0].ColorPower, 3.0f);
}

TEST_F(MaterialTest, TheEndScreensApplyTheLookOfTheResult) {
    auto* scene = engine::GameObject::Create("Looks");
    auto* win = scene->AddComponent<core::WinGodModeSettings>();
    auto* defeat = scene->AddComponent<core::DefeatGodModeSettings>();
    auto* draw = scene->AddComponent<core::DrawGodModeSettings>();
    auto* none = scene->AddComponent<core::NoneGodModeSettings>();
    win->_FloatValues = {{"_GodLook", 1.0f}, {"_GodLook", 4.0f}};  // the later entry wins

    auto game = std::make_shared<core::GameContainer>();
    auto bus = std::make_shared<core::SignalBus>();
    auto context = std::make_shared<core::GameContext>();
    auto ui = std::make_shared<battle::GameUiService>();
    // Lets the service load with just the few registrations made here; the parent container gets
    // the same setting below.
    game->IgnoreResolveErrors = true;
    game->RegisterInstance(bus);
    game->RegisterInstance(context);
    game->RegisterInstance<core::ILogger>(logger_);
    game->RegisterInstance(ui);
    game->RegisterInstance(core::ShareEngineObject(
        engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>()));
    game->ParentContainer = container_;
    container().IgnoreResolveErrors = true;
    // Loaded after the instances are registered and the parent is linked, so that it can resolve
    // them.
    auto service = std::make_shared<UnitMaterialEffectsContextService>();
    core::ServiceInitializationExtensions::RegisterAndLoadService<UnitMaterialEffectsContextService>(*game,
                                                                                                     service);

    // Winners are compared with the local player's team, which is 1 below: 1 is a win, 2 a defeat,
    // and no winner a draw.
    const struct {
        std::optional<std::int32_t> winner;
        core::GlobalGodModeSettings* look;
    } cases[] = {{1, win}, {2, defeat}, {std::nullopt, draw}};
    auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(10),
        std::make_shared<shared::protocol::CurrentClientData>(true),
        std::make_shared<shared::protocol::TeamData>(1, [] { return true; })});
    // Has to precede the end-of-game calls, since this unit is what tells the service which team
    // the local player is on.
    bus->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit));
    for (const auto& c : cases) {
        // Selects a look without applying it; the zero counts for draw and defeat at the end of
        // the test depend on that.
        service->OnEndGame(c.winner);
        EXPECT_EQ(service->TargetGodModeSettings(), c.look);
    }
    // The loop left the draw look selected, so this signal must select the win again, this time by
    // way of the bus.
    bus->FireSignal(matchnet::protocol::EndGameSignal{1, std::nullopt});
    // The MVP screen applies the neutral look, and the selected one waits for the team results.
    ui->SwitchToUIState<battle::MvpShowGameState>();
    EXPECT_EQ(none->Applied(), 1);
    ui->SwitchToUIState<battle::TeamResultsState>();
    EXPECT_EQ(win->Applied(), 1);
    // The look is written to a global shader value, so it is read from Shader and not from a
    // material.
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_GodLook"), 4.0f);
    EXPECT_EQ(draw->Applied() + defeat->Applied(), 0);
    context->UnloadService();
}

TEST_F(MaterialTest, ShellsShareOneMaterialOfTheTeamColour) {
    auto loader = std::make_shared<core::ResourceLoaderService>();
    HighlighterController none(Unit(10, true, 0), logger_, loader);
    EXPECT_TRUE(none.Views().empty());
    HighlighterController ally(Unit(20, true, 2), logger_, loader);
    HighlighterController hostile(Unit(30, false, 1), logger_, loader);
    // One view for each host on the unit.
    ASSERT_EQ(ally.Views().size(), 2u);
    ASSERT_TRUE(ally.ShellMaterial());
    // Compares pointers, not colours: every renderer in every shell must hold the very same
    // material.
    for (const auto& view : ally.Views())
        for (const auto& renderer : view->GetView<battle::GeometryView>()->Renderers())
            EXPECT_EQ(renderer->sharedMaterial(), ally.ShellMaterial());
    // Default-constructed colours serve as the expected values, so the test follows any change to
    // those defaults.
    const battle::HighlighterColors colors;
    EXPECT_EQ(ally.ShellMaterial()->color(), colors.Ally());
    EXPECT_EQ(hostile.ShellMaterial()->color(), colors.Hostile());
    EXPECT_NE(ally.ShellMaterial(), hostile.ShellMaterial());  // one per unit
    // The flare carries its own colour, apart from the shell material, and so needs its own check.
    EXPECT_EQ(ally.Views()[0]->GetView<FlareView>()->LensFlare()->color(), colors.Ally());
}

}  // namespace
}  // namespace fox::content
