/*
 * Checks that resource names used in code resolve against what the bundle ships: each listed
 * colour through UIColor::named, and each entry of Fonts.json through UIFont::make. The colours
 * are a fixed list in the test, while the fonts are read from the JSON file itself, so a new font
 * entry is covered without touching the test. Both need the process that the fixture launches.
 */
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class AppResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(AppResourcesTest, TheColourCatalogueNamesEveryAppColour) {
    const char* names[] = {
        "primary_gray",        "primary_medium_gray", "primary_medium_black",
        "primary_button_blue", "secondary_bg_gray",   "secondary_light_gray",
        "secondary_white",     "secondary_red",       "secondary_orange",
        "secondary_green",     "secondary_mint",      "secondary_rudedov_pink",
        "onboarding_bg",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(UIColor::named(name));
    }
    // A lookup can succeed while something is still logged, so the console must be empty as well.
    EXPECT_TRUE(Foundation::Console::shared().lines().empty()) << "the catalogue reads cleanly";
}

TEST_F(AppResourcesTest, EveryMappedFontNameLoadsAnInstalledFace) {
    const auto path = Foundation::Bundle::main()->path("Fonts", "json");
    ASSERT_TRUE(path);
    std::ifstream file(*path);
    const auto map = nlohmann::json::parse(file);
    // With an empty map the loop below would pass without checking a single font.
    ASSERT_FALSE(map.empty());
    for (const auto& [name, entry] : map.items()) {
        SCOPED_TRACE(name);
        const auto font = UIFont::make(name, 17);
        ASSERT_TRUE(font) << "install the family " << entry.at("family");
        EXPECT_EQ(font->familyName(), entry.at("family").get<std::string>());
        EXPECT_GT(font->lineHeight(), 17);
    }
}

} // namespace
