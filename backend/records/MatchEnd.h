#pragma once

#include <string>

#include "backend/records/MatchResult.h"
#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A finished match with free-form extra values. Key 1 is unused and always written as nil.
class MatchEnd : public rt::Object {
    FOX_CLASS(MatchEnd, "S.MatchEnd", rt::Object)
public:
    rt::Nullable<std::string> MatchId;
    S::MatchResult Result{};
    rt::Nullable<rt::Dictionary<std::string, rt::Nullable<std::string>>> Extra;
    FOX_RECORD(MatchEnd, FOX_KEY(0, MatchId), FOX_KEY(2, Result), FOX_KEY(3, Extra))
};

}  // namespace fox::S
