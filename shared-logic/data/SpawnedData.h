/*
 * Stores a single flag under key 0; a default-built object reads as not spawned, and the explicit
 * constructor stops a plain bool from converting silently.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit has spawned.
class SpawnedData : public rt::Object, public IData {
    FOX_CLASS(SpawnedData, "CommonProtocol.Data.SpawnedData", rt::Object, IData)
public:
    SpawnedData() = default;
    explicit SpawnedData(bool isSpawned) : IsSpawned(isSpawned) {}

    bool IsSpawned = false;
    FOX_RECORD(SpawnedData, FOX_KEY(0, IsSpawned))
};

}  // namespace fox::shared::protocol
