/*
 * Carries the social account id under codec key 1 and a force flag under key 2, which stays false
 * unless a caller sets it.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Binds a social platform account.
class SetFacebookIdRequest : public rt::Object {
    FOX_CLASS(SetFacebookIdRequest, "S.SetFacebookIdRequest", rt::Object)
public:
    rt::Nullable<std::string> FacebookId;
    bool Forced = false;
    FOX_RECORD(SetFacebookIdRequest, FOX_KEY(1, FacebookId), FOX_KEY(2, Forced))
};

}  // namespace fox::S
