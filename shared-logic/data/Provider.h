#pragma once

#include <functional>
#include <utility>

#include "platform/codec/Formatter.h"

namespace fox::shared::protocol {

// A function field of a component: whoever builds the unit stores a function, readers call it for the
// current value. Null until set; calling a null one is std::bad_function_call.
template <class Sig>
class Provider : public std::function<Sig> {
public:
    using std::function<Sig>::function;
    using std::function<Sig>::operator=;
};

}  // namespace fox::shared::protocol

namespace fox::platform {

// Functions have no wire form: a keyed one is written as nil and skipped on reading, so it keeps its
// constructor value (or null when its key is absent).
template <class Sig>
struct Formatter<shared::protocol::Provider<Sig>> {
    static void Write(MessagePackWriter& w, const shared::protocol::Provider<Sig>&) { w.WriteNil(); }
    static void Read(MessagePackReader& r, shared::protocol::Provider<Sig>&) { r.Skip(); }
    static void Json(JsonWriter& j, const shared::protocol::Provider<Sig>&) { j.Null(); }
};

}  // namespace fox::platform
