/*
 * Carries three texts, each of which may be null, inside Request at key 16.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Player feedback.
class SendFeedback : public rt::Object {
    FOX_CLASS(SendFeedback, "S.SendFeedback", rt::Object)
public:
    rt::Nullable<std::string> email;
    rt::Nullable<std::string> caption;
    rt::Nullable<std::string> description;
    // Keys start at 1, so three fields take four positions.
    FOX_RECORD(SendFeedback, FOX_KEY(1, email), FOX_KEY(2, caption), FOX_KEY(3, description))
};

}  // namespace fox::S
