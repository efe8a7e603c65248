/*
 * Declares the request for a leaderboard limited to the given friends.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the friends' top.
class LeaderboardGetFacebookFriendsTop : public rt::Object {
    FOX_CLASS(LeaderboardGetFacebookFriendsTop, "S.LeaderboardGetFacebookFriendsTop", rt::Object)
public:
    // The list and its elements are separately nullable: null list, empty list and a list holding
    // null are three different values.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Friends;
    rt::Nullable<std::string> Type;
    FOX_RECORD(LeaderboardGetFacebookFriendsTop, FOX_KEY(1, Friends), FOX_KEY(2, Type))
};

}  // namespace fox::S
