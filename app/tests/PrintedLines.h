#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fox::app::testing {

// What a game under test prints, a line each as "[info] …" or "[error] …", for checks and for the
// messages of failed ones.
class PrintedLines {
public:
    // For the options' `print`; the lines live as long as this object.
    std::function<void(bool, const std::string&)> Sink() {
        return [this](bool error, const std::string& line) {
            lines_.push_back((error ? "[error] " : "[info] ") + line);
        };
    }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::string All() const {
        std::string text;
        for (const auto& line : lines_) text += line + "\n";
        return text;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace fox::app::testing
