#include "core/startup/MatchmakerConnectionSettings.h"

#include <cstdlib>

namespace fox::core {
namespace {

constexpr const char* kLocal = "127.0.0.1";

std::string FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : std::string(kLocal);
}

}  // namespace

std::string MatchmakerConnectionSettings::AddressOf(AddressSetup setup) {
    switch (setup) {
        case AddressSetup::Local: return kLocal;
        case AddressSetup::Test: return FromEnvironment("FOXGLOVE_MATCHMAKER_TEST");
        case AddressSetup::Production: return FromEnvironment("FOXGLOVE_MATCHMAKER_PRODUCTION");
    }
    return kLocal;
}

void MatchmakerConnectionSettings::UpdateSettings() {
    MatchmakerAddress = AddressOf(_MatchmakerAddressSetup);
}

}  // namespace fox::core
