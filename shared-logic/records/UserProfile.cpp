/*
 * Supplies the codec for the profile, whose keys start at 1.
 */
#include "shared-logic/records/UserProfile.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::UserProfile)
