/*
 * Emits the definitions that the header's extern template declarations link against.
 */
#include "runtime/Json.h"

template class nlohmann::basic_json<>;
template class nlohmann::basic_json<nlohmann::ordered_map>;
