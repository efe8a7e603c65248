/*
 * Keeps a gun's recoil state next to the providers that supply its tuning values. The four offset
 * vectors and CurrentHeat are real data and travel, whereas the providers are callables that have
 * to be attached on the receiving side after decoding.
 */
#pragma once

#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// A gun's recoil: aim offsets and the recoil curves. Its providers keep their keys (written as nil), so
// this is the one component whose record needs the 16-bit array header.
class GunRecoilData : public rt::Object, public IData {
    FOX_CLASS(GunRecoilData, "CommonProtocol.Data.GunRecoilData", rt::Object, IData)
public:
    using Floats = rt::Nullable<std::vector<float>>;

    // Four zeros here, but three in the other offsets, so code that indexes these vectors cannot
    // treat them alike. They are nullable, so the starting size is not guaranteed later.
    Floats AimRotation = std::vector<float>(4, 0.0f);
    Floats AimPosition = std::vector<float>(3, 0.0f);
    Floats RecoilMoveOffset = std::vector<float>(3, 0.0f);
    Floats RecoilRotationOffset = std::vector<float>(3, 0.0f);
    Provider<float()> DistanceRotationThreshold;
    Provider<float()> DistanceMoveThreshold;
    // This provider and the next take a float, so their result depends on the caller's argument
    // and cannot be read once and reused like a fixed setting.
    Provider<float(float)> GunRotationHandleSpeedMod;
    Provider<float(float)> GunMoveHandleSpeedMod;
    Provider<std::vector<float>()> GunMinRotationRecoil;
    Provider<std::vector<float>()> GunMinHeatedRotationRecoil;
    Provider<std::vector<float>()> GunMaxRotationRecoil;
    Provider<std::vector<float>()> GunMinMoveRecoil;
    Provider<std::vector<float>()> GunMinHeatedMoveRecoil;
    Provider<std::vector<float>()> GunMaxMoveRecoil;
    Provider<float()> GunRecoilApplyTime;
    float CurrentHeat = 0;
    Provider<float()> GunRotationHandleBaseSpeed;
    Provider<float()> GunMoveHandleBaseSpeed;
    // Keys 0 to 17 make 18 array entries, and the short MessagePack header reaches only 15. The
    // nil entries hold the places of the providers: CurrentHeat is read at position 15, and
    // leaving out the eleven providers before it would move it to 4 and break the layout for a
    // peer.
    FOX_RECORD(GunRecoilData, FOX_KEY(0, AimRotation), FOX_KEY(1, AimPosition), FOX_KEY(2, RecoilMoveOffset),
               FOX_KEY(3, RecoilRotationOffset), FOX_KEY(4, DistanceRotationThreshold),
               FOX_KEY(5, DistanceMoveThreshold), FOX_KEY(6, GunRotationHandleSpeedMod),
               FOX_KEY(7, GunMoveHandleSpeedMod), FOX_KEY(8, GunMinRotationRecoil),
               FOX_KEY(9, GunMinHeatedRotationRecoil), FOX_KEY(10, GunMaxRotationRecoil),
               FOX_KEY(11, GunMinMoveRecoil), FOX_KEY(12, GunMinHeatedMoveRecoil),
               FOX_KEY(13, GunMaxMoveRecoil), FOX_KEY(14, GunRecoilApplyTime), FOX_KEY(15, CurrentHeat),
               FOX_KEY(16, GunRotationHandleBaseSpeed), FOX_KEY(17, GunMoveHandleBaseSpeed))
};

}  // namespace fox::shared::protocol
