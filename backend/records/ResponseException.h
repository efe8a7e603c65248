#pragma once

#include <stdexcept>
#include <string>

#include "backend/records/ResponseCode.h"
#include "runtime/Nullable.h"

namespace fox::S {

// A back-end response error. The rules engine lets it (and its subtypes) pass unwrapped.
class ResponseException : public std::runtime_error {
public:
    explicit ResponseException(S::ResponseCode code);
    ResponseException(S::ResponseCode code, std::string debugMessage);

    S::ResponseCode ResponseCode;
    rt::Nullable<std::string> DebugMessage;
};

}  // namespace fox::S
