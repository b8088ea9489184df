/*
 * Decodes a course document with its lessons, sorts the lessons on request, prints both records
 * and shortens large counts for display. `Course::decode` reads field by field through the key
 * table and passes the "lessons" list to `Lesson::decode`, so a single bad lesson makes the whole
 * course fail. The `from_json` functions lead into the same decoders, starting from an empty path.
 * The count text stands apart from the records and takes a bare number.
 */
#include "Vitalune/Models/Course.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/NumberFormatter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <utility>

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asCountMap;
using RemoteConfigJSON::asDouble;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::CodingKeyTable;
using RemoteConfigJSON::keyNamed;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

// Document texts can differ from the enumerator names: `lessonsLikesCount` is
// "lessons_likes_count_array", for example. A new key needs an enumerator, a row here with the
// table size raised, and a line in `decode`.
constexpr CodingKeyTable<Course::CodingKeys, 15> courseKeys{{
    {Course::CodingKeys::id, "id"},
    {Course::CodingKeys::order, "order"},
    {Course::CodingKeys::duration, "duration"},
    {Course::CodingKeys::rating, "rating"},
    {Course::CodingKeys::likesCount, "likes_count"},
    {Course::CodingKeys::lessonsLikesCount, "lessons_likes_count_array"},
    {Course::CodingKeys::dailyDuration, "daily_duration"},
    {Course::CodingKeys::studentsCount, "students_count"},
    {Course::CodingKeys::language, "language"},
    {Course::CodingKeys::isShown, "is_shown"},
    {Course::CodingKeys::title, "title"},
    {Course::CodingKeys::description, "description"},
    {Course::CodingKeys::_lessons, "lessons"},
    {Course::CodingKeys::_thumbnail_url, "thumbnail_url"},
    {Course::CodingKeys::_demo_url, "demo_url"},
}};

constexpr CodingKeyTable<Course::Lesson::CodingKeys, 7> lessonKeys{{
    {Course::Lesson::CodingKeys::id, "id"},
    {Course::Lesson::CodingKeys::order, "order"},
    {Course::Lesson::CodingKeys::durationSeconds, "duration_sec"},
    {Course::Lesson::CodingKeys::title, "title"},
    {Course::Lesson::CodingKeys::description, "description"},
    {Course::Lesson::CodingKeys::_video_url, "video_url"},
    {Course::Lesson::CodingKeys::_thumbnail_url, "thumbnail_url"},
}};

// Overloaded on the enum type, because courses and lessons share names such as `K::id` and
// `K::order` but have separate tables. The text is copied into a string of its own for the reader
// functions.
std::string key(Course::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(courseKeys, which));
}
std::string key(Course::Lesson::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(lessonKeys, which));
}

LocalizedString courseLocalizedString(const nlohmann::json& json, const std::string& path) {
    return LocalizedString::decode(json, path);
}

std::vector<Course::Lesson> asLessons(const nlohmann::json& json, const std::string& path) {
    return RemoteConfigJSON::asList(json, path, &Course::Lesson::decode);
}

} // namespace

std::string_view Course::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(courseKeys, which);
}
std::optional<Course::CodingKeys> Course::codingKey(std::string_view text) {
    return keyNamed(courseKeys, text);
}
std::string_view Course::Lesson::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(lessonKeys, which);
}
std::optional<Course::Lesson::CodingKeys> Course::Lesson::codingKey(std::string_view text) {
    return keyNamed(lessonKeys, text);
}

// Duration, video and thumbnail go through `optional`, so a lesson without them still decodes and
// the fields stay empty.
Course::Lesson Course::Lesson::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Lesson lesson;
    lesson.id = required(json, key(K::id), path, asString);
    lesson.order = required(json, key(K::order), path, asInt64);
    lesson.durationSeconds = optional(json, key(K::durationSeconds), path, asDouble);
    lesson.title = required(json, key(K::title), path, courseLocalizedString);
    lesson.description = required(json, key(K::description), path, courseLocalizedString);
    lesson._video_url = optional(json, key(K::_video_url), path, asString);
    lesson._thumbnail_url = optional(json, key(K::_thumbnail_url), path, asString);
    return lesson;
}

// The statements run in the order of the coding keys, and the first failure throws. A document
// lacking both "rating" and "title" is therefore reported for "rating". Moving a line changes
// which key gets named.
Course Course::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Course course;
    course.id = required(json, key(K::id), path, asString);
    course.order = required(json, key(K::order), path, asInt64);
    course.duration = required(json, key(K::duration), path, asString);
    course.rating = required(json, key(K::rating), path, asDouble);
    course.likesCount = required(json, key(K::likesCount), path, asInt64);
    course.lessonsLikesCount = required(json, key(K::lessonsLikesCount), path, asCountMap);
    course.dailyDuration = required(json, key(K::dailyDuration), path, asInt64);
    course.studentsCount = required(json, key(K::studentsCount), path, asInt64);
    course.language = required(json, key(K::language), path, asString);
    course.isShown = required(json, key(K::isShown), path, asBool);
    course.title = required(json, key(K::title), path, courseLocalizedString);
    course.description = required(json, key(K::description), path, courseLocalizedString);
    course._lessons = required(json, key(K::_lessons), path, asLessons);
    course._thumbnail_url = optional(json, key(K::_thumbnail_url), path, asString);
    course._demo_url = optional(json, key(K::_demo_url), path, asString);
    return course;
}

std::vector<Course::Lesson> Course::lessonsInOrder() const {
    // Sorting a copy keeps `_lessons` in document order, which the defaulted `==` compares and the
    // stream output shows.
    auto lessons = _lessons;
    // The sort has to be stable: lessons a, b, c with orders 2, 1, 1 come out as b, c, a, and a
    // plain sort could swap b and c.
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const Lesson& a, const Lesson& b) { return a.order < b.order; });
    return lessons;
}

// These overloads let the JSON library convert to the type, as in `json.get<Course>()`. The target
// is assigned only after decoding has succeeded, so a throw leaves it as it was.
void from_json(const nlohmann::json& json, Course& course) { course = Course::decode(json); }
void from_json(const nlohmann::json& json, Course::Lesson& lesson) {
    lesson = Course::Lesson::decode(json);
}

std::ostream& operator<<(std::ostream& out, const Course::Lesson& lesson) {
    out << "{lesson \"" << lesson.id << "\" order " << lesson.order;
    if (lesson._video_url) out << " video \"" << *lesson._video_url << "\"";
    return out << "}";
}

// Lessons need no separator since each brings its own braces, as in `lessons [{lesson "a" order
// 1}{lesson "b" order 2}]`.
std::ostream& operator<<(std::ostream& out, const Course& course) {
    out << "{course \"" << course.id << "\" order " << course.order << " lessons [";
    for (const auto& lesson : course._lessons) out << lesson;
    return out << "]}";
}

// Picks the scale from the unrounded magnitude, then divides and formats. 1250 falls in the
// thousands, becomes 1.25 and rounds half to even to "1.2K"; 999999 is still below a million,
// becomes 999.999 and rounds up to "1000K", not "1M".
std::string abbreviatedCountString(std::int64_t count) {
    struct Scale {
        double threshold;
        double divisor;
        const char* suffix;
    };
    // The rows must stay in ascending order of threshold, because the search below stops at the
    // first one that is too large.
    static constexpr std::array<Scale, 4> scales{{
        {0, 1, ""}, {1e3, 1e3, "K"}, {1e6, 1e6, "M"}, {1e9, 1e9, "B"}}};
    // The magnitude in floating point, so the most negative count needs no special case.
    const double magnitude = std::fabs(static_cast<double>(count));
    auto scale = scales.front();
    for (const auto& row : scales) {
        // A threshold equal to the magnitude still counts, so exactly 1000 gives "1K" while 999
        // keeps the empty suffix.
        if (row.threshold > magnitude) break;
        scale = row;
    }
    Foundation::NumberFormatter formatter;
    // The formatter holds one suffix for each sign; with only the positive one set, -1500 would
    // lose its "K".
    formatter.setPositiveSuffix(scale.suffix);
    formatter.setNegativeSuffix(scale.suffix);
    formatter.setAllowsFloats(true);
    formatter.setMinimumIntegerDigits(1);
    formatter.setMinimumFractionDigits(0);
    formatter.setMaximumFractionDigits(1);
    // Divides the signed count, not the magnitude, so that the minus sign survives: -1500 becomes
    // -1.5.
    return formatter.string(static_cast<double>(count) / scale.divisor);
}
