/*
 * Puts a header and a line break before the buffered text.
 */
#include "core/logging/LogData.h"

namespace fox::core {

void LogData::AddHeader(std::string_view header) {
    std::string data(header);
    data.append("\n").append(_data);
    _data = std::move(data);
}

}  // namespace fox::core
