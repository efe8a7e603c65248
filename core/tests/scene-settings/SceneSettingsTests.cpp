/*
 * Creates settings components inside a test engine and checks what they leave behind: shader
 * globals and keywords, enabled flares, log lines and container registrations. Most tests first
 * publish a settings service holding a graphics level, then build a component that is filled in
 * while its object is inactive, so waking it runs with the final field values. Later level changes
 * go through the same service, which shows which components keep listening and which read the
 * level once. The fog-support flag is static state shared by the tests, so the fixture restores it
 * on teardown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/battle-helpers/GodModeSceneSettings.h"
#include "core/di/Container.h"
#include "core/scene-settings/FogSettings.h"
#include "core/scene-settings/GraphicFeatures.h"
#include "core/scene-settings/LensFlareSettings.h"
#include "core/scene-settings/RegisteredSceneSettings.h"
#include "core/scene-settings/ShaderGlobalSettings.h"
#include "core/scene-settings/WindSettings.h"
#include "core/settings/FGSettingsService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {
namespace {

class SceneSettingsTest : public testing::CoreEngineTest {
protected:
    // The flag is static and SetLevel leaves it false for levels other than 3, so without this
    // reset a later test would start with the last level's value.
    ~SceneSettingsTest() override { GraphicFeatures::TextureFogSupported = true; }

    // The settings service the components find in the global container, at that level.
    void WithSettings(std::int32_t level) {
        // The level is set before the service is registered, so a component that resolves the
        // service already finds the wanted level. Tests that skip this call run with no settings
        // service registered by the fixture.
        settings_ = FGSettingsService::Defaults();
        SetLevel(level);
        container().RegisterInstance(settings_);
    }
    // A level change as the graphics service sees it first: the fog flag of the level, then the event.
    void SetLevel(std::int32_t level) {
        // The flag must be written before ApplySettings, because listeners run from that call and
        // would otherwise see the previous level's fog support. Level 3 gives true; levels 1 and 2
        // give false.
        GraphicFeatures::TextureFogSupported = level == 3;
        settings_->SetValue("GraphicsLevel", level);
        settings_->ApplySettings();
    }
    // A component of type T filled in by `fill` before it wakes.
    template <class T, class Fill>
    T* Make(Fill fill) {
        // The object is deactivated before AddComponent so that the component does not wake with
        // default fields. Activating it after fill triggers the wake-up, and the returned pointer
        // is a plain reference to a component its object holds.
        engine::GameObject* object = engine::GameObject::Create(rt::TypeOf<T>().Name());
        object->SetActive(false);
        auto* component = object->AddComponent<T>();
        fill(*component);
        object->SetActive(true);
        return component;
    }

    std::shared_ptr<FGSettingsService> settings_;
};

TEST_F(SceneSettingsTest, FogSendsItsParametersAndItsKeywordsFollowTheLevel) {
    WithSettings(2);
    // Every numeric field gets a different value, so a swapped component in the packed vector
    // would show up.
    auto* fog = Make<FogSettings>([](FogSettings& f) {
        f.DistanceExponent = 1;
        f.HeightExponent = 2;
        f.MaxFogValue = 3;
        f.FogBloom = 4;
        f.HeightOffset = 5;
        f.FogColor = {0.1f, 0.2f, 0.3f, 1};
        f.UseFogTex = true;
        f.SimulateLinearColorspace = true;
        f.EnableFog = false;
    });
    EXPECT_TRUE(fog->SettingsApplied());
    // The vector packs distance exponent, height exponent, fog amount and bloom. The third entry
    // is 0 and not the MaxFogValue of 3 because EnableFog is false; the other parameters are still
    // sent.
    EXPECT_EQ(engine::Shader::GetGlobalVector("_FogParams"), engine::Vector4(1, 2, 0, 4));
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_FogHeightOffset"), 5.0f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_FogColor"), engine::Color(0.1f, 0.2f, 0.3f, 1));
    // Both options are switched on in the component, yet at level 2 the keywords stay off. At
    // level 3 they come on even though EnableFog is false, so they depend on the level and the
    // options, not on that switch.
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(FogSettings::TextureFogEnabledKeyword));
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(FogSettings::SimulateLinearColorspaceKeyword));
    SetLevel(3);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(FogSettings::TextureFogEnabledKeyword));
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(FogSettings::SimulateLinearColorspaceKeyword));
    SetLevel(2);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(FogSettings::TextureFogEnabledKeyword));
    // Destroyed, it follows the level no more.
    engine::Object::DestroyImmediate(fog->gameObject());
    // The keyword was off before the object was destroyed, so a subscription that survived it
    // would turn the keyword on here.
    SetLevel(3);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(FogSettings::TextureFogEnabledKeyword));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(SceneSettingsTest, WithoutASettingsServiceAComponentStillAppliesButLogsIt) {
    // WithSettings is deliberately not called, so the lookup of the service fails while the
    // component wakes. The values are published all the same.
    auto* colour = Make<ColorSettings>([](ColorSettings& c) { c.SceneAlbedoColor = {0.2f, 0.3f, 0.4f, 1}; });
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SceneAlbedoColor"), engine::Color(0.2f, 0.3f, 0.4f, 1));
    // The whole list of errors is compared, so exactly one line may have been logged up to this
    // point. The check comes before the other components are created, which keeps their logging
    // out of it.
    EXPECT_EQ(log().Lines(engine::LogType::Error),
              (engine::testing::Lines{"Failed to resolve SettingsService"}));
    // Applied once: a second apply waits for force.
    colour->SceneAlbedoColor = {1, 1, 1, 1};
    colour->ApplySettings(false);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SceneAlbedoColor"), engine::Color(0.2f, 0.3f, 0.4f, 1));
    colour->ApplySettings(true);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_SceneAlbedoColor"), engine::Color(1, 1, 1, 1));

    Make<GlobalEmission>([](GlobalEmission& e) { e._Value = 2.5f; });
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GlobalEmissionPower"), 2.5f);
    engine::Texture2D blend(2, 2);
    Make<BlendShaderSettings>([&blend](BlendShaderSettings& b) {
        // The texture lives on the stack, so the shared pointer gets a deleter that does nothing;
        // the default one would delete an object that was never allocated with new.
        b.BlendTexture = std::shared_ptr<engine::Texture2D>(&blend, [](engine::Texture2D*) {});
        b.BlendNoiseScale = 1;
        b.HeightBlendFactor = 2;
        b.IdleBlendFactor = 3;
    });
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_BlendTex"), &blend);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_IdleBlendFactor"), 3.0f);
}

TEST_F(SceneSettingsTest, WindPublishesFourSlotsOfItsDrivers) {
    auto* root = engine::GameObject::Create("Wind");
    // Each driver is a child object of the wind root, and its rotation supplies the wave
    // direction. Length, speed and steepness are the same for all drivers, so amplitude is what
    // tells them apart.
    const auto addDriver = [root](float yaw, float pitch, float amplitude) {
        auto* object = engine::GameObject::Create("Wave", root->transform());
        object->transform()->set_rotation(engine::Quaternion::Euler(pitch, yaw, 0));
        auto* wave = object->AddComponent<WindWaveSettings>();
        wave->Amplitude = amplitude;
        wave->Length = 3;
        wave->Speed = 2;
        wave->Steepness = 0.5f;
    };
    addDriver(90, 0, 0.25f);
    addDriver(0, -90, 0.5f);  // pointing straight up
    auto* wind = root->AddComponent<WindSettings>();
    // The drivers are read again on each call, which is why the second half of the test can add
    // children and call it once more.
    wind->RefreshWaveData();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_WindWaveCount"), 2.0f);
    // Two drivers fill the first two slots, and the remaining two are padded with 1 for amplitude,
    // length and speed and 0 for steepness. The arrays therefore have four entries whatever the
    // count says.
    EXPECT_EQ(engine::Shader::GetGlobalFloatArray("_WindWaveAmplitude"),
              (std::vector<float>{0.25f, 0.5f, 1, 1}));
    EXPECT_EQ(engine::Shader::GetGlobalFloatArray("_WindWaveLength"), (std::vector<float>{3, 3, 1, 1}));
    // Speed is published with its sign turned: 2 on the driver becomes -2 in the array. The
    // padding stays at +1.
    EXPECT_EQ(engine::Shader::GetGlobalFloatArray("_WindWaveSpeed"), (std::vector<float>{-2, -2, 1, 1}));
    EXPECT_EQ(engine::Shader::GetGlobalFloatArray("_WindWaveSteepness"),
              (std::vector<float>{0.5f, 0.5f, 0, 0}));
    const auto directions = engine::Shader::GetGlobalVectorArray("_WindWaveDir");
    ASSERT_EQ(directions.size(), 4u);
    // A yaw of 90 degrees turns forward (0, 0, 1) into (1, 0, 0). The tolerance absorbs the
    // rounding of the rotation.
    EXPECT_NEAR(directions[0].x, 1, 1e-5f);
    EXPECT_NEAR(directions[0].z, 0, 1e-5f);
    // A driver pointing straight up has no horizontal part, so its direction is exactly zero and
    // not a normalised rounding remainder. Unused slots differ from it: they point along z.
    EXPECT_EQ(directions[1], engine::Vector4(0, 0, 0, 0));
    EXPECT_EQ(directions[2], engine::Vector4(0, 0, 1, 0));
    EXPECT_EQ(directions[3], engine::Vector4(0, 0, 1, 0));

    // Five drivers: the first four waves, and a count of four, the size of the shaders' arrays.
    for (int i = 0; i < 3; ++i) addDriver(0, 0, 2.0f + static_cast<float>(i));
    wind->RefreshWaveData();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_WindWaveCount"), 4.0f);
    EXPECT_EQ(engine::Shader::GetGlobalFloatArray("_WindWaveAmplitude"),
              (std::vector<float>{0.25f, 0.5f, 2, 3}));
}

TEST_F(SceneSettingsTest, LensFlaresSwitchByLevelUpToTheFirstEmptyEntry) {
    WithSettings(1);
    auto* first = engine::GameObject::Create("Flare 1")->AddComponent<engine::LensFlare>();
    auto* third = engine::GameObject::Create("Flare 3")->AddComponent<engine::LensFlare>();
    Make<LensFlareSettings>([&](LensFlareSettings& s) {
        // The middle entry is an empty reference, and the walk over the list ends there. At level
        // 1 the first flare is switched off, while the third is not reached and keeps its enabled
        // state.
        s._LensFlares = {engine::Ref<engine::LensFlare>(first), {}, engine::Ref<engine::LensFlare>(third)};
    });
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(third->enabled());
    // Not revisited on a later level change.
    SetLevel(3);
    EXPECT_FALSE(first->enabled());
    // A new component made at level 3 reads the level as it wakes and switches the same flare back
    // on, so the earlier result came from the first component not listening.
    auto* high = Make<LensFlareSettings>(
        [&](LensFlareSettings& s) { s._LensFlares = {engine::Ref<engine::LensFlare>(first)}; });
    EXPECT_EQ(high->_CurrentLevel, 3);
    EXPECT_TRUE(first->enabled());
}

TEST_F(SceneSettingsTest, TheRegisteringSettingsBecomeTheContainersInstanceOfTheirType) {
    WithSettings(2);
    auto* shadows = Make<ShadowsSettings>([](ShadowsSettings&) {});
    // No texture was assigned, so the white texture stands in for the shadow buffer.
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_ShadowsBuffer"), engine::Texture2D::whiteTexture());
    EXPECT_EQ(container().Resolve<ShadowsSettings>().get(), shadows);
    auto* post = Make<PostProcessingSettings>([](PostProcessingSettings& p) {
        p.VignetteDatas = {{"LiveState", 0.2f, 1.5f}};
    });
    EXPECT_EQ(container().Resolve<PostProcessingSettings>().get(), post);
    EXPECT_EQ(post->VignetteSwitchSpeed, 5.0f);
    // Resolving the type before its component exists gives null, which shows that the later
    // non-null result comes from the component's own registration.
    EXPECT_EQ(container().Resolve<HaloSettings>(), nullptr);
    Make<HaloSettings>([](HaloSettings&) {});
    EXPECT_NE(container().Resolve<HaloSettings>(), nullptr);
}

TEST_F(SceneSettingsTest,
       GodModeKindsRegisterUnderTheirTypeWhileTheyLiveAndOnlyTheStandardOneAppliesAtCreation) {
    WithSettings(2);
    auto* standard = Make<StandardGodModeSettings>([](StandardGodModeSettings& s) {
        s._FloatValues = {{"_GodLook", 1}, {"_GodLook", 2}};
        s._ColorValues = {{"_GodTint", {1, 0, 0, 1}}};
    });
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GodLook"), 2.0f);  // the later entry wins
    EXPECT_EQ(engine::Shader::GetGlobalColor("_GodTint"), engine::Color(1, 0, 0, 1));
    auto* win = Make<WinGodModeSettings>([](WinGodModeSettings& s) { s._FloatValues = {{"_GodLook", 5}}; });
    auto* none = Make<NoneGodModeSettings>([](NoneGodModeSettings&) {});
    // Creating this kind registers it but does not apply it, so the global keeps the standard
    // kind's value of 2 until ApplySettings is called explicitly.
    EXPECT_EQ(win->Applied(), 0);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GodLook"), 2.0f);
    EXPECT_EQ(container().Resolve<StandardGodModeSettings>().get(), standard);
    EXPECT_EQ(container().Resolve<WinGodModeSettings>().get(), win);
    EXPECT_FALSE(container().IsRegistred<DefeatGodModeSettings>());

    win->ApplySettings(true);
    win->ApplySettings(true);
    // Each forced call counts, even when the values are unchanged.
    EXPECT_EQ(win->Applied(), 2);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GodLook"), 5.0f);
    none->ApplySettings(true);  // an empty table changes no global
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_GodLook"), 5.0f);

    // Destruction removes only the registration of that one type; the standard settings remain
    // available.
    engine::Object::DestroyImmediate(win->gameObject());
    EXPECT_FALSE(container().IsRegistred<WinGodModeSettings>());
    EXPECT_TRUE(container().IsRegistred<StandardGodModeSettings>());
}

}  // namespace
}  // namespace fox::core
