/*
 * Checks what a third-person grenade presenter holds once it is constructed: a root taken from the
 * unit's views and a template taken from the engine's resources. The fixture adds views to one
 * unit, and an item definition supplies the prefab path. One presenter is given everything it
 * looks for, the other a null container and a path with no prefab.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/containers/UnitRootView.h"
#include "battle/consumables/PersonViewConsumableController.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::battle::consumables {
namespace {

// A third-person presenter of a grenade, as the base sees it.
class ThirdPersonGrenade final
    : public PersonViewConsumableController<matchnet::protocol::GrenadeActivationData> {
public:
    using PersonViewConsumableController::PersonViewConsumableController;
    // The person type and the root type are the two keys of the root lookup; a view has to match
    // both.
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::Third; }
    const rt::Type& RootType() const override { return rt::TypeOf<GrenadeRootView>(); }
    std::shared_ptr<shared::protocol::CompositeData> ActivateConsumable(
        const std::shared_ptr<matchnet::protocol::GrenadeActivationData>&) override {
        return nullptr;
    }
};

class PersonViewConsumableTest : public core::testing::CoreEngineTest {
protected:
    template <class T>
    T* RootOf(shared::protocol::PersonType person) {
        // The person type is set before AddView, so it is in place when the unit takes the view.
        // The order of these calls is the order in which the unit gets its views, and that decides
        // which match is the first.
        auto* view = engine::GameObject::Create("Root", unit_->transform())->AddComponent<T>();
        view->_PersonType = person;
        unit_->AddView(static_cast<core::View*>(view));
        return view;
    }
    // The item's prefab path is "<folder>/FRAG".
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> DefinitionsWithPrefab(
        const std::string& folder) {
        matchnet::test::ItemBuilder builder{5, "FRAG", "Consumable/Grenade/Frag"};
        builder.prefab = folder;
        return builder.Build()->GetData<shared::protocol::WrappedDefinitionsData>();
    }

    // This initializer runs after the base fixture's constructor, so the object is created with
    // that setup already done.
    UnitRootView* unit_ = engine::GameObject::Create("Unit")->AddComponent<UnitRootView>();
};

TEST_F(PersonViewConsumableTest, TheRootIsTheFirstOfItsPersonTypeAndExactlyItsKind) {
    RootOf<weapons::PistolRootView>(shared::protocol::PersonType::Third);  // another kind
    RootOf<GrenadeRootView>(shared::protocol::PersonType::First);          // another person view
    auto* third = RootOf<GrenadeRootView>(shared::protocol::PersonType::Third);
    RootOf<GrenadeRootView>(shared::protocol::PersonType::Third);  // a later one
    engine().resources().RegisterPrefab("Prefabs/Consumables/FRAG",
                                        [](engine::GameObject& root) { root.AddComponent<GrenadeView>(); });
    ThirdPersonGrenade presenter(nullptr, unit_, nullptr, DefinitionsWithPrefab("Prefabs/Consumables"),
                                 nullptr, nullptr);
    // The last view matches both keys as well, so a lookup that kept the latest match would return
    // that one instead.
    EXPECT_EQ(presenter.Root(), third);
    ASSERT_TRUE(presenter.Resource);
    EXPECT_NE(dynamic_cast<GrenadeView*>(presenter.Resource.get()), nullptr);

    // Nothing at the path, no container: no template, no root.
    ThirdPersonGrenade bare(nullptr, nullptr, nullptr, DefinitionsWithPrefab("Prefabs/Nowhere"), nullptr,
                            nullptr);
    // Neither gap throws: the constructor accepts both, and the accessors report an empty resource
    // and a null root.
    EXPECT_FALSE(bare.Resource);
    EXPECT_EQ(bare.Root(), nullptr);
}

}  // namespace
}  // namespace fox::battle::consumables
