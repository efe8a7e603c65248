/*
 * Groups the camera's recoil parameters as callables instead of stored numbers, so a value is
 * obtained by a call at the moment it is needed.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// The camera's recoil curves. Travels as an empty record.
class CameraRecoilData : public rt::Object, public IData {
    FOX_CLASS(CameraRecoilData, "CommonProtocol.Data.CameraRecoilData", rt::Object, IData)
public:
    Provider<float()> HeatingTime;
    Provider<float()> CoolingTime;
    Provider<float(std::int32_t)> HeatingTimeMults;
    Provider<float(std::int32_t)> CoolingSpeedMults;
    Provider<float()> ReturnSpeed;
    // Takes two arguments, the float first and then the integer; the other providers here take one
    // integer or nothing.
    Provider<float(float, std::int32_t)> CameraDeltaRecoil;
    Provider<float(std::int32_t)> DeltaMults;
    Provider<float(std::int32_t)> SpeedMults;
    // No callable has a key, so whoever receives this component has to supply the providers
    // locally before using them.
    FOX_RECORD(CameraRecoilData)
};

}  // namespace fox::shared::protocol
