// Gender's raw texts, its order, and its titles read back from a displayed text whatever the
// letter case, in a table with German titles, with equal titles, and with English ones.

#include "Vitalune/Models/Gender.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Writes an English string table into the sandbox and makes it the main bundle's resources. A
// process must be running, since the sandbox belongs to it. The titles go into the JSON unescaped,
// so they must not contain quotes or backslashes.
void useTitles(const std::string& female, const std::string& male) {
    const auto resources = Foundation::Process::current().sandboxRoot() / "resources";
    std::filesystem::create_directories(resources / "en.lproj");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // bundle is pointed at it.
    std::ofstream(resources / "en.lproj" / "Localization.json")
        << R"({"common_words_female": ")" << female << R"(", "common_words_male": ")" << male
        << R"("})";
    Foundation::Bundle::main()->setResourcePath(resources);
}

// Needs no process, because raw texts do not depend on the string table.
TEST(GenderTest, RawTextsAreExactAndFemaleComesFirst) {
    EXPECT_EQ(genderFromRawValue(std::string_view("female")), Gender::female);
    EXPECT_EQ(genderFromRawValue(std::string_view("male")), Gender::male);
    for (const char* text : {"Female", " male", "other", ""})
        EXPECT_EQ(genderFromRawValue(std::string_view(text)), std::nullopt) << text;
    EXPECT_EQ(allGenders.front(), Gender::female);
    EXPECT_EQ(rawValue(Gender::male), "male");
}

TEST(GenderTest, ADisplayedTitleReadsBackIgnoringCaseButNotSpaces) {
    Foundation::Process::launch();
    struct Case {
        const char* name;
        const char* female;
        const char* male;
        const char* text;
        std::optional<Gender> expected;
    };
    // Ignoring case has to cover letters beyond ASCII: "MÄNNLICH" matches "Männlich". When both
    // titles are "Person" the text fits either, and male is the expected answer.
    const Case cases[] = {
        {"English female", "Female", "Male", "Female", Gender::female},
        {"upper-cased", "Female", "Male", "FEMALE", Gender::female},
        {"German male", "Weiblich", "Männlich", "MÄNNLICH", Gender::male},
        {"a space around", "Female", "Male", " Male", std::nullopt},
        {"empty", "Female", "Male", "", std::nullopt},
        {"equal titles give male", "Person", "Person", "person", Gender::male},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useTitles(c.female, c.male);
        // Confirms that this row's table is in use before the reverse lookup is judged.
        EXPECT_EQ(title(Gender::female), c.female);
        EXPECT_EQ(genderFromLocalizedTitle(c.text), c.expected);
    }
    Foundation::Process::terminate();
}

} // namespace
