// Plain texts in many languages: decoding and the current-language choice by device locale.

#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace LocalizedStringTestFile {

using nlohmann::json;

// The current locale is set inside the process, so each test launches one and ends it afterwards.
class LocalizedStringTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(LocalizedStringTest, CurrentFollowsTheDeviceLanguageWithEnglishAsFallback) {
    // An unknown key is ignored whatever it holds, which is why the number under "extra" does no
    // harm; under a known language it would fail the record.
    const auto text = LocalizedString::decode(json::parse(R"({
        "en": "Breathe", "de": "Atmen", "pt": "Respire", "fr": null, "it": "",
        "zh-Hans": "呼吸", "extra": 5
    })"));
    struct Case {
        const char* locale;
        const char* expected;
    };
    // The region plays no part: de_DE and de_AT both find "de". Only a null or absent entry falls
    // back to English.
    const Case cases[] = {
        {"de_DE", "Atmen"},   {"de_AT", "Atmen"},    {"pt_BR", "Respire"},
        {"fr_FR", "Breathe"}, // null entry
        {"es_ES", "Breathe"}, // absent entry
        {"it_IT", ""},        // present but empty: no fallback
        {"is_IS", "Breathe"}, // no field of that name
        {"zh_Hans_CN", "Breathe"}, // Chinese fields are named zhHans, zhHant, zhHK
        {"en_US", "Breathe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        EXPECT_EQ(text.current(), c.expected);
    }
    // The other languages sit at fixed positions, so this index depends on their order.
    EXPECT_EQ(text.others[4], "呼吸") << "kept though never chosen";
    EXPECT_EQ(LocalizedString::decode(json{{"en", "Only"}}), LocalizedString::english("Only"));
}

TEST_F(LocalizedStringTest, EnglishIsRequiredAndABadLanguageFailsTheRecord) {
    // In turn: no English, the wrong case, null, a number, a number in another language, and a
    // text in place of an object. Null is allowed for other languages but not for English.
    for (const char* bad : {R"({"de": "x"})", R"({"EN": "x"})", R"({"en": null})",
                            R"({"en": 3})", R"({"en": "x", "de": 4})", R"("en")"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)LocalizedString::decode(json::parse(bad)), RemoteConfigDecodingError);
    }
}

} // namespace LocalizedStringTestFile
