// The app's English "Localization" table against the keys the code asks for, and the images the
// result parameters name against the build's artwork: a missing text shows as its key and a
// missing image as nothing, so both are checked here rather than on a screen.
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include "Support/TestPaths.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIImage.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace localization_table_test {

namespace fs = std::filesystem;

class LocalizationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    static const fs::path& sourceRoot() {
        static const fs::path root = TestPaths::fromBuildFolder(VITALUNE_SOURCE_ROOT);
        return root;
    }

    static nlohmann::json table() {
        std::ifstream file(fs::path(Foundation::Bundle::main()->resourcePath()) / "Localization.json");
        return nlohmann::json::parse(file);
    }

    // Key-shaped literals ("word_word...") of every source file that looks a text up, by file.
    // Files that build their keys from parts are checked through the code that builds them.
    static std::map<std::string, std::set<std::string>> literalKeysOfLookingUpFiles() {
        const std::regex lookUp(R"(\blocalized(String)?\()");
        const std::regex literal(R"re("([a-z][a-z0-9]*(_[a-zA-Z0-9]+)+)")re");
        const std::set<std::string> builtKeys{
            "HMHealthMonitor+Private+InterpreterService+Summary.cpp"};
        std::map<std::string, std::set<std::string>> found;
        for (const auto* folder : {"Vitalune", "HealthMonitor", "Tools"}) {
            for (const auto& entry :
                 fs::recursive_directory_iterator(sourceRoot() / folder)) {
                const auto extension = entry.path().extension();
                if (extension != ".cpp" && extension != ".hpp") continue;
                if (builtKeys.count(entry.path().filename().string())) continue;
                std::ifstream file(entry.path());
                std::stringstream text;
                text << file.rdbuf();
                const auto source = text.str();
                if (!std::regex_search(source, lookUp)) continue;
                for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end;
                     ++it)
                    found[entry.path().lexically_relative(sourceRoot()).string()].insert(
                        (*it)[1]);
            }
        }
        return found;
    }
};

TEST_F(LocalizationTableTest, EveryKeyTheCodeLooksUpHasAnEnglishText) {
    const auto english = table();
    // Literals of those files that are not texts: the colour catalogue's names, a push tag,
    // locales, the questionnaire goals' analytics names, an analytics parameter's value, the
    // symptoms' stored raw values, the settings rows' analytics actions, a simulator's machine
    // name and the clips' names.
    std::set<std::string> notKeys{"primary_blue",    "age_range",      "ru_RU",
                                  "en_US_POSIX",     "maintain_health", "heart_disease",
                                  "lower_stress",    "lower_bp",        "blood_pressure",
                                  "sleep_apnea",     "chronic_stress",  "anxiety_disorders",
                                  "profile_account", "about_us",        "feature_request",
                                  "x86_64"};
    {
        std::ifstream file(fs::path(Foundation::Bundle::main()->resourcePath()) / "Colors.json");
        const auto colours = nlohmann::json::parse(file);
        for (const auto& [name, value] : colours.items()) notKeys.insert(name);
    }
    {
        // The names of the bundled clips, which the code asks for without their ending.
        std::ifstream clips(sourceRoot() / "Vitalune/Resources/Placeholders/Clips.txt");
        for (std::string line; std::getline(clips, line);) {
            if (line.empty() || line.front() == '#') continue;
            const auto name = line.substr(0, line.find(' '));
            notKeys.insert(name.substr(0, name.rfind('.')));
        }
    }
    const auto files = literalKeysOfLookingUpFiles();
    ASSERT_GT(files.size(), 5u) << "the sources were not found under " << sourceRoot();
    std::size_t checked = 0;
    for (const auto& [file, keys] : files) {
        for (const auto& key : keys) {
            if (notKeys.count(key)) continue;
            ++checked;
            EXPECT_TRUE(english.contains(key)) << key << " (" << file << ")";
        }
    }
    EXPECT_GT(checked, 200u);
}

TEST_F(LocalizationTableTest, TextsReadAsWrittenEnglishWithTheirCountsAgreeing) {
    const auto english = table();
    const std::regex doubled(R"(\b(\w+) \1\b)", std::regex::icase);
    // A count placeholder followed by a plural noun: "{number} measurements to go", "Take
    // <number> more measurements".
    const std::regex counted(R"((\{number\}|<number>|%d|%ld|%@) (more )?([a-z]+)s\b)");
    std::size_t counts = 0;
    for (const auto& [key, value] : english.items()) {
        SCOPED_TRACE(key);
        const auto text = value.get<std::string>();
        EXPECT_NE(text, key) << "a text of our own, not the key";
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("  "), std::string::npos);
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())));
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back())));
        EXPECT_FALSE(std::regex_search(text, doubled)) << text;
        std::smatch plural;
        if (!std::regex_search(text, plural, counted)) continue;
        ++counts;
        // One of a count has its own text: the key in the singular, or its "_singular" twin.
        const std::string noun = plural[3];
        auto singular = std::regex_replace(key, std::regex(noun + "s"), noun);
        singular = std::regex_replace(singular, std::regex("_plural"), "_singular");
        ASSERT_NE(singular, key) << text;
        ASSERT_TRUE(english.contains(singular)) << singular;
        EXPECT_EQ(english[singular].get<std::string>().find(noun + "s "), std::string::npos)
            << english[singular];
    }
    EXPECT_GE(counts, 3u) << "the heart score's counted texts are among them";
}

TEST_F(LocalizationTableTest, EveryBuiltKeyHasAnEnglishText) {
    const auto english = table();
    using Summary = HMHealthMonitor::Private::InterpreterService::Summary;
    std::set<std::string> summaries;
    for (const auto stress : {Summary::StressState::lowNormal, Summary::StressState::moderateElevated,
                              Summary::StressState::high, Summary::StressState::veryHigh})
        for (const auto energy : {Summary::EnergyState::deficient, Summary::EnergyState::lowered,
                                  Summary::EnergyState::goodPerfect, Summary::EnergyState::overflow})
            for (const auto tension : {Summary::TensionState::low, Summary::TensionState::normalHigh})
                for (const auto time : {Summary::TimeState::morning, Summary::TimeState::day,
                                        Summary::TimeState::evening, Summary::TimeState::night})
                    summaries.insert(Summary::key(stress, energy, tension, time));
    EXPECT_EQ(summaries.size(), 35u);
    std::vector<std::string> keys(summaries.begin(), summaries.end());
    for (const auto* half : {"morning", "afternoon"}) {
        for (int variant = 1; variant <= 7; ++variant) {
            keys.push_back(std::string(half) + "_measurement_push_title" + std::to_string(variant));
            keys.push_back(std::string(half) + "_measurement_push_description" +
                           std::to_string(variant));
        }
    }
    for (const auto& key : keys)
        EXPECT_TRUE(english.contains(key)) << key;
}

TEST_F(LocalizationTableTest, TextsAreWordsNotKeys) {
    const std::regex keyShaped("[a-z0-9]+(_[a-z0-9]+)+");
    const auto english = table();
    ASSERT_GT(english.size(), 300u);
    for (const auto& [key, text] : english.items()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(text.is_string());
        const auto value = text.get<std::string>();
        // A parameter without a unit shows none.
        if (!key.ends_with("_unit")) {
            EXPECT_FALSE(value.empty());
        }
        EXPECT_FALSE(std::regex_match(value, keyShaped));
    }
}

TEST_F(LocalizationTableTest, EveryResultParameterIconIsInTheArtwork) {
    std::size_t named = 0;
    for (const auto type : HealthMonitor::allInterpretationTypes) {
        const std::string name = HealthMonitor::iconName(type);
        if (name.empty()) continue;
        ++named;
        SCOPED_TRACE(name);
        const auto image = UIImage::named(name);
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->cgImage(), nullptr);
        EXPECT_NE(HealthMonitor::icon(type)->cgImage(), nullptr);
    }
    EXPECT_EQ(named, 9u);
}

} // namespace localization_table_test
