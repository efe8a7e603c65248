/*
 * Fills the panel's texts with live connection figures. Start takes each child text as a format
 * and the part before its colon as the name of a stat; Update matches names to stats and rewrites
 * the texts whose value has changed. Two coroutines sample the sent bytes and the connection
 * state: OnEnable starts them when the canvas is enabled, and SetPanelActive starts and stops
 * them. Both look at _RoomClient on each pass, so a client found later, in Start, is picked up.
 */
#include "ui/panels/DebugStatsPanel.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/di/ContainerHolder.h"
#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/ui/Canvas.h"
#include "runtime/Format.h"
#include "runtime/FormatException.h"

namespace fox::ui {

namespace {

// "Ping : {0} ms" gives "Ping". Without a colon, find returns npos and the whole text is taken; a
// text of blanks gives an empty name.
std::string TrimmedStatName(const std::string& format) {
    std::string name = format.substr(0, format.find(':'));
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!name.empty() && blank(static_cast<unsigned char>(name.back()))) name.pop_back();
    const auto first = std::find_if_not(name.begin(), name.end(), blank);
    return std::string(first, name.end());
}

// Fills the format only when the value differs from the one the text shows: the panel refreshes
// every frame, and its values change a few times a second.
template <class F>
DebugStatsPanel::StatFiller StatFill(F value) {
    return [value](const std::string& format, DebugStatsPanel::ShownValue& shown, std::string& text) {
        decltype(auto) now = value();
        using Value = std::decay_t<decltype(now)>;
        // get_if gives null when shown holds another type, and the format is then filled whatever
        // the value.
        if (const Value* last = std::get_if<Value>(&shown); last && *last == now) return false;
        // Taken before the format, which may throw: a text that is no format is not tried again
        // until the value changes.
        shown = Value(now);
        text = rt::Format(format, now);
        return true;
    };
}

}  // namespace

std::string DebugStatsPanel::ProjectVersion() const {
    return engine::Application::Current().version();
}

// Each limit belongs to the lower band: exactly kGreenBytesOut is still green.
engine::Color DebugStatsPanel::BytesOutColor(std::int32_t bytes) {
    if (bytes <= kGreenBytesOut) return engine::Color::green;
    if (bytes <= kYellowBytesOut) return engine::Color::yellow;
    return engine::Color::red;
}

void DebugStatsPanel::Start() {
    core::Panel::Start();
    // The room link of the game the panel is shown in, unless one was handed over.
    if (!_RoomClient && core::ContainerHolder::Exists()) {
        auto container = core::ContainerHolder::Container();
        if (container->IsRegistred<platform::room::IRoomClient>())
            _RoomClient = container->Resolve<platform::room::IRoomClient>();
    }
    // The four lists run in parallel: index i means the same text in each, and Update relies on
    // that. The texts are read here as formats, before Update first writes over them.
    _Texts.clear();
    _Formats.clear();
    _FieldNames.clear();
    _Shown.clear();
    for (auto* text : GetComponentsInChildren<engine::Text>(true)) {
        _Texts.emplace_back(text);
        _Formats.push_back(text->text());
        _FieldNames.push_back(TrimmedStatName(text->text()));
        _Shown.emplace_back();
    }
    _PropertyInfos = {
        {"Ping", StatFill([this] { return Ping(); })},
        {"IsMaster", StatFill([this] { return IsMaster(); })},
        {"BytesOut", StatFill([this] { return BytesOut(); })},
        {"Peer", StatFill([this] { return Peer(); })},
        {"ProjectVersion", StatFill([this] { return ProjectVersion(); })},
    };
    _ColorOverrides.clear();
    started_ = true;
}

void DebugStatsPanel::OnEnable() {
    core::Panel::OnEnable();
    _PanelActive = Canvas && Canvas->enabled();
    if (_PanelActive) StartRoutines();
}

void DebugStatsPanel::SetPanelActive(bool active) {
    if (_PanelActive == active) return;
    if (active)
        StartRoutines();
    else
        StopRoutines();
    _PanelActive = active;
    SetCanvasEnabled(active);
}

void DebugStatsPanel::SetCanvasEnabled(bool enabled) {
    if (Canvas) Canvas->set_enabled(enabled);
}

void DebugStatsPanel::StartRoutines() {
    // Stopping the old pair first keeps a single pair running; two BytesOutRoutine loops would
    // share _LastTotalBytesOut and each see only part of the traffic.
    StopRoutines();
    routines_.push_back(StartCoroutine(BytesOutRoutine()));
    routines_.push_back(StartCoroutine(ConnectionRoutine()));
}

void DebugStatsPanel::StopRoutines() {
    for (const auto& routine : routines_) StopCoroutine(routine);
    routines_.clear();
}

void DebugStatsPanel::Update() {
    core::Panel::Update();
    // The panel can become active in OnEnable already, so started_ holds Update back until the
    // lists and stats are filled.
    if (!_PanelActive || !started_) return;
    for (std::size_t i = 0; i < _Texts.size(); ++i) {
        engine::Text* text = _Texts[i].get();
        if (!text) continue;
        const auto property = std::find_if(_PropertyInfos.begin(), _PropertyInfos.end(),
                                           [&](const PropertyInfo& p) { return p.Name == _FieldNames[i]; });
        // A text that names no stat, such as a plain caption, is left as it is.
        if (property == _PropertyInfos.end()) continue;
        try {
            if (property->Fill(_Formats[i], _Shown[i], _Filled)) text->set_text(std::move(_Filled));
        } catch (const rt::FormatException&) {
            // A designer's text that is no format keeps its text.
        }
        if (auto colour = _ColorOverrides.find(property->Name); colour != _ColorOverrides.end())
            text->set_color(colour->second);
    }
}

engine::Coroutine DebugStatsPanel::BytesOutRoutine() {
    while (true) {
        const std::int32_t rate = _RoomClient ? _RoomClient->Settings().SendRate : 0;
        // A SendRate of 20 gives a sample every 0.05 seconds; without a client, or with a rate of
        // 0, there is one a second. _BytesOut is therefore bytes per interval, not per second.
        co_await engine::WaitForSecondsRealtime(rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f);
        const std::int64_t total = _RoomClient ? _RoomClient->TotalBytesSent() : 0;
        // A total lower than the last one counts as 0 instead of a negative amount: after 5000, a
        // total of 1200 gives 0, and the next difference starts from 1200. The upper limit keeps
        // the cast to 32 bits in range.
        _BytesOut =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(total - _LastTotalBytesOut, 0, INT32_MAX));
        _LastTotalBytesOut = total;
        _ColorOverrides["BytesOut"] = BytesOutColor(_BytesOut);
    }
}

engine::Coroutine DebugStatsPanel::ConnectionRoutine() {
    while (true) {
        // Without a client the state becomes empty instead of keeping the last one known.
        _ConnectionInfo = _RoomClient ? platform::room::ToString(_RoomClient->State()) : "";
        co_await engine::NextFrame{};
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DebugStatsPanel)
