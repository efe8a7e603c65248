/*
 * Carries one player's public profile as a 15-position array, with keys 0 to 14 and no gaps. Fixed
 * facts have their own fields, while open-ended statistics go into three dictionaries split by
 * value type: text, 64-bit integer and bytes. ProfileDTOArray holds these records through shared
 * pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/Achievement.h"
#include "backend/records/PlayerTitle.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Dictionary.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A player's profile as other players see it: nickname, avatar, country, level, title, achievements
// and free-form statistics. A fresh one is stamped now and never expires.
class ProfileDTO : public rt::Object {
    FOX_CLASS(ProfileDTO, "ServerShared.PlayerProfile.ProfileDTO", rt::Object)
public:
    rt::Guid PlayerId;
    // Runs for each object built, so two fresh profiles can differ here even when every other
    // field matches.
    rt::DateTime UpdateTime = rt::DateTime::UtcNow();
    // Starts as an empty list, not null, so entries can be added at once. Copying the profile
    // copies the pointers, so both copies share the same Achievement objects.
    rt::Nullable<std::vector<std::shared_ptr<Achievement>>> Achievements =
        std::vector<std::shared_ptr<Achievement>>{};
    // Null until a title is set, so check before reading through it.
    std::shared_ptr<PlayerTitle> Title;
    // A key may be present with a null text, which differs from an absent key; IntStats has no
    // such state.
    rt::Nullable<rt::Dictionary<std::string, rt::Nullable<std::string>>> StrStats =
        rt::Dictionary<std::string, rt::Nullable<std::string>>{};
    rt::Nullable<rt::Dictionary<std::string, std::int64_t>> IntStats =
        rt::Dictionary<std::string, std::int64_t>{};
    bool IsBot = false;
    rt::Nullable<std::string> Nick;
    rt::Nullable<std::string> Avatar;
    rt::Nullable<std::string> Country;
    std::int32_t Level = 0;
    rt::DateTime Expiry = rt::DateTime::MaxValue;
    rt::Guid CreatedBy;
    std::int32_t Version = 0;
    rt::Nullable<rt::Dictionary<std::string, rt::Nullable<rt::Bytes>>> BinStats =
        rt::Dictionary<std::string, rt::Nullable<rt::Bytes>>{};
    // The key fixes a field's place in the array, so renumbering one breaks data already written.
    FOX_RECORD(ProfileDTO, FOX_KEY(0, PlayerId), FOX_KEY(1, UpdateTime), FOX_KEY(2, Achievements),
               FOX_KEY(3, Title), FOX_KEY(4, StrStats), FOX_KEY(5, IntStats), FOX_KEY(6, IsBot),
               FOX_KEY(7, Nick), FOX_KEY(8, Avatar), FOX_KEY(9, Country), FOX_KEY(10, Level),
               FOX_KEY(11, Expiry), FOX_KEY(12, CreatedBy), FOX_KEY(13, Version), FOX_KEY(14, BinStats))
};

}  // namespace fox::S
