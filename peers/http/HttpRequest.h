#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fox::peers::http {

// One request as the peers' server read it: the head's parts, the body after any transfer coding,
// and who sent it.
struct HttpRequest {
    std::string method;                                        // "POST", as sent
    std::string target;                                        // the request target, query included
    std::string path;                                          // the target up to '?'
    int minorVersion = 1;                                      // HTTP/1.<minorVersion>
    std::vector<std::pair<std::string, std::string>> headers;  // as sent, in order
    std::string body;
    std::string remoteAddress;

    // The first field of that name (names compare without case); empty when there is none.
    std::string_view Header(std::string_view name) const;
};

}  // namespace fox::peers::http
