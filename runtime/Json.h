#pragma once

// JSON for the whole tree. The two document types are compiled once, in Json.cpp: every unit that read
// or wrote a document compiled their members again, a large share of the build.
#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
