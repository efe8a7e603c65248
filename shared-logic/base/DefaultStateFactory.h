#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Guid.h"
#include "runtime/Object.h"
#include "shared-logic/records/UserProfile.h"

namespace fox::shared {

class Definitions;

// Makes the profile of a new player: the player's id and the state version, every module state
// absent (each module makes its default when the engine is built over it).
class DefaultStateFactory : public rt::Object {
    FOX_CLASS(DefaultStateFactory, "CorvidLib.SharedLogicBase.DefaultStateFactory", rt::Object)
public:
    ~DefaultStateFactory() override = default;

    virtual std::int32_t StateVersion() { return 0; }
    virtual std::shared_ptr<S::UserProfile> MakeDefaultState(const rt::Guid& userId);
};

namespace game {

// The game's factory; it adds nothing to the base.
class DefaultStateFactory : public shared::DefaultStateFactory {
    FOX_CLASS(DefaultStateFactory, "CorvidLib.SharedLogic.DefaultStateFactory", shared::DefaultStateFactory)
public:
    std::shared_ptr<S::UserProfile> MakeDefaultState(const rt::Guid& userId) override {
        return shared::DefaultStateFactory::MakeDefaultState(userId);
    }
};

}  // namespace game

class DefaultState {
public:
    // A new profile for the player; the definitions are not read.
    static std::shared_ptr<S::UserProfile> CreateDefaultState(const Definitions& definitions,
                                                              const rt::Guid& userId);
};

}  // namespace fox::shared
