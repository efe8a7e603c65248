#pragma once

#include <memory>
#include <string>

#include "platform/codec/JsonDump.h"
#include "runtime/Object.h"
#include "shared-logic/rules/SerializerCalls.h"
#include "shared-logic/rules/SharedLogicModuleBase.h"

namespace fox::shared {

// A rules module over its state record T (a class record). The state belongs to the module: only its
// own operations change it, and only while the engine applies a command or builds itself; everyone
// else reads copies (RawState) or bytes. A module that overrides the state conversions must still
// produce exactly the bytes of its record: they go into the profile and its control hash.
template <class T>
class SharedLogicModule : public SharedLogicModuleBase {
public:
    static const rt::Type& StaticType() {
        static const rt::Type& type = rt::detail::MakeType<SharedLogicModule, rt::Object, ISharedLogicModule>(
            ("CorvidLib.SharedLogicBase.SharedLogicModule`1[[" + rt::TypeOf<T>().FullName() + "]]").c_str(),
            rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    // A deep copy of the state; changing it never changes the module.
    std::shared_ptr<rt::Object> RawState() override { return CloneMessagePackObject(State); }
    rt::Bytes SerializedState() override { return SerializeWith(Serializer(), State); }
    void SerializedState(const rt::Bytes& value) override { State = DeserializeWith<T>(Serializer(), value); }
    void MakeDefaultState() override { State = std::make_shared<T>(); }
    nlohmann::ordered_json RawStateJson() override { return platform::ToJson(State); }

protected:
    // Written and read back with the engine's serializer: the copy shares nothing with `obj`.
    template <class R>
    std::shared_ptr<R> CloneMessagePackObject(const std::shared_ptr<R>& obj) {
        return DeserializeWith<R>(Serializer(), SerializeWith(Serializer(), obj));
    }

    std::shared_ptr<T> State;
};

}  // namespace fox::shared
