/*
 * Names one effect twice, as a text type for the client and an enum for the back-end, with a
 * single decimal strength.
 */
#pragma once

#include <string>

#include "backend/records/conflict/PointOfInterestServerLogic.h"
#include "platform/codec/Record.h"
#include "runtime/Decimal.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// One bonus of a point of interest.
class PointOfInterestBonus : public rt::Object {
    FOX_CLASS(PointOfInterestBonus, "ServerShared.GlobalConflict.PointOfInterestBonus", rt::Object)
public:
    rt::Nullable<std::string> ClientType;
    // None stands for no back-end effect, which leaves ClientType to describe the bonus.
    PointOfInterestServerLogic ServerType = PointOfInterestServerLogic::None;
    rt::Decimal Value;
    FOX_RECORD(PointOfInterestBonus, FOX_KEY(0, ClientType), FOX_KEY(1, ServerType), FOX_KEY(2, Value))
};

}  // namespace fox::backend::conflict
