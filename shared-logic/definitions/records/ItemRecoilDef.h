/*
 * Holds the recoil settings of a definition: rotation and move ranges, handling speeds and aim
 * modifiers. The two distribution paths travel with the record as text, while the objects loaded
 * from them sit in separate pointers that a later step fills.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemRecoilDef : public shared::protocol::Def {
    FOX_CLASS(ItemRecoilDef, "CorvidLib.SharedLogic.ItemRecoilDef", shared::protocol::Def)
public:
    bool IsActive = false;
    // The six recoil vectors can each be null, and the type fixes no length, so check both before
    // indexing a component.
    rt::Nullable<std::vector<float>> GunMinRotationRecoil;
    rt::Nullable<std::vector<float>> GunMinHeatedRotationRecoil;
    rt::Nullable<std::vector<float>> GunMaxRotationRecoil;
    rt::Nullable<std::vector<float>> GunMinMoveRecoil;
    rt::Nullable<std::vector<float>> GunMinHeatedMoveRecoil;
    rt::Nullable<std::vector<float>> GunMaxMoveRecoil;
    float GunRecoilApplyTime = 0.0f;
    float GunRotationHandleThreshold = 0.0f;
    float GunRotationHandleBaseSpeed = 0.0f;
    rt::Nullable<std::string> RotationHandleDistributionPath;
    float GunMoveHandleThreshold = 0.0f;
    float GunMoveHandleBaseSpeed = 0.0f;
    rt::Nullable<std::string> MoveHandleDistributionPath;
    float GunAimRotationRecoilMod = 0.0f;
    float GunAimMoveRecoilMod = 0.0f;
    // The object loaded from RotationHandleDistributionPath by the records' post-processing.
    std::shared_ptr<rt::Object> _RecoilRotationHandleDistribution;
    // The object loaded from MoveHandleDistributionPath by the records' post-processing.
    std::shared_ptr<rt::Object> _RecoilMoveHandleDistribution;
    // Keys run from 0 to 16 in declaration order. The two loaded distribution objects have no key,
    // so a freshly read record has only their paths; the pointers stay null until post-processing
    // has run.
    FOX_RECORD(ItemRecoilDef, FOX_KEY(0, Id), FOX_KEY(1, IsActive), FOX_KEY(2, GunMinRotationRecoil),
               FOX_KEY(3, GunMinHeatedRotationRecoil), FOX_KEY(4, GunMaxRotationRecoil),
               FOX_KEY(5, GunMinMoveRecoil), FOX_KEY(6, GunMinHeatedMoveRecoil), FOX_KEY(7, GunMaxMoveRecoil),
               FOX_KEY(8, GunRecoilApplyTime), FOX_KEY(9, GunRotationHandleThreshold),
               FOX_KEY(10, GunRotationHandleBaseSpeed), FOX_KEY(11, RotationHandleDistributionPath),
               FOX_KEY(12, GunMoveHandleThreshold), FOX_KEY(13, GunMoveHandleBaseSpeed),
               FOX_KEY(14, MoveHandleDistributionPath), FOX_KEY(15, GunAimRotationRecoilMod),
               FOX_KEY(16, GunAimMoveRecoilMod))
};

}  // namespace fox::shared
