#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

#include "backend/records/TypedApiCall.h"
#include "platform/codec/Formatters.h"
#include "platform/codec/MessagePackReader.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/MessagePackWriter.h"

namespace fox::backend::conflict {

// How a conflict call travels: the request "GlobalConflictApiCall" whose header member of that name is
// a typed API call with the call number (GlobalConflictApiTypes) as `Type` and, as `Data`, one
// MessagePack array of the operation's arguments in their declared order, each written as a record
// field of its type would be (strings may be nil). The answer's `Data` is the value the operation's
// callback receives, alone (a record, an array of records, a boolean, an integer or a string), and nil
// for an operation whose callback takes none. Reading takes the default decode budget of the bytes.
struct GlobalConflictCall {
    template <class... Args>
    static std::shared_ptr<S::TypedApiCall> Make(std::int32_t type, const Args&... args) {
        platform::MessagePackWriter writer;
        writer.WriteArrayHeader(static_cast<std::uint32_t>(sizeof...(Args)));
        (platform::Formatter<Args>::Write(writer, args), ...);
        auto call = std::make_shared<S::TypedApiCall>();
        call->Type = type;
        call->Data = rt::Bytes(writer.Written().begin(), writer.Written().end());
        return call;
    }

    // The arguments of `data`: exactly so many, of these types, and nothing after them; otherwise
    // MessagePackSerializationException.
    template <class... Args>
    static std::tuple<Args...> ReadArguments(std::span<const std::uint8_t> data) {
        platform::MessagePackReader reader(data);
        if (reader.ReadArrayHeader() != sizeof...(Args))
            throw platform::MessagePackSerializationException("the call takes " +
                                                              std::to_string(sizeof...(Args)) + " arguments");
        std::tuple<Args...> args;
        std::apply([&](auto&... each) { (ReadOne(reader, each), ...); }, args);
        if (!reader.End())
            throw platform::MessagePackSerializationException("bytes after the call's arguments");
        return args;
    }

    template <class T>
    static rt::Bytes WriteResult(const T& value) {
        return platform::MessagePackSerializer::Serialize(value);
    }
    template <class T>
    static platform::Held<T> ReadResult(std::span<const std::uint8_t> data) {
        return platform::MessagePackSerializer::Deserialize<T>(data);
    }

private:
    template <class T>
    static void ReadOne(platform::MessagePackReader& reader, T& value) {
        platform::Formatter<T>::Read(reader, value);
    }
};

}  // namespace fox::backend::conflict
