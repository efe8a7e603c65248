#include "match-network/protocol/definitions/IntExtension.h"

#include <mutex>
#include <unordered_map>

namespace fox::matchnet::protocol {
namespace {

// Never trimmed; its nodes never move, so handed-out references stay valid.
struct IntTexts {
    std::mutex lock;
    std::unordered_map<std::int32_t, std::string> texts;
};

IntTexts& Ints() {
    static IntTexts ints;
    return ints;
}

}  // namespace

const std::string& IntExtension::ToCachedString(std::int32_t i) {
    IntTexts& ints = Ints();
    std::lock_guard<std::mutex> guard(ints.lock);
    auto it = ints.texts.find(i);
    if (it == ints.texts.end()) it = ints.texts.emplace(i, std::to_string(i)).first;
    return it->second;
}

}  // namespace fox::matchnet::protocol
