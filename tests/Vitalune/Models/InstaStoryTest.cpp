// The story catalogue's records as the remote settings give them: what a card opens and which
// course it names, the swipe actions' decoding table, slide colours (Display P3 for three numbers)
// and media kinds, the category and tag lists, and the health story.

#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/Insights/HealthStory.hpp"
#include "Vitalune/Models/Insights/UIColor+RGBString.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using Item = InstaStory::Item;
using Kind = Item::ActionKind;
using SwipeAction = Item::Slide::SwipeAction;
using nlohmann::json;

// Builds the smallest item that decodes. Keys in extra are added at the top level and replace a
// base key of the same name as a whole, without merging nested objects.
json item(json extra = json::object()) {
    json base = {
        {"id", "i1"}, {"title", {{"en", "Sleep"}}}, {"thumbnail", "https://cdn.test/i.png"}};
    base.update(extra);
    return base;
}

// Holds the two keys a slide is given by default; a test adds a swipe action or another key
// through extra.
json slide(json extra = json::object()) {
    json base = {{"id", "a"}, {"url", "https://cdn.test/a.jpg"}};
    base.update(extra);
    return base;
}

// The rules are tried in order: slides that are present and not empty make the item a story and
// suppress the course id, and the action text is considered after that. An empty slide list counts
// as no slides.
TEST(InstaStoryTest, ActionKindAndCourseIdFollowTheFirstMatchingRule) {
    struct Case {
        const char* name;
        json extra;
        Kind kind;
        std::optional<std::string> courseId;
    };
    // The course id is what follows the last opening parenthesis, less the final character:
    // "xopen_course(abc)" leaves "abc)" and then "abc". Without a parenthesis the whole text is
    // taken, so "open_course" becomes "open_cours". A course action is recognised inside a longer
    // text, and these odd results are pinned so that a change to the parsing shows up.
    const Case cases[] = {
        {"slides win over a course action",
         {{"slides", json::array({slide()})}, {"action", "open_course(c1)"}},
         Kind::story,
         std::nullopt},
        {"empty slides and no action", {{"slides", json::array()}}, Kind::undefined, std::nullopt},
        {"heart-risk test",
         {{"action", "open_heart_risk_test"}},
         Kind::heartRiskTest,
         std::nullopt},
        {"stress test", {{"action", "open_stress_test"}}, Kind::stressTest, std::nullopt},
        {"article", {{"action", "open_article"}}, Kind::article, std::nullopt},
        {"letter case counts", {{"action", "Open_article"}}, Kind::undefined, std::nullopt},
        {"text around the course action", {{"action", "xopen_course(abc)"}}, Kind::course, "abc"},
        {"the last parenthesis", {{"action", "open_course(a(b)"}}, Kind::course, "b"},
        {"no parentheses", {{"action", "open_course"}}, Kind::course, "open_cours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = Item::decode(item(c.extra));
        EXPECT_EQ(decoded.actionKind(), c.kind);
        EXPECT_EQ(decoded.courseId(), c.courseId);
    }
    EXPECT_STREQ(Item::name(Kind::heartRiskTest), "heartRiskTest");
    EXPECT_STREQ(Item::name(Kind::undefined), "undefined");
}

// Two kinds of bad input are kept apart. A known type that lacks an id it needs decodes to the
// unknown action and the item survives, while a type outside the table throws and takes the whole
// item with it.
TEST(InstaStoryTest, SwipeActionsDecodeByTypeAndNeedTheirIds) {
    struct Case {
        const char* name;
        json action;
        SwipeAction expected;
    };
    // A lesson needs both its own id and the course id, a course or a post needs one id, and the
    // two tests need none, so a surplus id on them is dropped.
    const Case cases[] = {
        {"lesson",
         {{"type", "open_lesson"}, {"id", "l2"}, {"course_id", "c1"}},
         SwipeAction::openLesson("l2", "c1")},
        {"lesson without its course",
         {{"type", "open_lesson"}, {"id", "l2"}},
         SwipeAction::unknown()},
        {"ascvd ignores its id", {{"type", "open_ascvd"}, {"id", "x"}}, SwipeAction::openASCVD()},
        {"stress test", {{"type", "open_stress_test"}}, SwipeAction::openStressTest()},
        {"course", {{"type", "open_course"}, {"id", "c1"}}, SwipeAction::openCourse("c1")},
        {"course without id", {{"type", "open_course"}}, SwipeAction::unknown()},
        {"post",
         {{"type", "open_community_post"}, {"id", "p"}},
         SwipeAction::openCommunityPost("p")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SwipeAction::decode(c.action), c.expected);
    }
    // The lesson ids are equal here, so the inequality must come from the course id.
    EXPECT_NE(SwipeAction::openLesson("l", "c1"), SwipeAction::openLesson("l", "c2"));
    // The bad type sits two levels down, in a slide of the item, to show that the error passes up
    // through the slide list instead of dropping that slide.
    const auto unknownType =
        item({{"slides", json::array({slide({{"swipe_action", {{"type", "open_quiz"}}}})})}});
    EXPECT_THROW((void)Item::decode(unknownType), RemoteConfigDecodingError) << "fails the item";
}

TEST(InstaStoryTest, RequiredKeysAndWrongTypesFailTheItem) {
    for (const char* key : {"id", "title", "thumbnail"}) {
        SCOPED_TRACE(key);
        auto json = item(json::object());
        json.erase(key);
        EXPECT_THROW((void)Item::decode(json), RemoteConfigDecodingError);
    }
    // An optional key may be absent, but a present value of the wrong type is an error; the text
    // "yes" is not read as true.
    EXPECT_THROW((void)Item::decode(item({{"is_live", "yes"}})), RemoteConfigDecodingError);
    EXPECT_THROW((void)Item::decode(item({{"slides", json::array({{{"id", "a"}}})}})),
                 RemoteConfigDecodingError)
        << "a slide without url";
    // The item's own "url" key is stored as the share address. This record has no is_live key, and
    // an absent one means the item is live.
    const auto decoded = Item::decode(item({{"url", "https://share.test/s"}}));
    EXPECT_EQ(decoded._shareUrl, "https://share.test/s");
    EXPECT_TRUE(decoded.isLive());
    EXPECT_FALSE(Item::decode(item({{"is_live", false}})).isLive());
}

TEST(InstaStoryTest, SlideColoursAreNamesOrThreeNumbersInDisplayP3) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        UIColor expected;
    };
    // Names match in any letter case. Otherwise the text is split at blanks, words that are not
    // whole numbers are skipped, and exactly three numbers must remain, each divided by 255: "10
    // x 20 30" gives 10/255, 20/255 and 30/255. Anything else falls back to white, the same colour
    // as an absent text.
    const Case cases[] = {
        {"none", std::nullopt, UIColor::whiteColor()},
        {"a name in any case", "SKY", *UIColor::make("#7FC5FF")},
        {"seafoam blue", "seafoamblue", *UIColor::make("#79D0C3")},
        {"black", "Black", UIColor::blackColor()},
        {"three numbers", "255 128 0", UIColor::displayP3(1, 128 / 255.0, 0, 1)},
        {"blanks between and a word skipped", "  10  x 20 30 ",
         UIColor::displayP3(10 / 255.0, 20 / 255.0, 30 / 255.0, 1)},
        {"a hex text", "#FF0000", UIColor::whiteColor()},
        {"two numbers", "1 2", UIColor::whiteColor()},
        {"four numbers", "1 2 3 4", UIColor::whiteColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slide is filled directly, without decoding, because the raw text is stored as it is
        // and turned into a colour on request.
        Item::Slide s;
        s._backgroundColor = c.text;
        EXPECT_EQ(s.backgroundColor(), c.expected);
    }
    // Skipping "1.5" leaves two numbers, so the parser returns no value. The fallback to white
    // belongs to the slide, not to this function.
    EXPECT_EQ(colorWithRGBString("1.5 2 3"), std::nullopt) << "1.5 is no whole number";
}

TEST(InstaStoryTest, MediaKindComesFromThePathExtensionCaseSensitively) {
    struct Case {
        const char* url;
        Item::Slide::MediaKind kind;
    };
    using MK = Item::Slide::MediaKind;
    // Query and fragment are not part of the path, so "a.mp4?x=1" and "a.avi#t" still count as
    // video. A missing extension, an empty address and the upper-case MP4 all give the other kind.
    const Case cases[] = {
        {"https://cdn.test/a.mp4?x=1", MK::video}, {"https://cdn.test/a.MP4", MK::other},
        {"https://cdn.test/a.avi#t", MK::video},   {"https://cdn.test/a.png", MK::image},
        {"https://cdn.test/a", MK::other},         {"", MK::other}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Item::Slide s;
        s._url = c.url;
        EXPECT_EQ(s.mediaKind(), c.kind);
    }
    EXPECT_FALSE(Item::Slide::decode(slide())._duration) << "the card's 10 s apply";
}

TEST(InstaStoryTest, CategoriesAndTagsDecodeTheirKeysAndCompareById) {
    const auto category = InstaCategory::decode(
        json{{"id", "c"}, {"title", {{"en", "Calm"}}}, {"stories_filename", {"k1", "k2"}}});
    EXPECT_EQ(category.index(), 0) << "no index sorts as 0";
    EXPECT_TRUE(category.isLive());
    EXPECT_EQ(category.storiesFilename(), (std::vector<std::string>{"k1", "k2"}));
    // Same id, but another index and title: equality ignores both, and the hash has to agree or a
    // hashed container would keep two entries for one category.
    const auto again =
        InstaCategory::decode(json{{"id", "c"}, {"index", 4.0}, {"title", {{"en", "Other"}}}});
    EXPECT_EQ(category, again) << "equal by id";
    EXPECT_EQ(InstaCategoryHash()(category), InstaCategoryHash()(again));
    EXPECT_EQ(again.index(), 4) << "an integral double is a whole number";
    // A double is accepted as an index when it has no fraction, as 4.0 above; 1.5 is rejected, not
    // rounded.
    EXPECT_THROW(
        (void)InstaCategory::decode(json{{"id", "c"}, {"index", 1.5}, {"title", {{"en", "x"}}}}),
        RemoteConfigDecodingError);
    EXPECT_THROW(
        (void)InstaTag::decode(json{{"id", "t"}, {"is_live", "no"}, {"title", {{"en", "x"}}}}),
        RemoteConfigDecodingError);
    EXPECT_THROW((void)InstaTag::decode(json{{"id", "t"}}), RemoteConfigDecodingError);

    // The two built-in tags are told apart by id alone: favorites carries an icon for both states
    // and the all tag carries none, so callers must cope with an absent icon.
    InstaTag favorites;
    favorites.id = InstaTag::favoritesId;
    InstaTag all;
    all.id = InstaTag::allId;
    EXPECT_TRUE(favorites.selectedIcon());
    EXPECT_TRUE(favorites.deselectedIcon());
    EXPECT_FALSE(all.selectedIcon());
    EXPECT_FALSE(all.deselectedIcon());

    InstaStory::Category membership;
    // A story's membership in a category holds its own id and index, separate from the full
    // category record.
    from_json(json{{"id", "c"}, {"index", 3}}, membership);
    EXPECT_EQ(membership, (InstaStory::Category{"c", 3}));
}

TEST(InstaStoryTest, HealthStoriesNeedTheirSlidesAndMayLackATitle) {
    // The slide list is empty but present, which is enough; removing the key further down makes
    // decoding fail.
    const json story = {{"id", "h"},
                        {"slides", json::array()},
                        {"type", 2},
                        {"thumbnail_small", "s.png"},
                        {"thumbnail_large", "l.png"}};
    const auto decoded = HealthStory::decode(story);
    EXPECT_TRUE(decoded.slides.empty());
    EXPECT_FALSE(decoded.title);
    EXPECT_EQ(decoded._type, 2);
    auto withoutSlides = story;
    withoutSlides.erase("slides");
    EXPECT_THROW((void)HealthStory::decode(withoutSlides), RemoteConfigDecodingError);
    auto withBadSwipe = story;
    // Slides follow the same swipe rules here as in items, so one unknown type rejects the entire
    // health story.
    withBadSwipe["slides"] = json::array({slide({{"swipe_action", {{"type", "nope"}}}})});
    EXPECT_THROW((void)HealthStory::decode(withBadSwipe), RemoteConfigDecodingError);
}

} // namespace
