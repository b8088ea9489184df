#include "Vitalune/Models/Network/AddMeasurementRequestData.hpp"
#include "Vitalune/Models/Network/AuthProfileResponse+Coding.hpp"
#include "Vitalune/Models/Network/MeasurementsResponse.hpp"
#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"

#include "TestMeasurements.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using HMHealthMonitor::DecodingError;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// 2024-03-05T08:20:30Z as seconds since 1970.
constexpr double march5 = 1709626830.0;

Json encoded(const AddMeasurementRequestData& record) {
    Json json;
    EXPECT_TRUE(record.encode(json));
    return json;
}

// The server's form of an uploaded record: the upload keys plus the owner's id.
Json serverForm(const AddMeasurementRequestData& record) {
    auto json = encoded(record);
    json["userId"] = "u1";
    return json;
}

class ServerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(ServerRecordsTest, UploadRecordRoundsIntervalsAndRateAndNamesItsSource) {
    auto measurement = testMeasurement("m1", 0);
    measurement.date = Foundation::Date::fromTimeIntervalSince1970(march5 + 0.1239);
    measurement.bpm.rrIntervals = {812.125, 812.344, 0.005, -0.005};
    measurement.bpm.rrBpmIntervals = {799.995};
    measurement.bpm.mean = 72.5;

    const AddMeasurementRequestData record(measurement, 80, 91, 47);

    EXPECT_EQ(record.measurementDate, "2024-03-05T08:20:30.123Z") << "milliseconds are cut";
    EXPECT_EQ(record.rrIntervalCount, 4);
    EXPECT_EQ(record.rrIntervals, (std::vector<double>{812.13, 812.34, 0.01, -0.01}));
    EXPECT_EQ(record.rrBpmIntervals, (std::vector<double>{800.0}));
    EXPECT_EQ(record.bpm_avg, 73);
    EXPECT_EQ(record.source, "CAMERA");
    EXPECT_EQ(record.sddn, measurement.statistical.sdnn);
    EXPECT_EQ(record.avnn, measurement.statistical.avrr);
    EXPECT_EQ(record.balanceScore, measurement.bio.balance.health);

    measurement.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
    measurement.bpm.mean = nan;
    measurement.bpm.rrIntervals.clear();
    measurement.bpm.rrBpmIntervals.clear();
    const AddMeasurementRequestData imported(measurement, {}, {}, {});
    EXPECT_EQ(imported.source, "HEALTH_KIT");
    EXPECT_EQ(imported.bpm_avg, 0);
    EXPECT_EQ(imported.rrIntervalCount, 0);
    EXPECT_TRUE(imported.rrIntervals.empty());
}

TEST_F(ServerRecordsTest, UploadRecordWritesEveryKeyInOrderAndLeavesAbsentOnesOut) {
    const auto full = encoded({testMeasurement("m1", 7.3e8), 80, 91, 47});
    const auto bare = encoded({testMeasurement("m1", 7.3e8), {}, {}, {}});

    std::vector<std::string> keys;
    for (const auto& [key, value] : full.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id",
                                              "measurementDate",
                                              "rrIntervalCount",
                                              "rrIntervals",
                                              "rrBpmIntervals",
                                              "bpm_avg",
                                              "balanceScore",
                                              "balance_autonomic",
                                              "balance_correlation",
                                              "balance_brain_body",
                                              "readiness",
                                              "accuracy",
                                              "heart_age",
                                              "energy",
                                              "stress",
                                              "tension",
                                              "hrv",
                                              "hrv_ithlete",
                                              "rmssd",
                                              "sddn",
                                              "pnn50",
                                              "avnn",
                                              "cv",
                                              "vlf",
                                              "vlf_percent",
                                              "lf",
                                              "lf_percent",
                                              "hf",
                                              "hf_percent",
                                              "pars",
                                              "total",
                                              "stressIndex",
                                              "respiratoryRate",
                                              "source",
                                              "source_version"}));
    EXPECT_TRUE(full["bpm_avg"].is_number_integer());
    EXPECT_EQ(full["heart_age"], 47);
    EXPECT_EQ(full["source_version"], 3);
    EXPECT_EQ(bare.size(), full.size() - 3);
    EXPECT_FALSE(bare.contains("readiness"));
    EXPECT_FALSE(bare.contains("accuracy"));
    EXPECT_FALSE(bare.contains("heart_age"));
    EXPECT_EQ(bare.get<AddMeasurementRequestData>(),
              AddMeasurementRequestData(testMeasurement("m1", 7.3e8), {}, {}, {}));
}

TEST_F(ServerRecordsTest, RecordWithANumberThatIsNotFiniteCannotBeEncoded) {
    struct Case {
        const char* name;
        void (*spoil)(HealthVariability&);
    };
    const Case cases[] = {
        {"stress NaN", [](HealthVariability& m) { m.bio.stress = nan; }},
        {"total power infinite",
         [](HealthVariability& m) { m.spectral.frequency.absolute.total = inf; }},
        {"interval NaN", [](HealthVariability& m) { m.bpm.rrIntervals.push_back(nan); }},
        {"respiratory rate -inf",
         [](HealthVariability& m) { m.statistical.respiratoryRate = -inf; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto measurement = testMeasurement("m1", 7.3e8);
        c.spoil(measurement);
        const AddMeasurementRequestData record(measurement, {}, {}, {});
        Json json = "untouched";

        EXPECT_FALSE(record.isEncodable());
        EXPECT_FALSE(record.encode(json));
        EXPECT_EQ(json, "untouched");
        EXPECT_THROW((void)Json(record), DecodingError);
    }
    EXPECT_TRUE(AddMeasurementRequestData(testMeasurement("m1", 7.3e8), {}, {}, {}).isEncodable());
}

TEST_F(ServerRecordsTest, UploadedMeasurementComesBackAsTheSameRecord) {
    auto original = testMeasurement("m1", 0);
    original.date = Foundation::Date::fromTimeIntervalSince1970(march5 + 0.123);
    const AddMeasurementRequestData upload(original, 80, {}, {});

    const auto page =
        Json{{"data", {serverForm(upload)}},
             {"pagination", {{"limit", 100}, {"total", 1}, {"page", 1}, {"pages", 1}}}}
            .get<MeasurementsResponse>();
    ASSERT_EQ(page.data.size(), 1u);
    const auto back = page.data[0].toHealthVariability();

    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "m1");
    EXPECT_NEAR(back->date.timeIntervalSince1970(), march5 + 0.123, 1e-6);
    EXPECT_TRUE(back->isSyncedWithBack);
    EXPECT_EQ(back->bpm.rrIntervals, upload.rrIntervals);
    EXPECT_EQ(back->bpm.rrBpmIntervals, upload.rrBpmIntervals);
    EXPECT_EQ(back->bpm.last, static_cast<double>(upload.bpm_avg));
    EXPECT_EQ(back->statistical, original.statistical);
    EXPECT_EQ(back->geometric, original.geometric);
    EXPECT_EQ(back->spectral, original.spectral);
    EXPECT_EQ(back->bio.balance.health, original.bio.balance.health);
    EXPECT_EQ(back->bio.balance.harmony, original.bio.balance.harmony);
    EXPECT_EQ(back->bio.energy, original.bio.energy);
    EXPECT_EQ(back->source, original.source);
}

TEST_F(ServerRecordsTest, DownloadReadsSourcesAndBothDateFormsAndSkipsUnreadableDates) {
    const auto base = serverForm({testMeasurement("m", 7.3e8), {}, {}, {}});
    struct Case {
        const char* source;
        const char* date;
        std::optional<double> since1970; // nothing: the element is left out
        HMHealthVariability::Source::Monitor monitor;
    };
    using Monitor = HMHealthVariability::Source::Monitor;
    const Case cases[] = {
        {"CAMERA", "2024-03-05T08:20:30.123Z", march5 + 0.123, Monitor::ppg},
        {"WEB", "2024-03-05T08:20:30Z", march5, Monitor::ppg},
        {"camera", "2024-03-05T10:20:30.5+02:00", march5 + 0.5, Monitor::healthKit},
        {"HEALTH_KIT", "2024-03-05T08:20:30.123456Z", march5 + 0.123456, Monitor::healthKit},
        {"", "2024-03-05T08:20:30Z", march5, Monitor::healthKit},
        {"CAMERA", "garbage", std::nullopt, Monitor::ppg},
        {"CAMERA", "2024-02-30T08:20:30Z", std::nullopt, Monitor::ppg},
        {"CAMERA", "2024-03-05 08:20:30Z", std::nullopt, Monitor::ppg},
        {"CAMERA", "2024-03-05T08:20:30", std::nullopt, Monitor::ppg},
    };
    Json data = Json::array();
    int n = 0;
    for (const auto& c : cases) {
        auto element = base;
        element["id"] = "m" + std::to_string(n++);
        element["source"] = c.source;
        element["measurementDate"] = c.date;
        data.push_back(element);
    }
    const auto page =
        Json{{"data", data},
             {"pagination", {{"limit", 100}, {"total", n}, {"page", 1}, {"pages", 1.0}}}}
            .get<MeasurementsResponse>();

    const auto records = page.healthVariabilities();

    std::size_t next = 0;
    n = 0;
    for (const auto& c : cases) {
        const auto id = "m" + std::to_string(n++);
        SCOPED_TRACE(id + " " + c.date);
        if (!c.since1970) {
            EXPECT_TRUE(
                Foundation::Console::shared().contains("Skipped downloaded measurement " + id));
            continue;
        }
        ASSERT_LT(next, records.size());
        EXPECT_EQ(records[next].id, id);
        EXPECT_NEAR(records[next].date.timeIntervalSince1970(), *c.since1970, 1e-6);
        EXPECT_EQ(records[next].source.monitor, c.monitor);
        ++next;
    }
    EXPECT_EQ(records.size(), next);
}

TEST_F(ServerRecordsTest, OneBadElementFailsTheWholePage) {
    const auto good = serverForm({testMeasurement("m", 7.3e8), {}, {}, {}});
    const Json pagination = {{"limit", 100}, {"total", 1}, {"page", 1}, {"pages", 1}};
    struct Case {
        const char* name;
        Json element;
        bool decodes;
    };
    auto with = [&](const char* key, Json value) {
        auto element = good;
        element[key] = std::move(value);
        return element;
    };
    auto without = [&](const char* key) {
        auto element = good;
        element.erase(key);
        return element;
    };
    const Case cases[] = {
        {"extra key", with("readiness", 80), true},
        {"integral real for an integer", with("source_version", 3.0), true},
        {"no respiratoryRate", without("respiratoryRate"), false},
        {"no userId", without("userId"), false},
        {"null hrv", with("hrv", nullptr), false},
        {"text for a real", with("rmssd", "41"), false},
        {"fraction for an integer", with("rrIntervalCount", 2.5), false},
        {"number in the interval list", with("rrIntervals", Json::array({1, "2"})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json page = {{"data", {good, c.element}}, {"pagination", pagination}};
        if (c.decodes) {
            EXPECT_EQ(page.get<MeasurementsResponse>().data.size(), 2u);
        } else {
            EXPECT_THROW((void)page.get<MeasurementsResponse>(), DecodingError);
        }
    }
    const auto empty =
        Json{{"data", Json::array()},
             {"pagination", {{"limit", 100}, {"total", 0}, {"page", 1}, {"pages", 0}}}}
            .get<MeasurementsResponse>();
    EXPECT_TRUE(empty.data.empty());
    EXPECT_EQ(empty.pagination.limit, 100);
    const Json noPagination = {{"data", Json::array()}};
    EXPECT_THROW((void)noPagination.get<MeasurementsResponse>(), DecodingError);
}

TEST_F(ServerRecordsTest, SignInReplyDecodesStrictly) {
    const Json user = {{"id", "u1"}, {"email", "a@b.io"}};
    struct Case {
        const char* name;
        Json reply;
        bool decodes;
    };
    auto withUser = [&](const char* key, Json value) {
        auto data = user;
        data[key] = std::move(value);
        return Json{{"data", data}, {"token", "t1"}};
    };
    const Case cases[] = {
        {"only required keys", Json{{"data", user}, {"token", "t1"}}, true},
        {"age 41.0", withUser("age", 41.0), true},
        {"age null", withUser("age", nullptr), true},
        {"unknown key", withUser("nickname", "x"), true},
        {"no token", Json{{"data", user}}, false},
        {"token null", Json{{"data", user}, {"token", nullptr}}, false},
        {"id null", withUser("id", nullptr), false},
        {"id a number", withUser("id", 7), false},
        {"age 41.5", withUser("age", 41.5), false},
        {"gender a number", withUser("gender", 1), false},
        {"symptoms not a list", withUser("symptoms", "a"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.decodes) {
            EXPECT_NO_THROW((void)c.reply.get<AuthProfileResponse>());
        } else {
            EXPECT_THROW((void)c.reply.get<AuthProfileResponse>(), DecodingError);
        }
    }
    const auto full =
        Json::parse(R"({"data":{"id":"u1","email":"a@b.io","age":41,"gender":"female",)"
                    R"("weight":70,"height":181.5,"race":"white","symptoms":[]},"token":"t1"})")
            .get<AuthProfileResponse>();
    EXPECT_EQ(full.data.age, 41);
    EXPECT_EQ(full.data.weight, 70.0);
    EXPECT_EQ(full.data.symptoms, std::vector<std::string>{});
    EXPECT_EQ(Json(full).dump(),
              R"({"data":{"id":"u1","email":"a@b.io","age":41,"gender":"female","weight":70.0,)"
              R"("height":181.5,"race":"white","symptoms":[]},"token":"t1"})");
}

TEST_F(ServerRecordsTest, ProfileUpdateBodyReadsNumbersStrictlyAndLeavesAbsentValuesOut) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {{"70.0", 70.0}, {"181.5", 181.5}, {"-3", -3.0},  {"1e2", 100.0},
                          {"70 kg", {}},  {" 70", {}},      {"", {}},      {"inf", {}},
                          {"nan", {}},    {"0x1A", {}},     {"1e999", {}}, {"70,5", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strictDouble(c.text), c.value);
    }

    Foundation::Locale::setCurrent(Foundation::Locale("pt_BR"));
    const auto bundle = Foundation::Bundle::main();
    bundle->setInfoDictionary({{"CFBundleShortVersionString", "3.2.1"}});
    const auto current = UpdateUserRequestData::Environment::current();
    EXPECT_EQ(current.country, "BR");
    EXPECT_EQ(current.lang, "pt");
    EXPECT_EQ(current.appVersion, "3.2.1");
    EXPECT_FALSE(current.pushAccess);
    EXPECT_FALSE(current.idfa);
    bundle->setInfoDictionary({});
    EXPECT_EQ(UpdateUserRequestData::Environment::current().appVersion, "1.0.0");

    UpdateUserRequestData::Environment environment;
    environment.appVersion = "1.0.0";
    const auto anonymous = Json(UpdateUserRequestData(std::nullopt, environment));
    EXPECT_EQ(anonymous, (Json{{"appVersion", "1.0.0"}, {"pushAccess", false}, {"idfa", false}}));

    VitaluneUser user;
    user.id = "local-1";
    user.weight = "70 kg";
    user.height = "";
    user.token = "t1";
    user.email = "a@b.io";
    const auto body = Json(UpdateUserRequestData(user, environment));
    EXPECT_EQ(body, (Json{{"appVersion", "1.0.0"},
                          {"pushAccess", false},
                          {"idfa", false},
                          {"iosUserId", "local-1"}}));
}

TEST_F(ServerRecordsTest, ServerSettingsRefuseAnAddressCarryingCredentials) {
    const char* const addresses[] = {"https://someone:hunter2@api.example.com/api/v1/",
                                     "https://hunter2@api.example.com/api/v1/",
                                     "http://someone:hunter2@127.0.0.1:8080/api/v1/",
                                     "https://:hunter2@api.example.com/api/v1/"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        try {
            (void)ServerSettings::make(address, "com.example");
            ADD_FAILURE() << "accepted";
        } catch (const ServerSettingsError& error) {
            EXPECT_EQ(error.key(), "serverBaseURL");
            const std::string message = error.what();
            EXPECT_NE(message.find("user name or password"), std::string::npos) << message;
            EXPECT_EQ(message.find("hunter2"), std::string::npos) << "the secret is not repeated";
        }
    }
    // An "@" further on, in the path, is no credential.
    EXPECT_NO_THROW((void)ServerSettings::make("https://api.example.com/@team/api/v1/", "d"));
}

TEST_F(ServerRecordsTest, ServerSettingsRefuseAddressesTheClientCannotUse) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://api.example.com/api/v1/", true},
        {"http://127.0.0.1:8080/api/v1/", true},
        {"https://api.example.com/api/v1", false},
        {"https://api.example.com/", false},
        {"ftp://api.example.com/api/v1/", false},
        {"/api/v1/", false},
        {"https://api.example.com/api/v1/?x=1#api/v1/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        if (c.accepted) {
            EXPECT_EQ(ServerSettings::make(c.address, "com.example").baseURL->absoluteString(),
                      c.address);
        } else {
            try {
                (void)ServerSettings::make(c.address, "com.example");
                ADD_FAILURE() << "accepted";
            } catch (const ServerSettingsError& error) {
                EXPECT_EQ(error.key(), "serverBaseURL");
            }
        }
    }
    EXPECT_THROW((void)ServerSettings::make("https://a.io/api/v1/", ""), ServerSettingsError);
    EXPECT_THROW((void)ServerSettings::make("https://a.io/api/v1/", "d", {}, 0),
                 ServerSettingsError);
}

TEST_F(ServerRecordsTest, ServerSettingsLoadFromTheSettingsResource) {
    const auto path = Foundation::Process::current().sandboxRoot() / "server-settings.json";
    struct Case {
        const char* name;
        const char* text;
        const char* errorKey; // nullptr: loads
        const char* address;  // what a load gives; nullptr: no server (offline)
    };
    const Case cases[] = {
        {"all keys",
         R"({"serverBaseURL":"https://a.io/api/v1/","errorDomain":"com.a","reachabilityHost":"a.io","requestTimeout":30})",
         nullptr, "https://a.io/api/v1/"},
        {"no base address: offline",
         R"({"errorDomain":"com.a","reachabilityHost":"a.io","requestTimeout":30})", nullptr,
         nullptr},
        {"no error domain", R"({"serverBaseURL":"https://a.io/api/v1/"})", "errorDomain", nullptr},
        {"base address not text", R"({"serverBaseURL":7,"errorDomain":"com.a"})", "serverBaseURL",
         nullptr},
        {"time-out not a number",
         R"({"serverBaseURL":"https://a.io/api/v1/","errorDomain":"d","requestTimeout":"5"})",
         "requestTimeout", nullptr},
        {"not JSON", "{", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path) << c.text;
        try {
            const auto settings = ServerSettings::load(path);
            EXPECT_FALSE(c.errorKey);
            if (c.address) {
                ASSERT_TRUE(settings.baseURL);
                EXPECT_EQ(settings.baseURL->absoluteString(), c.address);
            } else {
                EXPECT_FALSE(settings.baseURL);
            }
            EXPECT_EQ(settings.reachabilityHost, "a.io");
            EXPECT_EQ(settings.requestTimeout, 30);
        } catch (const ServerSettingsError& error) {
            ASSERT_TRUE(c.errorKey) << error.what();
            EXPECT_EQ(error.key(), c.errorKey);
        }
    }
    std::filesystem::remove(path);
    EXPECT_THROW((void)ServerSettings::load(path), ServerSettingsError);
}

TEST_F(ServerRecordsTest, TheShippedSettingsHoldNoServerAddressButAHostToWatch) {
    const auto settings = ServerSettings::load(
        std::filesystem::path(Foundation::Bundle::main()->resourcePath()) / "Settings" /
        "Server.json");
    EXPECT_FALSE(settings.baseURL) << settings.baseURL->absoluteString();
    ASSERT_TRUE(settings.reachabilityHost);
    EXPECT_FALSE(settings.reachabilityHost->empty());
}

TEST_F(ServerRecordsTest, AServerAddressFileGivesItsAddressOrSaysWhatIsWrong) {
    const auto path = Foundation::Process::current().sandboxRoot() / "server.json";
    struct Case {
        const char* name;
        const char* text;
        const char* address;  // nullptr: refused
        const char* errorKey; // the key the refusal names
    };
    const Case cases[] = {
        {"an address", R"({"serverBaseURL":"http://127.0.0.1:8080/api/v1/"})",
         "http://127.0.0.1:8080/api/v1/", nullptr},
        {"no address", R"({"errorDomain":"com.a"})", nullptr, "serverBaseURL"},
        {"address not text", R"({"serverBaseURL":["x"]})", nullptr, "serverBaseURL"},
        {"not an object", R"("http://127.0.0.1/api/v1/")", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path) << c.text;
        try {
            EXPECT_EQ(ServerSettings::loadAddress(path), c.address ? c.address : "");
            EXPECT_TRUE(c.address);
        } catch (const ServerSettingsError& error) {
            ASSERT_FALSE(c.address) << error.what();
            EXPECT_EQ(error.key(), c.errorKey);
        }
    }
}

} // namespace
