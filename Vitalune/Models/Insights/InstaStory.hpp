#pragma once
// A story of the insights catalogue: its item (a card with slides, or a card that stands for an
// action), and the categories and tags that list it with its position in each. The item and its
// slides decode from the JSON of one remote setting; the story is built by the content service.
// Values.

#include "Vitalune/Models/Insights/InstaCategory.hpp"
#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include "UIKit/UIColor.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct InstaStory {
    struct Item {
        struct Slide {
            // What a slide's learn-more control opens; the payloads are texts.
            class SwipeAction {
            public:
                enum class Case {
                    openCourse,
                    openLesson,
                    openASCVD,
                    openStressTest,
                    openCommunityPost,
                    unknown
                };
                // The "type" texts: "open_course", "open_lesson", "open_ascvd",
                // "open_stress_test", "open_community_post".
                enum class ActionType {
                    openCourse,
                    openLesson,
                    openASCVD,
                    openStressTest,
                    openCommunityPost
                };

                [[nodiscard]] static SwipeAction openCourse(std::string id);
                [[nodiscard]] static SwipeAction openLesson(std::string id, std::string courseID);
                [[nodiscard]] static SwipeAction openASCVD() {
                    return SwipeAction(Case::openASCVD);
                }
                [[nodiscard]] static SwipeAction openStressTest() {
                    return SwipeAction(Case::openStressTest);
                }
                [[nodiscard]] static SwipeAction openCommunityPost(std::string id);
                [[nodiscard]] static SwipeAction unknown() { return SwipeAction(Case::unknown); }

                // "type" is required and one of the five texts (any other fails); a type whose
                // "id" (or "course_id") is missing gives unknown. Throws
                // RemoteConfigDecodingError.
                [[nodiscard]] static SwipeAction decode(const nlohmann::json& json,
                                                        const std::string& path = {});

                [[nodiscard]] Case kind() const { return case_; }
                // The course, lesson or post id; empty for the cases without one.
                [[nodiscard]] const std::string& id() const { return id_; }
                // The lesson's course; empty for the other cases.
                [[nodiscard]] const std::string& courseID() const { return courseID_; }

                // The same case with equal texts.
                bool operator==(const SwipeAction&) const = default;

            private:
                explicit SwipeAction(Case kind, std::string id = {}, std::string courseID = {})
                    : case_(kind), id_(std::move(id)), courseID_(std::move(courseID)) {}
                Case case_;
                std::string id_;
                std::string courseID_;
            };

            enum class MediaKind { image, video, other };

            std::string id;
            // The link of the slide's image or video.
            std::string _url;
            // Seconds on screen; the card's default of 10 when absent.
            std::optional<double> _duration;
            std::optional<std::string> _backgroundColor;
            std::optional<bool> hasAudio;
            std::optional<SwipeAction> swipeAction;

            // "id" and "url" are required. Throws RemoteConfigDecodingError.
            [[nodiscard]] static Slide decode(const nlohmann::json& json,
                                              const std::string& path = {});
            // White without a text; the eight colour names (any letter case); else three
            // numbers in Display P3 (colorWithRGBString); else white.
            [[nodiscard]] UIColor backgroundColor() const;
            // By the link's path extension, case-sensitive: "jpg" and "png" an image, "avi" and
            // "mp4" a video, anything else (a link that is no URL included) other.
            [[nodiscard]] MediaKind mediaKind() const;
            bool operator==(const Slide&) const = default;
        };

        // What a tap on the item opens.
        enum class ActionKind { story, heartRiskTest, stressTest, article, course, undefined };
        // "story", "heartRiskTest", "stressTest", "article", "course", "undefined".
        [[nodiscard]] static const char* name(ActionKind kind);

        std::string id;
        std::optional<bool> _isLive;
        std::optional<std::vector<Slide>> _slides;
        std::optional<std::string> _action;
        LocalizedString title;
        // The link of the cover image.
        std::string _thumbnail;
        // The link shared with the story ("url").
        std::optional<std::string> _shareUrl;
        std::optional<std::string> _sourceUrl;

        // "id", "title" and "thumbnail" are required; a slide or swipe action that fails fails
        // the item. Throws RemoteConfigDecodingError.
        [[nodiscard]] static Item decode(const nlohmann::json& json, const std::string& path = {});

        // Live unless "is_live" says false.
        [[nodiscard]] bool isLive() const { return _isLive.value_or(true); }
        // The slides, none when absent.
        [[nodiscard]] std::vector<Slide> slides() const {
            return _slides.value_or(std::vector<Slide>{});
        }
        // First match: a slide makes a story; else the action equal to "open_heart_risk_test",
        // "open_stress_test", "open_article", or containing "open_course"; else undefined.
        [[nodiscard]] ActionKind actionKind() const;
        // For a course item, the text after the last "(" of the action without its last
        // character ("open_course(c1)" gives "c1"); nothing for every other kind.
        [[nodiscard]] std::optional<std::string> courseId() const;
        bool operator==(const Item&) const = default;
    };

    // A category (tag) that lists the story: its id and the story key's zero-based first
    // position in that list.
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
    // Both in the reverse of the order the content service serves the lists.
    std::vector<Category> categories;
    std::vector<Tag> tags;

    // Whether a tag membership names `tagId`.
    [[nodiscard]] bool hasTag(const std::string& tagId) const;
    bool operator==(const InstaStory&) const = default;
};

void from_json(const nlohmann::json& json, InstaStory::Category& category);
void from_json(const nlohmann::json& json, InstaStory::Tag& tag);

std::ostream& operator<<(std::ostream& out, const InstaStory& story);
std::ostream& operator<<(std::ostream& out, const InstaStory::Item& item);
std::ostream& operator<<(std::ostream& out, const InstaStory::Item::Slide::SwipeAction& action);
