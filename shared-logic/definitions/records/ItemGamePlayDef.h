/*
 * Declares a Def record that holds a path and the object later loaded from it.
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

class ItemGamePlayDef : public shared::protocol::Def {
    FOX_CLASS(ItemGamePlayDef, "CorvidLib.SharedLogic.ItemGamePlayDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> GamePlayDataActivatorPath;
    // The object loaded from GamePlayDataActivatorPath by the records' post-processing.
    std::shared_ptr<rt::Object> _GamePlayData;
    // Just the path is keyed; _GamePlayData starts null and stays out of the record's data.
    FOX_RECORD(ItemGamePlayDef, FOX_KEY(0, Id), FOX_KEY(1, GamePlayDataActivatorPath))
};

}  // namespace fox::shared
