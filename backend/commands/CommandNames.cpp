/*
 * Gives a serialized command a readable name: the envelope is read, a signal routed inside it is
 * unpacked, and the name comes from that signal's type or else from the table of command records.
 */
#include "backend/commands/CommandNames.h"

#include <exception>

#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/CommandRecords.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::backend {

std::shared_ptr<shared::ISharedLogicSignal> CommandNames::RoutedSignal(const S::CommandContainer& envelope) {
    // Looked up on the first call and kept for later ones.
    static const std::int32_t router = shared::CommandCode::Of<S::SignalsRouterModule_ProcessSignal>();
    if (envelope.CommandId != router || envelope.CommandData.IsNull()) return nullptr;
    auto record =
        shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(*envelope.CommandData);
    return record ? record->signal : nullptr;
}

std::string CommandNames::NameOf(std::int32_t commandId, const shared::ISharedLogicSignal* routed) {
    // A cast of a null pointer gives null, so a command that routes nothing falls through to the
    // record lookup.
    if (const auto* object = dynamic_cast<const rt::Object*>(routed)) return object->GetType().Name();
    const shared::CommandRecordInfo* info = shared::CommandRecords::Find(commandId);
    return info ? info->Type->Name() : "command " + std::to_string(commandId);
}

std::string CommandNames::NameOf(std::span<const std::uint8_t> serializedEnvelope) {
    try {
        auto envelope = shared::Serializer::Deserialize<S::CommandContainer>(serializedEnvelope);
        if (!envelope) return "unreadable command";
        // Held in a local because NameOf takes a bare pointer and the signal must outlive that
        // call.
        const auto routed = RoutedSignal(*envelope);
        return NameOf(envelope->CommandId, routed.get());
    } catch (const std::exception&) {
        return "unreadable command";
    }
}

}  // namespace fox::backend
