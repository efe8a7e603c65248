#pragma once

#include <string_view>

namespace fox::core {

class LogUtils {
public:
    // A plain entry: the current frame number, " >> ", the message.
    static void FrameLog(std::string_view message);
};

}  // namespace fox::core
