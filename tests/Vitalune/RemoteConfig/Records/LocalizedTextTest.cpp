#include "Vitalune/Models/RemoteConfig/AppstoreVersion.hpp"
#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

TEST(ConfiguratedTextTest, DecodesTextWithOptionalSizeAndHiddenFlag) {
    const auto plain = ConfiguratedText::decode({{"text", "Hello"}});
    EXPECT_EQ(plain, (ConfiguratedText{"Hello", std::nullopt, std::nullopt}));
    const auto full = ConfiguratedText::decode({{"text", "Hi"}, {"font_size", 17}, {"hidden", true}});
    EXPECT_EQ(full, (ConfiguratedText{"Hi", 17.0, true}));
    const auto empty = ConfiguratedText::decode({{"text", ""}, {"font_size", nullptr}});
    EXPECT_EQ(empty, (ConfiguratedText{"", std::nullopt, std::nullopt}));

    for (const json& bad : {json{{"font_size", 12}}, json{{"text", 3}},
                            json{{"text", "a"}, {"hidden", "yes"}},
                            json{{"text", "a"}, {"font_size", "12"}}}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW((void)ConfiguratedText::decode(bad), RemoteConfigDecodingError);
    }
}

TEST(LocalizedTextTest, PicksTheDeviceLanguageAndFallsBackToEnglish) {
    const auto text = LocalizedText::decode(json::parse(R"({
        "en": {"text": "Update"}, "de": {"text": "Aktualisieren"}, "fr": null,
        "zh-Hans": {"text": "更新"}, "pt": {"text": "Atualizar", "font_size": 14}
    })"));
    struct Case {
        std::optional<std::string_view> languageCode;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "Aktualisieren"}, {"pt", "Atualizar"}, {"en", "Update"},
        {"fr", "Update"},        // null entry
        {"es", "Update"},        // absent entry
        {"is", "Update"},        // no such language slot
        {"zh", "Update"},        // Chinese slots are named zhHans, zhHant, zhHK
        {std::nullopt, "Update"}, // no language code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.languageCode.value_or("(none)")));
        EXPECT_EQ(text.value(c.languageCode).text, c.expected);
    }
    EXPECT_EQ(text.entry("zhHans")->text, "更新");
    EXPECT_FALSE(text.entry("fr"));
    EXPECT_EQ(LocalizedText::languages().size(), 34u);
}

TEST(LocalizedTextTest, EnglishIsRequiredAndABadLanguageFailsTheWholeText) {
    for (const char* bad : {R"({"de": {"text": "x"}})", R"({"EN": {"text": "x"}})",
                            R"({"en": null})", R"({"en": {"text": "x"}, "de": {"size": 3}})",
                            R"({"en": {"text": "x"}, "zh-HK": "plain"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)LocalizedText::decode(json::parse(bad)), RemoteConfigDecodingError);
    }
}

class AppstoreVersionTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(AppstoreVersionTest, DecodesWithOptionalMinimumVersion) {
    auto document = json::parse(R"({"version": "2.5.0", "force_update": true,
        "title": {"en": {"text": "New version"}}, "description": {"en": {"text": "Please update"}},
        "unknown": 1})");
    const auto withoutMinimum = AppstoreVersion::decode(document);
    EXPECT_EQ(withoutMinimum.version, "2.5.0");
    EXPECT_FALSE(withoutMinimum.minimumAvailableVersion);
    EXPECT_TRUE(withoutMinimum.forceUpdate);
    EXPECT_EQ(withoutMinimum.title.value("en").text, "New version");

    document["minimum_available_version"] = nullptr;
    EXPECT_FALSE(AppstoreVersion::decode(document).minimumAvailableVersion);
    document["minimum_available_version"] = "2.1.0";
    EXPECT_EQ(AppstoreVersion::decode(document).minimumAvailableVersion, "2.1.0");

    for (const auto& change : std::vector<std::function<void(json&)>>{
             [](json& j) { j.erase("force_update"); },
             [](json& j) { j["force_update"] = "true"; },
             [](json& j) { j["title"] = {{"de", {{"text", "Neu"}}}}; },
         }) {
        auto broken = document;
        change(broken);
        EXPECT_THROW((void)AppstoreVersion::decode(broken), RemoteConfigDecodingError);
    }
}

TEST_F(AppstoreVersionTest, NoticeTextFollowsTheCurrentLocale) {
    const auto version = AppstoreVersion::decode(json::parse(R"({"version": "2.5.0",
        "force_update": false, "title": {"en": {"text": "Update"}, "de": {"text": "Neu"}},
        "description": {"en": {"text": "Please update"}}})"));
    Foundation::Locale::setCurrent(Foundation::Locale("de_CH"));
    EXPECT_EQ(version.title.currentLanguageValue().text, "Neu");
    EXPECT_EQ(version.description.currentLanguageValue().text, "Please update");
    Foundation::Locale::setCurrent(Foundation::Locale("is_IS"));
    EXPECT_EQ(version.title.currentLanguageValue().text, "Update");
}

TEST_F(AppstoreVersionTest, BuiltInDefaultAsksForNoUpdate) {
    const auto version = AppstoreVersion::builtInDefault();
    EXPECT_EQ(version.version, "0");
    EXPECT_FALSE(version.minimumAvailableVersion);
    EXPECT_FALSE(version.forceUpdate);
    EXPECT_EQ(version.title, LocalizedText::english(""));
    EXPECT_EQ(version.description, LocalizedText::english(""));
}

} // namespace
