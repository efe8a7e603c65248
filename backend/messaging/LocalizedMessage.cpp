/*
 * Turns a LocalizedMessage into JSON text and back, and compares messages by `Id` alone. ToJson
 * builds the tree with an ordered JSON type, so members come out in the order they are assigned.
 * FromJson parses the whole text first, then hands the root to ReadMessageObject, whose callbacks
 * pass each known member to a small reader. The readers check a value's kind before taking it, so
 * a wrong one ends in a std::runtime_error with the member's name and not in a JSON library
 * exception.
 */
#include "backend/messaging/LocalizedMessage.h"

#include <limits>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::backend {

namespace {

using OrderedMessageJson = nlohmann::ordered_json;

// The explicit nullptr makes a null text the JSON value null, while an empty text stays "".
OrderedMessageJson NullableMessageText(const rt::Nullable<std::string>& text) {
    return text ? OrderedMessageJson(*text) : OrderedMessageJson(nullptr);
}

// Being noreturn, it lets the readers use a value straight after the check that guards it.
[[noreturn]] void ThrowWrongMessageMember(std::string_view name) {
    throw std::runtime_error("LocalizedMessage JSON: member " + std::string(name) + " has the wrong kind");
}

// Accepts JSON integers only: 3.0 is stored as a floating-point number and is refused. `max` must
// not be negative, because it is cast to unsigned for the first comparison.
std::int64_t ReadMessageInteger(const nlohmann::json& value, std::string_view name, std::int64_t min,
                                std::int64_t max) {
    std::int64_t out = 0;
    // This test has to come first, since is_number_integer() is also true for unsigned values.
    // Read as signed, 9223372036854775808 would wrap to the lowest 64-bit value and pass the range
    // check of `Id`.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) ThrowWrongMessageMember(name);
        out = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
    } else {
        ThrowWrongMessageMember(name);
    }
    // Catches what the unsigned branch cannot, such as -3000000000 for a 32-bit member; 3000000000
    // has already been refused above.
    if (out < min || out > max) ThrowWrongMessageMember(name);
    return out;
}

rt::Nullable<std::string> ReadMessageText(const nlohmann::json& value, std::string_view name) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) ThrowWrongMessageMember(name);
    return value.get<std::string>();
}

bool ReadMessageBool(const nlohmann::json& value, std::string_view name) {
    if (!value.is_boolean()) ThrowWrongMessageMember(name);
    return value.get<bool>();
}

// Each element of a JSON array (null for a null one) through `read`; another kind is refused.
template <class T, class Read>
rt::Nullable<std::vector<T>> ReadMessageArray(const nlohmann::json& value, std::string_view name, Read read) {
    if (value.is_null()) return nullptr;
    if (!value.is_array()) ThrowWrongMessageMember(name);
    std::vector<T> out;
    out.reserve(value.size());
    for (const auto& item : value) out.push_back(read(item));
    return out;
}

// Makes a T and lets `fill` see each member of the object. A key that `fill` does not know is
// ignored and a member that is absent leaves the field's default, so {"Amount":5} gives a reward
// with a null Id and an Amount of 5.
template <class T, class Fill>
std::shared_ptr<T> ReadMessageObject(const nlohmann::json& value, std::string_view name, Fill fill) {
    if (value.is_null()) return nullptr;
    if (!value.is_object()) ThrowWrongMessageMember(name);
    auto out = std::make_shared<T>();
    for (const auto& [key, member] : value.items()) fill(*out, key, member);
    return out;
}

// Bounds for members held in 32 bits; checking against them first keeps the later narrowing casts
// from changing the value.
constexpr std::int64_t kMessageInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMessageInt32Max = std::numeric_limits<std::int32_t>::max();

}  // namespace

bool LocalizedMessage::Equals(const rt::Object* other) const {
    const auto* message = dynamic_cast<const LocalizedMessage*>(other);
    return message != nullptr && message->Id == Id;
}

// Agrees with Equals, as both use `Id` only. An Id of 4294967298 has the halves 1 and 2 and hashes
// to 3; an Id of -1 has two equal halves and hashes to 0.
std::int32_t LocalizedMessage::GetHashCode() const {
    const auto bits = static_cast<std::uint64_t>(Id);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

std::string LocalizedMessage::ToJson() const {
    OrderedMessageJson out = OrderedMessageJson::object();
    out["Id"] = Id;
    out["DeliveryDate"] = DeliveryDate.ToString("o");
    out["WelcomeMessage"] = WelcomeMessage;
    // A null list is written as null and an empty one as [], and FromJson keeps the two apart.
    if (Message) {
        OrderedMessageJson texts = OrderedMessageJson::array();
        for (const auto& text : *Message) {
            // A null entry keeps its place in the array, so the later entries hold their index
            // after a round trip.
            if (!text) {
                texts.push_back(nullptr);
                continue;
            }
            OrderedMessageJson item = OrderedMessageJson::object();
            item["Locale"] = static_cast<std::int32_t>(text->Locale);
            item["Title"] = NullableMessageText(text->Title);
            item["Text"] = NullableMessageText(text->Text);
            texts.push_back(std::move(item));
        }
        out["Message"] = std::move(texts);
    } else {
        out["Message"] = nullptr;
    }
    if (ChestRewards) {
        OrderedMessageJson chests = OrderedMessageJson::array();
        for (const auto& chest : *ChestRewards) chests.push_back(NullableMessageText(chest));
        out["ChestRewards"] = std::move(chests);
    } else {
        out["ChestRewards"] = nullptr;
    }
    if (CustomRewards) {
        OrderedMessageJson rewards = OrderedMessageJson::array();
        for (const auto& reward : *CustomRewards) {
            if (!reward) {
                rewards.push_back(nullptr);
                continue;
            }
            OrderedMessageJson item = OrderedMessageJson::object();
            item["Id"] = NullableMessageText(reward->Id);
            item["Amount"] = reward->Amount;
            rewards.push_back(std::move(item));
        }
        out["CustomRewards"] = std::move(rewards);
    } else {
        out["CustomRewards"] = nullptr;
    }
    // Gives compact text without line breaks. With its default settings dump() throws a nlohmann
    // type_error if a string is not valid UTF-8.
    return out.dump();
}

std::shared_ptr<LocalizedMessage> LocalizedMessage::FromJson(std::string_view text) {
    nlohmann::json root;
    // Only the parse needs the conversion to std::runtime_error; the readers below throw that type
    // themselves.
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("LocalizedMessage JSON: ") + e.what());
    }
    return ReadMessageObject<LocalizedMessage>(
        root, "LocalizedMessage",
        [](LocalizedMessage& message, const std::string& key, const nlohmann::json& value) {
            if (key == "Id") {
                message.Id = ReadMessageInteger(value, key, std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max());
            } else if (key == "DeliveryDate") {
                // A null is refused here, unlike for the lists and texts, because DeliveryDate has
                // no null state.
                if (!value.is_string()) ThrowWrongMessageMember(key);
                const auto date = rt::DateTime::TryParse(value.get<std::string>());
                if (!date) ThrowWrongMessageMember(key);
                message.DeliveryDate = *date;
            } else if (key == "WelcomeMessage") {
                message.WelcomeMessage = ReadMessageBool(value, key);
            } else if (key == "Message") {
                message.Message = ReadMessageArray<std::shared_ptr<LocalizedMessageText>>(
                    value, key, [](const nlohmann::json& item) {
                        return ReadMessageObject<LocalizedMessageText>(
                            item, "Message",
                            [](LocalizedMessageText& text, const std::string& name,
                               const nlohmann::json& member) {
                                if (name == "Locale") {
                                    // Only the 32-bit range is checked, so a number without a
                                    // named language is still stored in `Locale`.
                                    text.Locale = static_cast<MessageLanguage>(
                                        ReadMessageInteger(member, name, kMessageInt32Min, kMessageInt32Max));
                                } else if (name == "Title") {
                                    text.Title = ReadMessageText(member, name);
                                } else if (name == "Text") {
                                    text.Text = ReadMessageText(member, name);
                                }
                            });
                    });
            } else if (key == "ChestRewards") {
                // The list itself and each id in it may be null; any element that is neither a
                // string nor null makes the whole read fail.
                message.ChestRewards = ReadMessageArray<rt::Nullable<std::string>>(
                    value, key,
                    [](const nlohmann::json& item) { return ReadMessageText(item, "ChestRewards"); });
            } else if (key == "CustomRewards") {
                message.CustomRewards = ReadMessageArray<std::shared_ptr<LocalizedMessageCustomReward>>(
                    value, key, [](const nlohmann::json& item) {
                        return ReadMessageObject<LocalizedMessageCustomReward>(
                            item, "CustomRewards",
                            [](LocalizedMessageCustomReward& reward, const std::string& name,
                               const nlohmann::json& member) {
                                if (name == "Id") {
                                    reward.Id = ReadMessageText(member, name);
                                } else if (name == "Amount") {
                                    reward.Amount = static_cast<std::int32_t>(
                                        ReadMessageInteger(member, name, kMessageInt32Min, kMessageInt32Max));
                                }
                            });
                    });
            }
        });
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::LocalizedMessage)
FOX_TYPE(fox::backend::LocalizedMessageCustomReward)
FOX_TYPE(fox::backend::LocalizedMessageReward)
FOX_TYPE(fox::backend::LocalizedMessageText)
