#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::backend {

// One server of the real-time room service offered for latency tests.
class PhotonServerDescription : public rt::Object {
    FOX_CLASS(PhotonServerDescription, "CorvidLib.ClientConfig.PhotonServerDescription", rt::Object)
public:
    PhotonServerDescription() = default;
    PhotonServerDescription(std::string name, std::string uri, std::int32_t port)
        : Name(std::move(name)), Uri(std::move(uri)), Port(port) {}

    std::string Name;
    std::string Uri;  // host of the server
    std::int32_t Port = 0;

    std::string ToString() const override { return Uri; }
};

}  // namespace fox::backend
