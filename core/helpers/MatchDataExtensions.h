#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fox::core {

// Match questions asked from the client side. The records (match data with its ClientsData,
// this client's ClientMatchData) belong to the match code, so the operations take them as they
// are: any records with those fields.
struct MatchDataExtensions {
    static constexpr int kBotDriverType = 2;  // DriverType.Bot

    // True when this client is the room's master client and the client is a bot (so this client
    // drives it). std::out_of_range when the match data holds no such client.
    template <class MatchData, class ClientMatchData>
    static bool IsControlledBot(const MatchData& matchData, const ClientMatchData& clientMatchData,
                                std::string_view clientId) {
        if (!clientMatchData.MasterClient) return false;
        for (const auto& client : Deref(matchData).ClientsData) {
            const auto& c = Deref(client);
            if (c.ClientId == clientId) return static_cast<int>(c.DriverType) == kBotDriverType;
        }
        throw std::out_of_range("No client " + std::string(clientId) + " in the match data");
    }

private:
    template <class T>
    static const auto& Deref(const T& v) {
        if constexpr (requires { *v; }) {
            return *v;
        } else {
            return v;
        }
    }
};

}  // namespace fox::core
