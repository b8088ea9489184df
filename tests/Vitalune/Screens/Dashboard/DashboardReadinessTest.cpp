// The readiness cards of both dashboard designs with their gauge and accuracy strip: the
// currency rule (readiness days from 05:00), levels, texts by level and time of day, the date
// lines, the background video by the clock, and the fall to check-in at a loop end.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include <cmath>
#include <limits>

namespace dashboard_readiness_test {

namespace {

using namespace DashboardView;
using Foundation::Date;
using PanelText::localized;

// 2026-12-DD hh:mm UTC.
Date at(int day, int hour, int minute) {
    // The base is the start of 1 December 2026 in UTC, hence day - 1. For example, at(15, 8, 30)
    // adds 14 days, 8 hours and 30 minutes, or 1,240,200 seconds.
    return Date::fromTimeIntervalSince1970(1796083200.0 + 86400.0 * (day - 1) + 3600.0 * hour +
                                           60.0 * minute);
}

void setNow(Date date) {
    // The clock counts from Foundation's reference date in 2001 while at() counts from 1970, so
    // the value goes through Date instead of being passed as raw seconds.
    Foundation::Process::current().clock().setReferenceTime(date.timeIntervalSinceReferenceDate);
}

// Holds the setup shared by the card, gauge and accuracy tests. Each test that depends on the time
// first sets the process clock with setNow() and then configures a view, because the views take
// only readings and a picked date and find the present moment themselves. Readings are listed
// newest first.
class DashboardReadinessTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The 05:00 limit, the times of day and the date lines depend on the time zone. With UTC
        // as the current zone, the hours given to at() are the hours the views see, wherever the
        // tests run.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
};

TEST_F(DashboardReadinessTest, ReadingIsCurrentForItsReadinessDay) {
    struct Case {
        const char* name;
        Date reading;
        Date now;
        std::optional<Date> picked;
        bool current;
    };
    // Without a picked date, the reading and the clock must fall in the same span from 05:00 to
    // 05:00. So 23:30 still counts at 02:00, while 04:59 is out of date one minute later. With a
    // picked date the calendar day decides: 00:30 on the 15th belongs to the 15th although it is
    // before 05:00, and the clock, set to the 20th, plays no part.
    const Case cases[] = {
        {"23:30 seen at 02:00", at(14, 23, 30), at(15, 2, 0), std::nullopt, true},
        {"04:59 seen at 05:00", at(15, 4, 59), at(15, 5, 0), std::nullopt, false},
        {"23:00 seen at 03:00", at(14, 23, 0), at(15, 3, 0), std::nullopt, true},
        {"04:30 seen at 06:00", at(15, 4, 30), at(15, 6, 0), std::nullopt, false},
        {"00:30 of the picked day", at(15, 0, 30), at(20, 12, 0), at(15, 18, 0), true},
        {"23:50 before the picked day", at(14, 23, 50), at(15, 12, 0), at(15, 9, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setNow(c.now);
        EXPECT_EQ(ReadinessProgressView::isReadinessCurrent(c.picked, ReadinessEntry{c.reading, 50}),
                  c.current);
    }
    // Having no reading is never current, which is what an empty card relies on.
    EXPECT_FALSE(ReadinessProgressView::isReadinessCurrent(std::nullopt, std::nullopt));
}

TEST_F(DashboardReadinessTest, LevelsComeFromTheRoundedValue) {
    struct Case {
        double value;
        ReadinessLevel level;
        const char* word;
        const char* colour;
    };
    // Each pair sits on either side of a limit after rounding: 19.4 becomes 19 and is very low,
    // 19.5 becomes 20 and is low; 79.4 becomes 79 and is good, 79.5 becomes 80 and is excellent.
    // 59.49 becomes 59 and stays average. A value that is not a number, or is below zero, falls to
    // the lowest level.
    const Case cases[] = {{19.4, ReadinessLevel::veryLow, "very_low", "secondary_red"},
                          {19.5, ReadinessLevel::low, "low", "secondary_red"},
                          {59.49, ReadinessLevel::average, "average", "secondary_orange"},
                          {79.4, ReadinessLevel::good, "good", "secondary_green"},
                          {79.5, ReadinessLevel::excellent, "excellent", "secondary_green"},
                          {std::nan(""), ReadinessLevel::veryLow, "very_low", "secondary_red"},
                          {-3, ReadinessLevel::veryLow, "very_low", "secondary_red"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(readinessLevel(c.value), c.level);
        // These compare the characters, since equal C strings may have different addresses. Two
        // levels can share a colour, so the word and the colour are checked separately.
        EXPECT_STREQ(readinessLevelWord(c.level), c.word);
        EXPECT_STREQ(readinessLevelColorName(c.level), c.colour);
    }
}

TEST_F(DashboardReadinessTest, CardTextsFollowLevelAndReadingTimeVideoFollowsTheClock) {
    auto card = place(make<ReadinessBlackCardView>(), {0, 0, 375, 600});
    struct Case {
        const char* name;
        Date reading;
        Date now;
        double value;
        const char* key;
        ReadinessVideoType video;
    };
    // Two clocks are at work. The text uses the hour of the reading and knows morning, day and
    // night; the video uses the present hour and also has an evening. The last case separates
    // them: read at 19:00 and seen at 23:00, the text is the same kind as at 19:30, but the video
    // has moved from evening to night.
    const Case cases[] = {
        {"morning reading", at(15, 8, 0), at(15, 8, 30), 19.5, "readiness_low_morning", ReadinessVideoType::morning},
        {"day reading", at(15, 13, 0), at(15, 13, 5), 79.5, "readiness_excellent_day", ReadinessVideoType::day},
        {"evening reading", at(15, 19, 0), at(15, 19, 30), 19.4, "readiness_very_low_night", ReadinessVideoType::evening},
        {"seen later at night", at(15, 19, 0), at(15, 23, 0), 60, "readiness_good_night", ReadinessVideoType::night},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setNow(c.now);
        // A second reading, one hour older and with the same value, comes after the newest one.
        // The texts must come from the first entry.
        card->configure({{c.reading, c.value}, {c.reading.addingTimeInterval(-3600), c.value}}, std::nullopt);
        EXPECT_FALSE(card->isEmptyState);
        EXPECT_EQ(card->descriptionView->titleLabel->text(), localized(std::string(c.key) + "_title"));
        EXPECT_EQ(card->descriptionView->descriptionLabel->text(),
                  localized(std::string(c.key) + "_description"));
        EXPECT_EQ(card->currentVideoType, c.video);
        const auto item = card->backgroundVideoLayer->player()->currentItem();
        ASSERT_TRUE(item);
        // The current video type alone does not show what is playing, so the file behind the
        // player's item is compared as well.
        EXPECT_EQ(item->asset()->url().path(), videoURL(c.video)->path());
        EXPECT_FALSE(card->dateLabel->isHidden());
        EXPECT_FALSE(card->iconImageView->isHidden());
        EXPECT_FALSE(card->accuracyView->isHidden());
    }
    const auto loaded = card->backgroundVideoLayer->player()->currentItem();
    // The clock still stands at 23:00 from the last case, so the night video remains right.
    // Comparing the item by pointer proves that a new reading does not restart the clip.
    card->configure({{at(15, 22, 0), 40}}, std::nullopt);
    EXPECT_EQ(card->backgroundVideoLayer->player()->currentItem(), loaded)
        << "the same period keeps its video";

    // The same card goes from a reading to none, so everything the reading had shown must be
    // hidden again and the check-in must take its place.
    card->configure({}, std::nullopt);
    EXPECT_TRUE(card->isEmptyState);
    EXPECT_EQ(card->currentVideoType, ReadinessVideoType::empty);
    EXPECT_TRUE(card->dateLabel->isHidden());
    EXPECT_TRUE(card->iconImageView->isHidden());
    EXPECT_TRUE(card->accuracyView->isHidden());
    EXPECT_FALSE(card->circleProgressView->checkInView->isHidden());
    EXPECT_TRUE(card->circleProgressView->readinessValueLabel->isHidden());
    EXPECT_EQ(card->descriptionView->titleLabel->text(), localized("readiness_empty_title"));
    EXPECT_EQ(card->descriptionView->descriptionLabel->text(), localized("readiness_empty_description"));
}

TEST_F(DashboardReadinessTest, StaleCardFallsToCheckInAtTheFirstLoopEndAfterFive) {
    auto card = place(make<ReadinessCardView>(), {0, 0, 375, 600});
    std::vector<bool> taps;
    auto tapping = card->tapObservable().subscribe([&](bool empty) { taps.push_back(empty); });
    setNow(at(15, 4, 59));
    // The reading from 23:30 is still valid at 04:59 and lapses at 05:00. Nothing configures the
    // card again after this, so the change has to come from the card itself when its video loops.
    card->configure({{at(14, 23, 30), 70}}, std::nullopt);
    ASSERT_FALSE(card->isEmptyState);
    EXPECT_EQ(card->currentVideoType, ReadinessVideoType::night);
    // The clip is fetched now because the player moves on to another video once the card falls to
    // check-in, and its length is needed for the wait below.
    const auto clip = card->backgroundVideoLayer->player()->currentItem()->asset()->media();
    ASSERT_TRUE(clip) << "the night clip is built with the resources";
    ASSERT_GT(clip->duration, 0);

    // This brings the clock to 04:59:59.5, so any loop end up to here comes half a second or more
    // too early to drop the reading.
    advance(59.5);
    EXPECT_FALSE(card->isEmptyState) << "loop ends before 05:00 keep the reading";
    // The clock passes 05:00 by one clip length and a hundredth of a second, so at least one loop
    // end must lie after the hour. With a clip of 10 seconds it would stop at 05:00:10.01.
    advance(clip->duration + 0.51);
    EXPECT_TRUE(card->isEmptyState) << "the loop that ends after 05:00 brings the check-in";
    EXPECT_EQ(card->currentVideoType, ReadinessVideoType::empty);
    EXPECT_EQ(card->backgroundVideoLayer->player()->rate(), 1) << "the new video plays";
    UIInput::tap(card->contentView);
    run();
    // The tap reports whether the card was empty, so true here means that it asks for a check-in.
    EXPECT_EQ(taps, std::vector<bool>{true});
    // The handler writes to a local vector while the card outlives that vector, so the
    // subscription is ended first.
    tapping.dispose();
}

TEST_F(DashboardReadinessTest, AnyPlayersEndRewindsTheCardsVideo) {
    auto card = place(make<ReadinessBlackCardView>(), {0, 0, 375, 600});
    setNow(at(15, 8, 0));
    card->configure({{at(15, 7, 0), 70}}, std::nullopt);
    const auto& player = card->backgroundVideoLayer->player();
    const auto clipLength = player->currentItem()->asset()->media()->duration;
    advance(clipLength / 2);
    // Without being well past 0.1 seconds here, the later check for a rewind would pass even if
    // nothing had happened.
    ASSERT_GT(CMTimeGetSeconds(player->currentTime()), 0.1);
    auto other = Foundation::makeShared<AVPlayer>(
        Foundation::makeShared<AVPlayerItem>(*videoURL(ReadinessVideoType::day)));
    auto otherClip = other->currentItem()->asset()->media()->duration;
    // The other player starts 0.2 seconds before its end and time moves on by 0.25, so it
    // finishes. The card's video, which was halfway through, must then stand near 0.05 seconds,
    // and it must still be playing.
    other->seek(CMTimeMakeWithSeconds(otherClip - 0.2, 600));
    other->play();
    advance(0.25);
    EXPECT_LT(CMTimeGetSeconds(player->currentTime()), 0.1) << "rewound by another item's end";
    EXPECT_EQ(player->rate(), 1);
}

TEST_F(DashboardReadinessTest, GaugeShowsScoreTrendAndHoursAgo) {
    auto gauge = place(make<ReadinessProgressView>(), {0, 0, 224, 171});
    setNow(at(15, 10, 0));
    gauge->configure({{at(15, 9, 0), 72.4}, {at(14, 9, 0), 72.6}}, std::nullopt);
    EXPECT_EQ(gauge->readinessValueLabel->text(), "72");
    EXPECT_FALSE(gauge->progressMarkImageView->isHidden());
    // The arrow is a single image turned by 180 degrees for a fall, and the cosine of that angle
    // puts -1 in the matrix. A rise leaves the image unturned.
    EXPECT_NEAR(gauge->progressMarkImageView->transform().a, -1, 1e-9) << "turned down";
    EXPECT_EQ(gauge->readinessLevelLabel->text(), PanelText::uppercased(localized("bpm_state_normal")));
    gauge->configure({{at(15, 9, 0), 72.6}, {at(14, 9, 0), 72.4}}, std::nullopt);
    EXPECT_EQ(gauge->readinessValueLabel->text(), "73");
    EXPECT_TRUE(gauge->progressMarkImageView->transform().isIdentity());
    // The mark needs two readings that differ; with equal values, or with just one reading, there
    // is no trend to show.
    gauge->configure({{at(15, 9, 0), 50}, {at(14, 9, 0), 50}}, std::nullopt);
    EXPECT_TRUE(gauge->progressMarkImageView->isHidden());
    gauge->configure({{at(15, 9, 0), 50}}, std::nullopt);
    EXPECT_TRUE(gauge->progressMarkImageView->isHidden());

    struct Case {
        Date reading;
        std::string text;
        bool hidden;
    };
    // Only whole hours count: 59 minutes is still "just now", an hour and a half is 1 hour, and
    // from 2 the plural word is used. At 24 hours the text is still set but the label is hidden,
    // so both are checked.
    const Case cases[] = {
        {at(15, 10, 0), localized("readiness_just_now"), false},
        {at(15, 9, 1), localized("readiness_just_now"), false},
        {at(15, 8, 30), "1 " + localized("readiness_hour_ago"), false},
        {at(15, 5, 0), "5 " + localized("readiness_hours_ago"), false},
        {at(15, 10, 30), "1 " + localized("readiness_hour_ago"), false},
        {at(14, 10, 0), "24 " + localized("readiness_hours_ago"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gauge->updateDateLabel(c.reading);
        EXPECT_EQ(gauge->dateLabel->text(), c.text);
        EXPECT_EQ(gauge->dateLabel->isHidden(), c.hidden);
    }
}

TEST_F(DashboardReadinessTest, AccuracyLightsADotPerTwentyPercent) {
    auto strip = place(make<ReadinessAccuracyView>(), {0, 0, 300, 20});
    const auto defaults = Foundation::UserDefaults::standard();
    // A lit dot has full alpha. The dots are counted afresh on each call, so the same function
    // serves after every update.
    const auto lit = [&] {
        int n = 0;
        for (const auto& dot : strip->dotsStackView->arrangedSubviews()) n += dot->alpha() == 1;
        return n;
    };
    // The strip takes no argument and reads its value from the stored defaults; before anything is
    // stored it must show zero.
    strip->update();
    EXPECT_EQ(strip->percentView->titleLabel->text(), "0%");
    EXPECT_EQ(lit(), 0);
    struct Case {
        double accuracy;
        const char* text;
        int dots;
    };
    // The value is rounded first, and each started twenty lights a dot: 20.4 becomes 20 and lights
    // one, 20.5 becomes 21 and lights two. Above 100 the text goes on to 120% while the dots stop
    // at five.
    const Case cases[] = {{20.4, "20%", 1}, {20.5, "21%", 2}, {80, "80%", 4}, {80.5, "81%", 5},
                          {120, "120%", 5}, {0, "0%", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AccuracyInfo info;
        info.accuracy = c.accuracy;
        ASSERT_TRUE(storeAccuracyInfo(*defaults, info));
        strip->update();
        EXPECT_EQ(strip->percentView->titleLabel->text(), c.text);
        EXPECT_EQ(strip->dotsStackView->arrangedSubviews().size(), 5u);
        EXPECT_EQ(lit(), c.dots);
    }
    // A stored value of another type must read as no record.
    defaults->set(Foundation::PropertyListValue(std::string("not a record")), AccuracyInfo::userDefaultsKey);
    strip->update();
    EXPECT_EQ(strip->percentView->titleLabel->text(), "0%");
    EXPECT_EQ(lit(), 0);
}

TEST_F(DashboardReadinessTest, DateLinesOfTheTwoCards) {
    // The clock decides which reading is today's: the 14th takes the word for today, the 13th
    // takes a date.
    setNow(at(14, 23, 0));
    struct Case {
        const char* locale;
        Date reading;
        std::string current;
        std::string older;
    };
    const Case cases[] = {
        {"en_US", at(14, 10, 14), PanelText::uppercased(localized("common_words_today")) + ", 10:14 AM",
         localized("common_words_today") + " at 10:14 AM"},
        {"en_US", at(13, 21, 2), "DEC 13, 9:02 PM", "Dec 13 at 9:02 PM"},
        {"fr_FR", at(13, 21, 2), "DÉC. 13, 21:02", "Déc 13 at 21:02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // dateLine() receives only the date, so the locale must be set before the call. It brings
        // month names and the 12-hour or 24-hour clock: 21:02 is 9:02 PM in en_US and stays 21:02
        // in fr_FR.
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        // The two cards format the same moment differently: the black card uses capitals and a
        // comma, the older one keeps normal case and joins the time with "at" in French too.
        EXPECT_EQ(ReadinessBlackCardView::dateLine(c.reading), c.current);
        EXPECT_EQ(ReadinessCardView::dateLine(c.reading), c.older);
    }
}

} // namespace

} // namespace dashboard_readiness_test
