#include "backend/requests/RequestFailure.h"

#include "backend/requests/RequestQueue.h"

namespace fox::backend {

namespace {

// The numbers of a text change from one attempt to the next (the attempt count, the time a
// connection took) while the failure stays the same.
std::string WithoutNumbers(const std::string& message) {
    std::string out;
    for (char c : message)
        if (c < '0' || c > '9') out += c;
    return out;
}

}  // namespace

std::string RequestFailure::ToString() const {
    std::string how = HttpStatus == 0 ? "no reply" : "HTTP " + std::to_string(HttpStatus);
    if (Code) how += ", " + RequestQueue::ResponseCodeName(*Code);
    return Method + " failed (" + how + "): " + Message;
}

bool RequestFailure::SameAs(const RequestFailure& other) const {
    return Method == other.Method && HttpStatus == other.HttpStatus && Code == other.Code &&
           WithoutNumbers(Message) == WithoutNumbers(other.Message);
}

}  // namespace fox::backend
