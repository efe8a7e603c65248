/*
 * Runs the content's camera rigs through the real camera service and checks where the main camera
 * ends up. The fixture registers the prefabs and loads the service, then the test fires bus
 * signals, steps a few frames and compares the camera with points on a unit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/cameras/CameraContextService.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/tests/cameras/CameraTestSupport.h"
#include "content/prefabs/CameraPrefabs.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/cameras/VirtualCamera.h"

namespace fox::content {
namespace {

using battle::cameras::CameraContextService;
using engine::Vector3;

// The content's rigs in a battle scene that has none of its own.
class CameraRigTest : public battle::cameras::testing::CameraServicesTest {
protected:
    CameraRigTest() {
        // The prefabs and the loader are registered before the service is loaded, so both are
        // available while it initialises.
        RegisterCameraPrefabs(engine().resources());
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<CameraContextService>(
            container());
    }
    engine::Camera* Main() const { return service_->GetCurrentCamera()->Camera().front().get(); }

    std::shared_ptr<CameraContextService> service_;
    // The death signal in the test carries the same id, 10.
    battle::cameras::testing::CameraUnit local_{10, true};
};

TEST_F(CameraRigTest, TheRigShowsTheLevelThenTheFirstPersonViewAndTheDeathShot) {
    // The cast gives null for another kind of camera data, so the assertion has to come before the
    // fields are read.
    auto* scene = dynamic_cast<battle::cameras::SceneCameraMonoData*>(service_->GetCurrentCamera());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->ChildCameras.size(), 4u);
    ASSERT_TRUE(scene->SecondCameraData);
    // Only the copy's shots are candidates, not the template's.
    EXPECT_EQ(engine::VirtualCamera::Candidates().size(), 1u);

    // Away from the origin, so a camera that never moved would be about 7 units off and fail.
    local_.root->transform()->set_position({5, 0, 5});
    Create(local_);
    bus_->FireSignal(battle::ChangeDriverSignal{local_.data});
    step().StepFrames(3, 0.02);
    EXPECT_LT(Vector3::Distance(Main()->transform()->position(), local_.followed->position()), 1e-4f);

    bus_->FireSignal(
        battle::DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr, nullptr});
    step().StepFrames(3, 0.02);
    EXPECT_LT(Vector3::Distance(Main()->transform()->position(), local_.nest->position()), 1e-4f);
    // The death shot looks at the chest from behind the unit.
    EXPECT_GT(Vector3::Dot(Main()->transform()->forward(), Vector3::forward), 0.0f);
}

}  // namespace
}  // namespace fox::content
