#pragma once
// The stories of the insights content and their categories: what a story card shows and opens,
// its slides' swipe actions, its category and tag links. Values.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct InstaCategory {
    std::string id;
    std::string title;
    std::optional<std::int64_t> _index;
    std::optional<bool> _isLive;
    std::optional<std::string> _storiesFilename;

    // Two categories are the same key when their ids are.
    bool operator==(const InstaCategory& other) const { return id == other.id; }
};

struct InstaStory {
    struct Item {
        struct Slide {
            enum class SwipeAction {
                openCourse,
                openLesson,
                openCommunityPost,
                openASCVD,
                openStressTest,
                unknown
            };
            std::optional<SwipeAction> swipeAction;
            bool operator==(const Slide&) const = default;
        };

        // What a story card opens.
        enum class ActionKind { slides, heartRiskTest, stressTest, article, course, other };

        std::string id;
        std::string title;
        std::optional<bool> _isLive;
        std::optional<std::string> _thumbnail;
        std::optional<std::vector<Slide>> _slides;
        std::optional<std::string> _action;
        std::optional<std::string> _shareUrl;
        std::optional<std::string> _sourceUrl;

        // The slides, empty when there are none.
        [[nodiscard]] std::vector<Slide> slides() const { return _slides.value_or(std::vector<Slide>{}); }
        // Slides when there is at least one; otherwise by the action text: "open_heart_risk_test",
        // "open_stress_test", "open_article", a text containing "open_course", else other.
        [[nodiscard]] ActionKind actionKind() const;
        bool operator==(const Item&) const = default;
    };
    struct Category {
        std::string id;
        std::int64_t index = 0;
        bool operator==(const Category&) const = default;
    };
    struct Tag {
        std::string id;
        std::int64_t index = 0;
        bool operator==(const Tag&) const = default;
    };

    Item item;
    std::vector<Category> categories;
    std::vector<Tag> tags;

    [[nodiscard]] bool hasTag(const std::string& tagId) const;
    bool operator==(const InstaStory&) const = default;
};

std::ostream& operator<<(std::ostream& out, const InstaStory& story);
