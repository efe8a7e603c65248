#include "backend/records/ResponseException.h"

#include <utility>

namespace fox::S {

// The original passed no message to its base, so the text is the runtime's default for the type.
ResponseException::ResponseException(S::ResponseCode code)
    : std::runtime_error("Exception of type 'S.ResponseException' was thrown."), ResponseCode(code) {}

ResponseException::ResponseException(S::ResponseCode code, std::string debugMessage)
    : std::runtime_error("Exception of type 'S.ResponseException' was thrown."),
      ResponseCode(code),
      DebugMessage(std::move(debugMessage)) {}

}  // namespace fox::S
