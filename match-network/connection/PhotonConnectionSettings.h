#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Object.h"

namespace fox::matchnet {

// Where and how the match link connects to the room service.
class PhotonConnectionSettings : public rt::Object {
    FOX_CLASS(PhotonConnectionSettings, "PhotonConnectionSettings", rt::Object)
public:
    enum class AddressSetup : std::int32_t { Local = 0, Test = 1, Production = 2, Production2 = 3 };

    AddressSetup _PhotonAddressSetup = AddressSetup::Local;
    std::string PhotonAddress;
    std::int32_t PhotonPort = 5055;
    std::string PhotonAppId = "foxglove";
    std::string PhotonGameVersion = "0.0.1";
    std::string PhotonNetworkVersionIOS = "v1";
    std::string PhotonNetworkVersionAndroid = "v1";
    bool DebugMode = false;
    bool EnableLagSimulation = false;
    std::int32_t IncomingLag = 300;
    std::int32_t OutgoingLossPercentage = 30;
    // How long a connect may take before the player goes back to the menu.
    float ConnectTimeoutSeconds = 15.0f;
    // How long a dropped link may try to get back into its room before the player goes to the menu.
    float ReconnectTimeoutSeconds = 30.0f;

    // PhotonAddress from the address table entry of _PhotonAddressSetup (and the local server's port
    // when one is set for this process).
    void UpdateSettings();
    static std::string AddressOf(AddressSetup setup);

    // The room server this process runs or was pointed at: the Local entry's address and port.
    static void SetLocalServer(std::string host, std::int32_t port);
    static void ClearLocalServer();
};

}  // namespace fox::matchnet
