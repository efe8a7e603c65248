/*
 * Gathers processed, raw and assist look input beside the camera's rotation, and tests whether the
 * processed or the raw pair is large enough to count. Both tests share the MinDelta threshold.
 */
#pragma once

#include <cmath>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/GameCameraRotation.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Look input and the camera's rotation. Only the rotation record (empty) and the touch inputs travel.
class LookRotationData : public rt::Object, public IData {
    FOX_CLASS(LookRotationData, "CommonProtocol.Data.LookRotationData", rt::Object, IData)
public:
    // Created with the component, so it is present from the start, whereas DeltaRecoilRotation
    // begins as null.
    std::shared_ptr<shared::protocol::GameCameraRotation> GameCameraRotation =
        std::make_shared<shared::protocol::GameCameraRotation>();
    std::shared_ptr<shared::protocol::GameCameraRotation> DeltaRecoilRotation;
    float XInput = 0;
    float YInput = 0;
    bool IsLook = false;
    bool FreeRotation = true;
    bool HasTouch = false;
    float XRawInput = 0;
    float YRawInput = 0;
    // At the default of 0 both tests pass even for zero input.
    float MinDelta = 0;
    float XAssistInput = 0;
    float YAssistInput = 0;

    // Each axis is tested alone: with MinDelta 0.5, (0.5, 0) passes but (0.3, 0.4) fails although
    // its length is 0.5.
    bool IsFine() const { return std::fabs(XInput) >= MinDelta || std::fabs(YInput) >= MinDelta; }
    bool IsRawFine() const { return std::fabs(XRawInput) >= MinDelta || std::fabs(YRawInput) >= MinDelta; }
    FOX_RECORD(LookRotationData, FOX_KEY(0, GameCameraRotation), FOX_KEY(1, XInput), FOX_KEY(2, YInput),
               FOX_KEY(3, IsLook), FOX_KEY(4, FreeRotation), FOX_KEY(5, HasTouch))
};

}  // namespace fox::shared::protocol
