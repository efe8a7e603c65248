/*
 * Builds the one table that ties console commands to the signal types they stand for, gathered
 * from the battle, the menus, the test scenes and asset loading. An entry gives a signal type, its
 * explicit names when added through Named, and a Constructor listing the argument types when the
 * command takes any. Three entries also pass a lambda that turns the typed number into the
 * signal's own form. The table is filled on the first call to Program and is read-only from then
 * on, so a new command has to be added inside the builder.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/DirectorSignals.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/common/signals/TimerSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/construction/ConstructionSignals.h"
#include "battle/input/InputSignals.h"
#include "core/ui/ItemWidgetPoolSignals.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/test-scenes/DevelopSignals.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "services/assets/BundleCachingSignals.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {

// Add registers a signal type without giving a name here, while Named lists the names to type,
// such as "suicide" and its short form "sui". The explicit names in this table are all different,
// and several are a single letter, so compare a new name with the existing ones first. The types
// after the signal in Constructor are the command's arguments in order: apply_damage takes three
// whole numbers. OpenConsumableBuyWindowSignal lists two constructors, so it has a form without an
// argument and one with a string.
const ConsoleCommands& ConsoleCommands::Program() {
    using std::int32_t;
    using std::string;
    // A function-local static is initialised once, on the first call, and C++ makes other threads
    // wait while that happens. Building it here rather than at namespace scope avoids depending on
    // the initialisation order of other source files. The lambda is called on the spot, which lets
    // the table be filled step by step and still be const. If the builder threw, the static would
    // stay uninitialised and the next call would try again.
    static const ConsoleCommands table = [] {
        // A local, changeable table that the chains below fill in order. Each chain is one
        // statement, so a semicolon in its middle would cut off the calls that follow; a new group
        // starts again from t.
        ConsoleCommands t;
        // The console's commands and the developer hooks of the battle and the gate.
        t.Add<ShowHelpSignal>()
            .Named<battle::DevClearConsoleSignal>({"clear"})
            .Add<DisableDevSignal>()
            .Add<DevActivitySignal>(Constructor<DevActivitySignal, string>())
            .Add<DevChangeCurrencyAmountSignal>(
                Constructor<DevChangeCurrencyAmountSignal, int32_t, int32_t>())
            .Named<battle::DevApplyDamageSignal>(
                {"apply_damage"}, Constructor<battle::DevApplyDamageSignal, int32_t, int32_t, int32_t>())
            .Named<battle::SuicideDevSignal>({"suicide", "sui"})
            .Named<battle::KillAllDevSignal>({"kill_all", "ka"})
            .Named<battle::movement::SetSpeedDevSignal>(
                {"speed", "s"}, Constructor<battle::movement::SetSpeedDevSignal, int32_t>([](int32_t value) {
                    // The command takes a whole number while the signal holds a float, so the cast
                    // is explicit; braces would reject the narrowing otherwise. "speed 7" and "s
                    // 7" both carry 7.0. No limit is applied here, so zero and negative numbers
                    // are passed on as typed. Beyond 16777216 a float no longer holds each whole
                    // number exactly.
                    return battle::movement::SetSpeedDevSignal{static_cast<float>(value)};
                }))
            .Named<battle::cameras::SetDesaturationSignal>(
                {"color"}, Constructor<battle::cameras::SetDesaturationSignal, float>([](float value) {
                    // The argument is a percentage and the signal takes a fraction: "color 50"
                    // carries 0.5 and "color 100" carries 1.0. The parameter is already a float,
                    // so 12.5 gives 0.125 instead of being cut to a whole number. Nothing is
                    // clamped here, and 150 would be passed on as 1.5.
                    return battle::cameras::SetDesaturationSignal{value / 100.0f};
                }))
            .Named<battle::ai::ToggleBotsSignal>({"bots_active", "b_act"},
                                                 Constructor<battle::ai::ToggleBotsSignal, int32_t>())
            .Named<battle::ai::ToggleBotsAgressiveSignal>(
                {"bots_agressive", "b_agr"}, Constructor<battle::ai::ToggleBotsAgressiveSignal, int32_t>())
            .Add<Sequence1DevSignal>()
            .Named<battle::DevPlayForeverSignal>({"4ever"})
            .Add<DevForceEndGameSignal>()
            .Add<DevChangeGameLengthSignal>(Constructor<DevChangeGameLengthSignal, int32_t>())
            .Add<DevInfiniteConsSignal>()
            .Add<ShootReportSignal>(Constructor<ShootReportSignal, int32_t>())
            .Named<battle::modes::DevDropCPLogsSignal>(
                {"cpLogs"}, Constructor<battle::modes::DevDropCPLogsSignal, string>())
            .Named<battle::DevGetPlayerList>({"player_list"})
            .Add<DevGiveGroupSignal>(Constructor<DevGiveGroupSignal, string>())
            .Add<DevGiveSetsSignal>()
            .Add<DevSetShaderLodSignal>(Constructor<DevSetShaderLodSignal, int32_t>())
            .Add<AnalyticsActivitySignal>(Constructor<AnalyticsActivitySignal, string>())
            .Add<AnalyticsStateDevSignal>();
        // The test scenes' switches.
        t.Add<Develop::DevUnityEventProviderSignal>(
             Constructor<Develop::DevUnityEventProviderSignal, string>())
            .Add<Develop::DevSwitchPersonViewSignal>(
                Constructor<Develop::DevSwitchPersonViewSignal, string>())
            .Add<Develop::DevMeshSignal>(Constructor<Develop::DevMeshSignal, string>())
            .Add<Develop::DevMeshCollidersSignal>(Constructor<Develop::DevMeshCollidersSignal, string>())
            .Add<Develop::DevVfxSignal>(Constructor<Develop::DevVfxSignal, string>())
            .Add<Develop::DevSkinRenderSignal>(Constructor<Develop::DevSkinRenderSignal, string>())
            .Add<Develop::DevSkinNonHeadRenderSignal>(
                Constructor<Develop::DevSkinNonHeadRenderSignal, string>())
            .Add<Develop::DevSkinAddMotionSignal>(Constructor<Develop::DevSkinAddMotionSignal, string>())
            .Add<Develop::DevOptFramePacingSignal>(Constructor<Develop::DevOptFramePacingSignal, string>())
            .Add<Develop::DevSkinAddOcSignal>(Constructor<Develop::DevSkinAddOcSignal, string>())
            .Add<Develop::DevCanvasSignal>(Constructor<Develop::DevCanvasSignal, string>())
            .Add<Develop::DevUIDisableWithControlPreserveSignal>(
                Constructor<Develop::DevUIDisableWithControlPreserveSignal, string>())
            .Add<Develop::DevIKSignal>(Constructor<Develop::DevIKSignal, string>())
            .Add<Develop::DevCharacterSignal>(Constructor<Develop::DevCharacterSignal, string>())
            .Add<Develop::DevCharacterCCSignal>(Constructor<Develop::DevCharacterCCSignal, string>())
            .Add<Develop::DevUISignal>(Constructor<Develop::DevUISignal, string>())
            .Add<Develop::DevSelectWeaponUISignal>(Constructor<Develop::DevSelectWeaponUISignal, string>())
            .Add<Develop::DevEquipAllWeaponsSignal>()
            .Add<Develop::DevAutoMeleeSignal>(Constructor<Develop::DevAutoMeleeSignal, string>())
            .Add<Develop::DevShootByButtonSignal>(Constructor<Develop::DevShootByButtonSignal, string>())
            .Add<Develop::DevAnimatorSignal>(Constructor<Develop::DevAnimatorSignal, string>())
            .Add<Develop::DevAnimatorFixedSignal>(Constructor<Develop::DevAnimatorFixedSignal, string>())
            .Add<Develop::AnimatorCharacterSignal>(Constructor<Develop::AnimatorCharacterSignal, string>())
            .Add<Develop::CharacterJointSignal>(Constructor<Develop::CharacterJointSignal, string>())
            .Add<Develop::WeaponRigSyncSignal>(Constructor<Develop::WeaponRigSyncSignal, string>())
            .Add<Develop::WeaponRigSyncAllSignal>(Constructor<Develop::WeaponRigSyncAllSignal, string>())
            .Add<Develop::DevReleaseIappService>()
            .Add<Develop::MarkersSignal>(Constructor<Develop::MarkersSignal, string>())
            .Add<Develop::TextureQualitySignal>(Constructor<Develop::TextureQualitySignal, int32_t>())
            .Add<Develop::DevCameraSignal>(Constructor<Develop::DevCameraSignal, string>())
            .Add<Develop::DevOcclusionCullingSignal>(
                Constructor<Develop::DevOcclusionCullingSignal, string>())
            .Add<Develop::MMRandomMapDevSignal>(Constructor<Develop::MMRandomMapDevSignal, string>())
            .Add<Develop::ClearTransDevSignal>()
            .Add<Develop::FixedTimeStampSignal>(Constructor<Develop::FixedTimeStampSignal, int32_t>())
            .Add<Develop::ResolutionSignal>(Constructor<Develop::ResolutionSignal, int32_t>())
            .Add<Develop::PostProcessSignal>(Constructor<Develop::PostProcessSignal, string>())
            .Add<Develop::PostProcessGameEnvSignal>(Constructor<Develop::PostProcessGameEnvSignal, string>())
            .Add<Develop::PostProcessHaloRendSignal>(
                Constructor<Develop::PostProcessHaloRendSignal, string>())
            .Add<Develop::PostProcessSkyRendSignal>(Constructor<Develop::PostProcessSkyRendSignal, string>())
            .Add<Develop::PostProcessGameSignal>(Constructor<Develop::PostProcessGameSignal, string>());
        // The commands of the other subsystems: the rules signals first (routed into the rules).
        t.AddSharedLogicSignals()
            .Add<NewUpgradeForUnlockSignal>(Constructor<NewUpgradeForUnlockSignal, string>())
            .Named<matchnet::TestBotEquipSignal>({"test_bot_eq"})
            .Add<ui::ConsoleAdRewardForceStopTimerSignal>()
            .Named<core::ConsoleCaseForceStopTimer>({"case_timer"})
            .Add<ui::OpenCaseSignal>(Constructor<ui::OpenCaseSignal, string>())
            .Add<ui::ResetGameHudCustomizationDataClickSignal>()
            .Add<ui::SaveGameHudCustomizationDataClickSignal>()
            .Add<DiscardHudDevSignal>()
            .Add<ui::GetRewardSignal>()
            .Named<ui::ToSettingsSignal>({"to_settings"})
            .Named<ui::ChoosePreviousWeaponSignal>({"y"})
            .Named<battle::weapons::StateInfoSignal>({"state_info"})
            .Named<battle::movement::ChangeInputSignal>(
                {"change_input"},
                Constructor<battle::movement::ChangeInputSignal, int32_t>([](int32_t isMobile) {
                    // Unlike the speed and color lambdas, this one hands back a shared pointer
                    // rather than a value. A new object is made on each run, so a receiver that
                    // keeps the signal from one command does not see it altered by the next.
                    auto signal = std::make_shared<battle::movement::ChangeInputSignal>();
                    // The number is assigned as it comes, with no range check here: "change_input
                    // 1" assigns 1 and "change_input 0" assigns 0. The field is set before the
                    // pointer leaves the lambda, so no receiver sees the signal half filled.
                    signal->IsMobile = isMobile;
                    // Returning the pointer passes ownership to the caller; the lambda keeps
                    // nothing, so the signal lives as long as someone holds it.
                    return signal;
                }))
            .Named<battle::ImmortalLocalSignal>({"god_mode"},
                                                Constructor<battle::ImmortalLocalSignal, int32_t>())
            .Named<services::assets::TestSignal>({"l"})
            .Named<services::assets::TestCachedSignal>({"o"})
            .Add<ChangeMVISignal>(Constructor<ChangeMVISignal, float>())
            .Named<battle::input::ChangeSensitivitySignal>(
                {"sens"}, Constructor<battle::input::ChangeSensitivitySignal, float>())
            .Named<ui::BuyUpgradeDevSignal>({"buy_random"})
            .Add<DevStatisticSignal>()
            .Add<PromocodeSignal>(Constructor<PromocodeSignal, string>())
            .Named<ui::ToContractsSignal>({"cont"})
            .Add<ClearContractDevSignal>()
            .Add<DevContractSignal>()
            .Add<OpenConsumableBuyWindowSignal>(Constructor<OpenConsumableBuyWindowSignal>(),
                                                Constructor<OpenConsumableBuyWindowSignal, string>())
            .Add<DevChallengeSignal>();
        // Run by their class names only, and left out of the help.
        t.Add<battle::PrintDevConsoleSignal>(Constructor<battle::PrintDevConsoleSignal, string>())
            .Add<EnableDevModeSignal>()
            .Add<ConsumableShowTestBuySignal>();
        // The lambda's return type is deduced as a value, so the finished table is moved or built
        // straight into the static. Returning a reference to t would dangle, as t ends with the
        // lambda.
        return t;
    }();
    // Callers share this one table by const reference and need no copy. The reference stays valid
    // until static objects are destroyed at program exit, so code running in later destructors
    // must not rely on it.
    return table;
}

}  // namespace fox::devtools
