/*
 * Declares the request for random players, with separate exclusion lists for social accounts and
 * for player identifiers.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for random players, excluding the listed ones.
class GetRandomUserIds : public rt::Object {
    FOX_CLASS(GetRandomUserIds, "S.GetRandomUserIds", rt::Object)
public:
    // Both lists start null, and single elements may be null too, so a reader has two levels to
    // check.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> IgnoreFacebookIds;
    rt::Nullable<std::vector<rt::Nullable<rt::Bytes>>> IgnorePlayerIds;
    FOX_RECORD(GetRandomUserIds, FOX_KEY(1, IgnoreFacebookIds), FOX_KEY(2, IgnorePlayerIds))
};

}  // namespace fox::S
