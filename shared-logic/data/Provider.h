#pragma once

#include <functional>
#include <utility>

#include "platform/codec/Formatter.h"

namespace fox::protocol {

// A function field of a component: whoever builds the unit stores a function, readers call it for the
// current value. Null until set; calling a null one is std::bad_function_call.
template <class Sig>
class Provider : public std::function<Sig> {
public:
    using std::function<Sig>::function;
    using std::function<Sig>::operator=;
};

}  // namespace fox::protocol

namespace fox::platform {

// Functions have no wire form: a keyed one is written as nil and skipped on reading, so it keeps its
// constructor value (or null when its key is absent).
template <class Sig>
struct Formatter<protocol::Provider<Sig>> {
    static void Write(MessagePackWriter& w, const protocol::Provider<Sig>&) { w.WriteNil(); }
    static void Read(MessagePackReader& r, protocol::Provider<Sig>&) { r.Skip(); }
    static void Json(JsonWriter& j, const protocol::Provider<Sig>&) { j.Null(); }
};

}  // namespace fox::platform
