/*
 * Defines the codec for LeaderboardGetFacebookFriendsTop, a friend list with a type.
 */
#include "backend/records/LeaderboardGetFacebookFriendsTop.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetFacebookFriendsTop)
