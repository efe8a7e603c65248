#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/log/LogMessage.h"

namespace fox::backend {

// A batch of messages, oldest first: the body of a "WriteLog.ashx" post and the content of the
// stored queue.
struct LogMessagesGroup {
    std::vector<LogMessage> Messages;

    std::string ToJson() const;
    // Throws std::runtime_error for a text that is no such group (nesting is bounded).
    static LogMessagesGroup FromJson(std::string_view text);
};

}  // namespace fox::backend
