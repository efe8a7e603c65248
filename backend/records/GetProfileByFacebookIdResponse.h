#pragma once

#include <string>

#include "backend/records/GetProfileByFacebookIdCode.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The profile bound to a social account, when there is one.
class GetProfileByFacebookIdResponse : public rt::Object {
    FOX_CLASS(GetProfileByFacebookIdResponse, "S.GetProfileByFacebookIdResponse", rt::Object)
public:
    rt::Nullable<std::string> FacebookId;
    rt::Nullable<rt::Bytes> Profile;
    S::GetProfileByFacebookIdCode ResultCode{};
    FOX_RECORD(GetProfileByFacebookIdResponse, FOX_KEY(1, FacebookId), FOX_KEY(2, Profile),
               FOX_KEY(3, ResultCode))
};

}  // namespace fox::S
