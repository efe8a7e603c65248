#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/ObjectPtr.h"
#include "runtime/DateTime.h"
#include "runtime/Event.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class Command;
class ISerializer;

// The rules engine as the client and the modules see it: the only way to change the profile.
class ISharedLogic {
    FOX_INTERFACE(ISharedLogic, "CorvidLib.SharedLogicBase.ISharedLogic")
public:
    // Control hash of the profile, independent of the player, the rules version and the serial.
    virtual int32_t GetStateControlHash() = 0;
    // The whole profile serialized, after refreshing every module's entry.
    virtual rt::Bytes SerializedState() = 0;
    virtual void ApplyCommands(const std::vector<std::shared_ptr<Command>>& commands) = 0;
    // Applies one command; its result (null when the operation returns nothing or the command was
    // skipped). Process<T> below gives it typed.
    virtual core::ObjectPtr Process(const Command& command) = 0;
    virtual std::string StateInJson() = 0;
    virtual int32_t CommandSerialNumber() const = 0;
    virtual void CommandSerialNumber(int32_t value) = 0;
    virtual uint32_t SharedLogicVersion() const = 0;
    virtual void SharedLogicVersion(uint32_t value) = 0;
    virtual void Log(const std::string& message) = 0;
    // Whether Log lines reach anyone: when not, callers may skip composing them.
    virtual bool Logging() const { return true; }
    // "Now" inside a command: the command's timestamp.
    virtual rt::DateTime CommandTimestamp() const = 0;
    virtual void CommandTimestamp(rt::DateTime value) = 0;
    // The delivery chain of scheduled actions; the engine never invokes it itself.
    virtual rt::Event<>& OnExecuteScheduled() = 0;
    // The module of exactly this class or derived from it; null when there is none.
    virtual core::ObjectPtr GetModule(const rt::Type& type) = 0;
    virtual const std::shared_ptr<core::Container>& Container() const = 0;
    virtual rt::Guid PlayerId() const = 0;
    virtual void PlayerId(const rt::Guid& value) = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string CommandsInJson(const std::vector<std::shared_ptr<Command>>& commands) = 0;
    virtual const std::vector<const rt::Type*>& SerializableModules() const = 0;
    virtual const std::shared_ptr<ISerializer>& Serializer() const = 0;
    virtual void Serializer(std::shared_ptr<ISerializer> value) = 0;
    virtual std::string GetHumanReadableInfo(const std::string& format) = 0;

    template <class T>
    std::shared_ptr<T> GetModule() {
        return core::ObjectCast<T>(GetModule(rt::TypeOf<T>()));
    }
    // A result of another type is an InvalidCastException.
    template <class T>
    std::shared_ptr<T> Process(const Command& command) {
        return core::ObjectCast<T>(Process(command));
    }
};

}  // namespace fox::shared
