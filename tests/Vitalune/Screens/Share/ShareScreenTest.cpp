// The share screen's sheet and cards: the card order and page dots, the picture of the centred
// card, the slide-in once and the slide-out before the close event, the measurement, stress and
// heart-score cards with their tables, and the sheet and cards drawn to PNG.

#include "ShareScreenTestSupport.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/Cells/ShareView+InfoView+Cells.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+ShareButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewModel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace share_screen_test {

using namespace share_test_support;
using Info = ShareView::InfoView;
using Type = Info::CardCollectionCellType;
using HeartAge = Info::HeartAgeCollectionViewCell;
using CardView = Info::CardView;

// Each level includes its upper bound: 40 is still level 0 and 41 starts level 1, 60 closes level
// 1 and 80 closes level 2. A score above the last bound, such as 101, matches no level and falls
// back to 0, the same result as for a score of 0.
TEST(ShareCardTablesTest, HeartScoresFallInTheLevelTheirBoundClosesWithTheMarkerInsideIt) {
    const struct {
        std::int64_t score;
        std::size_t level;
    } levels[] = {{40, 0}, {41, 1}, {60, 1}, {61, 2}, {80, 2}, {81, 3}, {100, 3}, {101, 0}, {0, 0}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.score);
        // level() takes a fraction while scores are whole numbers out of 100, so 41 goes in as
        // 0.41. The cast comes before the division; dividing the integers would turn each score
        // below 100 into 0.
        EXPECT_EQ(HeartAge::level(static_cast<double>(c.score) / 100), c.level);
    }
    // 71 in "good" (0.6 ... 0.8, the third quarter): 0.5 + 0.11 x 0.25 / 0.2.
    EXPECT_NEAR(HeartAge::markerPosition(0.71), 0.6375, 1e-12);
    // Each level covers a quarter of the scale whatever the width of its score range, so a score
    // on an upper bound sits at the end of its quarter: 0 + 0.40 x 0.25 / 0.4 = 0.25.
    EXPECT_NEAR(HeartAge::markerPosition(0.40), 0.25, 1e-12);
    EXPECT_NEAR(HeartAge::markerPosition(1.00), 1.0, 1e-12);
    // Past every bound: level 0 between 0 and 0.4.
    EXPECT_NEAR(HeartAge::markerPosition(1.2), 0.75, 1e-12);
    // The word compares the latest score with the one before it, so the list has to run oldest
    // first: 62 then 71 is positive. Fewer than two scores leave nothing to compare and give
    // "neutral".
    EXPECT_EQ(HeartAge::trendWord({62, 71}), "positive");
    EXPECT_EQ(HeartAge::trendWord({80, 60}), "negative");
    EXPECT_EQ(HeartAge::trendWord({70}), "neutral");
    EXPECT_EQ(HeartAge::trendWord({}), "neutral");
}

// The bands meet between whole numbers, so both sides of each edge are listed: 24 and 25, 50 and
// 51, 75 and 76. A negative health such as -3 stays in the lowest band.
TEST(ShareCardTablesTest, RoundedHealthPicksTheBannerAndTheSentenceOfItsBand) {
    const char* poor = "HRVResult/Banner/Poor/img_poor_";
    const char* below = "HRVResult/Banner/BelowNormal/img_belowNormal_";
    const char* above = "HRVResult/Banner/AboveNormal/img_aboveNormal_";
    const char* great = "HRVResult/Banner/Great/img_great_";
    const struct {
        std::int64_t health;
        const char* prefix;
        const char* key;
    } bands[] = {{-3, poor, "share_interpretation_bad"},   {24, poor, "share_interpretation_bad"},
                 {25, below, "share_interpretation_alarm"}, {50, below, "share_interpretation_alarm"},
                 {51, above, "share_interpretation_good"},  {75, above, "share_interpretation_good"},
                 {76, great, "share_interpretation_best"},  {100, great, "share_interpretation_best"}};
    for (const auto& c : bands) {
        SCOPED_TRACE(c.health);
        // The prefix and the key are compared together, because a card uses both: the prefix
        // becomes an image name once a frame number is added, as in img_poor_0, and the key
        // selects the localized sentence.
        EXPECT_EQ(CardView::shareBand(c.health), (CardView::ShareBand{c.prefix, c.key}));
    }
}

// The card's day and month are upper-cased; its hour follows the phone's clock setting, as the
// result's date line does, so the two never disagree about one measurement.
TEST(ShareCardTablesTest, TheCardDateIsDayMonthUpperCasedAndTheHourOfThePhonesClock) {
    // A plain TEST has no fixture to prepare the process, so this one launches it here and
    // terminates it at the end.
    Foundation::Process::launch();
    // 14:07 less five hours and two minutes is 09:05. The single-digit hour shows the padding: the
    // 24-hour clock writes 09:05, the 12-hour clock 9:05 AM.
    const auto morning = marchFifth().addingTimeInterval(-5 * 3600 - 2 * 60);
    const struct {
        bool uses24Hours;
        Foundation::Date date;
        const char* text;
    } cases[] = {{true, marchFifth(), "5 MAR, 14:07"},
                 {true, morning, "5 MAR, 09:05"},
                 {false, marchFifth(), "5 MAR, 2:07 PM"},
                 {false, morning, "5 MAR, 9:05 AM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Foundation::Locale::setUses24HourClock(c.uses24Hours);
        EXPECT_EQ(CardView::cardDateText(c.date), c.text);
        EXPECT_EQ(CardView::cardDateText(c.date), HRVResult::measurementDateLine(c.date));
    }
    // The setting is static and still holds the last case's false, so it is cleared here. The loop
    // uses EXPECT, which does not return on failure, so a failed case still reaches this line.
    Foundation::Locale::setUses24HourClock(std::nullopt);
    Foundation::Process::terminate();
}

// The first argument of cardOrder says whether there are heart scores, the second whether the
// sheet was opened from a result card. Without scores the second makes no difference; with them it
// puts the heart score card last (true) or first (false).
TEST(ShareCardTablesTest, CardOrderPagesAndTheCentredIndexNeverDivideByAZeroWidth) {
    EXPECT_EQ(Info::cardOrder(false, true), (std::vector{Type::healthScore, Type::stress}));
    EXPECT_EQ(Info::cardOrder(false, false), (std::vector{Type::healthScore, Type::stress}));
    EXPECT_EQ(Info::cardOrder(true, true),
              (std::vector{Type::healthScore, Type::stress, Type::heartScore}));
    EXPECT_EQ(Info::cardOrder(true, false),
              (std::vector{Type::heartScore, Type::healthScore, Type::stress}));
    // These names differ from the enumerators: heartScore is "heart_age" and healthScore is
    // "summary".
    EXPECT_EQ(Info::cardName(Type::heartScore), "heart_age");
    EXPECT_EQ(Info::cardName(Type::healthScore), "summary");
    EXPECT_EQ(Info::cardName(Type::stress), "circles");
    // Cards rest k (W - 48) apart on a screen of width W; both rules give k for every phone.
    for (const CGFloat W : {320.0, 375.0, 390.0, 430.0})
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(W);
            const CGFloat x = k * (W - 48);
            // The content width is three card steps plus 48, so the furthest resting offset is
            // exactly the third card's: on a width of 390 the content is 1074, and 1074 - 390 =
            // 684 = 2 x 342.
            EXPECT_EQ(Info::currentPage(x, 3 * (W - 48) + 48, W), k);
            EXPECT_EQ(Info::centredIndex(x, W), k);
        }
    EXPECT_EQ(Info::currentPage(-40, 1000, 390), 0) << "bouncing at the left end";
    // The second argument caps the offset before the division: min(1000, 5000) / 390 is about
    // 2.56, which rounds to 3. Without the cap the page would be 13.
    EXPECT_EQ(Info::currentPage(5000, 1000, 390), 3) << "min(w, x)";
    EXPECT_EQ(Info::currentPage(195, 1000, 390), 1) << "halves away from zero";
    // A screen width of zero has to give page 0 and index 0 before any division takes place; this
    // is the state of a sheet that has not been laid out.
    EXPECT_EQ(Info::currentPage(100, 1000, 0), 0);
    EXPECT_EQ(Info::centredIndex(100, 0), 0);
    // Converting NaN to an integer is undefined in C++, so a NaN offset must be caught before the
    // conversion; it counts as page 0.
    EXPECT_EQ(Info::currentPage(std::numeric_limits<double>::quiet_NaN(), 1000, 390), 0);
}

// The kept pair has the order trendWord relies on, the earlier score first. A shorter history is
// returned as it is, so the result holds zero, one or two scores.
TEST(ShareViewModelTest, KeepsTheLastTwoHeartScoresOldestFirstAndTheMeasurementHandedIn) {
    const auto history = [](std::vector<std::int64_t> scores) {
        std::vector<HMHealthMonitor::HeartScore> entries;
        // Entries are one day apart in rising date order, so the last two in the list are also the
        // two most recent.
        for (std::size_t i = 0; i < scores.size(); ++i)
            entries.push_back({marchFifth().addingTimeInterval(86400.0 * i), scores[i]});
        return entries;
    };
    EXPECT_TRUE(ShareViewModel::lastTwoScores({}).empty());
    EXPECT_EQ(ShareViewModel::lastTwoScores(history({64})), (std::vector<std::int64_t>{64}));
    EXPECT_EQ(ShareViewModel::lastTwoScores(history({50, 55, 60, 62, 71})),
              (std::vector<std::int64_t>{62, 71}));
    // With a null first argument the model still keeps the measurement and the flag, and its score
    // list is empty.
    const ShareViewModel model(nullptr, true, shared(40));
    ASSERT_TRUE(model.healthVariability);
    EXPECT_EQ(model.healthVariability->id, "shared");
    EXPECT_TRUE(model.isFromResultCard);
    EXPECT_TRUE(model.heartScores.empty());
}

class ShareSheetTest : public ShareScreenTest {};

TEST_F(ShareSheetTest, CardOrderAndPageCountFollowTheScoresAndTheOpener) {
    const struct {
        const char* name;
        std::vector<std::int64_t> scores;
        bool fromResultCard;
        std::vector<Type> cards;
    } cases[] = {{"no score", {}, true, {Type::healthScore, Type::stress}},
                 {"from a result card", {62, 71}, true,
                  {Type::healthScore, Type::stress, Type::heartScore}},
                 {"from the dashboard", {71}, false,
                  {Type::heartScore, Type::healthScore, Type::stress}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = screen(c.scores, c.fromResultCard);
        EXPECT_EQ(view->infoView->cells, c.cards);
        EXPECT_EQ(view->infoView->cardsPageControl->numberOfPages(),
                  static_cast<int>(c.cards.size()));
        EXPECT_EQ(pager(*view)->numberOfItems(0), static_cast<int>(c.cards.size()));
        // All cases share the fixture's window, so each sheet is taken out before the next one is
        // placed.
        view->removeFromSuperview();
    }
}

TEST_F(ShareSheetTest, TheSheetTakesItsPlaceAndTheButtonsFormOneBlock) {
    const auto view = screen({62, 71}, true);
    const auto& sheet = *view->infoView;
    // The sheet covers the lower 85% of the window: its top is at 126.6 and its height is 717.4,
    // which add up to 844. The products are not exact in binary, hence the tolerance.
    EXPECT_NEAR(sheet.frame().minY(), 844 * 0.15, 1e-9);
    EXPECT_NEAR(sheet.frame().height(), 844 * 0.85, 1e-9);
    EXPECT_EQ(sheet.frame().width(), 390);
    EXPECT_EQ(view->visualEffectView->frame(), window->bounds());
    EXPECT_EQ(sheet.closeButton->frame(), (CGRect{24, 21, 24, 24}));
    EXPECT_EQ(sheet.titleLabel->text(), "SHARE");
    EXPECT_EQ(pager(*view)->frame().size, (CGSize{390, 311}));
    // Three buttons of 52 make 156, so the stack leaves no space between them. Its width of 326 is
    // 390 less 32 on each side.
    EXPECT_EQ(sheet.stackView->frame().size, (CGSize{326, 156}));
    for (const auto& button : {sheet.instagramButton, sheet.facebookButton, sheet.moreButton}) {
        EXPECT_EQ(button->frame().size.height, 52);
        EXPECT_EQ(button->scale(), 1.0) << "none shrinks on a long press";
    }
    EXPECT_EQ(*sheet.instagramButton->customTitle, localized("share_instagram"));
    EXPECT_EQ(sheet.moreButton->customTitleLabel->text(), localized("share_more"));
    const auto cell = pager(*view)->cellForItem({0, 0});
    ASSERT_TRUE(cell);
    // A left edge of 32 and a width of 326 centre the first card on the 390 screen. Cards rest 390
    // - 48 = 342 apart, which leaves 16 between neighbours.
    EXPECT_EQ(cell->frame(), (CGRect{32, 0, 326, 311}));
}

TEST_F(ShareSheetTest, PagingMovesTheDotsAndTheSharedCardWithTheCentredCell) {
    const auto view = screen({62, 71}, true);
    const auto& sheet = *view->infoView;
    const auto cards = pager(*view);
    const struct {
        int page;
        Type kind;
    } pages[] = {{0, Type::healthScore}, {1, Type::stress}, {2, Type::heartScore}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        cards->setContentOffset({p.page * (390.0 - 48), 0});
        // The picture is taken from the cell on screen at the centred index, so the new position
        // has to be shown before currentCardImage is called. The dots need only the offset, as the
        // last check of this test reads them without this step.
        show();
        EXPECT_EQ(sheet.cardsPageControl->currentPage(), p.page);
        const auto [image, kind] = view->infoView->currentCardImage();
        EXPECT_EQ(kind, p.kind);
        ASSERT_TRUE(image && image->cgImage());
        EXPECT_EQ(image->size(), (CGSize{326, 311}));
        EXPECT_EQ(image->scale(), UIScreen::mainScreen()->scale());
    }
    cards->setContentOffset({-30, 0});
    EXPECT_EQ(sheet.cardsPageControl->currentPage(), 0) << "bouncing at the left end";
}

// With no scores the pager holds two cards, and an offset of 1950 lies far beyond both. The image
// object is still returned, so a caller has to test its bitmap or PNG data and not just the
// pointer.
TEST_F(ShareSheetTest, NoCellOnScreenAtTheIndexGivesAnImageWithoutBitmap) {
    const auto view = screen({}, true);
    pager(*view)->setContentOffset({5 * 390.0, 0});
    show();
    const auto [image, kind] = view->infoView->currentCardImage();
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->cgImage());
    EXPECT_FALSE(image->pngData());
    // The kind falls back to heartScore here even though this sheet has no such card, so the kind
    // alone does not prove that a card was found.
    EXPECT_EQ(kind, Type::heartScore) << "outside the cards";
}

TEST_F(ShareSheetTest, ASheetNotYetLaidOutHasPageAndCardZero) {
    auto view = make<ShareView>(CGRect{});
    view->configure(shared(40), {}, interpretation(), true, "vitalune.app", "https://example.com");
    // The view has an empty frame and is never placed in the window, so the scroll callback is
    // called by hand. It runs with a width of zero, the case in which the page rule must not
    // divide.
    view->infoView->scrollViewDidScroll(*pager(*view));
    EXPECT_EQ(view->infoView->cardsPageControl->currentPage(), 0);
    const auto [image, kind] = view->infoView->currentCardImage();
    EXPECT_FALSE(image->cgImage());
    // Index 0 is still valid in the card order, so the kind is the first card's, healthScore; only
    // the cell, and with it the bitmap, is absent.
    EXPECT_EQ(kind, Type::healthScore);
}

TEST_F(ShareSheetTest, TheSheetSlidesUpOnceAndSlidesAwayBeforeTheCloseEvent) {
    const auto view = screen({}, true);
    const auto& sheet = view->infoView;
    ASSERT_TRUE(view->didOnce) << "placing the view drew it";
    EXPECT_EQ(view->visualEffectView->alpha(), 1) << "the model takes the end value at once";
    EXPECT_TRUE(sheet->layer()->animationKeys().size() > 0);
    // The extra 0.01 takes the clock just past the end of the slide-in, so an animation found
    // after the redraw and resize below would have to be a new one.
    advance(ShareView::appearanceDuration + 0.01);
    view->setNeedsDisplay();
    view->setFrame(CGRect{0, 0, 390, 800});
    show();
    EXPECT_TRUE(sheet->layer()->animationKeys().empty()) << "the slide-in runs once";
    EXPECT_EQ(sheet->transform(), CGAffineTransform::identity());

    int closes = 0;
    view->closeButtonTapped.asObservable()
        .subscribe([&](const std::monostate&) { ++closes; })
        .disposed(bag);
    UIInput::tap(sheet->closeButton);
    EXPECT_EQ(view->visualEffectView->alpha(), 0);
    // The sheet moves down by the height of the whole view as it is now: 800 after the resize,
    // neither the original 844 nor the sheet's own smaller height.
    EXPECT_EQ(sheet->transform(), CGAffineTransform::translation(0, 800));
    // The two steps bracket the end of the slide-out: no event after 0.2 seconds, exactly one
    // after 0.3.
    advance(0.2);
    EXPECT_EQ(closes, 0) << "not before the slide-out ends";
    advance(0.1);
    EXPECT_EQ(closes, 1);
}

TEST_F(ShareSheetTest, EachShareButtonEmitsAtOnce) {
    const auto view = screen({}, true);
    advance(1);
    std::vector<std::string> taps;
    // The inner lambda copies `name`, because the parameter is gone once record returns, while
    // `taps` is captured by reference so that all three subscriptions write to one list.
    const auto record = [&](Rx::PublishSubject<std::monostate>& subject, const char* name) {
        subject.asObservable()
            .subscribe([&taps, name](const std::monostate&) { taps.push_back(name); })
            .disposed(bag);
    };
    record(view->instagramButtonTapped, "instagram");
    record(view->facebookButtonTapped, "facebook");
    record(view->moreButtonTapped, "more");
    // The taps come in a different order from the subscriptions, so a button wired to the wrong
    // subject would show in the list. No time passes before the check: unlike the close event,
    // these wait for no animation.
    UIInput::tap(view->infoView->moreButton);
    UIInput::tap(view->infoView->instagramButton);
    UIInput::tap(view->infoView->facebookButton);
    EXPECT_EQ(taps, (std::vector<std::string>{"more", "instagram", "facebook"}));
}

TEST_F(ShareSheetTest, TheMeasurementCardShowsFrameZeroOfItsBandAndTheRoundedValues) {
    const auto card = place(make<CardView>(), {0, 0, 326, 311});
    // Health 24.5 is rounded to 25 before the band is chosen, so the card shows "25%" with the
    // below-normal banner; cutting it to 24 would select the poor one. In the same way pulse 71.5
    // becomes 72 and HRV 44.4 becomes 44.
    card->configure(shared(24.5));
    EXPECT_EQ(card->dateLabel->text(), "5 MAR, 2:07 PM") << "the hour of the phone's 12-hour clock";
    EXPECT_EQ(card->pulseView->valueLabel->text(), "72");
    EXPECT_EQ(card->scoreView->valueLabel->text(), "25%");
    EXPECT_EQ(card->hrvView->valueLabel->text(), "44");
    EXPECT_EQ(card->descriptionLabel->text(), localized("share_interpretation_alarm"));
    const auto& frames = card->bgImageView->animationImages();
    // Frames 0 to 39 are followed by frame 0 again, which makes 41 and lets each repeat begin on
    // the picture the last one ended with.
    ASSERT_EQ(frames.size(), 41u);
    const auto first = UIImage::named("HRVResult/Banner/BelowNormal/img_belowNormal_0");
    ASSERT_TRUE(first);
    EXPECT_EQ(frames.front(), first);
    EXPECT_EQ(frames.back(), first);
    EXPECT_EQ(frames[39], UIImage::named("HRVResult/Banner/BelowNormal/img_belowNormal_39"));
    EXPECT_EQ(card->bgImageView->image(), first);
    EXPECT_FALSE(card->bgImageView->isAnimating());
    EXPECT_EQ(card->bgImageView->animationDuration(), 3);
    EXPECT_EQ(card->bgImageView->animationRepeatCount(), std::numeric_limits<std::int64_t>::max());

    // A NaN health is shown as 0% and takes the poor band. Only the displayed value is replaced:
    // the stored item keeps the NaN, which is checked with isnan because NaN never equals itself.
    auto other = shared(std::numeric_limits<double>::quiet_NaN());
    other.bpm.mean = 0;
    card->configure(other);
    EXPECT_EQ(card->scoreView->valueLabel->text(), "0%");
    EXPECT_EQ(card->pulseView->valueLabel->text(), "0");
    EXPECT_EQ(card->bgImageView->image(), UIImage::named("HRVResult/Banner/Poor/img_poor_0"));
    ASSERT_TRUE(card->item);
    EXPECT_TRUE(std::isnan(card->item->bio.balance.health)) << "the second measurement is kept";
}

TEST_F(ShareSheetTest, TheStressCardKeepsItsRowsWithoutAMeasurementAndHasThreeAfterTwoConfigures) {
    const auto cell = place(make<Info::StressCollectionViewCell>(), {0, 0, 326, 311});
    cell->configure(std::nullopt, interpretation());
    EXPECT_TRUE(cell->circlesStackView->arrangedSubviews().empty());
    cell->configure(shared(76), interpretation());
    // A second measurement must replace the rows and not add to them, or there would be six.
    // Health 50 also moves the sentence from the best band, where 76 belongs, to the alarm band
    // checked below.
    cell->configure(shared(50), interpretation());
    const auto rows = cell->circlesStackView->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3u);
    const char* titles[] = {"STRESS", "TENSION", "ENERGY"};
    const char* values[] = {"61%", "25%", "30%"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto row = std::dynamic_pointer_cast<HRVResult::SummaryItemView>(rows[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleLabel->text(), titles[i]);
        EXPECT_EQ(row->valueLabel->text(), values[i]) << "shown at once";
        EXPECT_EQ(row->stateLabel->text(), "Band");
    }
    EXPECT_EQ(cell->descriptionLabel->text(), localized("share_interpretation_alarm"));
    cell->configure(std::nullopt, interpretation());
    // The lists hold pointers, so equality means the very same row views are still there, not new
    // ones with equal text.
    EXPECT_EQ(cell->circlesStackView->arrangedSubviews(), rows) << "kept without a measurement";
    const auto& border = *cell->contentView()->layer();
    EXPECT_EQ(border.cornerRadius(), 15);
    EXPECT_EQ(border.borderWidth(), 2);
}

TEST_F(ShareSheetTest, TheHeartScoreCardShowsTheLatestScoreItsLevelTrendAndMarker) {
    const auto cell = place(make<HeartAge>(), {0, 0, 326, 311});
    cell->configure({62, 71});
    show();
    EXPECT_EQ(cell->heartScoreLabel->text(), "71");
    const auto label = localized("energy_good");
    const auto title = cell->titleLabel->attributedText();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), localized("heart_score_your_score_is") + " " + label);
    // The level's name ends the title, so the last character is certain to lie inside the coloured
    // part.
    const auto colour = title->attribute<UIColor>(NSAttributedString::Key::foregroundColor,
                                                  title->length() - 1);
    ASSERT_TRUE(colour);
    EXPECT_TRUE(colorNear(*colour, *UIColor::make("#94BD3B"), 0.01));
    EXPECT_EQ(cell->resultTitleLabel->text(), localized("heart_score_good_positive_title"));
    EXPECT_EQ(cell->resultDescriptionLabel->text(),
              localized("heart_score_good_positive_description"));
    const auto& scale = cell->scaleView->frame();
    EXPECT_NEAR(cell->markerView->frame().midX(), scale.minX() + scale.width() * 0.6375, 0.01);
    EXPECT_EQ(cell->markerView->frame().height(), 24) << "5 above and below the scale";

    // An empty list is shown as a score of 40: the low level, a neutral trend for lack of an
    // earlier score, and the marker at 0.25, the end of the first quarter.
    cell->configure({});
    show();
    EXPECT_EQ(cell->heartScoreLabel->text(), "40");
    EXPECT_EQ(cell->resultTitleLabel->text(), localized("heart_score_low_neutral_title"));
    EXPECT_NEAR(cell->markerView->frame().midX(), scale.minX() + scale.width() * 0.25, 0.01);
}

TEST_F(ShareSheetTest, TheSheetAndItsCardsAreDrawnForPeopleToLookAt) {
    // Opened as from the dashboard, the sheet puts the heart score card first, so card-0.png is
    // that card, followed by the measurement and the stress card.
    const auto view = screen({62, 71}, false);
    advance(1);
    const auto folder = std::filesystem::path(testing::TempDir()) / "share";
    std::filesystem::create_directories(folder);
    for (int page = 0; page < 3; ++page) {
        pager(*view)->setContentOffset({page * (390.0 - 48), 0});
        show();
        // Two pictures are written for each page: the whole window at scale 3, and below it the
        // card alone, as currentCardImage returns it. No reference image is compared; the test
        // itself requires only that each card yields PNG data.
        UIViewRendering::writePNG(*window, folder / ("share-" + std::to_string(page) + ".png"), 3);
        const auto png = view->infoView->currentCardImage().first->pngData();
        ASSERT_TRUE(png);
        // Binary mode keeps the PNG bytes from newline translation on platforms that do it. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement.
        std::ofstream(folder / ("card-" + std::to_string(page) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()),
                   static_cast<std::streamsize>(png->size()));
    }
}

} // namespace share_screen_test
