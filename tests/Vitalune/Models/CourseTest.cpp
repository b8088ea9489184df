/*
 * Checks how a JSON document becomes a Course with its lessons, and how large counts are shortened
 * for a locale. The fixture launches a process before each test and terminates it afterwards. The
 * decoding tests start from one valid document that embeds two lessons; the failure table edits a
 * copy of it and compares the path carried by the RemoteConfigDecodingError. The last test checks
 * the mapping between coding keys and document texts that decoding goes by.
 */
#include "Vitalune/Models/Course.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using Foundation::Locale;
using Foundation::Process;
using nlohmann::json;

namespace {

class CourseTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

// Leaves out "duration_sec" and "thumbnail_url", two of a lesson's optional keys, so the decoding
// tests also cover their absence.
json lessonDocument(const char* id, int order) {
    return {{"id", id},
            {"order", order},
            {"title", {{"en", std::string("Lesson ") + id}}},
            {"description", {{"en", "About it"}}},
            {"video_url", std::string("https://example.test/") + id + ".mp4"}};
}

// The lessons are listed with order 2 before order 1, so that stored order and sorted order
// differ. The documentID in the body is there to show that it is not taken over.
json courseDocument() {
    return {{"id", "c1"},
            {"order", 2},
            {"duration", "7 days"},
            {"rating", 4.5},
            {"likes_count", 12},
            {"lessons_likes_count_array", {{"l1", 3}, {"l2", 4}}},
            {"daily_duration", 5},
            {"students_count", 1250},
            {"language", "en"},
            {"is_shown", true},
            {"title", {{"en", "Breathing"}, {"de", "Atmen"}}},
            {"description", {{"en", "Slow breathing"}}},
            {"lessons", json::array({lessonDocument("l2", 2), lessonDocument("l1", 1)})},
            {"thumbnail_url", "https://example.test/c1.png"},
            {"documentID", "from-the-body"}};
}

TEST_F(CourseTest, AbbreviatedCountStrings) {
    struct Case {
        std::int64_t count;
        const char* locale;
        const char* expected;
    };
    // One decimal is kept and a trailing zero dropped. Ties go to the even digit: 1250 is 1.25K
    // and gives 1.2K, while 1350 is 1.35K and gives 1.4K. The unit is chosen before rounding, so
    // 999999 becomes 999.999K and then 1000K, not 1M. Below 1000 in size the number is printed as
    // it is.
    const Case cases[] = {
        {0, "en_US", "0"},          {999, "en_US", "999"},       {1000, "en_US", "1K"},
        {1250, "en_US", "1.2K"},    {1500, "en_US", "1.5K"},     {999999, "en_US", "1000K"},
        {2500000, "en_US", "2.5M"}, {3000000000, "en_US", "3B"}, {-1500, "en_US", "-1.5K"},
        {1500, "de_DE", "1,5K"},    {-999, "en_US", "-999"},     {1350, "en_US", "1.4K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + c.locale);
        // Set for each row because the decimal separator comes from the current locale: 1500 reads
        // 1.5K in en_US and 1,5K in de_DE.
        Locale::setCurrent(Locale(c.locale));
        EXPECT_EQ(abbreviatedCountString(c.count), c.expected);
    }
    Locale::setCurrent(Locale("en_US"));
    // The smallest 64-bit value has no positive counterpart in the same type, so a plain negation
    // would overflow. Billions are the largest unit, which leaves a long number: 9223372036.85
    // rounds to 9223372036.9.
    EXPECT_EQ(abbreviatedCountString(std::numeric_limits<std::int64_t>::min()), "-9223372036.9B");
}

TEST_F(CourseTest, DecodesEveryKeyAndKeepsTheLessonsInDocumentOrder) {
    const auto course = Course::decode(courseDocument());
    EXPECT_EQ(course.documentID, "");
    EXPECT_EQ(course.id, "c1");
    EXPECT_EQ(course.order, 2);
    EXPECT_EQ(course.duration, "7 days");
    EXPECT_DOUBLE_EQ(course.rating, 4.5);
    EXPECT_EQ(course.likesCount, 12);
    EXPECT_EQ(course.lessonsLikesCount,
              (std::map<std::string, std::int64_t>{{"l1", 3}, {"l2", 4}}));
    EXPECT_EQ(course.dailyDuration, 5);
    EXPECT_EQ(course.studentsCount, 1250);
    EXPECT_TRUE(course.isShown);
    EXPECT_EQ(course.title.value("de"), "Atmen");
    ASSERT_EQ(course._lessons.size(), 2u);
    // _lessons keeps the document's order, l2 then l1, while lessonsInOrder sorts by the "order"
    // value and puts l1 first.
    EXPECT_EQ(course._lessons[0].id, "l2");
    EXPECT_EQ(course.lessonsInOrder()[0].id, "l1");
    EXPECT_EQ(course._lessons[1]._video_url, "https://example.test/l1.mp4");
    EXPECT_EQ(course._lessons[1].durationSeconds, std::nullopt);
    EXPECT_EQ(course._thumbnail_url, "https://example.test/c1.png");
    EXPECT_EQ(course._demo_url, std::nullopt);
}

TEST_F(CourseTest, BadDocumentsFailNamingTheKey) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* path; // nullptr: decodes
    };
    // Paths start at the course and count lessons from zero, so the second lesson's title is
    // "lessons[1].title". A null counts as missing: it fails for the required "lessons" and passes
    // for the optional "thumbnail_url".
    const Case cases[] = {
        {"duration as a number", [](json& d) { d["duration"] = 7; }, "duration"},
        {"no lessons", [](json& d) { d.erase("lessons"); }, "lessons"},
        {"null lessons", [](json& d) { d["lessons"] = nullptr; }, "lessons"},
        {"order as text", [](json& d) { d["order"] = "2"; }, "order"},
        {"likes per lesson as a list",
         [](json& d) {
             d["lessons_likes_count_array"] = json::array({1, 2});
         },
         "lessons_likes_count_array"},
        {"a lesson without a title", [](json& d) { d["lessons"][1].erase("title"); },
         "lessons[1].title"},
        {"a lesson order as text", [](json& d) { d["lessons"][0]["order"] = "1"; },
         "lessons[0].order"},
        {"null thumbnail", [](json& d) { d["thumbnail_url"] = nullptr; }, nullptr},
        {"a lesson without its optional keys", [](json& d) { d["lessons"][0].erase("video_url"); },
         nullptr},
        {"a lesson's optional keys null",
         [](json& d) {
             // Only "video_url" was present before; the other two keys are added as null, which
             // must read the same as leaving them out.
             for (const char* key : {"duration_sec", "video_url", "thumbnail_url"})
                 d["lessons"][0][key] = nullptr;
         },
         nullptr},
        {"a lesson without an id", [](json& d) { d["lessons"][0].erase("id"); }, "lessons[0].id"},
        {"a lesson without an order", [](json& d) { d["lessons"][1].erase("order"); },
         "lessons[1].order"},
        {"a lesson without a description", [](json& d) { d["lessons"][0].erase("description"); },
         "lessons[0].description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = courseDocument();
        c.edit(document);
        if (!c.path) {
            EXPECT_NO_THROW((void)Course::decode(document));
            continue;
        }
        try {
            (void)Course::decode(document);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test too.
            ADD_FAILURE() << "decoded";
        } catch (const RemoteConfigDecodingError& error) {
            EXPECT_EQ(error.path(), c.path);
        }
    }
}

TEST_F(CourseTest, CodingKeysMatchTheirTextsExactly) {
    EXPECT_EQ(Course::codingKey("students_count"), Course::CodingKeys::studentsCount);
    EXPECT_EQ(Course::codingKey("Students_count"), std::nullopt);
    // documentID has no coding key, which fits with the value in the body being ignored.
    EXPECT_EQ(Course::codingKey("documentID"), std::nullopt);
    EXPECT_EQ(Course::stringValue(Course::CodingKeys::_lessons), "lessons");
    EXPECT_EQ(Course::Lesson::codingKey("duration_sec"),
              Course::Lesson::CodingKeys::durationSeconds);
    // Lookup goes by the document's text, "duration_sec", and not by the property's name.
    EXPECT_EQ(Course::Lesson::codingKey("durationSeconds"), std::nullopt);
}

} // namespace
