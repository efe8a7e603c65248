/*
 * Checks helpers that find things by enum value, type, interface, tag or name, including what each
 * gives when nothing matches. Small enums, a registered class family and probe components supply
 * the data, and a misses' result may be a null, an empty string, a log entry or an exception
 * depending on the helper. The tag tests also rely on component life: tags enter the registry when
 * a Tag wakes and leave it when its object is destroyed. Log checks clear the log first where an
 * earlier message could satisfy them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/EnumUtils.h"
#include "core/helpers/MatchDataExtensions.h"
#include "core/helpers/PathUtils.h"
#include "core/helpers/ReflectionUtils.h"
#include "core/helpers/SurfaceUtils.h"
#include "core/helpers/TagRegistry.h"
#include "core/helpers/UnityObjectExtension.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::core {

enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };
// Declared out of order, with a negative value and two names for 1, so that sorting and duplicates
// both show.
enum class Shuffled : int { C = 2, A = 0, B = 1, Negative = -1, Alias = 1 };

// EnumUtils takes its values from this list, so an enumerator left out here would not be found.
// The specialization has to stand outside the unnamed namespace below, because it must be declared
// in a namespace that encloses the primary template.
template <>
struct EnumValues<Flags> {
    static constexpr std::array Values{Flags::None, Flags::A, Flags::B, Flags::C};
};
template <>
struct EnumValues<Shuffled> {
    static constexpr std::array Values{Shuffled::C, Shuffled::A, Shuffled::B, Shuffled::Negative,
                                       Shuffled::Alias};
};

namespace {

using engine::GameObject;

// An enum class has no built-in bit operators, so combining flags goes through int.
Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

TEST(EnumUtilsTest, ValuesComeInUnsignedOrderAndSelectionsKeepIt) {
    // Compared as unsigned, -1 becomes the largest value and sorts last. B and Alias are both 1
    // and both stay, which keeps the count at five.
    EXPECT_EQ(
        EnumUtils::GetAllItems<Shuffled>(),
        (std::vector<Shuffled>{Shuffled::A, Shuffled::B, Shuffled::Alias, Shuffled::C, Shuffled::Negative}));
    // The argument only selects the enum type here: all four values come back, not just C.
    EXPECT_EQ(EnumUtils::GetAllItems(Flags::C).size(), 4u);
    // A | C is 5. None is selected too, since zero has no bit that could be missing from 5; B is
    // 2, and 5 & 2 is 0.
    EXPECT_EQ(EnumUtils::GetAllSelectedItems(Flags::A | Flags::C),
              (std::vector<Flags>{Flags::None, Flags::A, Flags::C}));
    EXPECT_FALSE(EnumUtils::Contains(Flags::A | Flags::C, Flags::B));
    EXPECT_TRUE(EnumUtils::Contains(Flags::A | Flags::C, Flags::None));
    EXPECT_TRUE(EnumUtils::Contains(Flags::A | Flags::C, Flags::A | Flags::C));
}

struct Record {
    int count = 3;
    std::string name = "x";
    std::vector<int> list;
};

class DataWrapperBase : public rt::Object {
    FOX_INLINE_CLASS(DataWrapperBase, "Tests.Core.DataWrapperBase", rt::Object)
};
template <class TData>
class DataWrapper : public DataWrapperBase {
    FOX_INLINE_CLASS(DataWrapper, TypeName(), DataWrapperBase)
    static const char* TypeName() {
        // Each instantiation has its own static string, for example
        // "Tests.Core.DataWrapper`1[Health]". It must be static because the returned c_str()
        // pointer is used after the call ends.
        static const std::string name = "Tests.Core.DataWrapper`1[" + std::string(TData::kName) + "]";
        return name.c_str();
    }
};
struct HealthData {
    static constexpr const char* kName = "Health";
};
struct AmmoData {
    static constexpr const char* kName = "Ammo";
};
class HealthWrapper : public DataWrapper<HealthData> {
    FOX_INLINE_CLASS(HealthWrapper, "Tests.Core.HealthWrapper", DataWrapper<HealthData>)
};
class AmmoWrapper : public DataWrapper<AmmoData> {
    FOX_INLINE_CLASS(AmmoWrapper, "Tests.Core.AmmoWrapper", DataWrapper<AmmoData>)
};
// Derives directly from the template like AmmoWrapper, but has a pure virtual method, so the
// listing must leave it out.
class AbstractWrapper : public DataWrapper<AmmoData> {
    FOX_INLINE_CLASS(AbstractWrapper, "Tests.Core.AbstractWrapper", DataWrapper<AmmoData>)
public:
    virtual void Pure() = 0;
};
// Reaches the template only through HealthWrapper, so it tests that the listing stops at direct
// subclasses.
class Grandchild : public HealthWrapper {
    FOX_INLINE_CLASS(Grandchild, "Tests.Core.Grandchild", HealthWrapper)
};

TEST(ReflectionUtilsTest, ResetAndGenericDerivedTypes) {
    Record r{9, "y", {1, 2}};
    // Reset restores the defaults written in the struct, 3 and "x", rather than zeroing the
    // fields.
    ReflectionUtils::Reset(r);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.name, "x");
    EXPECT_TRUE(r.list.empty());

    // Make sure the types are registered before listing.
    (void)rt::TypeOf<HealthWrapper>(), (void)rt::TypeOf<AmmoWrapper>(), (void)rt::TypeOf<AbstractWrapper>(),
        (void)rt::TypeOf<Grandchild>();
    std::vector<std::string> names;
    // The lookup uses the generic name without its bracketed argument, so one call covers both the
    // Health and Ammo instantiations.
    for (const rt::Type* t : ReflectionUtils::GetGenericDerivedTypes("Tests.Core.DataWrapper`1"))
        names.push_back(t->Name());
    EXPECT_EQ(names.size(), 2u);
    EXPECT_NE(std::find(names.begin(), names.end(), "HealthWrapper"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "AmmoWrapper"), names.end());
}

// Two components share this interface so that a lookup has to choose between them by order.
struct IProbe {
    FOX_INLINE_INTERFACE(IProbe, "Tests.Core.IProbe")
};
class ProbeA : public engine::MonoBehaviour, public IProbe {
    FOX_INLINE_CLASS(ProbeA, "Tests.Core.ProbeA", engine::MonoBehaviour, IProbe)
};
class ProbeB : public engine::MonoBehaviour, public IProbe {
    FOX_INLINE_CLASS(ProbeB, "Tests.Core.ProbeB", engine::MonoBehaviour, IProbe)
};

class LookupHelpersTest : public testing::CoreEngineTest {
protected:
    // Tags are authored before the component wakes: build it on an inactive object.
    Tag* Tagged(const std::string& name, std::vector<std::string> tags) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* tag = go->AddComponent<Tag>();
        tag->Tags = std::move(tags);
        // Activation wakes the component, and the registry picks up whatever Tags holds at that
        // moment.
        go->SetActive(true);
        return tag;
    }
};

TEST_F(LookupHelpersTest, InterfacesAreFoundInComponentOrder) {
    auto* go = GameObject::Create("Probes");
    // A component without the interface comes first, so the lookup has to pass over it. ProbeB is
    // added before ProbeA and therefore wins.
    go->AddComponent<engine::testing::Recorder>();
    auto* b = go->AddComponent<ProbeB>();
    auto* a = go->AddComponent<ProbeA>();
    EXPECT_EQ(UnityObjectExtension::GetInterface<IProbe>(go), b);
    EXPECT_EQ(UnityObjectExtension::GetInterface<IProbe>(go->transform()), b);
    // Starting from one component still searches its whole object, so b comes back although the
    // call was made on a.
    EXPECT_EQ(UnityObjectExtension::GetInterfaces<IProbe>(a), (std::vector<IProbe*>{b, a}));
    EXPECT_EQ(UnityObjectExtension::GetInterface<IProbe>(GameObject::Create("None")), nullptr);
}

TEST_F(LookupHelpersTest, TagRegistryFollowsTagComponents) {
    Tag* tag = Tagged("Source", {"x", "y"});
    auto* probe = tag->gameObject()->AddComponent<ProbeA>();
    EXPECT_EQ(TagRegistry::GetObjectByTag("x"), tag->gameObject());
    EXPECT_EQ(TagRegistry::GetObjectByTag("y"), tag->gameObject());
    EXPECT_EQ(TagRegistry::GetObjectByTag<ProbeA>("x"), probe);
    // The tag is known but its object has no ProbeB, so the typed lookup gives null.
    EXPECT_EQ(TagRegistry::GetObjectByTag<ProbeB>("x"), nullptr);
    ASSERT_NE(TagRegistry::GetObjectsByTag("x"), nullptr);
    EXPECT_EQ(TagRegistry::GetObjectsByTag("x")->size(), 1u);

    // The step lets the destruction take effect, after which the object is gone from both of its
    // tags.
    engine::Object::Destroy(tag->gameObject());
    step().Step();
    log().Clear();
    EXPECT_EQ(TagRegistry::GetObjectByTag("x"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Object with custom tag: x not found"));
    ASSERT_NE(TagRegistry::GetObjectsByTag("x"), nullptr);  // the empty set stays
    EXPECT_TRUE(TagRegistry::GetObjectsByTag("x")->empty());
    EXPECT_EQ(TagRegistry::GetObjectByTag<ProbeA>("y"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Object with custom tag: y not found"));

    log().Clear();
    // A tag never registered differs from an emptied one: the typed lookup words its warning
    // differently, and the set lookup gives null instead of an empty set.
    EXPECT_EQ(TagRegistry::GetObjectByTag<ProbeA>("never"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Can't find object with custom tag = never"));
    EXPECT_EQ(TagRegistry::GetObjectsByTag("never"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Objects with custom tag: never not found"));
    EXPECT_EQ(TagRegistry::GetObjectByTag("never"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Object with custom tag: never not found"));
}

TEST_F(LookupHelpersTest, FixedLookups) {
    // Paths are returned as stored, some with a closing slash and some without, so callers cannot
    // append a file name in the same way to all.
    EXPECT_EQ(PathUtils::GetPath("ConsumableSettings"), "Settings/Consumables");
    EXPECT_EQ(PathUtils::GetPath("IconView"), "Icons/Items/");
    // A type without a path yields an empty string and an error with its full name, not an
    // exception.
    EXPECT_EQ(PathUtils::GetPath(rt::TypeOf<ProbeA>()), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant get path to <b>Tests.Core.ProbeA</b>"));

    enum class BodyPartType : std::uint8_t { None = 0, Head = 1, Shoulders = 2, Chest = 3 };
    // Head is the special case; the other body parts tried here, None among them, share the blood
    // surface.
    EXPECT_EQ(SurfaceUtils::GetSurfaceDataType(BodyPartType::Head), "HeadShotSurfaceMonoData");
    EXPECT_EQ(SurfaceUtils::GetSurfaceDataType(BodyPartType::Chest), "BloodSurfaceMonoData");
    EXPECT_EQ(SurfaceUtils::GetSurfaceDataType(BodyPartType::None), "BloodSurfaceMonoData");
}

enum class DriverType : int { None = 0, User = 1, Bot = 2 };
struct ClientData {
    std::string ClientId;
    // The member has the same name as its type, so the type is written with enum in front. Before
    // :: the name still finds the type.
    enum DriverType DriverType = DriverType::None;
};
struct MatchData {
    std::vector<std::shared_ptr<ClientData>> ClientsData;
};
struct ClientMatchData {
    bool MasterClient = false;
};

TEST(MatchDataExtensionsTest, OnlyTheMasterControlsBots) {
    MatchData match;
    match.ClientsData.push_back(std::make_shared<ClientData>(ClientData{"u", DriverType::User}));
    match.ClientsData.push_back(std::make_shared<ClientData>(ClientData{"b", DriverType::Bot}));
    EXPECT_FALSE(MatchDataExtensions::IsControlledBot(match, ClientMatchData{false}, "b"));
    // Without the master role the answer is false before the client is looked up, so an unknown id
    // does not throw here. For the master the same id throws.
    EXPECT_FALSE(MatchDataExtensions::IsControlledBot(match, ClientMatchData{false}, "missing"));
    EXPECT_TRUE(MatchDataExtensions::IsControlledBot(match, ClientMatchData{true}, "b"));
    EXPECT_FALSE(MatchDataExtensions::IsControlledBot(match, ClientMatchData{true}, "u"));
    EXPECT_THROW(MatchDataExtensions::IsControlledBot(match, ClientMatchData{true}, "missing"),
                 std::out_of_range);
}

}  // namespace
}  // namespace fox::core
