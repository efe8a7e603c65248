#pragma once

#include <string>

namespace fox::core {

// A server endpoint, described by its root address.
class Server {
public:
    virtual ~Server() = default;
    virtual std::string RootURL() const = 0;
};

}  // namespace fox::core
