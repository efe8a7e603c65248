/*
 * Splits each typed line into a text and a condition, then fires the text on the signal bus as a
 * console send signal when that condition holds. Update drives it all: it hooks the console's
 * output once the container can supply it, notes when the menu and the first battle were seen, and
 * runs the lines that are due in their given order. A line still waiting does not hold back those
 * after it.
 */
#include "devtools/console/HeadlessConsole.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevGameConsoleService.h"

namespace fox::devtools {

HeadlessConsole::Line HeadlessConsole::Parse(const std::string& typed) {
    static const std::string kBattle = "battle";
    if (typed.rfind(kBattle, 0) != 0) return {typed};
    std::size_t at = kBattle.size();
    double delay = 0;
    if (at < typed.size() && typed[at] == '+') {
        // For "battle+2.5: help" the scan starts at index 7 and stops at the colon at 10, giving a
        // delay of 2.5 and the text "help".
        const std::size_t digits = typed.find_first_not_of("0123456789.", at + 1);
        // With no digits after the plus, or nothing after the digits, the whole input stays a
        // plain line.
        if (digits == std::string::npos || digits == at + 1) return {typed};
        delay = std::strtod(typed.c_str() + at + 1, nullptr);
        at = digits;
    }
    // This also keeps words that merely begin with the prefix, such as "battleship", as plain
    // lines.
    if (at >= typed.size() || typed[at] != ':') return {typed};
    std::size_t text = at + 1;
    while (text < typed.size() && typed[text] == ' ') ++text;
    return {typed.substr(text), true, delay};
}

std::vector<std::string> HeadlessConsole::ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the console file " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // The carriage return goes before the empty test, so a blank line with a Windows ending is
        // dropped too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

HeadlessConsole::HeadlessConsole(const std::vector<std::string>& lines,
                                 std::function<void(const std::string&)> print)
    : print_(std::move(print)) {
    for (const std::string& line : lines) lines_.push_back(Parse(line));
    ran_.assign(lines_.size(), false);
}

HeadlessConsole::~HeadlessConsole() {
    // The console is shared and may outlive this object, so the echo must not stay set.
    if (console_) console_->LogEcho = nullptr;
}

bool HeadlessConsole::Done() const {
    for (bool ran : ran_)
        if (!ran) return false;
    return true;
}

void HeadlessConsole::Attach() {
    if (console_) return;
    auto container = core::ContainerHolder::Container();
    if (!container) return;
    console_ = container->Resolve<DevGameConsoleService>();
    auto bus = container->Resolve<core::SignalBus>();
    if (!console_ || !bus) return;
    auto print = print_;
    console_->LogEcho = [print](const std::string& text) {
        if (print) print(text);
    };
    printed_ = bus->SubscribeScoped<battle::PrintDevConsoleSignal>(
        [print](const std::shared_ptr<battle::PrintDevConsoleSignal>& signal) {
            if (signal && print) print(signal->Data);
        },
        this);
}

void HeadlessConsole::Update(double now, bool menuLoaded, bool battleLoaded) {
    if (Done()) return;
    Attach();
    if (!console_) return;
    if (menuLoaded) menuSeen_ = true;
    // Only the first battle sets the time; with a load at 40 seconds, a delay of 2.5 makes a line
    // due at 42.5.
    if (battleLoaded && !battleLoadedAt_) battleLoadedAt_ = now;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (ran_[i]) continue;
        const Line& line = lines_[i];
        const bool due =
            line.AfterBattle ? battleLoadedAt_ && now >= *battleLoadedAt_ + line.Delay : menuSeen_;
        if (!due) continue;
        // Marked before the run, so a line that throws or leads back into Update is not run twice.
        ran_[i] = true;
        Run(line.Text);
    }
}

void HeadlessConsole::Run(const std::string& line) {
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    if (bus) bus->FireSignal(DevConsoleSendSignal{line});
}

}  // namespace fox::devtools
