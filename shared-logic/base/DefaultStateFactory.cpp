/*
 * Builds a new player's profile with the id stored as bytes. The factory also stamps a version,
 * while the static form leaves Version as the record's construction set it.
 */
#include "shared-logic/base/DefaultStateFactory.h"

namespace fox::shared {

namespace {

std::shared_ptr<S::UserProfile> ProfileOf(const rt::Guid& userId) {
    auto profile = std::make_shared<S::UserProfile>();
    const auto bytes = userId.ToByteArray();
    profile->UserId = rt::Bytes(bytes.begin(), bytes.end());
    return profile;
}

}  // namespace

std::shared_ptr<S::UserProfile> DefaultStateFactory::MakeDefaultState(const rt::Guid& userId) {
    std::shared_ptr<S::UserProfile> profile = ProfileOf(userId);
    // A virtual call, so a derived factory changes the stamped version by overriding StateVersion
    // alone.
    profile->Version = StateVersion();
    return profile;
}

std::shared_ptr<S::UserProfile> DefaultState::CreateDefaultState(const Definitions&, const rt::Guid& userId) {
    return ProfileOf(userId);
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::DefaultStateFactory)
FOX_TYPE(fox::shared::game::DefaultStateFactory)
