/*
 * Packs a message object into an envelope record and takes it out again by walking the field tuple
 * that T::FoxFields() returns. Both directions go through the fields in tuple order and work with
 * each field's declared pointee type, so a new message type needs a new field in T and no change
 * here.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/di/ObjectPtr.h"
#include "core/logging/ILogger.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The field-per-message envelope T (a record whose fields are class-record pointers): a message is
// carried by setting the one field of its exact type.
template <class T>
class MessageWrapper : public rt::Object {
    FOX_INLINE_CLASS(MessageWrapper, TypeName(), rt::Object)
public:
    MessageWrapper() = default;
    explicit MessageWrapper(std::shared_ptr<core::ILogger> logger) : _Logger(std::move(logger)) {}

    std::shared_ptr<T> WrapMessage(const core::ObjectPtr& data) const {
        auto message = std::make_shared<T>();
        if (!data) return message;
        bool done = false;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        using Held = typename std::remove_cvref_t<decltype(field)>::member_type::element_type;
                        // Types are compared by the address of their descriptors, so an object of
                        // a class derived from Held does not match Held's field. This exact match
                        // is what makes the static cast below valid. If two fields hold the same
                        // type, the first one is set.
                        if (!done && &data->GetType() == &rt::TypeOf<Held>()) {
                            (*message).*(field.member) = std::static_pointer_cast<Held>(data);
                            done = true;
                        }
                    }(),
                    ...);
            },
            T::FoxFields());
        return message;
    }
    // The carried object and its field's type; null and null when no field is set.
    core::ObjectPtr GetMessageData(const T& message, const rt::Type*& messageType) const {
        core::ObjectPtr found;
        messageType = nullptr;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        using Held = typename std::remove_cvref_t<decltype(field)>::member_type::element_type;
                        // The first set field in tuple order wins: with the second and fifth both
                        // set, the second is returned.
                        if (!found && message.*(field.member)) {
                            found = message.*(field.member);
                            messageType = &rt::TypeOf<Held>();
                        }
                    }(),
                    ...);
            },
            T::FoxFields());
        return found;
    }

private:
    static const char* TypeName() {
        // Built once for each T; being static, the string keeps the returned pointer valid after
        // the call.
        static const std::string name =
            "GameServerProtocol.MessageWrapper`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }

    std::shared_ptr<core::ILogger> _Logger;
};

}  // namespace fox::matchnet
