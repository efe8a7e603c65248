#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace fox::S {
class CommandContainer;
}
namespace fox::shared {
class ISharedLogicSignal;
}

namespace fox::backend {

// What a command is called in logs and refusals, on the client and at the back-end peer alike: the
// class of the rules signal it routes ("AddAchievementKeysSharedLogicSignal") for the signal router's
// command, the record's name ("ContractModule_StartContract") for any other.
class CommandNames {
public:
    // The rules signal the command routes; null for any other command and for a routed null.
    // Throws what the serializer throws on bytes that do not read as the router's record.
    static std::shared_ptr<shared::ISharedLogicSignal> RoutedSignal(const S::CommandContainer& envelope);
    static std::string NameOf(std::int32_t commandId, const shared::ISharedLogicSignal* routed);
    // Never throws: "unreadable command" for bytes that do not read as a command, "command <code>" for
    // a code no record has.
    static std::string NameOf(std::span<const std::uint8_t> serializedEnvelope);
};

}  // namespace fox::backend
