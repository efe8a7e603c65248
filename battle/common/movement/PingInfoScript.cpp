/*
 * Polls the room link's round trip at intervals and, when the number has changed, updates the text
 * and the colour of the status image. Start fills the thresholds and colours that Update looks up
 * by the same index.
 */
#include "battle/common/movement/PingInfoScript.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::battle::movement {

void PingInfoScript::Start() {
    _Pings = {0, 150, 300};
    _Colors = {OkColor, NotOkColor, BadColor};
}

void PingInfoScript::OnValidate() {
    if (!_PingText) _PingText = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!_PingStatusImage) _PingStatusImage = gameObject()->GetComponentInChildren<engine::Image>(true);
    _Colors = {OkColor, NotOkColor, BadColor};
}

void PingInfoScript::Update() {
    const float now = engine::Time::time();
    // _NextMesureTime holds the time of the last reading, not of the next one.
    if (!(now - _NextMesureTime > 0.5f)) return;
    _NextMesureTime = now;
    const std::int32_t ping = _RoomClient ? _RoomClient->RoundTripTime() : 0;
    // _LastPing starts at -1, so a first reading of 0 is shown too.
    if (ping == _LastPing) return;
    _LastPing = ping;
    // The last threshold not above the ping.
    _LastPingIndex = 0;
    // The thresholds must stay ascending, as the last match wins: a ping of 200 passes 0 and 150
    // but not 300, giving index 1.
    for (std::size_t i = 0; i < _Pings.size(); ++i)
        if (_Pings[i] <= ping) _LastPingIndex = static_cast<std::int32_t>(i);
    if (engine::Text* text = _PingText.get()) text->set_text(std::to_string(ping));
    if (engine::Image* image = _PingStatusImage.get()) {
        engine::Color color = _Colors[static_cast<std::size_t>(_LastPingIndex)];
        // The image keeps its own transparency when the colours should not change it.
        if (_OverrideAlpha) color.a = image->color().a;
        image->set_color(color);
    }
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::PingInfoScript)
