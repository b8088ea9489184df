// The English texts behind every key the interpreters can give: each is a text of its own (not
// empty, not made from the key's words, not a shared filler), and every usual range shows its
// numbers, which lie in the green band of their parameter.

#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>

namespace interpretation_texts_test {

using namespace HMHealthMonitor;
using Private::InterpreterService;
using G = Profile::Gender;
using T = InterpretationType;

const double nan = std::numeric_limits<double>::quiet_NaN();

// The values the sweep draws every field from: each bound of every table, a little either side,
// the extremes and NaN.
const std::vector<double> sweepValues = {
    -1,   0,    0.2,  0.3,  0.5,  0.7,   1,     1.5,   2,     2.5,  3,    3.5,  4,
    4.75, 5,    6,    7,    7.23, 8,     9,     10,    12,    15,   16,   20,   25,
    30,   35,   40,   45,   50,   55,    60,    65,    70,    75,   80,   85,   90,
    95,   99,   100,  110,  120,  150,   200,   220,   250,   300,  400,  450,  500,
    550,  600,  700,  750,  800,  900,   1000,  1100,  1200,  1300, 1400, 1500, 2000,
    2500, 3000, 3500, 4000, 5000, 10000, 15000, 17000, 20000, 1e6,  nan};

// Every field an interpreter reads, each drawn on its own.
HMHealthVariability randomRecord(std::mt19937& random) {
    const auto draw = [&] { return sweepValues[random() % sweepValues.size()]; };
    HMHealthVariability item;
    item.bpm.mean = draw();
    item.bio.stress = draw();
    item.bio.energy = draw();
    item.bio.tension = draw();
    item.bio.balance.health = draw();
    item.bio.balance.harmony = draw();
    item.bio.balance.brainBody = draw();
    item.bio.balance.lfhfRatio = draw();
    item.statistical.avrr = draw();
    item.statistical.rmssd = draw();
    item.statistical.sdnn = draw();
    item.statistical.pnn50 = draw();
    item.statistical.cv = draw();
    item.statistical.respiratoryRate = draw();
    item.geometric.stressIndex = draw();
    item.spectral.pars = draw();
    item.spectral.frequency.absolute.total = draw();
    item.spectral.frequency.absolute.vlf = draw();
    item.spectral.frequency.absolute.lf = draw();
    item.spectral.frequency.absolute.hf = draw();
    item.spectral.frequency.relative.vlfPercent = draw();
    return item;
}

// The lower-case words of a key: "stress_index400" gives stress, index, 400; "hrv_veryLow" gives
// hrv, very, low.
std::vector<std::string> keyWords(const std::string& key) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        const bool newWord =
            c == '_' || (i > 0 && std::isupper(c)) ||
            (i > 0 && std::isdigit(c) != std::isdigit(static_cast<unsigned char>(key[i - 1])) &&
             key[i - 1] != '_');
        if (newWord && !words.back().empty()) words.emplace_back();
        if (c != '_') words.back() += static_cast<char>(std::tolower(c));
    }
    return words;
}

bool madeOfItsKeysWords(const std::string& key, const std::string& text) {
    std::string lower;
    for (const unsigned char c : text)
        lower += static_cast<char>(std::tolower(c));
    for (const auto& word : keyWords(key))
        if (lower.find(word) == std::string::npos) return false;
    return true;
}

class InterpretationTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
    void TearDown() override { Foundation::Process::terminate(); }

    static nlohmann::json englishTable() {
        std::ifstream file(std::filesystem::path(Foundation::Bundle::main()->resourcePath()) /
                           "Localization.json");
        return nlohmann::json::parse(file);
    }
};

TEST_F(InterpretationTextsTest, EveryKeyAnInterpreterCanGiveHasAnEnglishTextOfItsOwn) {
    const auto english = englishTable();
    // Without a strings table every text reads as its key.
    Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
    const InterpreterService service;
    const Profile profiles[] = {{-1, G::male},   {0, G::female}, {2, G::male},    {5, G::female},
                                {10, G::male},   {16, G::male},  {25, G::female}, {30, G::male},
                                {40, G::female}, {50, G::male},  {60, G::female}, {70, G::male},
                                {80, G::female}};
    const HMMediaSourceSettings settings[] = {{15000}, {1500}};
    std::map<T, std::set<std::string>> bandKeys;
    std::map<T, std::set<std::string>> interpretationKeys;
    std::set<std::string> fixedKeys;
    std::mt19937 random(2026);
    for (int round = 0; round < 3000; ++round) {
        const auto item = randomRecord(random);
        const auto& profile = profiles[random() % std::size(profiles)];
        const auto& limit = settings[random() % std::size(settings)];
        // The summary's texts are the 35 keys of its combinations of states, below.
        for (int t = 1; t < interpretationTypeCount; ++t) {
            const auto type = static_cast<T>(t);
            const auto& interpreter = service.interpret(type);
            if (const auto band = interpreter.range(item, profile, limit).first; !band.empty())
                bandKeys[type].insert(band);
            const auto text = interpreter.interpretation(item, profile, limit);
            // The HRV interpreter writes its score as "66%", no key.
            if (!text.empty() && type != T::hrv) interpretationKeys[type].insert(text);
        }
    }
    using Summary = InterpreterService::Summary;
    for (const auto stress :
         {Summary::StressState::lowNormal, Summary::StressState::moderateElevated,
          Summary::StressState::high, Summary::StressState::veryHigh})
        for (const auto energy :
             {Summary::EnergyState::deficient, Summary::EnergyState::lowered,
              Summary::EnergyState::goodPerfect, Summary::EnergyState::overflow})
            for (const auto tension :
                 {Summary::TensionState::low, Summary::TensionState::normalHigh})
                for (const auto time : {Summary::TimeState::morning, Summary::TimeState::day,
                                        Summary::TimeState::evening, Summary::TimeState::night})
                    interpretationKeys[T::summary].insert(
                        Summary::key(stress, energy, tension, time));
    for (int t = 0; t < interpretationTypeCount; ++t) {
        const auto& interpreter = service.interpret(static_cast<T>(t));
        for (const auto& key : {interpreter.title(), interpreter.description(), interpreter.unit()})
            if (!key.empty() && key != "%") fixedKeys.insert(key);
    }

    // How many band names and texts each interpreter's tables hold.
    struct Count {
        T type;
        std::size_t bands;
        std::size_t interpretations;
    };
    const Count counts[] = {{T::summary, 0, 35},
                            {T::bpm, 9, 5},
                            {T::stress, 6, 10},
                            {T::energy, 6, 6},
                            {T::tension, 5, 5},
                            {T::healthBalance, 4, 5},
                            {T::harmony, 5, 3},
                            {T::brainBodySynthesis, 3, 1},
                            {T::avrr, 2, 3},
                            {T::sdnn, 4, 3},
                            {T::rmssd, 4, 5},
                            {T::pnn50, 4, 4},
                            {T::hrv, 4, 0},
                            {T::cv, 3, 0},
                            {T::respiratoryRate, 3, 1},
                            {T::relativeFrequency, 0, 4},
                            {T::totalPower, 5, 5},
                            {T::lf, 3, 0},
                            {T::hf, 3, 0},
                            {T::vlf, 3, 5}};
    for (const auto& c : counts) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(bandKeys[c.type].size(), c.bands);
        EXPECT_EQ(interpretationKeys[c.type].size(), c.interpretations);
    }

    const auto check = [&](const std::string& key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(english.contains(key));
        const auto text = english[key].get<std::string>();
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(madeOfItsKeysWords(key, text)) << text;
        EXPECT_EQ(text.find("see what it means"), std::string::npos) << text;
    };
    std::size_t checked = 0;
    for (const auto* keys : {&bandKeys, &interpretationKeys})
        for (const auto& [type, set] : *keys)
            for (const auto& key : set) {
                check(key);
                ++checked;
            }
    for (const auto& key : fixedKeys)
        check(key);
    EXPECT_GT(checked, 150u);

    // No two texts of one interpreter's explanations are the same.
    for (const auto& [type, keys] : interpretationKeys) {
        std::set<std::string> texts;
        for (const auto& key : keys)
            texts.insert(english[key].get<std::string>());
        EXPECT_EQ(texts.size(), keys.size()) << static_cast<int>(type);
    }
}

TEST_F(InterpretationTextsTest, EveryUsualRangeShowsItsNumbersAndTheirMiddleIsInTheGreenBand) {
    const InterpreterService service;
    const HMMediaSourceSettings settings{15000};
    const std::regex range(R"(^Usual range: (\d+(\.\d+)?) - (\d+(\.\d+)?)(%| ?[a-zA-Z²]+)?$)");
    // Where the value each usual range speaks of is kept; none for energy, whose band is graded on
    // the total power rather than on the energy shown.
    using Setter = std::function<void(HMHealthVariability&, double, const Profile&)>;
    struct Case {
        T type;
        Setter set;
    };
    const Case cases[] = {
        {T::bpm, [](auto& r, double v, auto&) { r.bpm.mean = v; }},
        {T::stress, [](auto& r, double v, auto&) { r.bio.stress = v; }},
        {T::energy, nullptr},
        // The tension shown is ten times the slope the band reads.
        {T::tension, [](auto& r, double v, auto&) { r.spectral.pars = v / 10; }},
        {T::healthBalance, [](auto& r, double v, auto&) { r.bio.balance.health = v; }},
        {T::harmony, [](auto& r, double v, auto&) { r.bio.balance.harmony = v; }},
        {T::avrr, [](auto& r, double v, auto&) { r.statistical.avrr = v; }},
        {T::sdnn, [](auto& r, double v, auto&) { r.statistical.sdnn = v; }},
        {T::rmssd, [](auto& r, double v, auto&) { r.statistical.rmssd = v; }},
        {T::pnn50, [](auto& r, double v, auto&) { r.statistical.pnn50 = v; }},
        // The score is the RMSSD as a share of the upper norm.
        {T::hrv,
         [](auto& r, double v, const Profile& p) {
             r.statistical.rmssd = v / 100 * InterpreterService::HRV::hrvNormRange(p).second;
         }},
        {T::cv, [](auto& r, double v, auto&) { r.statistical.cv = v; }},
        {T::respiratoryRate, [](auto& r, double v, auto&) { r.statistical.respiratoryRate = v; }},
        {T::totalPower, [](auto& r, double v, auto&) { r.spectral.frequency.absolute.total = v; }},
        {T::lf, [](auto& r, double v, auto&) { r.spectral.frequency.absolute.lf = v; }},
        {T::hf, [](auto& r, double v, auto&) { r.spectral.frequency.absolute.hf = v; }},
        {T::vlf, [](auto& r, double v, auto&) { r.spectral.frequency.absolute.vlf = v; }},
    };
    const auto green = *colorFromHexString("#37B155");
    for (const auto& c : cases) {
        for (const Profile profile :
             {Profile{30, G::male}, Profile{70, G::female}, Profile{10, G::male}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " age " +
                         std::to_string(profile.age));
            const auto& interpreter = service.interpret(c.type);
            const auto text = interpreter.standardRange(profile);
            std::smatch numbers;
            ASSERT_TRUE(std::regex_match(text, numbers, range)) << text;
            const double lower = std::stod(numbers[1]);
            const double upper = std::stod(numbers[3]);
            EXPECT_LT(lower, upper) << text;
            if (!c.set) continue;
            HMHealthVariability item;
            c.set(item, (lower + upper) / 2, profile);
            const auto band = interpreter.range(item, profile, settings);
            EXPECT_TRUE(band.second == green || band.second == UIColor::greenColor())
                << text << ": " << band.first;
        }
    }
}

// What each band's English name says, one value inside every row of every graded table: a value
// below the usual range reads low, one above it high, whatever the key's own words. The values and
// the words are the bands' own (the usual ranges of a man of 30: RMSSD 14 - 66 ms, its red band up
// to half of 14; SDNN 30 - 100 ms, red up to 15; intervals 740.7 - 1224.5 ms; pulse 49 - 81 bpm).
TEST_F(InterpretationTextsTest, EveryBandIsNamedForWhatItsValueIs) {
    using Setter = void (*)(HMHealthVariability&, double);
    struct Case {
        T type;
        Setter set;
        double value;
        const char* name;
    };
    const Setter bpm = [](HMHealthVariability& r, double v) { r.bpm.mean = v; };
    const Setter stress = [](HMHealthVariability& r, double v) { r.bio.stress = v; };
    const Setter total = [](HMHealthVariability& r, double v) {
        r.spectral.frequency.absolute.total = v;
    };
    const Setter pars = [](HMHealthVariability& r, double v) { r.spectral.pars = v; };
    const Setter health = [](HMHealthVariability& r, double v) { r.bio.balance.health = v; };
    const Setter harmony = [](HMHealthVariability& r, double v) { r.bio.balance.harmony = v; };
    const Setter brainBody = [](HMHealthVariability& r, double v) { r.bio.balance.brainBody = v; };
    const Setter avrr = [](HMHealthVariability& r, double v) { r.statistical.avrr = v; };
    const Setter rmssd = [](HMHealthVariability& r, double v) { r.statistical.rmssd = v; };
    const Setter sdnn = [](HMHealthVariability& r, double v) { r.statistical.sdnn = v; };
    const Setter pnn50 = [](HMHealthVariability& r, double v) { r.statistical.pnn50 = v; };
    const Setter cv = [](HMHealthVariability& r, double v) { r.statistical.cv = v; };
    const Setter breaths = [](HMHealthVariability& r, double v) {
        r.statistical.respiratoryRate = v;
    };
    const Setter vlf = [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.vlf = v; };
    const Setter lf = [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.lf = v; };
    const Setter hf = [](HMHealthVariability& r, double v) { r.spectral.frequency.absolute.hf = v; };
    const Case cases[] = {
        // RMSSD: red up to 7 ms, orange below the range, green in it, orange above.
        {T::rmssd, rmssd, 5, "Very low"},
        {T::rmssd, rmssd, 10, "Low"},
        {T::rmssd, rmssd, 40, "Balanced"},
        {T::rmssd, rmssd, 80, "Above normal"},
        // SDNN: red up to 15 ms, orange up to 30, green up to 100, orange above.
        {T::sdnn, sdnn, 10, "Very low"},
        {T::sdnn, sdnn, 20, "Low"},
        {T::sdnn, sdnn, 50, "Balanced"},
        {T::sdnn, sdnn, 150, "Above normal"},
        // Intervals too short and too long share one orange band.
        {T::avrr, avrr, 600, "Out of range"},
        {T::avrr, avrr, 900, "Balanced"},
        {T::avrr, avrr, 1400, "Out of range"},
        // The pulse, lowest to highest: between the green extremes its states rank the resting
        // pulse as a fitness chart does, so 76 - 82 bpm, above the average of 72 - 75, is a
        // fitness below average.
        {T::bpm, bpm, 45, "Low"},
        {T::bpm, bpm, 52, "Below normal"},
        {T::bpm, bpm, 60, "Excellent"},
        {T::bpm, bpm, 64, "Normal"},
        {T::bpm, bpm, 69, "Better than average"},
        {T::bpm, bpm, 73, "Average"},
        {T::bpm, bpm, 80, "Below average"},
        {T::bpm, bpm, 90, "Raised"},
        {T::bpm, bpm, 110, "High"},
        // The HRV score of a man of 30 is his RMSSD as a share of 66 ms.
        {T::hrv, rmssd, 3.3, "Very low"},
        {T::hrv, rmssd, 13.2, "Low"},
        {T::hrv, rmssd, 33, "Medium"},
        {T::hrv, rmssd, 60, "High"},
        {T::pnn50, pnn50, 0, "Overstrained"},
        {T::pnn50, pnn50, 2, "Overstrained"},
        {T::pnn50, pnn50, 20, "Moderate"},
        {T::pnn50, pnn50, 50, "Relaxed"},
        {T::pnn50, pnn50, 80, "Unsteady"},
        {T::cv, cv, 3, "Low"},
        {T::cv, cv, 6, "Normal"},
        {T::cv, cv, 9, "High"},
        // An adult breathes 12 - 20 times a minute.
        {T::respiratoryRate, breaths, 8, "Below normal"},
        {T::respiratoryRate, breaths, 16, "Normal"},
        {T::respiratoryRate, breaths, 25, "Above normal"},
        {T::stress, stress, 20, "Relaxed"},
        {T::stress, stress, 50, "Normal"},
        {T::stress, stress, 70, "Medium"},
        {T::stress, stress, 78, "Above average"},
        {T::stress, stress, 85, "High"},
        {T::stress, stress, 95, "Very high"},
        // Energy from the total power, with the limit 15000 ms²: past it a surge, then critical.
        {T::energy, total, 100, "Not enough"},
        {T::energy, total, 500, "Reduced"},
        {T::energy, total, 1500, "Good"},
        {T::energy, total, 5000, "Great"},
        {T::energy, total, 17000, "Surge"},
        {T::energy, total, 20000, "Critical"},
        {T::tension, pars, 1, "Normal"},
        {T::tension, pars, 3, "Moderate"},
        {T::tension, pars, 5, "Pronounced"},
        {T::tension, pars, 7, "Surge"},
        {T::tension, pars, 9, "Exhaustion"},
        // The health balance's usual range is 70 - 100 %: its orange band just below is not yet
        // normal.
        {T::healthBalance, health, 20, "Reduced"},
        {T::healthBalance, health, 40, "Mobilised"},
        {T::healthBalance, health, 60, "Slightly reduced"},
        {T::healthBalance, health, 80, "Great"},
        {T::harmony, harmony, 5, "Very low"},
        {T::harmony, harmony, 20, "Low"},
        {T::harmony, harmony, 50, "Below normal"},
        {T::harmony, harmony, 80, "Normal"},
        {T::harmony, harmony, 95, "Great"},
        {T::brainBodySynthesis, brainBody, 20, "Low"},
        {T::brainBodySynthesis, brainBody, 50, "Medium"},
        {T::brainBodySynthesis, brainBody, 80, "Good"},
        {T::totalPower, total, 300, "Low"},
        {T::totalPower, total, 1000, "Below average"},
        {T::totalPower, total, 2000, "Balanced"},
        {T::totalPower, total, 4000, "Above average"},
        {T::totalPower, total, 6000, "Very high"},
        {T::vlf, vlf, 500, "Low"},
        {T::vlf, vlf, 1000, "Balanced"},
        {T::vlf, vlf, 1500, "High"},
        {T::lf, lf, 300, "Low"},
        {T::lf, lf, 800, "Balanced"},
        {T::lf, lf, 1500, "High"},
        {T::hf, hf, 200, "Low"},
        {T::hf, hf, 500, "Balanced"},
        {T::hf, hf, 900, "High"},
    };
    const InterpreterService service;
    const Profile man{30, G::male};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.value);
        HMHealthVariability item;
        c.set(item, c.value);
        EXPECT_EQ(service.interpret(c.type).range(item, man, {15000}).first, c.name);
    }
}

} // namespace interpretation_texts_test
