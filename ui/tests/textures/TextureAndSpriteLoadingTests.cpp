/*
 * Checks that textures and sprites are found by name, and what happens when they are not.
 * Preloaders and raw image loaders are built on inactive objects and start working when activated;
 * transfers then finish over later frames, so tests run frames until a texture, a count or a
 * logged error appears. A loader takes a texture from the preloader's cache when there is one and
 * loads the file itself otherwise. The sprite test needs no frames, since its lookups answer
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/web/WebRequests.h"
#include "ui/tests/UiTest.h"
#include "ui/textures/RawImageLoader.h"
#include "ui/textures/SpritesDatabase.h"
#include "ui/textures/TexturePreloader.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

// The fixture content's assets/ holds "TopRedBottomBlue.png" (1 x 2) and "NotAnImage.png".
class TextureLoadingTest : public UiTest {
protected:
    // Frames until the predicate holds; between frames the local transfers are waited on.
    template <class F>
    void RunUntil(F done, int maxFrames = 500) {
        // The predicate is tested before each frame, so one that already holds costs no frame.
        // Running out of frames is not reported here; the checks after the call are what fail
        // then.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine().webRequests().Wait(10);
            step().Step();
        }
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine().webRequests().Wait(10);
            step().Step();
        }
    }

    TexturePreloader* MakePreloader(std::vector<std::string> names) {
        auto* go = engine::GameObject::Create("Preloader");
        go->SetActive(false);
        auto* preloader = go->AddComponent<TexturePreloader>();
        preloader->_assetNames = std::move(names);
        go->SetActive(true);
        return preloader;
    }

    struct Loader {
        engine::RawImage* image;
        RawImageLoader* loader;
        int loaded = 0;
    };
    std::unique_ptr<Loader> MakeLoader(const std::string& asset, engine::Texture2D* shown = nullptr) {
        auto* go = engine::GameObject::Create("Picture");
        go->SetActive(false);
        auto out = std::make_unique<Loader>();
        out->image = go->AddComponent<engine::RawImage>();
        // Grey marks a tint nobody has touched. The tests tell three states apart by it: grey for
        // left alone, black for waiting or failed, white for loaded.
        out->image->set_color(Color(0.5f, 0.5f, 0.5f, 1));
        if (shown) out->image->set_texture(shown);
        out->loader = go->AddComponent<RawImageLoader>();
        out->loader->_assetName = asset;
        // The handler keeps the plain address of the Loader, which stays the same when the
        // unique_ptr is moved out to the caller. The caller has to keep the result while the event
        // can still fire.
        Loader* raw = out.get();
        out->loader->OnImageLoaded.Add([raw] { ++raw->loaded; });
        go->SetActive(true);
        return out;
    }
};

TEST_F(TextureLoadingTest, PreloaderLoadsEachListedNameOnceAndCachesOnlyWhatLoaded) {
    // Of the five entries one file can load: its repeat adds nothing, and the missing file, the
    // path that climbs out and the file that is no image each leave an error and no cache entry.
    auto* preloader = MakePreloader({"TopRedBottomBlue.png", "Missing.png", "TopRedBottomBlue.png",
                                     "../assets/TopRedBottomBlue.png", "NotAnImage.png"});
    // The first preloader stays the shared instance although a second one is active; the second
    // still fills a cache of its own.
    auto* later = MakePreloader({"TopRedBottomBlue.png"});
    EXPECT_EQ(TexturePreloader::Instance(), preloader);
    RunUntil([&] { return log().Contains(engine::LogType::Error, "NotAnImage.png"); });
    RunFrames(3);
    ASSERT_EQ(preloader->TexturesCache().size(), 1u);
    engine::Texture2D* texture = preloader->GetTexture("TopRedBottomBlue.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 1);
    ASSERT_EQ(texture->height(), 2);
    // The file's top row is the texture's upper row.
    EXPECT_TRUE(SameColor(texture->GetPixel(0, 1), Color(1, 0, 0, 1)));
    EXPECT_TRUE(SameColor(texture->GetPixel(0, 0), Color(0, 0, 1, 1)));
    EXPECT_EQ(preloader->GetTexture("Missing.png"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Missing.png"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Asset name outside the package's assets: '../assets/TopRedBottomBlue.png'"));
    EXPECT_EQ(TexturePreloader::Instance(), preloader);
    EXPECT_EQ(later->TexturesCache().size(), 1u);
}

TEST_F(TextureLoadingTest, RawImageTakesTheCachedTextureAtOnce) {
    auto* preloader = MakePreloader({"TopRedBottomBlue.png"});
    RunUntil([&] { return preloader->GetTexture("TopRedBottomBlue.png") != nullptr; });
    auto picture = MakeLoader("TopRedBottomBlue.png");
    // No frame runs between activation and these checks, so a cached texture has to be set, tinted
    // and announced during activation itself.
    EXPECT_EQ(picture->image->texture(), preloader->GetTexture("TopRedBottomBlue.png"));
    EXPECT_TRUE(SameColor(picture->image->color(), Color(1, 1, 1, 1)));
    EXPECT_EQ(picture->loaded, 1);
}

TEST_F(TextureLoadingTest, RawImageLoadsItselfWithoutACachedTexture) {
    auto picture = MakeLoader("TopRedBottomBlue.png");
    EXPECT_EQ(picture->image->texture(), nullptr);
    EXPECT_TRUE(SameColor(picture->image->color(), Color(0, 0, 0, 1)));
    RunUntil([&] { return picture->loaded > 0; });
    RunFrames(2);
    ASSERT_NE(picture->image->texture(), nullptr);
    EXPECT_EQ(picture->image->texture()->height(), 2);
    EXPECT_TRUE(SameColor(picture->image->color(), Color(1, 1, 1, 1)));
    EXPECT_EQ(picture->loaded, 1);
}

TEST_F(TextureLoadingTest, AFailedLoadLogsItsErrorAndKeepsTheWaitingTint) {
    // A name that leaves the asset folder is refused before any request.
    for (const char* asset :
         {"Missing.png", "NotAnImage.png", "../assets/TopRedBottomBlue.png", "/etc/hostname"}) {
        log().Clear();
        auto picture = MakeLoader(asset);
        RunUntil([&] { return log().Contains(engine::LogType::Error, asset); });
        RunFrames(2);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, asset)) << asset;
        EXPECT_EQ(picture->image->texture(), nullptr);
        EXPECT_TRUE(SameColor(picture->image->color(), Color(0, 0, 0, 1)));
        EXPECT_EQ(picture->loaded, 0);
    }
}

TEST_F(TextureLoadingTest, ARawImageThatShowsATextureIsLeftAlone) {
    engine::Texture2D shown(4, 4);
    auto picture = MakeLoader("TopRedBottomBlue.png", &shown);
    // Switching the object off and on again gives the loader two more chances to start; the grey
    // tint and a zero count show that it took neither.
    for (int i = 0; i < 2; ++i) {
        picture->loader->gameObject()->SetActive(false);
        picture->loader->gameObject()->SetActive(true);
        RunFrames(3);
    }
    EXPECT_EQ(picture->image->texture(), &shown);
    EXPECT_TRUE(SameColor(picture->image->color(), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(picture->loaded, 0);
}

TEST_F(TextureLoadingTest, SpritesAreFoundInAtlasesThenByNameThenByLowerCase) {
    engine::Sprite fallback("Default");
    engine::Sprite listed("HeroIcon");
    engine::Sprite listedShared("Shared");
    engine::Sprite lower("coin");
    engine::SpriteAtlas atlas;
    engine::Sprite* atlasShared = atlas.Add(std::make_unique<engine::Sprite>("Shared"));
    auto* db = engine::GameObject::Create("Sprites")->AddComponent<SpritesDatabase>();
    db->_defaultSprite = &fallback;
    // Both lists hold an empty reference, which the lookup has to step over.
    db->_atlases = {engine::Ref<engine::SpriteAtlas>(nullptr), engine::Ref<engine::SpriteAtlas>(&atlas)};
    db->Sprites = {&listed, engine::Ref<engine::Sprite>(nullptr), &listedShared, &lower};
    // Shared exists in the atlas and in the list, and the atlas copy wins. The names heroicon and
    // COIN match nothing exactly and are found by comparing in lower case: COIN becomes coin, and
    // the listed HeroIcon becomes heroicon.
    const struct {
        const char* name;
        engine::Sprite* found;
    } cases[] = {
        {"HeroIcon", &listed},   {"heroicon", &listed}, {"HEROICON", &listed}, {"hEroIcon", &listed},
        {"Shared", atlasShared}, {"COIN", &lower},      {"Coin", &lower},
    };
    for (const auto& c : cases) EXPECT_EQ(db->GetSprite(c.name), c.found) << c.name;
    // Must come before the lookup of x, which logs this very message.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Can't find sprite"));
    EXPECT_EQ(db->GetSprite("x"), &fallback);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't find sprite with name: 'x'"));
}

}  // namespace
}  // namespace fox::ui::testing
