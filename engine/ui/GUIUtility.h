#pragma once

#include <string>

namespace fox::engine {

// The interface utilities of the engine that the game uses: the system clipboard. Headless the
// clipboard is a text kept per client of the process; nothing leaves the program.
class GUIUtility {
public:
    static std::string systemCopyBuffer();
    static void set_systemCopyBuffer(std::string value);
};

}  // namespace fox::engine
