// The course page reached as a person reaches it: course.steps over a fresh sandbox, the course
// seeded through the document database and its three two-minute lessons served by a local
// server; then a relaunch that finds the progress and watches lesson 2 to its end. The same
// course from a plain HTTP/1.0 server without byte ranges plays its picture and keeps its
// progress; from one whose answer breaks off it shows no picture and stores no progress, and a
// lesson left part-way keeps what was stored of it when its media later fails so.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "EndToEndSupport.hpp"
#include "TestFolder.hpp"

#include "Foundation/Console.hpp"
#include "KeyValueCache/Storage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/MediaHTTPServer.hpp"
#include "Support/PlainHTTPServer.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <memory>

namespace course_end_to_end {

// The frame the report prints for the first line of `text` (a label, a button).
std::optional<CGRect> frameOf(const std::string& report, const std::string& text) {
    const std::regex line("\"" + text + "\" \\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\)");
    std::smatch match;
    if (!std::regex_search(report, match, line)) return std::nullopt;
    return CGRect{std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                  std::stod(match[4])};
}

// The row text of a lesson about a quarter done: half a minute of two, plus the second or so
// the driver lets pass while the player opens and closes.
std::optional<std::string> quarterShown(const std::string& report) {
    for (const char* text : {"24%", "25%", "26%"})
        if (report.find(std::string("\"") + text + "\"") != std::string::npos) return text;
    return std::nullopt;
}

std::optional<CGColor> colourAt(const CGImage& image, double scale, double x, double y) {
    return image.colorAt(static_cast<std::size_t>(x * scale), static_cast<std::size_t>(y * scale));
}

void expectColour(const std::optional<CGColor>& colour, int red, int green, int blue,
                  const char* where) {
    ASSERT_TRUE(colour) << where;
    EXPECT_NEAR(colour->red * 255, red, 8) << where;
    EXPECT_NEAR(colour->green * 255, green, 8) << where;
    EXPECT_NEAR(colour->blue * 255, blue, 8) << where;
}

class CourseEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = testFolder("course-end-to-end");
        std::filesystem::remove_all(folder);
        const auto clip = writeTestClip(folder, "lesson.mp4", 64, 36, 120, 5);
        std::ifstream in(clip, std::ios::binary);
        clipBytes.assign(std::istreambuf_iterator<char>(in), {});
        server = std::make_unique<MediaHTTPServer>();
        for (const char* path : {"/s1b.mp4", "/lesson.mp4"})
            server->serve(path, clipBytes, "video/mp4");
    }
    static void TearDownTestSuite() { server.reset(); }

    // The course "c1": three 120-s lessons and 5,600 students.
    [[nodiscard]] static std::filesystem::path writeDocuments(std::optional<std::string> lessonURL = {}) {
        const auto video = lessonURL.value_or(server->url("/lesson.mp4"));
        nlohmann::json lessons = nlohmann::json::array();
        const char* titles[] = {"Slow breath", "Box breath", "Long exhale"};
        for (int i = 0; i < 3; ++i)
            lessons.push_back({{"id", "l" + std::to_string(i + 1)},
                               {"order", i + 1},
                               {"duration_sec", 120},
                               {"title", {{"en", titles[i]}}},
                               {"description", {{"en", "Two minutes."}}},
                               {"video_url", video}});
        const nlohmann::json documents = {{"courses/doc1",
                                           {{"id", "c1"},
                                            {"order", 1},
                                            {"duration", "5 min"},
                                            {"rating", 4.5},
                                            {"likes_count", 3},
                                            {"lessons_likes_count_array", nlohmann::json::object()},
                                            {"daily_duration", 5},
                                            {"students_count", 5600},
                                            {"language", "en"},
                                            {"is_shown", true},
                                            {"title", {{"en", "Breathing basics"}}},
                                            {"description", {{"en", "Three short lessons."}}},
                                            {"lessons", lessons}}}};
        const auto path = folder / "documents.json";
        std::ofstream(path) << documents.dump(2);
        return path;
    }
    [[nodiscard]] static AppDriverOptions options(std::optional<std::string> lessonURL = {},
                                                  const std::string& sandbox = "sandbox") {
        std::ifstream in(TestPaths::fromBuildFolder(VITALUNE_TEST_FIXTURES) / "insights" /
                         "remote-config.json");
        const auto catalogue = nlohmann::json::parse(in);
        AppDriverOptions made;
        made.sandbox = folder / sandbox;
        made.remoteConfig =
            writeRemoteDocument(folder, {{"startup_measurement", "none"}}, catalogue);
        made.documents = writeDocuments(std::move(lessonURL));
        made.promptsWaitForAnswer = true;
        return made;
    }
    static void runAll(AppDriver& driver, std::istream& script, std::ostream& out) {
        for (const auto& step : parseAppScript(script)) {
            SCOPED_TRACE(step.line);
            driver.run(step, out);
        }
    }
    [[nodiscard]] static std::size_t storedReports() {
        const auto store = StorageService().open(StorageService::Kind::lessonReport);
        return store->objects(LessonReportDB::objectType().schema()).size();
    }
    // The stored report of lesson `id`: "l1 72.4 - last" (its progress and marks).
    [[nodiscard]] static std::string storedReport(const std::string& id) {
        const auto store = StorageService().open(StorageService::Kind::lessonReport);
        const auto& type = LessonReportDB::objectType();
        for (const auto& object : type.fromRecords(store->objects(type.schema())))
            if (object.id == id) {
                std::ostringstream text;
                text << object.id << " " << object.progress << (object.isViewed ? " viewed" : " -")
                     << (object.isLastOpened ? " last" : " -");
                return text.str();
            }
        return "none";
    }

    static inline std::filesystem::path folder;
    static inline std::string clipBytes;
    static inline std::unique_ptr<MediaHTTPServer> server;
};

TEST_F(CourseEndToEnd, TheCardOpensTheCourseWhoseLessonLeftAtHalfAMinuteResumesAfterARelaunch) {
    const auto made = options();
    {
        AppDriver driver(made);
        std::ifstream script(TestPaths::fromBuildFolder(VITALUNE_APP_SCRIPTS) / "course.steps");
        ASSERT_TRUE(script);
        std::ostringstream printed;
        runAll(driver, script, printed);
        const auto report = printed.str();
        const auto opened = report.substr(0, report.find("top:", report.find("top:") + 1));
        EXPECT_NE(opened.find("\"Start Course\""), std::string::npos) << opened;
        EXPECT_NE(opened.find("\"5 min \u2022 3 Lessons \u2022 5.6K Enrolled\""), std::string::npos)
            << opened;
        const auto after = report.substr(opened.size());
        EXPECT_NE(after.find("\"Resume Course\""), std::string::npos) << after;
        const auto share = quarterShown(after);
        EXPECT_TRUE(share) << after;
        EXPECT_EQ(storedReports(), 3u) << "the cross stored the page's three reports";

        // The header's gradient from the grey picture (#AAB7C2) to #214852 at 0.68, and the bar
        // of lesson 1 filled to a quarter of its 105 pt.
        const auto image = CGImage::makeFromPNGData([] {
            std::ifstream file("course-progress.png", std::ios::binary);
            return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), {});
        }());
        ASSERT_TRUE(image);
        const double scale = made.device.scale;
        expectColour(colourAt(*image, scale, 200, 2), 0xAA, 0xB7, 0xC2, "the header's top");
        expectColour(colourAt(*image, scale, 200, 338), 77, 107, 118, "the header's bottom");
        const auto label = share ? frameOf(after, *share) : std::nullopt;
        ASSERT_TRUE(label);
        const double bar = label->maxX() + 6;
        const double middle = label->midY();
        expectColour(colourAt(*image, scale, bar + 10, middle), 0x20, 0x36, 0x3F, "the fill");
        expectColour(colourAt(*image, scale, bar + 40, middle), 0xED, 0xF1, 0xF3, "past the fill");
    }

    AppDriver again(made);
    std::ostringstream printed;
    runSteps(again,
        "tap #tab.insights\nwait 2\ntap \"Course\"\nwait 1\nprint\ntap \"Box breath\"\nwait 125\n"
        "wait 1\nscreenshot course-viewed.png\nprint\n",
        printed);
    const auto report = printed.str();
    const auto reopened = report.substr(0, report.find("top:", report.find("top:") + 1));
    EXPECT_NE(reopened.find("\"Resume Course\""), std::string::npos) << reopened;
    EXPECT_TRUE(quarterShown(reopened)) << reopened;
    const auto watched = report.substr(reopened.size());
    EXPECT_NE(watched.find("\"100%\""), std::string::npos) << watched;
}

// A finger on the "Sleep" card's title (the topic chip "Sleep" would take a tap by its text).
void tapSleepCard(AppDriver& driver, std::ostream& out) {
    driver.run(*AppStep::parse("print"), out);
    std::ostringstream report;
    driver.run(*AppStep::parse("print"), report);
    const auto title = frameOf(report.str(), "Sleep");
    ASSERT_TRUE(title) << report.str();
    UIInput::tap(AppDriver::visibleWindowsFrontFirst().front(), {title->midX(), title->midY()});
    driver.wait(2);
}

// The "Sleep" story of the insights tab, its second slide a video on the local server: opening
// the card fetches it into the cache once; after a relaunch the card finds it there.
TEST_F(CourseEndToEnd, AStoryCardsVideoIsFetchedOnceIntoTheCacheAndFoundAfterARelaunch) {
    auto made = options();
    made.sandbox = folder / "story-sandbox";
    std::filesystem::remove_all(made.sandbox);
    std::ifstream in(TestPaths::fromBuildFolder(VITALUNE_TEST_FIXTURES) / "insights" /
                     "remote-config.json");
    auto catalogue = nlohmann::json::parse(in);
    const auto slide = server->url("/s1b.mp4");
    auto story = nlohmann::json::parse(catalogue["story_sleep_1"].get<std::string>());
    story["slides"][1]["url"] = slide;
    catalogue["story_sleep_1"] = story.dump();
    made.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}}, catalogue);
    const auto lines = [] {
        std::vector<std::string> found;
        for (const auto& line : Foundation::Console::shared().lines())
            if (line.rfind("Slide video ", 0) == 0) found.push_back(line);
        return found;
    };
    const auto fetchesBefore = server->requests("/s1b.mp4");
    {
        AppDriver driver(made);
        std::ostringstream printed;
        runSteps(driver,
            "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
            "tap \"Accept all\"\ntap \"Continue\"\ntap #tab.insights\nwait 2\n",
            printed);
        tapSleepCard(driver, printed);
        EXPECT_EQ(server->requests("/s1b.mp4") - fetchesBefore, 1);
        EXPECT_EQ(lines(), (std::vector<std::string>{
                               "Slide video " + slide + " started downloading.",
                               "Slide video " + slide + " has been downloaded successfully."}));
        const auto entry = made.sandbox / "Library" / "Caches" / "DiskCache" /
                           KeyValueCache::Storage::fileName(slide);
        EXPECT_TRUE(std::filesystem::exists(entry)) << entry;
        EXPECT_GT(std::filesystem::file_size(entry), clipBytes.size()) << "the bytes and the key";
    }
    AppDriver again(made);
    std::ostringstream printed;
    runSteps(again, "tap #tab.insights\nwait 2\n", printed);
    tapSleepCard(again, printed);
    EXPECT_EQ(server->requests("/s1b.mp4") - fetchesBefore, 1) << "nothing fetched again";
    EXPECT_EQ(lines(), (std::vector<std::string>{"Slide video " + slide + " alrerady downloaded"}));
}

// The share of the picture's pixels lit by the clip (its pink to dark-grey frames): red above a
// third, which the black of a player without a frame never reaches.
double litShare(const CGImage& image) {
    std::size_t lit = 0, all = 0;
    for (std::size_t y = 0; y < image.height(); y += 4)
        for (std::size_t x = 0; x < image.width(); x += 4) {
            const auto c = image.colorAt(x, y);
            ++all;
            lit += c && c->red > 1.0 / 3;
        }
    return all ? static_cast<double>(lit) / static_cast<double>(all) : 0;
}

// The first lesson row's progress text ("29%"), as a number.
std::optional<int> shownPercent(const std::string& report) {
    static const std::regex percent("\"([0-9]+)%\"");
    std::smatch match;
    if (!std::regex_search(report, match, percent)) return std::nullopt;
    return std::stoi(match[1]);
}

TEST_F(CourseEndToEnd, ALessonFromAServerWithoutByteRangesPlaysOrFailsWithoutStoringProgress) {
    struct Case {
        const char* name;
        bool whole;
    };
    // Half a megabyte of two minutes: more than a reader without ranges can go back over.
    const auto clip = writeTestClip(folder, "big-lesson.mp4", 320, 180, 120, 25);
    std::ifstream in(clip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 400'000u);
    for (const Case c : {Case{"whole answers", true}, Case{"answers that break off", false}}) {
        SCOPED_TRACE(c.name);
        const PlainHTTPServer plain(bytes, c.whole ? bytes.size() : bytes.size() / 2);
        const std::string sandbox = c.whole ? "plain-sandbox" : "broken-sandbox";
        std::filesystem::remove_all(folder / sandbox);
        AppDriver driver(options(plain.url().absoluteString(), sandbox));
        std::ostringstream printed;
        runSteps(driver,
                 "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
                 "tap \"Accept all\"\ntap \"Continue\"\ntap #tab.insights\nwait 2\ntap \"Course\"\n"
                 "wait 1\ntap \"Start Course\"\nwait 5\n",
                 printed);
        const auto playing = shoot(driver, folder / (sandbox + "-playing.png"));
        ASSERT_TRUE(playing);
        if (c.whole)
            EXPECT_GT(litShare(*playing), 0.1) << "the lesson's picture, not black";
        else
            EXPECT_LT(litShare(*playing), 0.02) << "no frame of a stream that cannot be read";
        runSteps(driver, "wait 25\ntap \"Done\"\nwait 1\nprint\n", printed);
        // Half a minute of two, and the moments the steps let pass: about a quarter.
        const auto percent = shownPercent(printed.str());
        if (c.whole) {
            ASSERT_TRUE(percent) << printed.str();
            EXPECT_GE(*percent, 24);
            EXPECT_LE(*percent, 32);
        } else {
            EXPECT_FALSE(percent) << "no progress from a lesson that did not play\n" << printed.str();
        }
        EXPECT_TRUE(shoot(driver, folder / (sandbox + "-after.png")));
    }
}

// Lesson 1 left at 72 s of 120 and the page closed; after a relaunch its media comes from a
// server whose answer breaks off: "Resume Course" shows no frame, and closing the player and the
// page leaves the lesson at three fifths with "Resume Course", as stored before.
TEST_F(CourseEndToEnd, ALessonLeftPartWayKeepsItsStoredProgressWhenItsMediaFailsAfterARelaunch) {
    const auto clip = writeTestClip(folder, "big-lesson.mp4", 320, 180, 120, 25);
    std::ifstream in(clip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string sandbox = "failing-resume-sandbox";
    std::filesystem::remove_all(folder / sandbox);
    std::optional<int> left;
    std::string stored;
    {
        AppDriver driver(options(std::nullopt, sandbox));
        std::ostringstream printed;
        runSteps(driver,
                 "answer tracking allow\ntap \"Continue\"\ntap \"Continue\"\ntap \"Continue\"\n"
                 "tap \"Accept all\"\ntap \"Continue\"\ntap #tab.insights\nwait 2\ntap \"Course\"\n"
                 "wait 1\ntap \"Start Course\"\nwait 72\ntap \"Done\"\nwait 1\nprint\n"
                 "tap #course.close\nwait 1\n",
                 printed);
        left = shownPercent(printed.str());
        ASSERT_TRUE(left) << printed.str();
        EXPECT_GE(*left, 60) << "72 s of 120, and the few seconds the steps let pass";
        EXPECT_LE(*left, 65);
        EXPECT_NE(printed.str().find("\"Resume Course\""), std::string::npos) << printed.str();
        stored = storedReport("l1");
        EXPECT_NE(stored.find(" - last"), std::string::npos) << stored;
    }

    const PlainHTTPServer broken(bytes, bytes.size() / 2);
    AppDriver again(options(broken.url().absoluteString(), sandbox));
    std::ostringstream printed;
    runSteps(again,
             "tap #tab.insights\nwait 2\ntap \"Course\"\nwait 1\ntap \"Resume Course\"\nwait 5\n",
             printed);
    const auto playing = shoot(again, folder / (sandbox + "-playing.png"));
    ASSERT_TRUE(playing);
    EXPECT_LT(litShare(*playing), 0.02) << "no frame of a stream that cannot be read";
    runSteps(again, "tap \"Done\"\nwait 1\nprint\n", printed);
    const auto after = printed.str();
    EXPECT_EQ(shownPercent(after), left) << after;
    EXPECT_NE(after.find("\"Resume Course\""), std::string::npos) << after;
    EXPECT_TRUE(shoot(again, folder / (sandbox + "-after.png")));
    runSteps(again, "tap #course.close\nwait 1\n", printed);
    EXPECT_EQ(storedReport("l1"), stored) << "the page stored what it had loaded";
}

} // namespace course_end_to_end
