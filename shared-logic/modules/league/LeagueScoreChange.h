#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::shared {

// How a league score changes after a win, a loss and a draw.
class LeagueScoreChange : public rt::Object {
    FOX_CLASS(LeagueScoreChange, "CommonProtocol.Sources.Data.Leagues.LeagueScoreChange", rt::Object)
public:
    LeagueScoreChange() = default;
    LeagueScoreChange(std::int32_t win, std::int32_t lose, std::int32_t draw)
        : Win(win), Lose(lose), Draw(draw) {}

    std::int32_t Win = 0;
    std::int32_t Lose = 0;
    std::int32_t Draw = 0;

    // "LeagueScoreChange: Win {0} Lose {1} Draw {2}"
    std::string ToString() const override;
};

}  // namespace fox::shared
