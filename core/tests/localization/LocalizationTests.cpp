/*
 * Tests the localization stack from the row table through LocalizationData and LocalizationService
 * up to the text components. Each test gets its own engine, settings folder and container with a
 * small table, and the objects under test find the rows through the global ContainerHolder. The
 * current locale lives in the player preferences, which is how the service and the data agree on
 * it. Later tests cover case mapping, conversion of definition records and the real sample table.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/localization/CapsMode.h"
#include "core/localization/ITextElement.h"
#include "core/localization/LocalizableTextBase.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/LocalizeText.h"
#include "core/localization/LocalizedString.h"
#include "core/localization/LocalizedText.h"
#include "core/localization/RuntimeLocalizedText.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/ManualClock.h"
#include "runtime/FormatException.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

using engine::SystemLanguage;

// A text element as the UI's text components provide it.
class TestText : public engine::MonoBehaviour, public ITextElement {
    FOX_INLINE_CLASS(TestText, "Tests.TestText", engine::MonoBehaviour, ITextElement)
public:
    const std::string& text() const override { return text_; }
    void set_text(std::string value) override {
        text_ = std::move(value);
        // Counts every assignment, even one with the same text, so a test can prove that a
        // component has stopped writing.
        ++writes;
    }
    int writes = 0;

private:
    std::string text_;
};

class CounterText : public LocalizableTextBase {
    FOX_INLINE_CLASS(CounterText, "Tests.CounterText", LocalizableTextBase)
public:
    int Count = 0;

protected:
    // Returns the plain text; the case change seen in the test is applied by the base class.
    std::string GetTextBase() override { return _Localization->Format("Kills", Count); }
};

LocalizationRow Row(std::string id, std::string en, std::string ru = {},
                    rt::Nullable<std::string> fr = nullptr) {
    LocalizationRow row;
    row.Id = std::move(id);
    row.en_US = std::move(en);
    // An empty Russian text leaves the cell null, meaning no translation, while the English cell
    // is always set, even to "". The two differ: a null cell shows the key, an empty one shows
    // nothing.
    if (!ru.empty()) row.ru_RU = std::move(ru);
    row.fr_FR = std::move(fr);
    return row;
}

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's settings.
        folder_ = std::filesystem::temp_directory_path() /
                  ("fox-core-localization-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        // Needs folder_ to be set, since the engine keeps its preferences there.
        MakeEngine();
        container_ = std::make_shared<Container>();
        ContainerHolder::SetContainer(container_);
        // Each row serves one case: translated cells, placeholders, an unclosed brace, a text
        // without placeholders, an empty text, and an id given twice where the later row wins.
        rows_ = std::make_shared<LocalizationDefs>(std::vector<LocalizationRow>{
            Row("Items/CURRENCY_SOFT/Name", "Credits", "Кредиты", "Crédits"),
            Row("Kills", "{0} kills", "{0} убийств"),
            Row("Broken", "{0 kills"),
            Row("Same", "Same"),
            Row("Empty", "", "пусто"),
            Row("Replaced", "first"),
            Row("Replaced", "second"),
        });
        // A row without an Id, which the table must drop.
        LocalizationRow no_id;
        no_id.en_US = "orphan";
        rows_->Rows.push_back(no_id);
        container_->RegisterInstance(rows_);
    }
    ~LocalizationTest() override {
        // The engine goes before its folder is deleted. An empty container then takes the global
        // place, so later tests can't resolve the rows of this one.
        engine_.reset();
        ContainerHolder::SetContainer(std::make_shared<Container>());
        std::filesystem::remove_all(folder_);
    }

    void MakeEngine(SystemLanguage language = SystemLanguage::English) {
        // Destroys the old engine before the new one is built; assigning over it would leave both
        // alive for a moment.
        engine_.reset();
        engine::Engine::Options options;
        options.clock = std::make_shared<engine::ManualClock>();
        options.consoleToSpdlog = false;
        // Repeated calls in one test use the same folder, so a locale stored by an earlier engine
        // is found again by the next.
        options.persistentDataPath = folder_.string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->application().SetSystemLanguage(language);
    }
    engine::PlayerPrefs& prefs() { return engine_->playerPrefs(); }
    // What a later run reads from the stored settings file.
    std::string StoredOnDisk(const std::string& key) {
        engine::PlayerPrefs reread(folder_.string());
        return reread.GetString(key, "<none>");
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<Container> container_;
    std::shared_ptr<LocalizationDefs> rows_;
};

TEST_F(LocalizationTest, GetFallsBackToTheKey) {
    LocalizationData data;
    ASSERT_EQ(data.CurrentLocale(), "en_US");
    EXPECT_EQ(data.Get("Items/CURRENCY_SOFT/Name"), "Credits");
    EXPECT_EQ(data.Get(""), "");
    EXPECT_EQ(data.Get("No/Such/Key"), "No/Such/Key");
    EXPECT_EQ(data.Get("Empty"), "");  // an empty cell is a text
    EXPECT_EQ(data.Get("Replaced"), "second");
    data.SetCurrentLocale("fr_FR");
    EXPECT_EQ(data.Get("Items/CURRENCY_SOFT/Name"), "Crédits");
    // A missing translation shows the key and doesn't fall back to the English text.
    EXPECT_EQ(data.Get("Kills"), "Kills");  // no French text
    data.SetCurrentLocale("xx_XX");
    EXPECT_EQ(data.Get("Items/CURRENCY_SOFT/Name"), "Items/CURRENCY_SOFT/Name");
    // The keyless row is dropped; the others keep their first place.
    EXPECT_EQ(data.Keys(), (std::vector<std::string>{"Items/CURRENCY_SOFT/Name", "Kills", "Broken", "Same",
                                                     "Empty", "Replaced"}));
}

TEST_F(LocalizationTest, FormatFillsPlaceholdersOnlyOfFoundTexts) {
    LocalizationData data;
    EXPECT_EQ(data.Format("Kills", 5), "5 kills");
    // The key itself comes back when no text is found, and its braces are left alone.
    EXPECT_EQ(data.Format("No {0} key", 5), "No {0} key");
    // Surplus arguments are ignored.
    EXPECT_EQ(data.Format("Same", 5), "Same");
    EXPECT_THROW(data.Format("Broken", 5), rt::FormatException);
    data.SetCurrentLocale("ru_RU");
    EXPECT_EQ(data.Format("Kills", 21), "21 убийств");
    // The same call through the interface must reach the same formatting.
    ILocalization& localization = data;
    EXPECT_EQ(localization.Format("Kills", 3), "3 убийств");
}

TEST_F(LocalizationTest, StoredLocaleWinsThenTheSystemLanguageDecides) {
    // Must be stored before LocalizationData is built, as the constructor settles the locale.
    prefs().SetString("CurrentLocale", "de_DE");
    EXPECT_EQ(LocalizationData().CurrentLocale(), "de_DE");

    struct Case {
        SystemLanguage language;
        const char* locale;
    };
    // Here just French, Indonesian and Russian lead to a locale other than en_US; German falls
    // back to it even though the table has a German column.
    const Case cases[] = {{SystemLanguage::French, "fr_FR"},   {SystemLanguage::Indonesian, "id_ID"},
                          {SystemLanguage::Russian, "ru_RU"},  {SystemLanguage::German, "en_US"},
                          {SystemLanguage::Japanese, "en_US"}, {SystemLanguage::Unknown, "en_US"}};
    for (const Case& c : cases) {
        MakeEngine(c.language);
        // The engines share one folder, so without this the locale stored by the previous case
        // would win over the system language.
        prefs().DeleteAll();
        LocalizationData data;
        EXPECT_EQ(data.CurrentLocale(), c.locale) << engine::ToString(c.language);
        EXPECT_EQ(StoredOnDisk("CurrentLocale"), c.locale);
    }
}

TEST_F(LocalizationTest, ServiceTakesTheSystemLanguageOnEveryStart) {
    struct Case {
        SystemLanguage language;
        const char* locale;
    };
    // A wider mapping than the one in LocalizationData: German gives de_DE here, while Indonesian
    // gives en_US. Chinese without a script counts as traditional.
    const Case cases[] = {
        {SystemLanguage::Russian, "ru_RU"},
        {SystemLanguage::English, "en_US"},
        {SystemLanguage::French, "fr_FR"},
        {SystemLanguage::German, "de_DE"},
        {SystemLanguage::Italian, "it_IT"},
        {SystemLanguage::Japanese, "ja_JP"},
        {SystemLanguage::Korean, "ko_KR"},
        {SystemLanguage::Portuguese, "pt_BR"},
        {SystemLanguage::Spanish, "es_ES"},
        {SystemLanguage::Chinese, "zh_TW"},
        {SystemLanguage::ChineseSimplified, "zh_CN"},
        {SystemLanguage::ChineseTraditional, "zh_TW"},
        {SystemLanguage::Polish, "en_US"},
        {SystemLanguage::Indonesian, "en_US"},
    };
    for (const Case& c : cases) {
        MakeEngine(c.language);
        // A stored locale that differs from most expected ones shows that the service overrides it
        // and stores its own choice.
        prefs().SetString("CurrentLocale", "fr_FR");
        LocalizationService service;
        EXPECT_EQ(service.CurrentLocale(), c.locale) << engine::ToString(c.language);
        EXPECT_EQ(StoredOnDisk("CurrentLocale"), c.locale);
    }
}

TEST_F(LocalizationTest, StartUpWiringGivesOneSharedLocalizationWithTheServicesLocale) {
    MakeEngine(SystemLanguage::Russian);
    // The service is built right here and stores ru_RU, so the LocalizationData created later by
    // the first Resolve starts with that locale.
    container_->RegisterInstance<ILocalization>(std::make_shared<LocalizationService>());
    container_->RegisterSingleton<LocalizationData>();
    // Weak: the container holds the factory.
    container_->RegisterCustom<ILocalization>(
        [c = std::weak_ptr<Container>(container_)] { return c.lock()->Resolve<LocalizationData>(); });

    auto first = container_->Resolve<ILocalization>();
    auto second = container_->Resolve<ILocalization>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The custom registration has replaced the service: ILocalization now resolves to the shared
    // LocalizationData.
    EXPECT_EQ(dynamic_cast<LocalizationService*>(first.get()), nullptr);
    EXPECT_EQ(first->CurrentLocale(), "ru_RU");
    EXPECT_EQ(first->Get("Items/CURRENCY_SOFT/Name"), "Кредиты");
    // The text objects share it.
    EXPECT_EQ(LocalizedString::GetValue("Items/CURRENCY_SOFT/Name"), "Кредиты");
}

TEST_F(LocalizationTest, ChangingTheLocaleStoresItAndNotifiesOnce) {
    LocalizationData data;
    int raised = 0;
    rt::Subscription s = data.AddOnChangeLocale([&] { ++raised; });
    for (const char* locale : {"ja_JP", "zh_TW", "zh_CN", "ko_KR"}) {
        data.SetCurrentLocale(locale);
        EXPECT_TRUE(data.IsAsian()) << locale;
        EXPECT_EQ(StoredOnDisk("CurrentLocale"), locale);
    }
    data.SetCurrentLocale("pt_BR");
    EXPECT_FALSE(data.IsAsian());
    // Four Asian locales and pt_BR make five changes, with one event each.
    EXPECT_EQ(raised, 5);

    // The same locale again: no event, nothing written.
    prefs().SetString("CurrentLocale", "marker");
    data.SetCurrentLocale("pt_BR");
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(prefs().GetString("CurrentLocale"), "marker");

    // Returns true because the subscription was still in place; the change that follows must not
    // reach the handler.
    EXPECT_TRUE(data.RemoveOnChangeLocale(s));
    data.SetCurrentLocale("en_US");
    EXPECT_EQ(raised, 5);
}

TEST_F(LocalizationTest, LanguagesAreTheTableColumnsAndCurrentLanguageFollowsTheLocale) {
    LocalizationData data;
    // The order is that of the table's columns, and columns no row has filled are listed too.
    EXPECT_EQ(data.Languages(),
              (std::vector<std::string>{"en_US", "ru_RU", "fr_FR", "it_IT", "de_DE", "es_ES", "es_MX",
                                        "ja_JP", "ko_KR", "pt_PT", "pt_BR", "zh_CN", "zh_TW", "id_ID"}));
    EXPECT_EQ(data.CurrentLanguage(), SystemLanguage::English);
    data.SetCurrentLocale("pt_BR");
    EXPECT_EQ(data.CurrentLanguage(), SystemLanguage::Portuguese);
    data.SetCurrentLocale("zh_CN");
    // Both the script and the region are lost on the way back: zh_CN gives Chinese, not
    // ChineseSimplified.
    EXPECT_EQ(data.CurrentLanguage(), SystemLanguage::Chinese);
    // A locale that can't be mapped is reported as English, although lookups in it still show the
    // keys.
    data.SetCurrentLocale("???");
    EXPECT_EQ(data.CurrentLanguage(), SystemLanguage::English);
}

TEST_F(LocalizationTest, WithoutRowsEveryKeyShowsItself) {
    // Taken out before LocalizationData is built, so it starts with no table at all and must cope
    // with that.
    container_->Unregister<LocalizationDefs>();
    LocalizationData data;
    EXPECT_EQ(data.Get("Kills"), "Kills");
    EXPECT_TRUE(data.Languages().empty());
    EXPECT_TRUE(data.Keys().empty());
}

TEST_F(LocalizationTest, LocalizedStringLooksUpAgainOnlyAfterALocaleChange) {
    auto data = std::make_shared<LocalizationData>();
    // Registered under its concrete type alone, which is enough for LocalizedString to find it.
    container_->RegisterInstance(data);
    LocalizedString text("Items/CURRENCY_SOFT/Name");
    EXPECT_EQ(text.Value(), "Credits");
    data->SetCurrentLocale("ru_RU");
    EXPECT_EQ(text.Value(), "Кредиты");
    // The static lookup returns the raw text and leaves the placeholders unfilled.
    EXPECT_EQ(LocalizedString::GetValue("Kills"), "{0} убийств");

    container_->Unregister<LocalizationData>();
    // Without any registered localization the key is shown instead of failing.
    EXPECT_EQ(LocalizedString("Kills").Value(), "Kills");
}

class LocalizationComponentsTest : public LocalizationTest {
protected:
    LocalizationComponentsTest() {
        // Both registrations point to one object, so components that resolve either type share its
        // locale and its change event.
        data_ = std::make_shared<LocalizationData>();
        container_->RegisterInstance(data_);
        container_->RegisterInstance<ILocalization>(data_);
    }
    // An inactive object, so that fields can be set before the components wake up (as a builder does).
    engine::GameObject* Inactive(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        // Each call replaces text_, so it refers to the text of the object created last.
        text_ = go->AddComponent<TestText>();
        return go;
    }
    std::shared_ptr<LocalizationData> data_;
    TestText* text_ = nullptr;
};

TEST_F(LocalizationComponentsTest, LocalizeTextFollowsLocaleChangesUntilDestroyed) {
    engine::GameObject* go = Inactive("Label");
    // Activated first, so the label wakes inside AddComponent while it has no key yet; SetKey must
    // then write the text by itself.
    go->SetActive(true);
    auto* label = go->AddComponent<LocalizeText>();
    label->SetKey("Items/CURRENCY_SOFT/Name");
    EXPECT_EQ(text_->text(), "Credits");
    data_->SetCurrentLocale("ru_RU");
    EXPECT_EQ(text_->text(), "Кредиты");
    label->SetKey("Missing");
    EXPECT_EQ(text_->text(), "Missing");

    const std::size_t handlers = data_->OnChangeLocale.Count();
    engine::Object::DestroyImmediate(label);
    // Exactly one handler fewer: the label removed its own and left the others alone.
    EXPECT_EQ(data_->OnChangeLocale.Count(), handlers - 1);
    const int writes = text_->writes;
    data_->SetCurrentLocale("fr_FR");
    // Comparing the write count also catches a write that happens to leave the text unchanged.
    EXPECT_EQ(text_->writes, writes);
}

TEST_F(LocalizationComponentsTest, LocalizedTextIsSetOnceWhenCreated) {
    engine::GameObject* go = Inactive("Title");
    // The key is set while the object is inactive, so the text is filled in on activation. This
    // component doesn't react to later locale changes.
    go->AddComponent<LocalizedText>()->SetKey("Items/CURRENCY_SOFT/Name");
    go->SetActive(true);
    EXPECT_EQ(text_->text(), "Credits");
    data_->SetCurrentLocale("fr_FR");
    EXPECT_EQ(text_->text(), "Credits");
}

TEST_F(LocalizationComponentsTest, RuntimeLocalizedTextAppliesCaseAndBlanks) {
    engine::GameObject* go = Inactive("Header");
    auto* header = go->AddComponent<RuntimeLocalizedText>();
    header->SetDefaultKey("Items/CURRENCY_SOFT/Name");
    header->SetInjectSpaces(2);
    go->SetActive(true);
    // No case was set, so upper case is the default, and the two injected blanks stand in front of
    // the text.
    EXPECT_EQ(text_->text(), "  CREDITS");
    EXPECT_EQ(header->Key(), "Items/CURRENCY_SOFT/Name");

    data_->SetCurrentLocale("ru_RU");
    // Takes over the new key and redraws in the current locale; the placeholder stays, as no
    // arguments are given.
    header->UpdateText("Kills");
    EXPECT_EQ(text_->text(), "  {0} УБИЙСТВ");
    header->SetForceCase(CapsMode::Lower);
    header->SetInjectSpaces(0);
    // An empty key means the default key, which brings the currency name back.
    header->UpdateText("");
    EXPECT_EQ(text_->text(), "кредиты");
    header->SetForceCase(CapsMode::None);
    // Changing the case doesn't by itself show here; the refresh rebuilds the text from the
    // current key.
    header->RefreshText();
    EXPECT_EQ(text_->text(), "Кредиты");
}

TEST_F(LocalizationComponentsTest, LocalizableTextBaseShowsWhatTheSubclassBuilds) {
    engine::GameObject* go = Inactive("Counter");
    auto* counter = go->AddComponent<CounterText>();
    go->SetActive(true);
    counter->Count = 7;
    // Count was set after the object woke up, so the new value shows only once the text is built
    // again.
    counter->RefreshText();
    EXPECT_EQ(text_->text(), "7 KILLS");
}

// The definitions' record as the start-up task hands it over: same field names, any holder.
struct DefLike {
    rt::Nullable<std::string> Id, en_US, ru_RU, fr_FR, it_IT, de_DE, es_ES, es_MX, ja_JP, ko_KR, pt_PT, pt_BR,
        zh_CN, zh_TW, id_ID;
};

TEST(LocalizationDefs, TakesRowsFromDefinitionRecordsOrPointersToThem) {
    DefLike a;
    a.Id = "A";
    a.en_US = "a";
    a.id_ID = "ia";
    auto b = std::make_shared<DefLike>();
    b->Id = "B";
    b->zh_TW = "乙";
    const auto rows = LocalizationDefs::FromDefinitions(std::vector<DefLike>{a});
    ASSERT_EQ(rows->Rows.size(), 1u);
    EXPECT_EQ(rows->Rows[0].Id, "A");
    EXPECT_EQ(rows->Rows[0].id_ID, "ia");
    // A field left unset stays null and doesn't become an empty text, which would hide the key
    // fallback.
    EXPECT_TRUE(rows->Rows[0].ru_RU.IsNull());
    // Null pointers are skipped: two entries go in and one row comes out.
    const auto shared = LocalizationDefs::FromDefinitions(std::vector<std::shared_ptr<DefLike>>{b, nullptr});
    ASSERT_EQ(shared->Rows.size(), 1u);
    EXPECT_EQ(shared->Rows[0].zh_TW, "乙");
}

TEST(CapsMode, MapsUnicodeCase) {
    // One letter may become two: the sharp s expands to SS, so six letters turn into seven.
    EXPECT_EQ(ApplyCaps("straße", CapsMode::Upper, 0), "STRASSE");
    EXPECT_EQ(ApplyCaps("Ёлка", CapsMode::Lower, 1), " ёлка");
    // A negative number of blanks adds none.
    EXPECT_EQ(ApplyCaps("Mixed", CapsMode::None, -3), "Mixed");
}

// The sample table: the definitions page of the localization container.
std::vector<nlohmann::ordered_json> ReadPage(const std::string& relative) {
    // FOX_SOURCE_DIR anchors the path, so the test doesn't depend on its working directory. The
    // ordered JSON type keeps the cells in file order, which the column check needs.
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/" + relative);
    // ASSERT can't be used in a function that returns a value; if the file is missing, the parse
    // below throws on the empty text.
    EXPECT_TRUE(in.good()) << relative;
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str()).get<std::vector<nlohmann::ordered_json>>();
}

// As the definitions loader reads a row: a cell left out stays absent.
LocalizationRow RowOf(const nlohmann::ordered_json& j) {
    LocalizationRow row;
    row.Id = j.at("Id").get<std::string>();
    for (const auto& column : LocalizationRow::Columns) {
        const std::string name(column.Name);
        // Field is a pointer to member, so one loop fills all columns by name and a new column
        // needs no code here.
        if (j.contains(name)) row.*column.Field = j.at(name).get<std::string>();
    }
    return row;
}

TEST_F(LocalizationTest, SamplePageShowsTranslationsAndTheKeyWhereACellIsLeftOut) {
    const auto page = ReadPage("content/definitions/Localization.json");
    std::vector<std::string> columns{"Id"};
    for (const auto& column : LocalizationRow::Columns) columns.emplace_back(column.Name);

    auto rows = std::make_shared<LocalizationDefs>();
    size_t complete = 0;
    std::string untranslatedKey;
    for (const auto& j : page) {
        // Cells come in column order; an untranslated one is left out, never "" (that would show empty).
        std::vector<std::string> keys;
        for (const auto& [k, v] : j.items()) {
            keys.push_back(k);
            EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << j.at("Id") << " " << k;
        }
        // The full column list reduced to the cells present. The comparison thus catches a wrong
        // order as well as a cell whose name is no column.
        std::vector<std::string> expected;
        for (const auto& c : columns)
            if (j.contains(c)) expected.push_back(c);
        EXPECT_EQ(keys, expected) << j.dump();
        if (keys.size() == columns.size()) ++complete;
        // Remembers the first row without Japanese for the fallback check at the end.
        if (untranslatedKey.empty() && !j.contains("ja_JP")) untranslatedKey = j.at("Id");
        rows->Rows.push_back(RowOf(j));
    }
    // Depends on the sample table: completing or adding a fully translated row changes this count.
    EXPECT_EQ(complete, 25u);
    ASSERT_FALSE(untranslatedKey.empty());
    // Takes the place of the fixture's rows and must come before LocalizationData is built.
    container_->RegisterInstance(rows);
    LocalizationData data;
    // Equal sizes mean that no row lacks an Id and no Id occurs twice, since either would shrink
    // the key list.
    EXPECT_EQ(data.Keys().size(), page.size());
    for (const auto& j : page)
        EXPECT_EQ(data.Get(j.at("Id").get<std::string>()), j.at("en_US")) << j.at("Id");
    // The result is dereferenced unchecked, so the sample table must keep its BadPromoCode row
    // with all three locales used below.
    const auto& promo =
        *std::find_if(page.begin(), page.end(), [](const auto& j) { return j.at("Id") == "BadPromoCode"; });
    for (const std::string locale : {"ja_JP", "id_ID", "zh_TW"}) {
        data.SetCurrentLocale(locale);
        EXPECT_EQ(data.Get("BadPromoCode"), promo.at(locale).get<std::string>());
    }
    data.SetCurrentLocale("ja_JP");
    EXPECT_EQ(data.Get(untranslatedKey), untranslatedKey);
}

}  // namespace
}  // namespace fox::core
