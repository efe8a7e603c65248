/*
 * Plays two matches in this process and reads the cameras' effects off the running game between
 * frames. Both tests build their run with PostProcessOptions and look battle services up again on
 * each frame that needs them, because the menu and battle scopes come and go. The first test puts
 * a CheckMenu on either side of a battle and, in between, compares a running count of backdrop
 * intents before and after each frame. The second pairs each picture with the desaturation of its
 * own frame and decodes the files with LookOf once the loop has ended. The frame loops are capped,
 * so a match that gets stuck ends in a failed assertion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FramePictures.h"
#include "app/SteppedGame.h"
#include "app/tests/LoadedScope.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "battle/cameras/CameraRigs.h"
#include "battle/common/ui/GameUiService.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "menu/scene/MenuCameraMonoData.h"
#include "rendering/graphics/GamePlayUIBlurService.h"
#include "rendering/graphics/MenuVignetteService.h"
#include "rendering/graphics/VignetteService.h"
#include "ui/background/UIBackgroundService.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/post-process/FGGamePostProcessController.h"

// The cameras' post-processing in a played run: the menu's vignette follows the offer and its camera
// hands the interface its blurred backdrop; in the battle the vignette follows the end screens, the
// backdrop is asked for on every frame of a full-screen state, and `FramePictures` shows the match
// through the camera's effects, greyer while the player is hurt.
namespace fox::app {
namespace post_process_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// Gives null both for a null scope and for a type that is not registered, so callers can chain it
// onto a scope that may not be loaded and test just the result.
template <class T>
std::shared_ptr<T> In(const std::shared_ptr<core::Container>& scope) {
    return scope && scope->IsRegistred<T>() ? scope->Resolve<T>() : nullptr;
}

// A missing controller and a controller without a target both read as "none", so a comparison
// fails with a readable name instead of dereferencing null.
std::string TargetName(const ui::BlurPostProcessController* controller) {
    return controller && controller->TargetVignette() ? controller->TargetVignette()->Name
                                                      : std::string("none");
}

// The sink writes into `printed` and the paths point into `folder`, so both must outlive the run
// made from these options; the tests declare them before it.
SteppedGame::Options PostProcessOptions(const TempFolder& folder, PrintedLines& printed, int players = 2) {
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.print = printed.Sink();
    options.players = players;
    return options;
}

// The menu's checks: "Menu", "Offer" while the offer is shown, "Menu" again; one render of the menu
// camera answers the backdrop request with the blurred picture.
void CheckMenu(const std::string& what) {
    // The ASSERT macros return from the function they stand in, which therefore has to return
    // void.
    auto menu = testing::LoadedScope<core::MenuContainer>();
    ASSERT_TRUE(menu) << what;
    auto vignettes = In<rendering::MenuVignetteService>(menu);
    ASSERT_TRUE(vignettes) << what;
    ui::FGMenuPostProcessController* controller = vignettes->Controller();
    ASSERT_TRUE(controller) << what << ": the menu camera's controller";
    EXPECT_EQ(controller, In<menu::MenuCameraMonoData>(menu)->PostProcessController.get());
    EXPECT_EQ(TargetName(controller), "Menu") << what;
    auto ui = In<ui::MainMenuUiPanelsService>(menu);
    ASSERT_TRUE(ui);
    // No frame is stepped between the state change and the read: the vignette's target has to
    // follow within the call, and the same holds for the way back.
    ui->SetStateGeneric<ui::OfferState>();
    EXPECT_EQ(TargetName(controller), "Offer") << what;
    ui->BackToPrevious(0);
    EXPECT_EQ(TargetName(controller), "Menu") << what;

    auto background = In<ui::UIBackgroundService>(core::ContainerHolder::Container());
    ASSERT_TRUE(background);
    // Has to be read before the render below, which answers the request and clears it.
    EXPECT_TRUE(controller->BlurPending()) << what << ": the provider asked at its start";
    engine::Camera* camera = controller->GetComponent<engine::Camera>();
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(320, 180);
    camera->set_targetTexture(target);
    camera->Render();
    // The target is taken off the camera before its release, so that the camera is not left
    // pointing at a texture already given back.
    camera->set_targetTexture(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    EXPECT_FALSE(controller->BlurPending());
    ASSERT_NE(background->CurrentBackground(), nullptr) << what;
    // Compares the pointers: the service shows the controller's own blur buffer, not a copy. Its
    // width of 48 is also distinct from the 320 of the camera's target.
    EXPECT_EQ(background->CurrentBackground(), controller->BlurBuffer()->RenderTexture());
    EXPECT_EQ(background->CurrentBackground()->width(), 48);
}

TEST(PostProcessMatchTest, TheVignetteFollowsMenuBattleAndMenuAndFullScreenStatesKeepTheBackdropLive) {
    TempFolder folder;
    PrintedLines printed;
    SteppedGame run(PostProcessOptions(folder, printed));
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    ASSERT_TRUE(run.game().InMenu()) << printed.All();
    CheckMenu("first menu");

    auto bus = In<core::SignalBus>(core::ContainerHolder::Container());
    ASSERT_TRUE(bus);
    int intents = 0;
    auto counting = bus->SubscribeScoped<ui::UIBackgroundUpdateIntentSignal>(
        [&intents](const ui::UIBackgroundUpdateIntentSignal&) { ++intents; }, &intents);
    std::vector<std::string> targets;
    // Adding 0 through [] still creates the key, so a key means the state was judged on some
    // frame, while its value counts the frames that brought an intent. "LiveState" is thus
    // expected to be present with the value 0.
    std::map<std::string, int> refreshedFrames, plainFrames;
    bool wasInBattle = false;
    std::string lastState;
    // The run starts this loop in the menu, so being there ends it only once a battle has been
    // seen. The cap is 30 * 240 = 7200 frames.
    for (int frame = 0; frame < 30 * 240 && !(wasInBattle && run.game().InMenu()); ++frame) {
        // Taken before the frame runs, so the difference afterwards is what this one frame fired.
        const int before = intents;
        run.Frame();
        auto battle = testing::LoadedScope<core::GameContainer>();
        auto ui = In<battle::GameUiService>(battle);
        auto vignettes = In<rendering::VignetteService>(battle);
        if (!ui || !vignettes || !ui->CurrentState()) continue;
        if (!wasInBattle) {
            ASSERT_TRUE(vignettes->Controller()) << "the scene rig's controller";
            auto rig = In<battle::cameras::SceneCameraMonoData>(battle);
            ASSERT_TRUE(rig && !rig->Camera().empty());
            EXPECT_EQ(vignettes->Controller()->GetComponent<engine::Camera>(), rig->Camera().front().get());
        }
        wasInBattle = true;
        const std::string name = TargetName(vignettes->Controller());
        // Keeps changes, not frames: Default, Default, WinLoseState is stored as two entries.
        if (targets.empty() || targets.back() != name) targets.push_back(name);
        // A frame that began and ended in one state: the backdrop is asked for exactly in the states listed.
        const std::string state = ui->CurrentState()->GetType().Name();
        // The frame in which the state changes is not judged, since its intents may belong to the
        // state before or the one after. With LiveState ending frames 100 and 101, frame 101 is
        // judged.
        if (state == lastState) {
            const rt::Type& type = ui->CurrentState()->GetType();
            const auto& listed = rendering::GamePlayUIBlurService::UiStatesUpdatableBlur();
            // A state whose type derives from a listed one counts as listed too.
            const bool updatable = std::any_of(listed.begin(), listed.end(),
                                               [&](const rt::Type* t) { return t->IsAssignableFrom(type); });
            (updatable ? refreshedFrames : plainFrames)[state] += intents > before ? 1 : 0;
            if (updatable) {
                EXPECT_GT(intents, before) << state << " frame " << frame;
            } else {
                EXPECT_EQ(intents, before) << state << " frame " << frame;
            }
        }
        lastState = state;
    }
    ASSERT_TRUE(wasInBattle) << printed.All();
    ASSERT_TRUE(run.game().InMenu()) << printed.All();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.front(), "Default");
    // The vignette's targets on these screens bear the names of the states; reaching one of them
    // is enough.
    const std::set<std::string> endScreens{"MvpShowGameState", "WinLoseState", "TeamResultsState",
                                           "RewardingState"};
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const std::string& t) {
        return endScreens.contains(t);
    })) << ::testing::PrintToString(targets);
    // This check and the next keep the loop's expectations from passing merely because no frame of
    // either kind was judged.
    EXPECT_TRUE(plainFrames.contains("LiveState")) << "the plain battle state was seen";
    EXPECT_FALSE(refreshedFrames.empty()) << "a full-screen state was seen";
    CheckMenu("menu after the battle");
}

// Mean saturation (max − min of the channels) of a decoded picture, and its count of distinct colours.
struct PictureLook {
    // In channel steps from 0 to 255: a pixel of (200, 150, 100) adds 100 to the sum, a grey one
    // adds 0.
    double saturation = 0;
    std::size_t colours = 0;
};

// A file that does not decode gives a look of zeros, which then fails the caller's check for more
// than 20 colours.
PictureLook LookOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto picture = engine::ImageConversion::DecodePNG(bytes);
    PictureLook look;
    if (!picture) return look;
    EXPECT_EQ(picture->width, FramePictures::kWidth);
    EXPECT_EQ(picture->height, FramePictures::kHeight);
    std::set<std::uint32_t> colours;
    double sum = 0;
    const std::size_t n =
        static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height);
    // Pixels are stepped over by the picture's channel count, so a fourth channel would be skipped
    // and not taken for the next pixel's red.
    const auto stride = static_cast<std::size_t>(picture->channels);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t r = picture->pixels[i * stride], g = picture->pixels[i * stride + 1],
                           b = picture->pixels[i * stride + 2];
        sum += std::max({r, g, b}) - std::min({r, g, b});
        // Packs the channels into one number to count distinct colours: (1, 2, 3) becomes
        // 0x010203.
        colours.insert((std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b);
    }
    look.saturation = sum / static_cast<double>(n);
    look.colours = colours.size();
    return look;
}

TEST(PostProcessMatchTest, FramesOfTheMatchShowTheMapAndUnitsGreyerWhileThePlayerIsHurt) {
    TempFolder folder;
    PrintedLines printed;
    SteppedGame run(PostProcessOptions(folder, printed, 10));
    FramePictures frames(folder.path() / "frames");
    double clock = 0;
    std::vector<std::pair<fs::path, float>> written;  // file, the colour correction's desaturation
    for (int frame = 0; frame < 30 * 240 && written.size() < 45; ++frame) {
        run.Frame();
        // The picture writer is handed a clock that moves 1/30 of a second per stepped frame, so
        // its timing does not hang on how fast the test runs.
        clock += 1.0 / 30.0;
        if (!frames.Frame(clock)) continue;
        auto rig = In<battle::cameras::SceneCameraMonoData>(testing::LoadedScope<core::GameContainer>());
        ASSERT_TRUE(rig && rig->SecondCameraData);
        auto* controller = dynamic_cast<ui::FGGamePostProcessController*>(
            rig->SecondCameraData->PostProcessControllers().front().get());
        ASSERT_TRUE(controller);
        // Desaturation is read before the next frame is stepped, so the value belongs to the
        // picture just written.
        written.emplace_back(frames.LastFile(), controller->ColorCorrection->Desaturation);
    }
    ASSERT_GE(written.size(), 20u) << printed.All();
    EXPECT_EQ(written.front().first.filename(), "1-1.png");
    double hurt = 0, whole = 0;
    int hurtCount = 0, wholeCount = 0;
    for (const auto& [file, desaturation] : written) {
        const PictureLook look = LookOf(file);
        EXPECT_GT(look.colours, 20u) << file << ": the map and its units, not a flat fill";
        // Slight desaturation goes into neither mean: 0.3 counts as hurt, 0.0 as whole, and 0.1 is
        // left out so that fading frames do not blur the comparison.
        if (desaturation > 0.25f) hurt += look.saturation, ++hurtCount;
        if (desaturation == 0.0f) whole += look.saturation, ++wholeCount;
    }
    RecordProperty("hurt_frames", hurtCount);
    // Both counts are asserted before they serve as divisors below.
    ASSERT_GT(wholeCount, 0);
    ASSERT_GT(hurtCount, 0) << "the player was never hurt in the frames";
    // Asks for a clear gap, not just a lower mean: with a whole mean of 50, the hurt mean must
    // stay under 40.
    EXPECT_LT(hurt / hurtCount, whole / wholeCount * 0.8) << "hurt frames are greyer";
}

}  // namespace post_process_match_tests
}  // namespace fox::app
