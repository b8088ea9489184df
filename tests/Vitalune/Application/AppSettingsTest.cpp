// The app's settings resource: the shipped one names the Instagram id and account the share screen
// uses, a value of the wrong form is refused naming its key, and printing shows no value.

#include "Vitalune/Services/Dependencies/AppSettings.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app_settings_test {

TEST(AppSettingsTest, TheShippedSettingsNameTheInstagramIdAndAccount) {
    Foundation::Process::launch();
    // The second argument is left empty, so the settings read here come from the bundled App.json
    // path alone.
    const auto settings = AppSettings::load(
        std::filesystem::path(Foundation::Bundle::main()->resourcePath()) / "Settings" / "App.json",
        std::nullopt);
    // Only the length is checked, so the shipped id can change without touching this test as long
    // as it keeps 15 characters.
    EXPECT_EQ(settings.instagramAppID.size(), 15u);
    EXPECT_FALSE(settings.instagramAccount.empty());
    EXPECT_FALSE(settings.instagramPage.empty());
    std::ostringstream shown;
    shown << settings;
    // An empty id would be found at position 0, so this line fails for a missing id as well as for
    // a printed one.
    EXPECT_EQ(shown.str().find(settings.instagramAppID), std::string::npos);
    EXPECT_NE(shown.str().find("instagramAccount: set"), std::string::npos);
    Foundation::Process::terminate();
}

TEST(AppSettingsTest, AnInstagramIdOrAccountOfTheWrongFormIsRefusedByItsKey) {
    const auto file = std::filesystem::path(testing::TempDir()) / "app-settings-test.json";
    // Each row breaks one rule. "12345" is too short, while "10000000000000a" has the right length
    // but ends in a letter. The last account has 31 characters, all of them letters or digits, so
    // only its length can be at fault.
    const struct {
        const char* json;
        const char* key;
    } cases[] = {{R"({"instagramAppID": "12345"})", "instagramAppID"},
                 {R"({"instagramAppID": "10000000000000a"})", "instagramAppID"},
                 {R"({"instagramAccount": "vitalune&x=1"})", "instagramAccount"},
                 {R"({"instagramAccount": "vitalune app"})", "instagramAccount"},
                 {R"({"instagramAccount": "a234567890123456789012345678901"})", "instagramAccount"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The temporary stream closes at the end of this statement, so the JSON is on disk before
        // load() opens the file. Opening it also empties what the previous case wrote.
        std::ofstream(file) << c.json;
        try {
            (void)AppSettings::load(file, std::nullopt);
            // Reached only when load() returns normally.
            ADD_FAILURE() << "accepted";
        } catch (const AppSettingsError& error) {
            EXPECT_EQ(error.key(), c.key);
        }
    }
    // The accepted forms guard against a check that refuses everything: 15 digits, and an account
    // with a dot, an underscore and a digit.
    std::ofstream(file) << R"({"instagramAppID": "123456789012345", "instagramAccount": "a.b_c9"})";
    const auto settings = AppSettings::load(file, std::nullopt);
    EXPECT_EQ(settings.instagramAppID, "123456789012345");
    EXPECT_EQ(settings.instagramAccount, "a.b_c9");
}

} // namespace app_settings_test
