/*
 * Declares the reply that lists randomly chosen players.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Identifiers of random players.
class GetRandomUserIdsResponse : public rt::Object {
    FOX_CLASS(GetRandomUserIdsResponse, "S.GetRandomUserIdsResponse", rt::Object)
public:
    // These are 32-bit integers, unlike the byte-array player identifiers in GetRandomUserIds; the
    // list starts null, not empty.
    rt::Nullable<std::vector<std::int32_t>> UserIds;
    FOX_RECORD(GetRandomUserIdsResponse, FOX_KEY(1, UserIds))
};

}  // namespace fox::S
