/*
 * Turns the chosen address setup into a host and port, with a process-wide override for the local
 * entry. The override is read when UpdateSettings runs, so a local server set or cleared later
 * reaches a settings object's fields only at its next call.
 */
#include "match-network/connection/PhotonConnectionSettings.h"

#include <utility>

namespace fox::matchnet {

namespace {

struct LocalServer {
    std::string host;
    std::int32_t port;
};
std::optional<LocalServer>& Local() {
    static std::optional<LocalServer> local;
    return local;
}

}  // namespace

std::string PhotonConnectionSettings::AddressOf(AddressSetup setup) {
    // The test and production hosts are deployment values; none exists on this machine.
    switch (setup) {
        case AddressSetup::Local: return Local() ? Local()->host : "127.0.0.1";
        case AddressSetup::Test: return "room-test.foxglove.invalid";
        case AddressSetup::Production: return "room.foxglove.invalid";
        case AddressSetup::Production2: return "room2.foxglove.invalid";
    }
    return "127.0.0.1";
}

void PhotonConnectionSettings::UpdateSettings() {
    PhotonAddress = AddressOf(_PhotonAddressSetup);
    // Without a local server, or with another setup, the port keeps its value, even one copied by
    // an earlier call.
    if (_PhotonAddressSetup == AddressSetup::Local && Local()) PhotonPort = Local()->port;
}

void PhotonConnectionSettings::SetLocalServer(std::string host, std::int32_t port) {
    Local() = LocalServer{std::move(host), port};
}

void PhotonConnectionSettings::ClearLocalServer() {
    Local().reset();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::PhotonConnectionSettings)
