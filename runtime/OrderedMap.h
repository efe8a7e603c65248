// placeholder until the runtime type lands
#pragma once

#include <tsl/ordered_map.h>

namespace fox::rt {

template <class K, class V>
using OrderedMap = tsl::ordered_map<K, V>;

}  // namespace fox::rt
