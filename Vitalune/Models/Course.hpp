#pragma once
// A video course of the hosted document database's "courses" collection and its lessons, under
// their document keys, and the short count text the course information shows. Values.

#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Course {
    struct Lesson {
        enum class CodingKeys { id, order, durationSeconds, title, description, _video_url,
                                _thumbnail_url };

        // Not decoded: lessons come from the list inside their course's document.
        std::string documentID;
        std::string id;
        // 1, 2, 3 … in course order.
        std::int64_t order = 0;
        std::optional<double> durationSeconds;
        LocalizedString title;
        LocalizedString description;
        std::optional<std::string> _video_url;
        std::optional<std::string> _thumbnail_url;

        [[nodiscard]] static std::string_view stringValue(CodingKeys key);
        [[nodiscard]] static std::optional<CodingKeys> codingKey(std::string_view stringValue);

        // "id", "order", "title" and "description" are required. Throws
        // RemoteConfigDecodingError naming the offending key under `path`.
        [[nodiscard]] static Lesson decode(const nlohmann::json& json, const std::string& path = {});
        bool operator==(const Lesson&) const = default;
    };

    enum class CodingKeys { id, order, duration, rating, likesCount, lessonsLikesCount,
                            dailyDuration, studentsCount, language, isShown, title, description,
                            _lessons, _thumbnail_url, _demo_url };

    // Empty after decoding; the reader sets the identifier of the document it came from.
    std::string documentID;
    std::string id;
    std::int64_t order = 0;
    // The course length as a display text.
    std::string duration;
    double rating = 0;
    std::int64_t likesCount = 0;
    std::map<std::string, std::int64_t> lessonsLikesCount;
    std::int64_t dailyDuration = 0;
    std::int64_t studentsCount = 0;
    std::string language;
    bool isShown = false;
    LocalizedString title;
    LocalizedString description;
    // In document order; readers that need course order sort by `Lesson::order`.
    std::vector<Lesson> _lessons;
    std::optional<std::string> _thumbnail_url;
    std::optional<std::string> _demo_url;

    [[nodiscard]] static std::string_view stringValue(CodingKeys key);
    // The key of exactly that text (case-sensitive); none for any other.
    [[nodiscard]] static std::optional<CodingKeys> codingKey(std::string_view stringValue);

    // The first thirteen keys are required; "thumbnail_url" and "demo_url" may be absent or
    // null; other keys (a "documentID" among them) are ignored. Throws RemoteConfigDecodingError
    // naming the offending key.
    [[nodiscard]] static Course decode(const nlohmann::json& json, const std::string& path = {});
    // The lessons sorted by order, equal orders in document order.
    [[nodiscard]] std::vector<Lesson> lessonsInOrder() const;
    bool operator==(const Course&) const = default;
};

void from_json(const nlohmann::json& json, Course& course);
void from_json(const nlohmann::json& json, Course::Lesson& lesson);
std::ostream& operator<<(std::ostream& out, const Course::Lesson& lesson);
std::ostream& operator<<(std::ostream& out, const Course& course);

// `count` scaled to thousands ("K"), millions ("M") or billions ("B") by its magnitude, with at
// most one fraction digit (half to even) in the current locale: 1250 → "1.2K", 999999 → "1000K".
[[nodiscard]] std::string abbreviatedCountString(std::int64_t count);
