#pragma once

#include <string>

namespace fox::battle::modes {

// Decimal texts of small integers, made once, so that refreshing a score does not format again.
const std::string& IntString(int value);

}  // namespace fox::battle::modes
