#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fox::backend::conflict {

enum class MessageLevel : std::int32_t { Error = 0, Warning = 1 };

// One message of a conflict definition's checks.
struct ValidatorMesage {
    MessageLevel Level = MessageLevel::Error;
    std::string Message;
};

// The messages of the checks in the order they were added; it only grows.
class ValidatorMessageCollection : public std::vector<ValidatorMesage> {
public:
    void Add(MessageLevel level, std::string message) { push_back({level, std::move(message)}); }
    std::size_t Errors() const { return CountOf(MessageLevel::Error); }
    std::size_t Warnings() const { return CountOf(MessageLevel::Warning); }

private:
    std::size_t CountOf(MessageLevel level) const {
        std::size_t n = 0;
        for (const ValidatorMesage& m : *this) n += m.Level == level ? 1 : 0;
        return n;
    }
};

}  // namespace fox::backend::conflict
