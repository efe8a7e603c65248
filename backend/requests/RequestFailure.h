#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/ResponseCode.h"

namespace fox::backend {

// Why the latest attempt of a request failed, for a user to read: no reply, an HTTP status other
// than 200, an unreadable reply or a refusing response code, with the queue's own text for it.
struct RequestFailure {
    std::string Method;
    int HttpStatus = 0;                   // 0: no HTTP reply was read
    std::optional<S::ResponseCode> Code;  // the reply's code, when a reply record was read
    std::string Message;                  // the queue's text
    std::int32_t Attempts = 0;            // failed attempts of the request so far

    // "InitRequest failed (HTTP 500): Server return wrong response code: 500 with message: ...".
    std::string ToString() const;
    // The same failure again, at another attempt: the numbers in the texts aside.
    bool SameAs(const RequestFailure& other) const;
};

}  // namespace fox::backend
