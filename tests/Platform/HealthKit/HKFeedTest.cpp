#include "Foundation/Process.hpp"
#include "HealthKit/HKFeed.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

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
    EXPECT_EQ(fromJSON.samples[2].uuidString, "9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E");
    EXPECT_EQ(fromJSON.samples[1].quantity->doubleValue(HKUnit::secondUnitWithMetricPrefixMilli()), 42.5);
    EXPECT_EQ(fromJSON.samples[2].beats.back(), (HKHeartbeat{5.0, true}));
    EXPECT_EQ(fromJSON.dateOfBirth, (Foundation::DateComponents{1984, 5, 2}));

    // Written and read back: exactly the same samples.
    EXPECT_EQ(HKFeedFormat::parseJSON(HKFeedFormat::toJSON(fromJSON).dump()).samples, fromJSON.samples);
    EXPECT_EQ(HKFeedFormat::countsByType(fromCSV).at(HKTypeIdentifier::heartbeatSeries), 1u);
}

TEST_F(HKFeedTest, MalformedFilesAreRefusedWholeNamingWhereAndWhat) {
    const auto database = HKHealthDatabase::current();
    database->apply(HKFeedFormat::parseJSON(json));
    const auto before = database->sampleCount();
    const auto row = [](std::string text) { return std::string(csvHeader) + csvRows + text + "\n"; };
    struct Case {
        std::string text;
        bool isJSON;
        std::string message;
    };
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
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const HKFeedError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // Loading the same samples again would double them: refused whole.
    EXPECT_THROW(database->apply(HKFeedFormat::parseCSV(std::string(csvHeader) + csvRows)), HKFeedError);
    EXPECT_EQ(database->sampleCount(), before);
}

TEST_F(HKFeedTest, SeriesFromAnRRList) {
    const auto end = Foundation::Date{700000000};
    const auto feed = HKFeedFormat::seriesFromRR("# ms\n800\n750\n0\n1000\n", end);
    ASSERT_EQ(feed.samples.size(), 1u);
    const auto& s = feed.samples[0];
    EXPECT_EQ(s.beats, (std::vector<HKHeartbeat>{{0, false}, {0.8, false}, {1.55, false}, {2.55, true}}));
    EXPECT_EQ(s.endDate, end);
    EXPECT_EQ(s.startDate, end.addingTimeInterval(-2.55));
}

} // namespace

namespace {

TEST(HKFeedDateTest, TheExportFormAndOffsetsReadAsTheFormatterReadsThem) {
    Foundation::Process::launch();
    const auto read = [](const std::string& date) {
        return HKFeedFormat::parseCSV("type,start,end,value,unit\nHKQuantityTypeIdentifierHeight," + date + "," + date +
                                      ",1,m\n")
            .samples.at(0)
            .startDate;
    };
    EXPECT_EQ(read("1970-01-01T00:00:00Z"), Foundation::Date::fromTimeIntervalSince1970(0));
    EXPECT_EQ(read("2024-02-29T23:59:59Z"), Foundation::Date::fromTimeIntervalSince1970(1709251199));
    EXPECT_EQ(read("2024-03-14T07:59:00.500Z"), Foundation::Date::fromTimeIntervalSince1970(1710403140.5));
    EXPECT_EQ(read("2024-03-14T09:59:00+02:00"), Foundation::Date::fromTimeIntervalSince1970(1710403140));
    EXPECT_THROW((void)read("2023-02-29T00:00:00Z"), HKFeedError);
    Foundation::Process::terminate();
}

} // namespace
