/*
 * Wraps a test signal in a TestNetworkMessage and serializes it as LZ4 MessagePack, and unwraps it
 * again on the way back.
 */
#include "peers/tests/room/TestNetworkMessage.h"

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"

namespace fox::peers::room::testing {

FOX_RECORD_CODEC(TestSignalA)
FOX_RECORD_CODEC(TestSignalB)
FOX_RECORD_CODEC(TestNetworkMessage)
FOX_UNION_CODEC(ITestNetworkSignal, FOX_CASE(0, TestSignalA), FOX_CASE(1, TestSignalB))

std::vector<std::uint8_t> TestNetworkMessageCodec::EncodeSignal(
    const std::shared_ptr<ITestNetworkSignal>& signal) {
    auto message = std::make_shared<TestNetworkMessage>();
    message->signal = signal;
    return platform::LZ4MessagePackSerializer::Serialize(message);
}

core::ObjectPtr TestNetworkMessageCodec::DecodeSignal(std::span<const std::uint8_t> bytes) {
    auto message = platform::LZ4MessagePackSerializer::Deserialize<TestNetworkMessage>(bytes);
    // Null covers both a failed read and an envelope that carries no signal.
    if (!message || !message->signal) return nullptr;
    // The interface does not derive from rt::Object, so reaching it takes a run-time cast across
    // the concrete signal.
    return std::dynamic_pointer_cast<rt::Object>(message->signal);
}

// An object that is no ITestNetworkSignal becomes null in the cast and is wrapped as an empty
// signal.
std::vector<std::uint8_t> TestNetworkMessageCodec::Encode(const core::ObjectPtr& signal) {
    return EncodeSignal(std::dynamic_pointer_cast<ITestNetworkSignal>(signal));
}

core::ObjectPtr TestNetworkMessageCodec::Decode(std::span<const std::uint8_t> bytes) {
    return DecodeSignal(bytes);
}

}  // namespace fox::peers::room::testing
