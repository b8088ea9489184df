/*
 * Decodes story items with their slides and swipe actions, and derives from the raw texts what a
 * screen needs: an action kind, a course id, a colour and a media kind. Decoding runs from Item to
 * Slide to SwipeAction, each level checking its own object before reading members. The raw values
 * are kept as received and interpreted only when a derived method is called, so an unusable colour
 * or address leads to a fallback there. Categories and tags are read separately through from_json.
 */
#include "Vitalune/Models/Insights/InstaStory.hpp"

#include "Vitalune/Models/Insights/UIColor+RGBString.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/URL.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

namespace {

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asDouble;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;
using SwipeAction = InstaStory::Item::Slide::SwipeAction;

constexpr std::array<std::pair<const char*, SwipeAction::ActionType>, 5> actionTypes{{
    {"open_course", SwipeAction::ActionType::openCourse},
    {"open_lesson", SwipeAction::ActionType::openLesson},
    {"open_ascvd", SwipeAction::ActionType::openASCVD},
    {"open_stress_test", SwipeAction::ActionType::openStressTest},
    {"open_community_post", SwipeAction::ActionType::openCommunityPost},
}};

SwipeAction::ActionType actionType(const nlohmann::json& json, const std::string& path) {
    const auto text = asString(json, path);
    for (const auto& [name, type] : actionTypes)
        if (text == name) return type;
    // A type text outside the table is an error, unlike a known type that lacks its ids, which
    // SwipeAction::decode turns into unknown().
    throw RemoteConfigDecodingError(path, "unknown swipe action \"" + text + "\"");
}

SwipeAction decodeSwipeAction(const nlohmann::json& json, const std::string& path) {
    return SwipeAction::decode(json, path);
}

InstaStory::Item::Slide decodeSlide(const nlohmann::json& json, const std::string& path) {
    return InstaStory::Item::Slide::decode(json, path);
}

std::vector<InstaStory::Item::Slide> itemSlides(const nlohmann::json& json,
                                                const std::string& path) {
    return RemoteConfigJSON::asList(json, path, decodeSlide, "a list of slides");
}

struct NamedColor {
    const char* name;
    const char* hex;
};
// backgroundColor lower-cases its text before searching, so names here must be in lower case. It
// also dereferences the result of UIColor::make without a check, so each hex text must be one that
// make accepts.
constexpr std::array<NamedColor, 6> namedColors{{{"sky", "#7FC5FF"},
                                                 {"wheat", "#FDD075"},
                                                 {"paleorange", "#FFAD54"},
                                                 {"softblue", "#51AFFC"},
                                                 {"blushpink", "#FF8993"},
                                                 {"seafoamblue", "#79D0C3"}}};

} // namespace

SwipeAction SwipeAction::openCourse(std::string id) {
    return SwipeAction(Case::openCourse, std::move(id));
}

SwipeAction SwipeAction::openLesson(std::string id, std::string courseID) {
    return SwipeAction(Case::openLesson, std::move(id), std::move(courseID));
}

SwipeAction SwipeAction::openCommunityPost(std::string id) {
    return SwipeAction(Case::openCommunityPost, std::move(id));
}

SwipeAction SwipeAction::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    const auto type = required(json, "type", path, actionType);
    // Both ids are read before the type is examined; the heart-risk and stress-test actions then
    // ignore them.
    const auto id = optional(json, "id", path, asString);
    const auto courseID = optional(json, "course_id", path, asString);
    switch (type) {
    case ActionType::openCourse:
        return id ? openCourse(*id) : unknown();
    case ActionType::openLesson:
        // A lesson needs both ids: with "id" present but no "course_id" the action becomes
        // unknown().
        return id && courseID ? openLesson(*id, *courseID) : unknown();
    case ActionType::openASCVD:
        return openASCVD();
    case ActionType::openStressTest:
        return openStressTest();
    case ActionType::openCommunityPost:
        return id ? openCommunityPost(*id) : unknown();
    }
    // Every listed type returns inside the switch, so this line serves only a value outside the
    // enum.
    return unknown();
}

InstaStory::Item::Slide InstaStory::Item::Slide::decode(const nlohmann::json& json,
                                                        const std::string& path) {
    requireObject(json, path);
    Slide slide;
    slide.id = required(json, "id", path, asString);
    slide._url = required(json, "url", path, asString);
    slide._duration = optional(json, "duration", path, asDouble);
    slide._backgroundColor = optional(json, "background_color", path, asString);
    slide.hasAudio = optional(json, "has_audio", path, asBool);
    slide.swipeAction = optional(json, "swipe_action", path, decodeSwipeAction);
    return slide;
}

UIColor InstaStory::Item::Slide::backgroundColor() const {
    // The colour is sought in steps: no text gives white, then come black and white, the named
    // colours and finally an RGB text.
    if (!_backgroundColor) return UIColor::whiteColor();
    const auto name = Foundation::lowercased(*_backgroundColor);
    if (name == "black") return UIColor::blackColor();
    if (name == "white") return UIColor::whiteColor();
    for (const auto& color : namedColors)
        if (name == color.name) return *UIColor::make(color.hex);
    // The parser gets the text in its original spelling, not the lower-cased copy. Text it can't
    // read gives white.
    return colorWithRGBString(*_backgroundColor).value_or(UIColor::whiteColor());
}

InstaStory::Item::Slide::MediaKind InstaStory::Item::Slide::mediaKind() const {
    const auto url = Foundation::URL::make(_url);
    // An address that can't be parsed counts as other, which also keeps the next line from using
    // an empty result.
    if (!url) return MediaKind::other;
    const auto extension = url->pathExtension();
    // The kind rests on the extension text alone, without looking at the content. Extensions
    // outside these four, such as "jpeg" or "mov", give other.
    if (extension == "jpg" || extension == "png") return MediaKind::image;
    if (extension == "avi" || extension == "mp4") return MediaKind::video;
    return MediaKind::other;
}

const char* InstaStory::Item::name(ActionKind kind) {
    switch (kind) {
    case ActionKind::story:
        return "story";
    case ActionKind::heartRiskTest:
        return "heartRiskTest";
    case ActionKind::stressTest:
        return "stressTest";
    case ActionKind::article:
        return "article";
    case ActionKind::course:
        return "course";
    case ActionKind::undefined:
        return "undefined";
    }
    // The switch has no default label, so a compiler that warns about unhandled enum values can
    // point out a newly added kind.
    return "undefined";
}

InstaStory::Item InstaStory::Item::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    Item item;
    item.id = required(json, "id", path, asString);
    item._isLive = optional(json, "is_live", path, asBool);
    item._slides = optional(json, "slides", path, itemSlides);
    item._action = optional(json, "action", path, asString);
    item.title = required(json, "title", path, LocalizedString::decode);
    item._thumbnail = required(json, "thumbnail", path, asString);
    item._shareUrl = optional(json, "url", path, asString);
    item._sourceUrl = optional(json, "source_url", path, asString);
    return item;
}

InstaStory::Item::ActionKind InstaStory::Item::actionKind() const {
    // Slides take precedence: an item with one slide and the action "open_article" is a story. An
    // empty list counts as no slides and lets the action decide.
    if (_slides && !_slides->empty()) return ActionKind::story;
    if (!_action) return ActionKind::undefined;
    const auto& action = *_action;
    if (action == "open_heart_risk_test") return ActionKind::heartRiskTest;
    if (action == "open_stress_test") return ActionKind::stressTest;
    if (action == "open_article") return ActionKind::article;
    // The course action carries its id within the same text, so it is found by substring while the
    // others must match exactly.
    if (action.find("open_course") != std::string::npos) return ActionKind::course;
    return ActionKind::undefined;
}

std::optional<std::string> InstaStory::Item::courseId() const {
    // The course kind is only returned when _action has a value, so this test also makes the
    // dereferences below valid.
    if (actionKind() != ActionKind::course) return std::nullopt;
    // For "open_course(abc12)" the last parenthesis is at position 11, the rest is "abc12)", and
    // dropping its final character leaves "abc12".
    const auto open = _action->rfind('(');
    auto last = open == std::string::npos ? *_action : _action->substr(open + 1);
    // The text is empty when the parenthesis ends the action, and pop_back on an empty string is
    // undefined.
    if (!last.empty()) last.pop_back();
    return last;
}

bool InstaStory::hasTag(const std::string& tagId) const {
    return std::any_of(tags.begin(), tags.end(), [&](const Tag& tag) { return tag.id == tagId; });
}

// The JSON library finds this overload by argument type when a Category is converted. Unlike the
// index of an InstaCategory, the one here is required, so a missing value is an error and not 0.
void from_json(const nlohmann::json& json, InstaStory::Category& category) {
    requireObject(json, "");
    category.id = required(json, "id", "", asString);
    category.index = required(json, "index", "", asInt64);
}

void from_json(const nlohmann::json& json, InstaStory::Tag& tag) {
    requireObject(json, "");
    tag.id = required(json, "id", "", asString);
    tag.index = required(json, "index", "", asInt64);
}

std::ostream& operator<<(std::ostream& out, const InstaStory& story) {
    out << "InstaStory(" << story.item.id << ", categories:";
    for (const auto& category : story.categories)
        out << ' ' << category.id << '@' << category.index;
    out << ", tags:";
    for (const auto& tag : story.tags)
        out << ' ' << tag.id << '@' << tag.index;
    return out << ")";
}

std::ostream& operator<<(std::ostream& out, const InstaStory::Item& item) {
    return out << "Item(" << item.id << ", " << InstaStory::Item::name(item.actionKind()) << ")";
}

std::ostream& operator<<(std::ostream& out, const SwipeAction& action) {
    // The kind's numeric value is the index, so these names must keep the order of the cases, and
    // a new case needs a name at its own position.
    static constexpr const char* names[] = {"openCourse",     "openLesson",        "openASCVD",
                                            "openStressTest", "openCommunityPost", "unknown"};
    return out << names[static_cast<int>(action.kind())] << "(" << action.id() << ", "
               << action.courseID() << ")";
}
