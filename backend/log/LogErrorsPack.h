#pragma once

#include <string>
#include <vector>

namespace fox::backend {

// The console errors of a run since the last post: the body of a "CountLogError.ashx" post.
struct LogErrorsPack {
    std::string Game;
    std::vector<std::string> Errors;

    std::string ToJson() const;
};

}  // namespace fox::backend
