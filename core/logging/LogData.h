/*
 * Plain string accumulation without a lock: Write and WriteLine append, AddHeader prepends and
 * Clear empties the text, so callers on several threads must serialise access themselves.
 */
#pragma once

#include <string>
#include <string_view>

namespace fox::core {

// A text buffer of one log category.
class LogData {
public:
    void AddHeader(std::string_view header);
    void Write(std::string_view text) { _data.append(text); }
    void WriteLine(std::string_view text) { _data.append(text).append("\n"); }
    const std::string& GetData() const { return _data; }
    void Clear() { _data.clear(); }
    bool IsEmpty() const { return _data.empty(); }

private:
    std::string _data;
};

}  // namespace fox::core
