#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Looks up a profile by social account; the client leaves `PlayerId` null.
class GetProfileByFacebookIdRequest : public rt::Object {
    FOX_CLASS(GetProfileByFacebookIdRequest, "S.GetProfileByFacebookIdRequest", rt::Object)
public:
    rt::Nullable<std::string> FacebookId;
    rt::Nullable<rt::Bytes> PlayerId;
    FOX_RECORD(GetProfileByFacebookIdRequest, FOX_KEY(2, FacebookId), FOX_KEY(6, PlayerId))
};

}  // namespace fox::S
