/*
 * Holds the limits, timers and modifier lists of a key storage.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class KeysStorageDef : public rt::Object {
    FOX_CLASS(KeysStorageDef, "CorvidLib.SharedLogic.KeysStorageDef", rt::Object)
public:
    // Declared here as an integer because the base is rt::Object, not Def, so the text Id of the
    // item records is absent.
    int32_t Id = 0;
    int32_t KeysLimit = 0;
    int32_t RefillTime = 0;
    int32_t AutoAddTime = 0;
    int32_t AutoAddKeysAmount = 0;
    int32_t MaxKeysRefillTimer = 0;
    // Both modifier lists may be null or of any length.
    rt::Nullable<std::vector<float>> SoftMod;
    rt::Nullable<std::vector<float>> ExpMod;
    FOX_RECORD(KeysStorageDef, FOX_KEY(0, Id), FOX_KEY(1, KeysLimit), FOX_KEY(2, RefillTime),
               FOX_KEY(3, AutoAddTime), FOX_KEY(4, AutoAddKeysAmount), FOX_KEY(5, MaxKeysRefillTimer),
               FOX_KEY(6, SoftMod), FOX_KEY(7, ExpMod))
};

}  // namespace fox::shared
