/*
 * Declares a small message protocol for tests: two signals behind one interface, an envelope that
 * holds either, and a codec between such signals and bytes. The codec implements the match
 * network's interface, and its virtual methods forward to static ones that work without an
 * instance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "match-network/connection/INetworkMessageCodec.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::peers::room::testing {

// A small stand-in for the match protocol's envelope and signal union.
class ITestNetworkSignal {
    FOX_INLINE_INTERFACE(ITestNetworkSignal, "Tests.Room.ITestNetworkSignal")
    FOX_UNION(ITestNetworkSignal)
};

class TestSignalA : public rt::Object, public ITestNetworkSignal {
    FOX_CLASS(TestSignalA, "Tests.Room.TestSignalA", rt::Object, ITestNetworkSignal)
public:
    // The constructor below suppresses the implicit default one, so it is asked for here.
    TestSignalA() = default;
    explicit TestSignalA(std::int32_t value) : Value(value) {}
    std::int32_t Value = 0;
    FOX_RECORD(TestSignalA, FOX_KEY(0, Value))
};

// Has the same key and field type as TestSignalA, so only the union case, 1 against 0, tells the
// two apart once encoded.
class TestSignalB : public rt::Object, public ITestNetworkSignal {
    FOX_CLASS(TestSignalB, "Tests.Room.TestSignalB", rt::Object, ITestNetworkSignal)
public:
    std::int32_t Value = 0;
    FOX_RECORD(TestSignalB, FOX_KEY(0, Value))
};

// A subclass of a case: a subscriber of it must not see a TestSignalA.
class TestSignalBase : public rt::Object {
    FOX_INLINE_CLASS(TestSignalBase, "Tests.Room.TestSignalBase", rt::Object)
};

class TestNetworkMessage : public rt::Object {
    FOX_CLASS(TestNetworkMessage, "Tests.Room.TestNetworkMessage", rt::Object)
public:
    // May be null; DecodeSignal then returns null as well.
    std::shared_ptr<ITestNetworkSignal> signal;
    FOX_RECORD(TestNetworkMessage, FOX_KEY(0, signal))
};

class TestNetworkMessageCodec final : public rt::Object, public matchnet::INetworkMessageCodec {
    FOX_INLINE_CLASS(TestNetworkMessageCodec, "Tests.Room.TestNetworkMessageCodec", rt::Object,
                     matchnet::INetworkMessageCodec)
public:
    std::vector<std::uint8_t> Encode(const core::ObjectPtr& signal) override;
    core::ObjectPtr Decode(std::span<const std::uint8_t> bytes) override;
    // Takes the interface type, so a wrong object is caught at compile time, where Encode finds
    // out only through its cast.
    static std::vector<std::uint8_t> EncodeSignal(const std::shared_ptr<ITestNetworkSignal>& signal);
    static core::ObjectPtr DecodeSignal(std::span<const std::uint8_t> bytes);
};

}  // namespace fox::peers::room::testing
