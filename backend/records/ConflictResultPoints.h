/*
 * Declares one team's entry in the points list of a ConflictResult.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A team's points in a conflict.
class ConflictResultPoints : public rt::Object {
    FOX_CLASS(ConflictResultPoints, "S.ConflictResultPoints", rt::Object)
public:
    // A null team is distinct from an empty name, while Points has no unset state.
    rt::Nullable<std::string> Team;
    std::int32_t Points = 0;
    FOX_RECORD(ConflictResultPoints, FOX_KEY(0, Team), FOX_KEY(1, Points))
};

}  // namespace fox::S
