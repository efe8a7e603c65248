/*
 * Builds small models out of game objects, renderers and materials, and checks which textures a
 * loader component shows on them once the bundles have arrived. The fixture fills the map from
 * materials to texture names, loads the manifest and then starts the two bundle services. Each
 * test makes a model, waits until its loader is ok and reads the texture off the first renderer.
 * Models of one material share one copy of it, so the last test follows what stays on that copy as
 * its models are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/resources/MaterialTextures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "peers/tests/bundles/BundleServiceTest.h"
#include "services/assets/AssetBundleResourcesService.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/resources/ItemTexturesLoader.h"

// Item models' textures out of bundles, on a stepped clock against the bundle server peer.
namespace fox::peers {
namespace {

using services::resources::ItemTexturesLoader;

class ItemTexturesLoaderTest : public testing::BundleServiceTest {
protected:
    ItemTexturesLoaderTest() {
        builtIn->set_name("t_rifle_builtin");
        rifle->set_name("m_rifle");
        rifle->SetTexture("_MainTex", builtIn);
        knife->set_name("m_knife");
        plain->set_name("m_plain");
        auto* settings = engine::ScriptableObject::CreateInstance<core::MaterialTexturesMapSettings>();
        // The rifle's entry spells its texture T_Rifle while the texture that arrives is named
        // t_rifle, so the rifle tests also cover a name that differs in case. The plain material
        // has no entry on purpose.
        settings->Map.Map = {{{}, rifle, {{"T_Rifle", "_MainTex"}}}, {{}, knife, {{"t_knife", "_MainTex"}}}};
        container().RegisterInstance(core::ShareEngineObject(settings));
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(LoadManifest());
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            services::assets::BundlePrioritizerService>(container());
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            services::assets::AssetBundleResourcesService>(container());
    }
    // A model whose renderers use the materials, its loader edited and then created.
    ItemTexturesLoader* Model(const std::string& name,
                              std::vector<std::shared_ptr<engine::Material>> materials, bool debug = false) {
        engine::GameObject* root = engine::GameObject::Create(name);
        // The root stays inactive while it is put together, so OnValidate has gathered the
        // renderers and materials before activation sets the loader going.
        root->SetActive(false);
        for (const auto& material : materials) {
            engine::GameObject* part = engine::GameObject::Create(name + "_part");
            part->transform()->SetParent(root->transform());
            // One renderer for each entry, so {rifle, rifle} gives two renderers on one material.
            part->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({material});
        }
        auto* loader = root->AddComponent<ItemTexturesLoader>();
        loader->_Debugable = debug;
        loader->OnValidate();
        root->SetActive(true);
        return loader;
    }
    // Looks at the first renderer alone, so the model must have been made with at least one
    // material.
    engine::Object* Shown(ItemTexturesLoader* loader) const {
        return loader->_Renderers.front()->sharedMaterial()->GetTexture("_MainTex");
    }

    std::shared_ptr<engine::Texture2D> builtInTexture = std::make_shared<engine::Texture2D>(2, 2);
    // Declared after the shared pointer it is taken from: members are initialized in order of
    // declaration, and the other way round it would read an unbuilt pointer.
    engine::Texture2D* builtIn = builtInTexture.get();
    std::shared_ptr<engine::Material> rifle = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> knife = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> plain = std::make_shared<engine::Material>();
};

TEST_F(ItemTexturesLoaderTest, AModelWithoutMappedMaterialsIsOkAtOnceAndOneMaterialIsAskedOnce) {
    ItemTexturesLoader* bare = Model("bare", {plain});
    EXPECT_TRUE(bare->IsOk());
    // Hand-filled data naming one material twice asks for its textures once.
    ItemTexturesLoader* twice = Model("twice", {rifle, rifle}, true);
    // Two renderers on one material still gather into a single entry; the duplicate has to be
    // added by hand.
    EXPECT_EQ(twice->RendererMapMaterial.size(), 1u);
    twice->RendererMapMaterial.push_back(twice->RendererMapMaterial.front());
    EXPECT_FALSE(twice->IsOk());
    ASSERT_TRUE(RunUntil([&] { return twice->IsOk(); }, 10));
    // The request line carries the name as the map spells it, the ready line the name of the
    // texture itself.
    EXPECT_EQ(Errors("-=REQUEST=- T_Rifle loaded! for: twice  ").size(), 1u);
    EXPECT_EQ(Errors("-=READY=- t_rifle loaded! for: twice ").size(), 1u);
    EXPECT_EQ(Shown(twice)->name(), "t_rifle");
    // The app's material is untouched: the model shows a shared copy.
    EXPECT_EQ(rifle->GetTexture("_MainTex"), builtIn);
}

TEST_F(ItemTexturesLoaderTest, ALowQualityVariantTakesTheTexturesOfItsFullMaterial) {
    auto low = std::make_shared<engine::Material>();
    // The map knows m_knife but not this name, so the texture can be found only through the full
    // material's entry.
    low->set_name("LOW_m_knife");
    ItemTexturesLoader* loader = Model("low", {low});
    EXPECT_FALSE(loader->IsOk());
    ASSERT_TRUE(RunUntil([&] { return loader->IsOk(); }, 10));
    EXPECT_EQ(Shown(loader)->name(), "t_knife");
}

// The second arrival keeps the first loader's texture to restore: destroyed in reverse order of
// arrival the built-in texture comes back, in order of arrival the bundle's stays.
TEST_F(ItemTexturesLoaderTest, TwoLoadersOfOneMaterialRestoreOnlyInReverseOrderOfArrival) {
    for (const bool reverse : {true, false}) {
        ItemTexturesLoader* first = Model("first", {rifle});
        ASSERT_TRUE(RunUntil([&] { return first->IsOk(); }, 10));
        engine::Object* bundled = Shown(first);
        // If the built-in texture were still shown here, both branches below would compare it with
        // itself and prove nothing.
        ASSERT_NE(bundled, builtIn);
        ItemTexturesLoader* second = Model("second", {rifle});
        ASSERT_TRUE(RunUntil([&] { return second->IsOk(); }, 10));
        // Holding the copy keeps it alive after both models are gone, so its texture can still be
        // read.
        const std::shared_ptr<engine::Material> copy = first->_Renderers.front()->sharedMaterial();
        EXPECT_EQ(second->_Renderers.front()->sharedMaterial(), copy);
        // With B built in and T from the bundle, the first loader keeps B and the second keeps T.
        // In reverse the second puts back T and then the first B; in order the first puts back B
        // and then the second T.
        if (reverse) {
            engine::Object::DestroyImmediate(second->gameObject());
            engine::Object::DestroyImmediate(first->gameObject());
            EXPECT_EQ(copy->GetTexture("_MainTex"), builtIn);
        } else {
            engine::Object::DestroyImmediate(first->gameObject());
            engine::Object::DestroyImmediate(second->gameObject());
            EXPECT_EQ(copy->GetTexture("_MainTex"), bundled);
            copy->SetTexture("_MainTex", builtIn);
        }
    }
}

}  // namespace
}  // namespace fox::peers
