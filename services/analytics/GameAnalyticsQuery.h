#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fox::services::analytics {

// The first part of a design event id, and the event parts after it (GameAnalyticsIntegrationService's
// Root and Event).
enum class GameAnalyticsRoot : std::int32_t { Match = 0, LevelUp = 1 };
enum class GameAnalyticsEvent : std::int32_t { MatchStarted = 0, MatchFinished = 1, LevelUp = 2 };
const char* NameOf(GameAnalyticsRoot root);
const char* NameOf(GameAnalyticsEvent event);

// A design event id: the root's name, then each child, joined by ":". The children chain.
class GameAnalyticsQuery {
public:
    static constexpr std::string_view Separator = ":";

    explicit GameAnalyticsQuery(GameAnalyticsRoot root);

    GameAnalyticsQuery& AddChildren(std::string child);
    GameAnalyticsQuery& AddChildren(const char* child) { return AddChildren(std::string(child)); }
    GameAnalyticsQuery& AddChildren(GameAnalyticsEvent child);
    GameAnalyticsQuery& AddChildren(std::int32_t child);

    std::string ToString() const;
    operator std::string() const { return ToString(); }  // NOLINT: the id is the query's text

private:
    std::string _Root;
    std::vector<std::string> _Children;
};

}  // namespace fox::services::analytics
