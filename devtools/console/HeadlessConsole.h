#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

class DevGameConsoleService;

// Console lines given on the command line, run as typed once their time comes, with what the console
// prints and logs handed to `print`. A plain line runs once the menu is loaded; "battle: LINE" once a
// battle has loaded, "battle+N: LINE" N seconds after that. Each runs once.
class HeadlessConsole {
public:
    struct Line {
        std::string Text;
        bool AfterBattle = false;
        double Delay = 0;
    };
    // Reads the time prefix of a typed line.
    static Line Parse(const std::string& typed);
    // The lines of a file, its empty ones left out; std::runtime_error when it cannot be read.
    static std::vector<std::string> ReadFile(const std::string& path);

    HeadlessConsole(const std::vector<std::string>& lines, std::function<void(const std::string&)> print);
    ~HeadlessConsole();
    HeadlessConsole(const HeadlessConsole&) = delete;
    HeadlessConsole& operator=(const HeadlessConsole&) = delete;

    // Before each frame, once the start-up is complete: the run's seconds, whether the menu is in and
    // whether a battle has finished loading.
    void Update(double now, bool menuLoaded, bool battleLoaded);
    bool Done() const;

private:
    void Attach();
    void Run(const std::string& line);

    std::vector<Line> lines_;
    std::vector<bool> ran_;
    std::function<void(const std::string&)> print_;
    std::optional<double> battleLoadedAt_;
    bool menuSeen_ = false;
    std::shared_ptr<DevGameConsoleService> console_;
    rt::ScopedSubscription printed_;
};

}  // namespace fox::devtools
