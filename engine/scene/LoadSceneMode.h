#pragma once

namespace fox::engine {

// Single replaces every loaded scene (survivors excepted); Additive adds to them.
enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace fox::engine
