#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace fox::shared {

// The names under which the developer console and the promo codes know a signal class, in place of
// its class name. A class carries one as its static member `Console`.
struct ConsoleCommandAttribute {
    ConsoleCommandAttribute(std::initializer_list<std::string> names) : ConsoleCommand(names) {}
    std::vector<std::string> ConsoleCommand;
};

}  // namespace fox::shared
