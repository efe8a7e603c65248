/*
 * Builds a colon-joined event id: the constructor stores the root's name, the AddChildren
 * overloads turn their argument into text and append it, and ToString joins the parts in the order
 * they were added.
 */
#include "services/analytics/GameAnalyticsQuery.h"

#include <utility>

namespace fox::services::analytics {

const char* NameOf(GameAnalyticsRoot root) {
    return root == GameAnalyticsRoot::Match ? "Match" : "LevelUp";
}

const char* NameOf(GameAnalyticsEvent event) {
    switch (event) {
        case GameAnalyticsEvent::MatchStarted: return "MatchStarted";
        case GameAnalyticsEvent::MatchFinished: return "MatchFinished";
        case GameAnalyticsEvent::LevelUp: break;
    }
    return "LevelUp";
}

GameAnalyticsQuery::GameAnalyticsQuery(GameAnalyticsRoot root) : _Root(NameOf(root)) {}

GameAnalyticsQuery& GameAnalyticsQuery::AddChildren(std::string child) {
    _Children.push_back(std::move(child));
    return *this;
}

GameAnalyticsQuery& GameAnalyticsQuery::AddChildren(GameAnalyticsEvent child) {
    return AddChildren(std::string(NameOf(child)));
}

GameAnalyticsQuery& GameAnalyticsQuery::AddChildren(std::int32_t child) {
    return AddChildren(std::to_string(child));
}

std::string GameAnalyticsQuery::ToString() const {
    std::string text = _Root;
    // The separator goes before each child, so a root alone has none trailing, and an empty child
    // still shows: Match with "" and 3 reads "Match::3".
    for (const std::string& child : _Children) text.append(Separator).append(child);
    return text;
}

}  // namespace fox::services::analytics
