/*
 * Steps one game from the menu through a battle and back, checking the scene's services between
 * frames. A single loop does the battle's work: it tries the material lender once, then compares
 * the halo's recorded draws with its intensity on each frame that has a halo buffer. Counters and
 * flags filled there are asserted after the loop, so that checks which never ran cannot pass
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/LoadedScope.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "rendering/graphics/GameMaterialChangeService.h"
#include "rendering/graphics/HaloRenderer.h"
#include "rendering/graphics/MenuMaterialChangeService.h"

// Menu, battle and menu again: each scene has its interface material lender, and the battle's main
// camera carries the sun halo, which draws exactly while it is faded in.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// Called once before the battle and once after it, so that the two menus' lenders can be compared.
std::shared_ptr<rendering::MenuMaterialChangeService> MenuLender() {
    return testing::InMenu<rendering::MenuMaterialChangeService>();
}

TEST(RenderingPeripheryMatchTest, EachSceneLendsMaterialsAndTheBattleCameraDrawsTheHaloWhileFadedIn) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    fs::create_directories(folder.path() / "data");
    PrintedLines printed;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.print = printed.Sink();
    SteppedGame run(options);
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    ASSERT_TRUE(run.game().InMenu()) << printed.All();
    // Held weakly so that the test itself does not keep the first menu's lender alive after its
    // scene.
    const std::weak_ptr<rendering::MenuMaterialChangeService> firstMenu = MenuLender();
    ASSERT_FALSE(firstMenu.expired());

    bool lent = false;
    int haloFrames = 0, drawnFrames = 0;
    bool wasInBattle = false;
    for (int frame = 0; frame < 30 * 240 && !(wasInBattle && run.game().InMenu()); ++frame) {
        run.Frame();
        auto battle = testing::LoadedScope<core::GameContainer>();
        if (!battle) continue;
        wasInBattle = true;
        if (!lent && battle->IsRegistred<rendering::GameMaterialChangeService>()) {
            auto lender = battle->Resolve<rendering::GameMaterialChangeService>();
            auto* image = engine::Object::FindObjectOfType<engine::Image>();
            ASSERT_TRUE(image);
            // Remembered before the loan: handing the default back must restore this very
            // material, which also leaves the image as it was for the rest of the match.
            const auto own = image->material();
            lender->ChangeMaterial(image, std::make_shared<engine::Material>("UI/Blurred"));
            EXPECT_EQ(image->material()->shaderName(), "UI/Blurred");
            lender->SetDefaultMaterial(image);
            EXPECT_EQ(image->material(), own);
            lent = true;
        }
        auto* camera = engine::Camera::main();
        auto* halo = camera ? camera->GetComponent<rendering::HaloRenderer>() : nullptr;
        // Frames without a camera, a halo or its command buffer are passed over and do not count
        // as halo frames.
        if (!halo || !halo->HaloCommandBuffer()) continue;
        ++haloFrames;
        EXPECT_TRUE(halo->HaloSupported()) << "the headless device's level 2";
        // Asserted, not merely expected, because the next line indexes the first buffer.
        ASSERT_EQ(camera->commandBuffers().size(), 1u);
        EXPECT_EQ(camera->commandBuffers()[0].second->name, "Halo");
        EXPECT_NE(halo->DrawnMaterial(), nullptr) << "the map's halo settings";
        const bool drawn = !halo->HaloCommandBuffer()->draws().empty();
        // Checked in both directions: an intensity of 0 must leave the buffer without draws, and
        // one above 0 must fill it.
        EXPECT_EQ(drawn, halo->CurrentIntensity() > 0) << "frame " << frame;
        drawnFrames += drawn ? 1 : 0;
    }
    ASSERT_TRUE(wasInBattle) << printed.All();
    EXPECT_TRUE(lent);
    // More than 300 frames must have reached the halo checks.
    EXPECT_GT(haloFrames, 30 * 10);
    ASSERT_TRUE(run.game().InMenu()) << printed.All();
    EXPECT_EQ(testing::LoadedScope<core::GameContainer>(), nullptr);
    // The menu's lender is the new menu's own.
    auto again = MenuLender();
    ASSERT_TRUE(again);
    // If the first lender is gone, lock() gives null, which differs from the non-null `again`; if
    // something still holds it, the two objects are compared.
    EXPECT_NE(again, firstMenu.lock());
    RecordProperty("halo_drawn_frames", drawnFrames);
}

}  // namespace
}  // namespace fox::app
