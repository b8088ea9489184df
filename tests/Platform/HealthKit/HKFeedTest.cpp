/*
 * Checks the path of health samples from text into the database. HKFeedFormat turns JSON, CSV or a
 * list of beat intervals into a feed, and HKHealthDatabase::apply stores that feed whole or
 * refuses it whole. The errors are compared word for word, since they tell the user the line or
 * path and the field at fault. The second half works on a database file of its own and opens it
 * several times, to play restarts and competing processes. It covers value ranges, duplicates,
 * locking, anchors, failed saves and file permissions.
 */
#include "HealthKit/HKFeed.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Two quantity samples and one series, the same data as the CSV rows below. The series has its
// uuid in lower case here and in upper case there, so equal samples also show that the case is
// evened out on reading.
constexpr const char* json = R"({
  "characteristics": { "dateOfBirth": "1984-05-02", "biologicalSex": "male" },
  "samples": [
    { "type": "HKQuantityTypeIdentifierHeight", "uuid": "11111111-2222-4333-8444-555555555555", "value": 1.8, "unit": "m",
      "start": "2024-03-10T08:00:00Z", "end": "2024-03-10T08:00:00Z",
      "source": { "name": "Health", "bundleIdentifier": "com.example.health" } },
    { "type": "HKQuantityTypeIdentifierHeartRateVariabilitySDNN", "uuid": "11111111-2222-4333-8444-666666666666",
      "value": 42.5, "unit": "ms", "start": "2024-03-14T07:58:00Z", "end": "2024-03-14T07:59:00.500Z",
      "source": { "name": "Watch", "bundleIdentifier": "com.apple.health.4C2F0E1A" } }
  ],
  "heartbeatSeries": [
    { "uuid": "9b1c3e5a-7d2f-4c11-8e0b-2a6f1d3c4b5e", "start": "2024-03-14T07:58:00Z", "end": "2024-03-14T07:59:00Z",
      "beats": [ { "t": 0.0 }, { "t": 0.75 }, { "t": 5.0, "gap": true } ],
      "device": { "name": "Watch", "manufacturer": "Maker", "model": "Watch", "hardwareVersion": "Watch6,1" },
      "source": { "name": "Watch", "bundleIdentifier": "com.apple.health.4C2F0E1A" } }
  ]
})";

constexpr const char* csvHeader =
    "type,uuid,start,end,value,unit,sourceName,bundleIdentifier,deviceName,manufacturer,model,hardwareVersion,beatTime,gap\n";
constexpr const char* csvRows =
    "HKQuantityTypeIdentifierHeight,11111111-2222-4333-8444-555555555555,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,1.8,m,Health,com.example.health,,,,,,\n"
    "HKQuantityTypeIdentifierHeartRateVariabilitySDNN,11111111-2222-4333-8444-666666666666,2024-03-14T07:58:00Z,2024-03-14T07:59:00.500Z,42.5,ms,Watch,com.apple.health.4C2F0E1A,,,,,,\n"
    "HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.4C2F0E1A,Watch,Maker,Watch,\"Watch6,1\",0,\n"
    "HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.4C2F0E1A,Watch,Maker,Watch,\"Watch6,1\",0.75,\n"
    "HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.4C2F0E1A,Watch,Maker,Watch,\"Watch6,1\",5,1\n";

// Gives each test a running process, launched before its body and ended after it.
class HKFeedTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(HKFeedTest, JSONAndCSVLoadTheSameSamples) {
    const auto fromJSON = HKFeedFormat::parseJSON(json);
    const auto fromCSV = HKFeedFormat::parseCSV(std::string(csvHeader) + csvRows);
    ASSERT_EQ(fromJSON.samples.size(), 3u);
    EXPECT_EQ(fromJSON.samples, fromCSV.samples);
    // Samples from "samples" come first and the series after them, so the series is at index 2.
    EXPECT_EQ(fromJSON.samples[2].uuidString, "9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E");
    EXPECT_EQ(fromJSON.samples[1].quantity->doubleValue(HKUnit::secondUnitWithMetricPrefixMilli()), 42.5);
    EXPECT_EQ(fromJSON.samples[2].beats.back(), (HKHeartbeat{5.0, true}));
    EXPECT_EQ(fromJSON.dateOfBirth, (Foundation::DateComponents{1984, 5, 2}));

    // Written and read back: exactly the same samples.
    EXPECT_EQ(HKFeedFormat::parseJSON(HKFeedFormat::toJSON(fromJSON).dump()).samples, fromJSON.samples);
    // Counts samples, not rows: the three beat rows make one series.
    EXPECT_EQ(HKFeedFormat::countsByType(fromCSV).at(HKTypeIdentifier::heartbeatSeries), 1u);
}

TEST_F(HKFeedTest, MalformedFilesAreRefusedWholeNamingWhereAndWhat) {
    const auto database = HKHealthDatabase::current();
    database->apply(HKFeedFormat::parseJSON(json));
    const auto before = database->sampleCount();
    // Puts the given row after five good ones, so a refusal also shows that the good rows before
    // the fault are not kept.
    const auto row = [](std::string text) { return std::string(csvHeader) + csvRows + text + "\n"; };
    struct Case {
        std::string text;
        bool isJSON;
        std::string message;
    };
    // Positions in lists count from 0 in JSON paths, while beats and CSV lines count from 1: the
    // times 0, 1, 1 fail at beat 3. The appended series row carries the uuid of the series above
    // it, so its beat at 4 s follows the one at 5 s and is out of order.
    const std::vector<Case> cases{
        {R"({"samples":[{"type":"HKQuantityTypeIdentifierSteps","value":1,"unit":"m","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]})",
         true, "$.samples[0], type: unknown type \"HKQuantityTypeIdentifierSteps\""},
        {R"({"samples":[{"type":"HKQuantityTypeIdentifierHeight","value":1,"unit":"furlong","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]})",
         true, "$.samples[0], unit: unknown unit \"furlong\""},
        {R"({"samples":[{"type":"HKQuantityTypeIdentifierHeartRate","value":70,"unit":"m","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]})",
         true, "$.samples[0], unit: \"m\" is not a unit of HKQuantityTypeIdentifierHeartRate"},
        {R"({"heartbeatSeries":[{"start":"2024-03-10T08:00:00Z","end":"2024-03-10T07:00:00Z","beats":[{"t":0}]}]})",
         true, "$.heartbeatSeries[0], start: after the end"},
        {R"({"heartbeatSeries":[{"uuid":"9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:01:00Z","beats":[{"t":0},{"t":1},{"t":1}]}]})",
         true, "$.heartbeatSeries[0], beats: series 9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50: beat times are not increasing at beat 3"},
        {row("HKQuantityTypeIdentifierHeight,,2024-13-10T08:00:00Z,2024-03-10T08:00:00Z,1.8,m,,,,,,,,"), false,
         "line 7, start: not a date: \"2024-13-10T08:00:00Z\""},
        {row("HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,,,,,,,4,"),
         false, "line 7, beatTime: series 9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E: beat times are not increasing"},
        {row("HKQuantityTypeIdentifierHeartRate,,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,70,m,,,,,,,,"), false,
         "line 7, unit: \"m\" is not a unit of HKQuantityTypeIdentifierHeartRate"},
        {"type,start,end,colour\n", false, "line 1, colour: unknown column"},
    };
    for (const auto& c : cases) {
        try {
            database->apply(c.isJSON ? HKFeedFormat::parseJSON(c.text) : HKFeedFormat::parseCSV(c.text));
            // Reached only if nothing was thrown. It records a failure and lets the loop go on to
            // the remaining cases.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const HKFeedError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // Loading the same samples again would double them: refused whole.
    EXPECT_THROW(database->apply(HKFeedFormat::parseCSV(std::string(csvHeader) + csvRows)), HKFeedError);
    // One count after all the refusals is enough, since a sample slipped in by any of them would
    // remain in it.
    EXPECT_EQ(database->sampleCount(), before);
}

// The samples are read as the parser reaches them, yet a file's faults are named as when it is read
// whole first: the document's own (its form, its keys, its profile) before any sample's, the first
// sample of "samples" before those of "heartbeatSeries", and of a list given twice the last counts.
TEST_F(HKFeedTest, TheDocumentsOwnFaultsComeBeforeThoseOfItsSamples) {
    // A sample with a fault of its own, its unknown type. In the cases below it stands beside
    // another fault, and the message shows which of the two is named.
    const std::string steps =
        R"({"type":"HKQuantityTypeIdentifierSteps","value":1,"unit":"m","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"})";
    const std::string height =
        R"({"type":"HKQuantityTypeIdentifierHeight","value":1.8,"unit":"m","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"})";
    const std::string reversed = R"({"start":"2024-03-10T08:00:00Z","end":"2024-03-10T07:00:00Z","beats":[{"t":0}]})";
    struct Case {
        std::string text;
        std::string message;
    };
    // In the third case the faulty series comes first in the text, yet the second entry of
    // "samples" is the one named. In the fourth, 1e999 is too large for a double, and the error is
    // tied to the sample in which it stands.
    const std::vector<Case> cases{
        {R"({"samples":[)" + steps + R"(],"colour":1})", "$, colour: unknown key"},
        {R"({"samples":[)" + steps + R"(],"sheetAnswer":"maybe"})", "$, sheetAnswer: unknown answer \"maybe\""},
        {R"({"heartbeatSeries":[)" + reversed + R"(],"samples":[)" + height + "," + steps + "]}",
         "$.samples[1], type: unknown type \"HKQuantityTypeIdentifierSteps\""},
        {R"({"samples":[)" + height + R"(,{"type":"HKQuantityTypeIdentifierHeight","value":1e999}]})",
         "$.samples[1], value: number out of range"},
        {R"({"samples":[)" + steps + "],", "$: not JSON: "},
    };
    for (const auto& c : cases) {
        try {
            (void)HKFeedFormat::parseJSON(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const HKFeedError& error) {
            // Compares only the beginning, because after "not JSON: " the message goes on with
            // details that the test does not fix.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message) << c.text;
        }
    }
    // The first list holds the faulty sample. Reading succeeds because the second list replaces it
    // together with its fault.
    const auto twice = HKFeedFormat::parseJSON(R"({"samples":[)" + steps + R"(],"samples":[)" + height + "]}");
    ASSERT_EQ(twice.samples.size(), 1u);
    EXPECT_EQ(twice.samples[0].sampleType.identifier, "HKQuantityTypeIdentifierHeight");
    // The positions are replaced along with the samples: one entry, for the list that counts.
    EXPECT_EQ(twice.where, std::vector<std::string>{"$.samples[0]"});
}

TEST_F(HKFeedTest, SeriesFromAnRRList) {
    const auto end = Foundation::Date{700000000};
    const auto feed = HKFeedFormat::seriesFromRR("# ms\n800\n750\n0\n1000\n", end);
    ASSERT_EQ(feed.samples.size(), 1u);
    const auto& s = feed.samples[0];
    // The intervals add up to beat times: 0, then 0.8, then 0.8 + 0.75 = 1.55. The 0 marks a
    // missing interval; it adds no time and no beat but flags the next beat, at 1.55 + 1 = 2.55,
    // as coming after a gap. The given date is the end, so the start lies 2.55 s before it.
    EXPECT_EQ(s.beats, (std::vector<HKHeartbeat>{{0, false}, {0.8, false}, {1.55, false}, {2.55, true}}));
    EXPECT_EQ(s.endDate, end);
    EXPECT_EQ(s.startDate, end.addingTimeInterval(-2.55));
    // An interval no heart beats at is refused naming its line; a missing one stays a gap.
    const std::pair<const char*, const char*> refused[] = {
        {"800\n79\n", "line 2, interval: 79 ms is no beat-to-beat interval (200 to 3000 ms)"},
        {"# ms\n800\n0\n3000.5\n", "line 4, interval: 3000.5 ms is no beat-to-beat interval (200 to 3000 ms)"},
        {"199.9\n", "line 1, interval: 199.9 ms is no beat-to-beat interval (200 to 3000 ms)"},
    };
    for (const auto& [text, message] : refused) {
        try {
            (void)HKFeedFormat::seriesFromRR(text, end);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const HKFeedError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

} // namespace

namespace {

TEST(HKFeedDateTest, TheExportFormAndOffsetsReadAsTheFormatterReadsThem) {
    Foundation::Process::launch();
    // Passes a date through a whole one-row CSV text, as both start and end, so the test uses the
    // same reader as an import does.
    const auto read = [](const std::string& date) {
        return HKFeedFormat::parseCSV("type,start,end,value,unit\nHKQuantityTypeIdentifierHeight," + date + "," + date +
                                      ",1,m\n")
            .samples.at(0)
            .startDate;
    };
    EXPECT_EQ(read("1970-01-01T00:00:00Z"), Foundation::Date::fromTimeIntervalSince1970(0));
    // The last second of a leap day; the same day in 2023 is refused further down instead of
    // rolling over to March 1.
    EXPECT_EQ(read("2024-02-29T23:59:59Z"), Foundation::Date::fromTimeIntervalSince1970(1709251199));
    EXPECT_EQ(read("2024-03-14T07:59:00.500Z"), Foundation::Date::fromTimeIntervalSince1970(1710403140.5));
    // An offset is subtracted: 09:59 at +02:00 is 07:59 in UTC, the minute of the line above
    // without its half second.
    EXPECT_EQ(read("2024-03-14T09:59:00+02:00"), Foundation::Date::fromTimeIntervalSince1970(1710403140));
    EXPECT_THROW((void)read("2023-02-29T00:00:00Z"), HKFeedError);
    Foundation::Process::terminate();
}

} // namespace

namespace hk_feed_check {

// A missing file reads as empty text, so a test that compares contents has to make sure first that
// the file has some.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

// Gives each test a folder and a database file path of its own. The folder name joins the process
// id and the test name, so test programs running side by side don't meet, and leftovers under the
// same name are removed first. The file itself appears with the first save.
class HKFeedCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        root = std::filesystem::temp_directory_path() /
               ("hk-feed-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        dataFile = root / "phone.health.json";
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        Foundation::Process::terminate();
    }
    // Makes a new database object over the same file each time. Two results in use together act
    // like two processes, and one opened later shows what a restart would read.
    [[nodiscard]] std::shared_ptr<HKHealthDatabase> open() const {
        return Foundation::makeShared<HKHealthDatabase>(dataFile, std::filesystem::path());
    }

    std::filesystem::path root;
    std::filesystem::path dataFile;
};

// Start and end are 60 s apart. The beat tests depend on that: a beat later than 60 s lies past
// the end of its series.
constexpr const char* day = R"("start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:01:00Z")";

std::string jsonSamples(const std::string& items) { return R"({"samples":[)" + items + "]}"; }
// Takes the value as text so that numbers such as 1e999, which no double can hold, reach the
// parser as written.
std::string heartRate(const std::string& value) {
    return R"({"type":"HKQuantityTypeIdentifierHeartRate","value":)" + value + R"(,"unit":"count/min",)" + day + "}";
}
// The fields are inserted as raw JSON members, without a comma before or after them.
std::string workout(const std::string& fields) {
    return R"({"type":"HKWorkoutTypeIdentifier",)" + std::string(day) + "," + fields + "}";
}
std::string seriesWithBeats(const std::string& beats) {
    return R"({"heartbeatSeries":[{"uuid":"9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50",)" + std::string(day) +
           R"(,"beats":[)" + beats + "]}]}";
}
std::string withBirthDate(const std::string& date) {
    return R"({"characteristics":{"dateOfBirth":")" + date + R"("}})";
}
constexpr const char* plainHeader = "type,uuid,start,end,value,unit,beatTime\n";
// Fills the seven columns of plainHeader in their order. The end is fixed at 08:01:00, so a later
// start would make a row that begins after its end. An empty uuid leaves the sample without one.
std::string csvRow(const std::string& type, const std::string& value, const std::string& unit,
                   const std::string& uuid = {}, const std::string& start = "2024-03-10T08:00:00Z",
                   const std::string& beat = {}) {
    return type + "," + uuid + "," + start + ",2024-03-10T08:01:00Z," + value + "," + unit + "," + beat + "\n";
}
constexpr const char* seriesId = "9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50";
const std::string hr = "HKQuantityTypeIdentifierHeartRate";
const std::string sdnn = "HKQuantityTypeIdentifierHeartRateVariabilitySDNN";
const std::string series = "HKDataTypeIdentifierHeartbeatSeries";

TEST_F(HKFeedCheckTest, ImplausibleValuesAreRefusedWholeNamingLineOrPathAndFieldTheFileUntouched) {
    const auto database = open();
    (void)database->apply(HKFeedFormat::parseJSON(json));
    const auto before = fileText(dataFile);
    // Without this, a database that had saved nothing would pass the comparisons below, empty
    // against empty.
    ASSERT_FALSE(before.empty());
    const auto uuidA = std::string("11111111-2222-4333-8444-000000000001");
    struct Case {
        const char* name;
        std::string text;
        bool isJSON;
        std::string message;
    };
    // Values are checked in the unit of the range, not in the one given: 1.5 s is reported as 1500
    // ms, and 11 ft as 3.3528 m. Beats are checked against the one before: 0.8 to 4.3 without a
    // gap mark is 3500 ms and refused. A repeated uuid is refused even when the values differ,
    // while without a uuid only an equal sample counts as repeated.
    const Case cases[] = {
        {"heart rate far too high", jsonSamples(heartRate("1e300")), true,
         "$.samples[0], value: 1e+300 count/min is outside 20 to 300 count/min"},
        {"negative heart rate", jsonSamples(heartRate("-70")), true,
         "$.samples[0], value: -70 count/min is outside 20 to 300 count/min"},
        {"heart rate just below", jsonSamples(heartRate("19.5")), true,
         "$.samples[0], value: 19.5 count/min is outside 20 to 300 count/min"},
        {"SDNN above a second",
         jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRateVariabilitySDNN","value":1.5,"unit":"s",)" +
                     std::string(day) + "}"),
         true, "$.samples[0], value: 1500 ms is outside 0 to 1000 ms"},
        {"body mass", jsonSamples(R"({"type":"HKQuantityTypeIdentifierBodyMass","value":600,"unit":"kg",)" +
                                  std::string(day) + "}"),
         true, "$.samples[0], value: 600 kg is outside 1 to 500 kg"},
        {"height in feet", jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeight","value":11,"unit":"ft",)" +
                                       std::string(day) + "}"),
         true, "$.samples[0], value: 3.3528 m is outside 0.3 to 3 m"},
        {"a date 1e18 s after 1970",
         jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRate","value":70,"unit":"count/min","start":1e18,"end":1e18})"),
         true, "$.samples[0], start: not between 1970-01-01 and 2100-01-01"},
        {"a beat at 1e300 s", seriesWithBeats(R"({"t":0},{"t":1e300})"), true,
         std::string("$.heartbeatSeries[0], beats: series ") + seriesId +
             ": beat 2 at 1e+300 s is after the series' end (60 s)"},
        {"a beat at 3600 s of a 60 s series", seriesWithBeats(R"({"t":0},{"t":1},{"t":3600})"), true,
         std::string("$.heartbeatSeries[0], beats: series ") + seriesId +
             ": beat 3 at 3600 s is after the series' end (60 s)"},
        {"beats 79 ms apart", seriesWithBeats(R"({"t":0},{"t":0.079},{"t":0.158})"), true,
         std::string("$.heartbeatSeries[0], beats: series ") + seriesId +
             ": 79 ms from beat 1 to beat 2 is no beat-to-beat interval (200 to 3000 ms)"},
        {"a pause of 3.5 s no gap marks", seriesWithBeats(R"({"t":0},{"t":0.8},{"t":4.3})"), true,
         std::string("$.heartbeatSeries[0], beats: series ") + seriesId +
             ": 3500 ms from beat 2 to beat 3 is no beat-to-beat interval (200 to 3000 ms)"},
        {"activity type -5", jsonSamples(workout(R"("activityType":-5)")), true,
         "$.samples[0], activityType: -5 is not a workout type (1 to 76, or 3000)"},
        {"activity type 1e30", jsonSamples(workout(R"("activityType":1e30)")), true,
         "$.samples[0], activityType: not a whole number: 1e+30"},
        {"activity type past the table", jsonSamples(workout(R"("activityType":77)")), true,
         "$.samples[0], activityType: 77 is not a workout type (1 to 76, or 3000)"},
        {"negative duration", jsonSamples(workout(R"("activityType":37,"duration":-3600)")), true,
         "$.samples[0], duration: -3600 s is outside 0 to 86400 s"},
        {"negative energy",
         jsonSamples(workout(R"("activityType":37,"energy":{"value":-1e300,"unit":"kcal"})")), true,
         "$.samples[0], energy: -1e+300 kcal is outside 0 to 20000 kcal"},
        {"energy just above", jsonSamples(workout(R"("activityType":37,"energy":{"value":20001,"unit":"kcal"})")),
         true, "$.samples[0], energy: 20001 kcal is outside 0 to 20000 kcal"},
        {"distance beyond a day", jsonSamples(workout(R"("activityType":37,"distance":{"value":2000,"unit":"km"})")),
         true, "$.samples[0], distance: 2000 km is outside 0 to 1000 km"},
        {"sleep value 99",
         jsonSamples(R"({"type":"HKCategoryTypeIdentifierSleepAnalysis","value":99,)" + std::string(day) + "}"),
         true, "$.samples[0], value: 99 is not a sleep analysis value (0 to 5)"},
        {"birth date 1985-02-31", withBirthDate("1985-02-31"), true,
         "$.characteristics, dateOfBirth: not a date: \"1985-02-31\""},
        {"birth date 2090-01-01", withBirthDate("2090-01-01"), true,
         "$.characteristics, dateOfBirth: \"2090-01-01\" is in the future"},
        {"misspelt top-level key", R"({"sampels":[]})", true, "$, sampels: unknown key"},
        {"number overflow", jsonSamples(heartRate("70") + "," + heartRate("1e999")), true,
         "$.samples[1], value: number out of range"},
        {"uuid twice in one file",
         jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRate","uuid":")" + uuidA +
                     R"(","value":70,"unit":"count/min",)" + day + R"(},{"type":"HKQuantityTypeIdentifierHeartRate","uuid":")" +
                     uuidA + R"(","value":71,"unit":"count/min",)" + day + "}"),
         true, "$.samples[1], uuid: " + uuidA + " is given twice (first at $.samples[0])"},
        {"the same sample twice without uuid", jsonSamples(heartRate("70") + "," + heartRate("70")), true,
         "$.samples[1], sample: the same as $.samples[0]"},
        {"a uuid the database holds",
         jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRate","uuid":"11111111-2222-4333-8444-555555555555","value":70,"unit":"count/min",)" +
                     std::string(day) + "}"),
         true, "$.samples[0], uuid: 11111111-2222-4333-8444-555555555555 is already in the database"},
        {"CSV heart rate far too high", plainHeader + csvRow(hr, "1e300", "count/min"), false,
         "line 2, value: 1e+300 count/min is outside 20 to 300 count/min"},
        {"CSV negative heart rate", plainHeader + csvRow(hr, "70", "count/min") + csvRow(hr, "-70", "count/min"),
         false, "line 3, value: -70 count/min is outside 20 to 300 count/min"},
        {"CSV SDNN", plainHeader + csvRow(sdnn, "1001", "ms"), false,
         "line 2, value: 1001 ms is outside 0 to 1000 ms"},
        {"CSV dates after 2100", plainHeader + hr + ",,2150-01-01T00:00:00Z,2150-01-01T00:00:00Z,70,count/min,\n",
         false, "line 2, start: not between 1970-01-01 and 2100-01-01"},
        {"CSV date before 1970", plainHeader + csvRow(hr, "70", "count/min", "", "1969-12-31T23:59:59Z"), false,
         "line 2, start: not between 1970-01-01 and 2100-01-01"},
        {"CSV beat at 3600 s of a 60 s series",
         plainHeader + csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "0") +
             csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "3600"),
         false, std::string("line 3, beatTime: series ") + seriesId + ": a beat at 3600 s is after the series' end (60 s)"},
        {"CSV beat at 1e300 s",
         plainHeader + csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "0") +
             csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "1e300"),
         false, std::string("line 3, beatTime: series ") + seriesId + ": a beat at 1e+300 s is after the series' end (60 s)"},
        {"CSV beats 150 ms apart",
         plainHeader + csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "0") +
             csvRow(series, "", "", seriesId, "2024-03-10T08:00:00Z", "0.15"),
         false, std::string("line 3, beatTime: series ") + seriesId +
                    ": 150 ms from the beat before is no beat-to-beat interval (200 to 3000 ms)"},
        {"CSV sleep value 99", plainHeader + csvRow("HKCategoryTypeIdentifierSleepAnalysis", "99", ""), false,
         "line 2, value: 99 is not a sleep analysis value (0 to 5)"},
        {"CSV sleep value 1e30", plainHeader + csvRow("HKCategoryTypeIdentifierSleepAnalysis", "1e30", ""), false,
         "line 2, value: not an integer: \"1e30\""},
        {"CSV number overflow", plainHeader + csvRow(hr, "1e999", "count/min"), false,
         "line 2, value: number out of range: \"1e999\""},
        {"CSV uuid twice in one file",
         plainHeader + csvRow(hr, "70", "count/min", uuidA) + csvRow(hr, "71", "count/min", uuidA), false,
         "line 3, uuid: " + uuidA + " is given twice (first at line 2)"},
        {"CSV the same row twice", plainHeader + csvRow(hr, "70", "count/min") + csvRow(hr, "70", "count/min"),
         false, "line 3, sample: the same as line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)database->apply(c.isJSON ? HKFeedFormat::parseJSON(c.text) : HKFeedFormat::parseCSV(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const HKFeedError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // Compared after each case, so a write is blamed on the case that made it. It also means
        // that the cases start from the same stored state.
        EXPECT_EQ(fileText(dataFile), before);
    }
}

// Two writers over one file, each opened before the other wrote (two processes over one sandbox):
// each change goes on from what the other left, so no sample is lost and a uuid the other stored
// meanwhile is refused. While another holds the file's lock longer than a writer waits, the
// writer changes nothing and says so.
TEST_F(HKFeedCheckTest, WritersOverOneFileTakeTurnsAndKeepEachOthersSamples) {
    const auto first = open();
    const auto second = open();
    // Builds rows one second apart, with i as the second of the minute, so from + count must not
    // go beyond 60. The times differ, so no two rows are the same sample, and calling it again
    // with the same numbers gives the same samples.
    const auto rows = [](int from, int count) {
        std::string csv = plainHeader;
        for (int i = from; i < from + count; ++i)
            csv += csvRow(hr, std::to_string(60 + i % 40), "count/min", "", "2024-03-10T08:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "Z");
        return csv;
    };
    EXPECT_EQ(first->apply(HKFeedFormat::parseCSV(rows(0, 20))), (HKFeedOutcome{20, 0}));
    EXPECT_EQ(second->apply(HKFeedFormat::parseCSV(rows(20, 20))), (HKFeedOutcome{20, 0}));
    // The outcome holds the samples added and then those already there. The second database was
    // opened before the first one wrote, so it can know these rows only by reading the file again.
    EXPECT_EQ(second->apply(HKFeedFormat::parseCSV(rows(0, 20))), (HKFeedOutcome{0, 20})) << "the first's, already there";
    first->add({HKFeedFormat::parseCSV(rows(40, 1)).samples});
    // 20 + 20 + 1: the repeated rows add nothing. A newly opened database does the counting, so
    // the number comes from the file.
    EXPECT_EQ(open()->sampleCount(), 41u);
    const auto uuid = jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRate","uuid":"11111111-2222-4333-8444-000000000009","value":70,"unit":"count/min",)" +
                                  std::string(day) + "}");
    (void)first->apply(HKFeedFormat::parseJSON(uuid));
    // The first database has just stored this uuid and the second still has its earlier view, so
    // the refusal depends on looking at the file again before the change.
    EXPECT_THROW((void)second->apply(HKFeedFormat::parseJSON(uuid)), HKFeedError);

    // On real threads, each writer with its own view of the file.
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            // Opened inside the thread, so that the writers have no database object in common and
            // meet only at the file and its lock.
            const auto database = open();
            for (int batch = 0; batch < 5; ++batch) {
                HKSample sample;
                sample.sampleType = *HKObjectType::known(HKTypeIdentifier::heartRate);
                // Steps of 100 per writer and 1 per batch make the 20 dates distinct, so none of
                // the samples can pass for a copy of another.
                sample.startDate = sample.endDate = Foundation::Date{700000000.0 + w * 100 + batch};
                sample.quantity = HKQuantity(HKUnit::countPerMinute(), 70);
                database->add({sample});
            }
        });
    for (auto& writer : writers) writer.join();
    // 41 from before, 1 with the uuid and 4 x 5 from the threads.
    EXPECT_EQ(open()->sampleCount(), 62u);

    const auto before = fileText(dataFile);
    // A flock lock belongs to the opened file, not to the process, so a second opening within the
    // test blocks the database just as another process would.
    const int holder = ::open((dataFile.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // Cut short so that the test doesn't wait long. The setting is made on the class and not on
    // one database, so it is set to 30 again at the end for whatever runs later.
    HKHealthDatabase::setWriterWait(0.2);
    try {
        (void)first->apply(HKFeedFormat::parseCSV(rows(50, 1)));
        ADD_FAILURE() << "written past another writer's lock";
    } catch (const HKDatabaseBusyError& error) {
        EXPECT_EQ(error.what(), "another import has held the health database " + dataFile.string() +
                                    " for more than 0.2 s; nothing was changed, try again when it has finished");
    }
    EXPECT_EQ(fileText(dataFile), before);
    ::close(holder);
    // The very rows refused a moment ago go in once the lock is free: the failed attempt left no
    // trace in the file or in the object.
    EXPECT_EQ(first->apply(HKFeedFormat::parseCSV(rows(50, 1))), (HKFeedOutcome{1, 0}));
    HKHealthDatabase::setWriterWait(30);
    EXPECT_EQ(open()->sampleCount(), 63u);
}

TEST_F(HKFeedCheckTest, TheEndsOfEachRangeAreAccepted) {
    const auto database = open();
    // Seven samples, most with a value at a limit that the refusal test above oversteps. Dates may
    // be numbers of seconds since 1970: 0 is the earliest allowed and 4102444800, the start of
    // 2100, the latest.
    const std::string text = jsonSamples(
        heartRate("20") + "," +
        R"({"type":"HKQuantityTypeIdentifierHeartRate","value":300,"unit":"count/min","start":0,"end":0},)" +
        R"({"type":"HKQuantityTypeIdentifierBodyMass","value":500,"unit":"kg",)" + day + "}," +
        R"({"type":"HKQuantityTypeIdentifierHeight","value":0.3,"unit":"m",)" + day + "}," +
        R"({"type":"HKQuantityTypeIdentifierHeartRateVariabilitySDNN","value":0,"unit":"ms",)" + day + "}," +
        R"({"type":"HKCategoryTypeIdentifierSleepAnalysis","value":5,"start":4102444800,"end":4102444800},)" +
        workout(R"("activityType":3000,"duration":86400,"energy":{"value":20000,"unit":"kcal"},"distance":{"value":1000,"unit":"km"})"));
    const auto outcome = database->apply(HKFeedFormat::parseJSON(text));
    EXPECT_EQ(outcome, (HKFeedOutcome{7, 0}));
    // Beats 200 ms and 3 s apart, as a running sum rounds them, and a longer pause after a gap.
    EXPECT_EQ(database->apply(HKFeedFormat::parseJSON(
                  seriesWithBeats(R"({"t":0},{"t":0.2},{"t":0.4},{"t":0.6000000000000001},{"t":3.6},{"t":50,"gap":true})"))),
              (HKFeedOutcome{1, 0}));
    // Both limits again, now from a list of intervals, with a missing one before the last.
    EXPECT_EQ(database->apply(HKFeedFormat::seriesFromRR("200\n3000\n0\n900\n", Foundation::Date{700000000})),
              (HKFeedOutcome{1, 0}));
    EXPECT_NO_THROW((void)database->apply(HKFeedFormat::parseJSON(withBirthDate("2000-02-29"))))
        << "2000 is a leap year";
}

TEST_F(HKFeedCheckTest, TheSameFileWithoutUUIDsTwiceAddsNothingTheSecondTime) {
    const auto database = open();
    // The rows differ in value and start and carry no uuid, so a second import has to recognise
    // them by their contents.
    const std::string csv = plainHeader + csvRow(hr, "70", "count/min") + csvRow(hr, "72", "count/min", "", "2024-03-10T08:00:30Z");
    const auto rr = HKFeedFormat::seriesFromRR("800\n810\n790\n", Foundation::Date{700000000});
    EXPECT_EQ(database->apply(HKFeedFormat::parseCSV(csv)), (HKFeedOutcome{2, 0}));
    EXPECT_EQ(database->apply(rr), (HKFeedOutcome{1, 0}));
    EXPECT_EQ(database->apply(HKFeedFormat::parseCSV(csv)), (HKFeedOutcome{0, 2}));
    // A list of intervals is given its end date by the caller, so the same list makes the same
    // series only with the same date.
    EXPECT_EQ(database->apply(rr), (HKFeedOutcome{0, 1}));
    // Two heart rates and one series: what was recognised was not stored again.
    EXPECT_EQ(database->sampleCount(), 3u);
    // A reload still knows them.
    EXPECT_EQ(open()->apply(HKFeedFormat::parseCSV(csv)), (HKFeedOutcome{0, 2}));
    // Another value at the same time is another reading.
    EXPECT_EQ(open()->apply(HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "71", "count/min"))), (HKFeedOutcome{1, 0}));
}

TEST_F(HKFeedCheckTest, AReloadKeepsEveryAnchorAndTheNextOneOnlyGrows) {
    // Declared outside the block, so the number outlives the database object that gave it out; the
    // next one has only the file to learn it from.
    std::uint64_t seriesAnchor = 0;
    {
        const auto database = open();
        (void)database->apply(HKFeedFormat::seriesFromRR("800\n810\n", Foundation::Date{700000000}));
        (void)database->apply(HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "70", "count/min")));
        seriesAnchor = database->stored(HKTypeIdentifier::heartbeatSeries).at(0).anchor.value;
        EXPECT_EQ(database->latestAnchor().value, seriesAnchor + 1);
    }
    const auto reloaded = open();
    EXPECT_EQ(reloaded->stored(HKTypeIdentifier::heartbeatSeries).at(0).anchor.value, seriesAnchor)
        << "the series keeps its anchor although the file lists it after the heart rate";
    EXPECT_EQ(reloaded->stored(HKTypeIdentifier::heartRate).at(0).anchor.value, seriesAnchor + 1);
    EXPECT_EQ(reloaded->latestAnchor().value, seriesAnchor + 1);
    (void)reloaded->apply(HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "75", "count/min")));
    // Read through yet another opening: the new sample continues from the highest stored anchor,
    // and its number was saved too.
    EXPECT_EQ(open()->stored(HKTypeIdentifier::heartRate).back().anchor.value, seriesAnchor + 2);
}

// A file is read as JSON when it opens with a bracket after a byte-order mark and blanks, or is
// one JSON value; a JSON document that is not an object, one nested too deep and text that is not
// UTF-8 are refused with a short message naming the line or path and the field.
TEST_F(HKFeedCheckTest, LoadTellsTheFormByContentAndRefusesAWrongTopLevelOrTextThatIsNotUTF8) {
    const std::string bom = "\xEF\xBB\xBF";
    // The literal is split because a hex escape takes in all the hex digits that follow, and the
    // 'c' of "ch" is one.
    const std::string notUTF8 = "Wat\xFF" "ch";
    struct Case {
        const char* name;
        std::string text;
        std::size_t samples; // read when `message` is empty
        std::string message;
    };
    // An empty message means that the text has to load. The brackets of the deep list are refused
    // at a limit of 256 levels, long before the 100000 are followed. In the refusals of broken
    // text the field is named but the bytes are not repeated.
    const Case cases[] = {
        {"JSON after a byte-order mark and blanks", bom + " \n\t" + jsonSamples(heartRate("70")), 1, ""},
        {"CSV after a byte-order mark", bom + plainHeader + csvRow(hr, "70", "count/min"), 1, ""},
        {"null", bom + "null\n", 0, "$, document: not an object but null"},
        {"a list", "  [" + heartRate("70") + "]", 0, "$, document: not an object but array"},
        {"a text", "\"samples\"", 0, "$, document: not an object but string"},
        {"a list 100000 deep", std::string(100000, '['), 0, "$: nested deeper than 256 levels"},
        {"CSV text not UTF-8", "type,start,end,value,unit,sourceName\n" + hr +
                                   ",2024-03-10T08:00:00Z,2024-03-10T08:01:00Z,70,count/min," + notUTF8 + "\n",
         0, "line 2, sourceName: not UTF-8 text"},
        {"CSV header not UTF-8", "type,start,end," + notUTF8 + "\n", 0, "line 1, header: not UTF-8 text"},
        {"JSON text not UTF-8",
         jsonSamples(R"({"type":"HKQuantityTypeIdentifierHeartRate","value":70,"unit":"count/min",)" +
                     std::string(day) + R"(,"source":{"name":")" + notUTF8 + R"(","bundleIdentifier":"b"}})"),
         0, "$.samples[0].source, name: not UTF-8 text"},
    };
    // The name says nothing about the format, so the choice between JSON and CSV has to come from
    // the content.
    const auto file = root / "import.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        try {
            EXPECT_EQ(HKFeedFormat::load(file).samples.size(), c.samples);
            // Fails for a text that should have been refused but was read, as its expected message
            // is not empty.
            EXPECT_EQ(c.message, "") << "read";
        } catch (const HKFeedError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// A save that fails leaves the stored file as it was and no temporary file beside it; a temporary
// file left by a save cut short (of this build's names or an earlier one's) is removed by the next
// start once it is old enough to be no running save's, and the last finished save is read.
TEST_F(HKFeedCheckTest, NoSaveLeavesItsTemporaryFileBehind) {
    // Lists the names beside the database file that begin with its own name followed by ".tmp",
    // whatever comes after.
    const auto temporaries = [this] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataFile.parent_path()))
            if (entry.path().filename().string().starts_with(dataFile.filename().string() + ".tmp"))
                found.push_back(entry.path().filename().string());
        return found;
    };
    (void)open()->apply(HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "70", "count/min")));
    ASSERT_TRUE(std::filesystem::exists(dataFile));
    const auto stored = std::filesystem::file_size(dataFile);

    // A source name that is not UTF-8 cannot be written as JSON.
    auto feed = HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "71", "count/min"));
    // Set after parsing, because the CSV reader itself refuses such text; this way the fault comes
    // up only when the database writes.
    feed.samples.at(0).sourceRevision.source.name = "Wat\xFF" "ch";
    // Any exception will do: the test is about what the failed save leaves behind, not about how
    // it reports.
    EXPECT_ANY_THROW((void)open()->apply(std::move(feed)));
    EXPECT_EQ(temporaries(), std::vector<std::string>());
    EXPECT_EQ(std::filesystem::file_size(dataFile), stored);

    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    // Both forms of name, without and with a number. The contents are cut off in the middle, so
    // reading one of them in place of the real file would fail.
    for (const char* suffix : {".tmp", ".tmp-1631082187"}) {
        const auto temporary = std::filesystem::path(dataFile.string() + suffix);
        std::ofstream(temporary) << "{\"samples\": [";
        // Set after writing, since the write itself gives the file the present time.
        std::filesystem::last_write_time(temporary, old);
    }
    // Looks the same but has just been written, so it could belong to a save still under way in
    // another process and has to stay.
    const auto running = std::filesystem::path(dataFile.string() + ".tmp-1631082188");
    std::ofstream(running) << "{\"samples\": [";
    // Opening the database does the clearing. The count of 1 shows that the last finished save was
    // read and not one of the cut-off files.
    EXPECT_EQ(open()->sampleCount(), 1u);
    EXPECT_EQ(temporaries(), std::vector<std::string>{running.filename().string()});
}

// The phone's health data and its lock are read by their owner alone, as the data folder's stores,
// whatever the umask lets through.
TEST_F(HKFeedCheckTest, TheHealthDataAndItsLockAreTheOwnersAlone) {
    // With 022 a file created in the usual way would be readable by everyone (0666 becomes 0644),
    // so 0600 can come only from the database asking for it. The mask applies to the whole process
    // and is put back straight after the save.
    const auto mask = ::umask(022);
    (void)open()->apply(HKFeedFormat::parseCSV(plainHeader + csvRow(hr, "70", "count/min")));
    ::umask(mask);
    for (const auto& file : {dataFile, std::filesystem::path(dataFile.string() + ".lock")}) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0) << file;
        // The mask 0777 leaves the permission bits alone and drops the file type that st_mode also
        // carries.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }
}

} // namespace hk_feed_check
