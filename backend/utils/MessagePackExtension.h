#pragma once

#include "platform/codec/MessagePackSerializer.h"

namespace fox::backend {

class MessagePackExtension {
public:
    // An independent copy through the plain encoding: a record by value or a std::shared_ptr to a
    // record or union (null stays null). What the encoding drops (an unregistered union case, a
    // read-only field's value) is dropped in the copy as well.
    template <class T>
    static platform::Held<T> Clone(const T& record) {
        auto bytes = platform::MessagePackSerializer::Serialize(record);
        return platform::MessagePackSerializer::Deserialize<T>(bytes);
    }
};

}  // namespace fox::backend
