/*
 * Holds one display flag that travels under key 0. It starts as false, so health stays hidden
 * until the field is set after construction.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the enemy's health is shown.
class EnemyHealthDisplayData : public rt::Object, public IData {
    FOX_CLASS(EnemyHealthDisplayData, "CommonProtocol.Data.EnemyHealthDisplayData", rt::Object, IData)
public:
    bool EnemyHealthDisplayed = false;
    FOX_RECORD(EnemyHealthDisplayData, FOX_KEY(0, EnemyHealthDisplayed))
};

}  // namespace fox::shared::protocol
