#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/helpers/EnumUtils.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fox::battle {

// The team a score marker or alarm colour stands for: in the alarm, Blue is always the local
// player's team and Red the other one.
enum class TeamColor : std::uint8_t { None = 0, Blue = 1, Red = 2 };

// The match clock's label.
class TimerView final : public core::View {
    FOX_CLASS(TimerView, "GamePlay.TimeUi.TimerView", core::View)
public:
    void SetTime(const std::string& value) {
        if (_Text) _Text->set_text(value);
    }

    engine::Ref<engine::Text> _Text;
};

// The pulsing image behind the clock.
class TimerAlarmView final : public core::View {
    FOX_CLASS(TimerAlarmView, "GamePlay.TimeUi.TimerAlarmView", core::View)
public:
    engine::Color Color() const { return _Image ? _Image->color() : engine::Color(); }
    void SetColor(const engine::Color& value) {
        if (_Image) _Image->set_color(value);
    }

    engine::Ref<engine::Image> _Image;
};

// The pulsing image of one team's score marker.
class PointsAlarmView final : public core::View {
    FOX_CLASS(PointsAlarmView, "GamePlay.TeamPoints.PointsAlarmView", core::View)
public:
    void SetColor(const engine::Color& value) {
        if (_Image) _Image->set_color(value);
    }

    TeamColor _TeamColor = TeamColor::None;
    engine::Ref<engine::Image> _Image;
};

}  // namespace fox::battle

template <>
struct fox::core::EnumValues<fox::battle::TeamColor> {
    using E = fox::battle::TeamColor;
    static constexpr std::array Values{E::None, E::Blue, E::Red};
};
