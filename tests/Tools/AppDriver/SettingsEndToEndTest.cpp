// The settings page reached as a person reaches it, through the settings script: an onboarded
// install whose stored profile the test fills (signed in as "U1", 150 lb, 5.5 ft, 41, female, no
// unit system) opens the settings from the dashboard, turns the haptics off, switches the
// profile editor to kilograms and centimetres, opens the weight row, sends a support mail, logs
// out and closes the page.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "EndToEndSupport.hpp"
#include "SignedInUser.hpp"
#include "TestFolder.hpp"
#include "Support/TestPaths.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIScreen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settings_end_to_end {

namespace fs = std::filesystem;

// Replays a script of user steps against a running app and checks what the run leaves behind: the
// printed view dumps, the stored user, the analytics log and the mail outbox. The loop hands each
// step to the driver, except screenshots, which it takes itself, and writes the test's profile
// once, just before the settings open. The checks after the loop rely on the number and order of
// the script's print steps. The small helpers reread the analytics file from the sandbox on each
// call, skipping lines that do not parse, so they see events only once the app has written them.
std::vector<std::string> eventNames(const fs::path& sandbox) {
    std::ifstream in(sandbox / "Library" / "Backend" / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("name")) names.push_back(json.value("name", ""));
    }
    return names;
}

// Gives the first matching line as raw text, so later checks can look for other fields in it. The
// match needs the compact spelling, with no space after the colon. With no such event the result
// is empty, and a search in it for any field fails.
std::string eventLine(const fs::path& sandbox, const std::string& name) {
    std::ifstream in(sandbox / "Library" / "Backend" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (line.find("\"name\":\"" + name + "\"") != std::string::npos) return line;
    return {};
}

long count(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

// An absent name gives names.size(), one past the last index, not a negative number.
long position(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
}

bool has(const std::string& dump, const std::string& text) {
    return dump.find(text) != std::string::npos;
}

TEST(SettingsEndToEnd, TheScriptEditsTheProfileSendsASupportMailAndLogsOut) {
    const fs::path folder = testFolder("settings-end-to-end");
    // The process id in the folder's name can come round again, so whatever an earlier run left is
    // cleared; an old analytics log or mail would upset the exact counts below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}});
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);

    std::ifstream script(TestPaths::fromBuildFolder(VITALUNE_APP_SCRIPTS) / "settings.steps");
    ASSERT_TRUE(script) << "the settings script";
    const auto steps = parseAppScript(script);
    std::vector<std::string> dumps;
    // Makes the profile go in once, even if the script names the settings button again; a second
    // save would undo the edits the script has made.
    bool filled = false;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        // The fill waits for this step because the earlier ones run first on a fresh sandbox, and
        // it comes before driver.run so the page opens on the new values.
        if (!filled && step.line.find("#dashboard.settings") != std::string::npos) {
            auto& users = *driver.delegate()->dependencies()->userService;
            auto user = signedInUser(driver);
            user.weight = "150";
            user.height = "5.5";
            user.age = 41;
            user.gender = Gender::female;
            user.unitSystem = std::nullopt;
            ASSERT_TRUE(users.save(user));
            filled = true;
        }
        // A fresh stream for each step keeps each dump to the output of its own print step.
        std::ostringstream out;
        if (step.kind == AppStep::Kind::screenshot) {
            const auto name = step.text;
            const auto picture = shoot(driver, folder / name);
            ASSERT_TRUE(picture) << name;
            std::printf("%s: %s\n", name.c_str(), (folder / name).c_str());
            continue;
        }
        driver.run(step, out);
        if (step.kind == AppStep::Kind::print) dumps.push_back(out.str());
    }
    // Fatal, since the checks below index the dumps: 0 is the settings page, 1 the editor before
    // the unit switch, 2 the editor after it.
    ASSERT_EQ(dumps.size(), 3u);

    // The page, signed in.
    const auto& page = dumps[0];
    EXPECT_TRUE(has(page, "top: SettingsViewController")) << page;
    for (const auto* text : {"\"ACCOUNT\"", "\"APPLICATION\"", "\"ann@example.com\"", "\"Version "})
        EXPECT_TRUE(has(page, text)) << text;
    EXPECT_FALSE(has(page, "\"Sign in to keep your data safe\"")) << "the banner hides while signed in";

    // The editor on imperial, then on metric.
    EXPECT_TRUE(has(dumps[1], "\"150 lb\"")) << dumps[1];
    // The stored height is in decimal feet: 5.5 ft is 5 ft and 0.5 × 12 = 6 in.
    EXPECT_TRUE(has(dumps[1], "\"5 ft 6 in\""));
    // 150 lb × 0.4536 is 68.04 kg, shown as 68; 5.5 ft × 30.48 is 167.64 cm, shown as 1 m 68 cm.
    EXPECT_TRUE(has(dumps[2], "\"68 kg\"")) << dumps[2];
    EXPECT_TRUE(has(dumps[2], "\"1 m 68 cm\""));

    auto& container = *driver.delegate()->dependencies();
    const auto stored = VitaluneUser(*container.userService->storedUserObject());
    EXPECT_EQ(stored.unitSystem, UnitSystem::metric);
    ASSERT_TRUE(stored.weight);
    // Switching units changes the display only: the stored weight stays in pounds and the height
    // in feet. The weight is compared as a number, so its text may be written differently, while
    // the height must keep its exact text.
    EXPECT_NEAR(std::stod(*stored.weight), 150, 1e-9);
    EXPECT_EQ(stored.height, "5.5");
    // Logged out: the identity goes, the body data stays.
    EXPECT_FALSE(stored.userId);
    EXPECT_FALSE(stored.email);
    EXPECT_EQ(stored.age, 41);
    EXPECT_EQ(stored.gender, Gender::female);
    EXPECT_FALSE(Foundation::UserDefaults::standard()->boolForKey("isHapticEffectEnabled"));

    const auto names = eventNames(options.sandbox);
    EXPECT_EQ(count(names, "Settings_shown"), 1);
    EXPECT_EQ(count(names, "Settings_dismissed"), 1);
    EXPECT_EQ(count(names, "Settings_profile_units_changed"), 1);
    EXPECT_EQ(count(names, "Settings_profile_account_details_saved"), 1);
    // The counts above must hold for this to mean anything: a missing second event would sit at
    // names.size() and pass as later.
    EXPECT_LT(position(names, "Settings_profile_units_changed"),
              position(names, "Settings_profile_account_details_saved"));
    EXPECT_TRUE(has(eventLine(options.sandbox, "Settings_profile_account_details_saved"),
                    "\"source\":\"none\""));
    EXPECT_TRUE(has(eventLine(options.sandbox, "haptic_feedback_toggle_tap"), "\"haptic\":false"));
    EXPECT_EQ(count(names, "Settings_support_email_sent"), 1);
    EXPECT_EQ(count(names, "logout_account"), 1);
    EXPECT_EQ(count(names, "Settings_profile_dismissed"), 1);

    // One mail in the outbox, with the support body.
    std::vector<fs::path> mails;
    // The iterator throws if the outbox folder does not exist, which also fails the test.
    for (const auto& entry : fs::directory_iterator(options.sandbox / "Library" / "Outbox"))
        mails.push_back(entry.path());
    ASSERT_EQ(mails.size(), 1u);
    std::ifstream mail(mails.front());
    const std::string text((std::istreambuf_iterator<char>(mail)), {});
    EXPECT_TRUE(has(text, "To: ")) << text;
    EXPECT_TRUE(has(text, "Subject: Vitalune Support\n"));
    // The run of line breaks before the dashes is part of the expected body, so the mail is read
    // whole rather than line by line.
    EXPECT_TRUE(has(text, "\n\n\n\n---\nDevice: iPhone13Pro\nOS: 17.0\nApp Version: ")) << text;
    EXPECT_FALSE(has(text, "#feature-request"));

    // Nothing of the flow is left.
    std::ostringstream last;
    // A one-line script goes through the same parser, and its single step is run on the still
    // living driver.
    std::istringstream print("print\n");
    driver.run(parseAppScript(print).front(), last);
    EXPECT_TRUE(has(last.str(), "top: DashboardViewController")) << last.str();
}

} // namespace settings_end_to_end
