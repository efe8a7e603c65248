#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/messaging/MessageLanguage.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend {

// One text of an inbox message, in one language.
class LocalizedMessageText : public rt::Object {
    FOX_CLASS(LocalizedMessageText, "ServerShared.Messaging.LocalizedMessageText", rt::Object)
public:
    MessageLanguage Locale = MessageLanguage::Afrikaans;
    rt::Nullable<std::string> Title;
    rt::Nullable<std::string> Text;
};

// A reward other than a chest attached to an inbox message.
class LocalizedMessageCustomReward : public rt::Object {
    FOX_CLASS(LocalizedMessageCustomReward, "ServerShared.Messaging.LocalizedMessageCustomReward", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t Amount = 0;
};

// A reward entry by kind and id; no message refers to it.
class LocalizedMessageReward : public rt::Object {
    FOX_CLASS(LocalizedMessageReward, "ServerShared.Messaging.LocalizedMessageReward", rt::Object)
public:
    rt::Nullable<std::string> IdType;
    rt::Nullable<std::string> Id;
    std::int32_t Amount = 0;
};

// An inbox message written in several languages, with optional rewards. It is known by its `Id`:
// two messages of one id are the same message whatever their texts.
class LocalizedMessage : public rt::Object {
    FOX_CLASS(LocalizedMessage, "ServerShared.Messaging.LocalizedMessage", rt::Object)
public:
    std::int64_t Id = 0;
    rt::DateTime DeliveryDate;
    bool WelcomeMessage = false;
    rt::Nullable<std::vector<std::shared_ptr<LocalizedMessageText>>> Message;
    rt::Nullable<std::vector<rt::Nullable<std::string>>> ChestRewards;
    rt::Nullable<std::vector<std::shared_ptr<LocalizedMessageCustomReward>>> CustomRewards;

    // True for a LocalizedMessage (or a derived one) of the same id; never for null or another type.
    bool Equals(const rt::Object* other) const;
    // From `Id` alone, as a 64-bit integer's hash: its halves exclusive-or'ed.
    std::int32_t GetHashCode() const;
    bool operator==(const LocalizedMessage& other) const { return Id == other.Id; }

    // The JSON object of the fields in their order, `Locale` as its number, `DeliveryDate` in the
    // round-trip form, nulls as null.
    std::string ToJson() const;
    // Members in any order, unknown ones skipped; the JSON text null gives null. std::runtime_error
    // for text that is not JSON or a member of the wrong kind.
    static std::shared_ptr<LocalizedMessage> FromJson(std::string_view text);
};

}  // namespace fox::backend
