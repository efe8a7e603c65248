/*
 * Runs a composite module inside a small engine and checks how its sub-modules are created, fed
 * and stored. The composite names its sub-modules and fills a child container for each; the
 * sub-module takes its TeamName from that container and reaches the engine through its parent.
 * State travels as one map from sub-module name to serialized bytes, read when the engine is built
 * and written again by SerializedState.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/rules/CompositeModule.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/tests/rules/EngineTestModules.h"

namespace fox::shared::enginetest {
namespace {

// What a team's child container adds: the team's own name.
class TeamName : public rt::Object {
    FOX_INLINE_CLASS(TeamName, "Tests.Composite.TeamName", rt::Object)
public:
    std::string Value;
};

// The dependency on TeamName is filled from the child container. Without a registered name, Name()
// gives an empty string instead of dereferencing null.
class TeamModule : public CountingModule<TeamModule> {
    FOX_INLINE_CLASS(TeamModule, "Tests.Composite.TeamModule", SharedLogicModule<CounterState>)
    FOX_DEPENDENCIES(TeamModule, FOX_DEPENDENCY(_name))
public:
    std::string Name() const { return _name ? _name->Value : ""; }

private:
    std::shared_ptr<TeamName> _name;
};

class TeamsModule : public CompositeModule<TeamModule> {
    FOX_INLINE_CLASS(TeamsModule, "Tests.Composite.TeamsModule", CompositeModule<TeamModule>)
public:
    const std::map<std::string, std::shared_ptr<TeamModule>>& Teams() const { return Modules; }

protected:
    // Deliberately not alphabetical, so the tests can tell this order from the sorted order of the
    // Modules map.
    std::vector<std::string> GetModuleNames() override { return {"red", "blue"}; }
    // Each call makes a new TeamName, so "red" and "blue" do not share one instance although both
    // register the same type.
    void CustomizeDependencyInjectionContainer(const std::string& name, core::Container& container) override {
        auto team = std::make_shared<TeamName>();
        team->Value = name;
        container.RegisterInstance(team);
    }
};

class NoTeamsModule : public CompositeModule<TeamModule> {
    FOX_INLINE_CLASS(NoTeamsModule, "Tests.Composite.NoTeamsModule", CompositeModule<TeamModule>)
public:
    size_t Count() const { return Modules.size(); }
};

class CompositeEngine : public SharedLogicDefault {
    FOX_INLINE_CLASS(CompositeEngine, "Tests.Composite.CompositeEngine", SharedLogicDefault)
public:
    explicit CompositeEngine(std::shared_ptr<S::UserProfile> profile)
        : SharedLogicDefault(std::move(profile), std::make_shared<Definitions>(), Catalog()) {}
    static const ModuleCatalog& Catalog() {
        // Static like the catalog below and initialized before it, so the array outlives the
        // catalog built from it.
        static const rt::Type* const classes[] = {&rt::TypeOf<RandomModule>(), &rt::TypeOf<TeamsModule>(),
                                                  &rt::TypeOf<NoTeamsModule>()};
        static const ModuleCatalog catalog(classes);
        return catalog;
    }
};

std::shared_ptr<S::UserProfile> Profile() {
    auto profile = std::make_shared<S::UserProfile>();
    profile->UserId = rt::Bytes(16, 7);
    return profile;
}

// Builds the expected bytes through the same serializer the modules use, so a test can compare
// whole stored states.
rt::Bytes Counter(int32_t count) {
    auto state = std::make_shared<CounterState>();
    state->Count = count;
    return Serializer::Serialize(state);
}

TEST(CompositeModuleTest, SubModulesByNameInTheirOwnContainers) {
    CompositeEngine engine(Profile());
    auto teams = engine.GetModule<TeamsModule>();
    ASSERT_TRUE(teams);
    ASSERT_EQ(teams->Teams().size(), 2u);
    // "blue" comes first although "red" is named first, because std::map sorts its keys.
    EXPECT_EQ(teams->Teams().begin()->first, "blue");
    EXPECT_EQ(teams->Teams().at("red")->Name(), "red");
    EXPECT_EQ(teams->Teams().at("blue")->Name(), "blue");
    // Through its parent a sub-module reaches the engine.
    engine.CommandTimestamp(rt::DateTime(1234));
    EXPECT_EQ(teams->Teams().at("red")->Now().Ticks(), 1234);
}

TEST(CompositeModuleTest, StoredSubStatesMissingOnesDefaultUnknownOnesKept) {
    auto stored = std::make_shared<CompositeModuleState>();
    stored->ModulesDict->Add("red", Counter(4));
    // No sub-module is called "ghost", so its bytes must come through the engine unchanged.
    stored->ModulesDict->Add("ghost", rt::Bytes{0x90});
    auto profile = Profile();
    profile->ModulesDict->Add("TeamsModule", Serializer::Serialize(stored));
    CompositeEngine engine(profile);
    auto teams = engine.GetModule<TeamsModule>();
    EXPECT_EQ(teams->Teams().at("red")->Count(), 4);
    EXPECT_EQ(teams->Teams().at("blue")->Count(), 0);

    teams->Teams().at("blue")->Add(2);
    auto written = Serializer::Deserialize<CompositeModuleState>(teams->SerializedState());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : *written->ModulesDict) names.push_back(name);
    // Stored entries keep their places, "red" then "ghost"; "blue", which had no entry, is
    // appended. Its count went from the default 0 to 2, hence Counter(2) below.
    EXPECT_EQ(names, (std::vector<std::string>{"red", "ghost", "blue"}));
    EXPECT_EQ(written->ModulesDict->at("blue"), Counter(2));
    EXPECT_EQ(written->ModulesDict->at("ghost"), rt::Bytes{0x90});
}

TEST(CompositeModuleTest, WithoutSubModulesTheStateIsAnEmptyMap) {
    CompositeEngine engine(Profile());
    auto none = engine.GetModule<NoTeamsModule>();
    EXPECT_EQ(none->Count(), 0u);
    // With GetModuleNames not overridden, the written state equals a freshly made one, not an
    // empty byte array.
    EXPECT_EQ(none->SerializedState(), Serializer::Serialize(std::make_shared<CompositeModuleState>()));
}

}  // namespace
}  // namespace fox::shared::enginetest
