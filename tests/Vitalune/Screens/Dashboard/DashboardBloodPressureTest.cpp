// Both blood-pressure cards: the category word, colour and lit scale step of a reading, the
// empty states, the date lines, the touch on the add button, and both cards drawn to PNG.

#include "Foundation/Calendar.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Snapshot.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Info.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure+Info.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>
#include <string>

namespace {

using DashboardView::BloodPressureView;
using DashboardView::NewBloodPressureView;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::namedColor;

// Date lines are compared as literal text, so this fixture pins the zone to UTC and the locale to
// en_US. Under another zone or locale "Dec 14 9:41 AM" would come out with a different hour or
// wording.
class DashboardBloodPressureTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the zone and locale set below are the ones in force when
        // a test body starts.
        ToolkitViewTest::SetUp();
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    }

    // Readings differ in their two numbers and the day alone; the time is fixed at 9:41, which the
    // date lines below expect. The optional from date() is dereferenced unchecked, so day has to
    // be a real day of December.
    static BloodPressureMeasurement entry(int systolic, int diastolic, int day = 14) {
        const auto date = Foundation::Calendar::current().date(
            Foundation::DateComponents{.year = 2026, .month = 12, .day = day, .hour = 9, .minute = 41});
        return {"bp", *date, systolic, diastolic};
    }

    // The steps lit on the current card's scale (alpha 1, no border), top first.
    static std::vector<int> litSteps(const NewBloodPressureView::InfoView& info) {
        // Positions are returned counting from 1 at the top, to match BloodPressureReading::step:
        // 145/82 gives {1}, 90/60 gives {5}, and a card without an entry gives an empty list.
        std::vector<int> lit;
        const auto& steps = info.scaleStackView->arrangedSubviews();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A dimmed step has alpha 0.3 and a 2-point border. Asking for full alpha and no
            // border together keeps a half-updated step from being counted as lit.
            if (steps[i]->alpha() == 1 && steps[i]->layer()->borderWidth() == 0) {
                lit.push_back(static_cast<int>(i) + 1);
            }
        }
        return lit;
    }
};

// One row of expectations. key is a localization key rather than the displayed word, color is a
// named colour, and step counts from 1 at the top of the scale, so a more severe category has a
// smaller number.
struct BloodPressureReading {
    int systolic;
    int diastolic;
    const char* key;
    const char* color;
    int step;
};

// The rows sit on the category edges and show that the worse of the two numbers decides. 90/60 is
// low but 91/60 is already optimal; 119/79 is optimal and 120/79 normal. 118/86 is high normal
// through its diastolic value alone, 140/70 is hypertension through its systolic value alone, and
// 80/100 is hypertension although 80 by itself is a small systolic value.
const BloodPressureReading bloodPressureReadings[] = {
    {90, 60, "dashboard_low", "primary_button_blue", 5},
    {91, 60, "dashboard_optimal", "secondary_mint", 4},
    {119, 79, "dashboard_optimal", "secondary_mint", 4},
    {120, 79, "dashboard_normal", "secondary_green", 3},
    {85, 82, "dashboard_normal", "secondary_green", 3},
    {130, 84, "dashboard_high_normal", "secondary_orange", 2},
    {118, 86, "dashboard_high_normal", "secondary_orange", 2},
    {139, 90, "dashboard_hypertension", "secondary_red", 1},
    {140, 70, "dashboard_hypertension", "secondary_red", 1},
    {145, 82, "dashboard_hypertension", "secondary_red", 1},
    {150, 50, "dashboard_hypertension", "secondary_red", 1},
    {80, 100, "dashboard_hypertension", "secondary_red", 1},
};

TEST_F(DashboardBloodPressureTest, BothDesignsShowTheReadingsCategoryWithOneLitStep) {
    // Both cards are made once and reconfigured for each row, so a step or colour left over from
    // the previous reading would fail the next one.
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 230});
    auto older = place(make<BloodPressureView>(), {0, 240, 375, 180});
    for (const auto& r : bloodPressureReadings) {
        SCOPED_TRACE(std::to_string(r.systolic) + "/" + std::to_string(r.diastolic));
        card->infoView->configure(entry(r.systolic, r.diastolic));
        older->configure(entry(r.systolic, r.diastolic));
        show();
        EXPECT_EQ(card->infoView->statusLabel->text(), localized(r.key));
        EXPECT_EQ(card->infoView->statusLabel->textColor(), namedColor(r.color));
        // Comparing the whole list rejects a second lit step as well as a missing or wrong one.
        EXPECT_EQ(litSteps(*card->infoView), std::vector<int>{r.step});
        const auto& steps = card->infoView->scaleStackView->arrangedSubviews();
        // step counts from 1 and the views from 0, so the fourth step is steps[3]. Its background
        // has to be the same named colour as the category word.
        EXPECT_EQ(steps[static_cast<std::size_t>(r.step - 1)]->backgroundColor(),
                  namedColor(r.color));
        const auto& status = *older->infoView->itemView->statusView;
        EXPECT_EQ(status.valueLabel->text(), localized(r.key));
        EXPECT_EQ(status.valueLabel->textColor(), namedColor(r.color));
    }
}

TEST_F(DashboardBloodPressureTest, ScaleRunsFromHypertensionAtTheTopToLowAtTheBottom) {
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 230});
    const char* const colours[] = {"secondary_red", "secondary_orange", "secondary_green",
                                   "secondary_mint", "primary_button_blue"};
    const auto& steps = card->infoView->scaleStackView->arrangedSubviews();
    // Stops the test before the loop could index colours past its five entries.
    ASSERT_EQ(steps.size(), 5u);
    // No reading is configured here: a step owns its colour from the start, and lighting it
    // changes alpha and border.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(colours[i]);
        EXPECT_EQ(steps[i]->backgroundColor(), namedColor(colours[i]));
        EXPECT_EQ(steps[i]->bounds().size, (CGSize{20, 20}));
        EXPECT_EQ(steps[i]->layer()->cornerRadius(), 4);
        if (i > 0) {
            // The order of arranged subviews alone does not prove their place on screen, so the
            // frames are compared too; y grows downwards.
            EXPECT_GT(steps[i]->frame().origin.y, steps[i - 1]->frame().origin.y);
        }
    }
}

TEST_F(DashboardBloodPressureTest, CurrentCardWithoutEntryInvitesTheFirstReading) {
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 300});
    auto& info = *card->infoView;
    // A reading goes in first so that the empty state has something to clear. Without it the
    // placeholders and dimming might just be the card's initial look, and the date label would
    // have no earlier text to keep.
    info.configure(entry(145, 82));
    info.configure(std::nullopt);
    show();
    EXPECT_EQ(info.statusLabel->text(), localized("statistics_add_first_measurement"));
    EXPECT_EQ(info.statusLabel->textColor(), namedColor("primary_medium_black"));
    EXPECT_EQ(info.systolicView->valueLabel->text(), "---");
    EXPECT_EQ(info.diastolicView->valueLabel->text(), "--");
    EXPECT_EQ(info.systolicView->alpha(), 0.3);
    EXPECT_EQ(info.diastolicView->alpha(), 0.3);
    EXPECT_TRUE(info.dateLabel->isHidden());
    EXPECT_EQ(info.dateLabel->text(), "Dec 14 9:41 AM") << "the hidden date keeps its text";
    // Follows from the loop below: with alpha 0.3 and a border, no step passes the test in
    // litSteps.
    EXPECT_TRUE(litSteps(info).empty());
    for (const auto& step : info.scaleStackView->arrangedSubviews()) {
        EXPECT_EQ(step->alpha(), 0.3);
        EXPECT_EQ(step->layer()->borderWidth(), 2);
    }

    // The way back from the empty state: the next reading must undo the dimming and show the date
    // again. No show() comes in between, so configure itself has to make these changes.
    info.configure(entry(120, 80));
    EXPECT_EQ(info.systolicView->valueLabel->text(), "120");
    EXPECT_EQ(info.diastolicView->valueLabel->text(), "80");
    EXPECT_EQ(info.systolicView->alpha(), 1);
    EXPECT_FALSE(info.dateLabel->isHidden());
}

TEST_F(DashboardBloodPressureTest, DateLinesOfTheTwoDesigns) {
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 230});
    auto older = place(make<BloodPressureView>(), {0, 240, 375, 180});
    card->infoView->configure(entry(120, 80, 14));
    EXPECT_EQ(card->infoView->dateLabel->text(), "Dec 14 9:41 AM");
    // showDate replaces the date line on its own. The current card writes a one-digit day without
    // a leading zero, and an empty entry leaves the previous text in place instead of clearing it.
    card->infoView->showDate(entry(120, 80, 4));
    EXPECT_EQ(card->infoView->dateLabel->text(), "Dec 4 9:41 AM");
    card->infoView->showDate(std::nullopt);
    EXPECT_EQ(card->infoView->dateLabel->text(), "Dec 4 9:41 AM");

    // The older design pads the day to two digits and puts the time on its own line.
    older->configure(entry(120, 80, 4));
    EXPECT_EQ(older->infoView->itemView->dateLabel->text(), "Dec 04\n9:41 AM");
    // numberOfLines is an upper limit, not a count: the text has two lines and the label allows
    // three.
    EXPECT_EQ(older->infoView->itemView->dateLabel->numberOfLines(), 3u);
}

TEST_F(DashboardBloodPressureTest, OlderPanelShowsExactlyOneBlock) {
    auto older = place(make<BloodPressureView>(), {0, 0, 375, 200});
    older->configure(std::nullopt);
    show();
    EXPECT_FALSE(older->emptyView->isHidden());
    EXPECT_TRUE(older->infoView->isHidden());

    // Values far outside a real reading show that the panel prints the numbers as they are: no
    // clamping of -5 and no thousands separator in 1234.
    older->configure(entry(-5, 1234));
    show();
    EXPECT_TRUE(older->emptyView->isHidden());
    EXPECT_FALSE(older->infoView->isHidden());
    const auto& row = *older->infoView->itemView;
    EXPECT_EQ(row.systolicView->valueLabel->text(), "-5");
    EXPECT_EQ(row.diastolicView->valueLabel->text(), "1234");
    // Columns are shares of the row's width. Two number columns of 0.21 and a status column of
    // 0.37 add up to 0.79, and the date starts 12 points after that. The tolerance absorbs
    // floating-point rounding.
    const CGFloat width = row.bounds().size.width;
    EXPECT_NEAR(row.systolicView->frame().size.width, 0.21 * width, 1e-6);
    EXPECT_NEAR(row.diastolicView->frame().origin.x, 0.21 * width, 1e-6);
    EXPECT_NEAR(row.statusView->frame().size.width, 0.37 * width, 1e-6);
    EXPECT_NEAR(row.dateLabel->frame().origin.x, 0.79 * width + 12, 1e-6);

    // The blocks swap inside configure, without waiting for show(). The row is the same view as
    // before, so the reference taken above still reads it.
    older->configure(std::nullopt);
    EXPECT_FALSE(older->emptyView->isHidden());
    EXPECT_EQ(row.systolicView->valueLabel->text(), "-5") << "the hidden row keeps its values";
}

TEST_F(DashboardBloodPressureTest, TouchOnTheAddButtonPressesTheWholeCard) {
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 300});
    card->infoView->configure(std::nullopt);
    show();
    // The touch is given as a window point, converted from the button's own space, so that hit
    // testing picks the view. The button has to let it through to the card, which a touch aimed
    // directly at the button could not show.
    auto finger = UIInput::touchDown(window, card->addMeasurementButton->convert(
                                                 CGPoint{40, 24}, nullptr));
    EXPECT_NE(finger.hitView(), card->addMeasurementButton);
    // The press is animated; 0.2 seconds let it reach its end, where the card is scaled to 95 %.
    // The a entry of the transform is the horizontal scale.
    advance(0.2);
    EXPECT_NEAR(card->contentView->transform().a, 0.95, 1e-6);
    finger.lift();
}

TEST_F(DashboardBloodPressureTest, BothCardsRenderWithTheLitStep) {
    // The three cards take y 0 to 192, 250 to 440 and 450 to 590. They must not overlap, or a
    // sampled pixel could belong to a neighbour.
    auto card = place(make<NewBloodPressureView>(), {0, 0, 375, 192});
    card->addMeasurementButton->setHidden(true);
    card->infoView->configure(entry(145, 82));
    auto older = place(make<BloodPressureView>(), {0, 250, 375, 190});
    older->configure(entry(145, 82));
    auto empty = place(make<BloodPressureView>(), {0, 450, 375, 140});
    empty->configure(std::nullopt);
    show();
    const auto dir = std::filesystem::path(::testing::TempDir());
    // The PNG is for looking at; the checks below read an image rendered separately and not the
    // file.
    UIViewRendering::writePNG(*window, dir / "dashboard_blood_pressure.png");

    const auto image = UIViewRendering::image(*window);
    const auto& steps = card->infoView->scaleStackView->arrangedSubviews();
    // Gives the middle of a view in window coordinates, which are also the coordinates of the
    // rendered image.
    const auto centre = [&](const std::shared_ptr<UIView>& view) {
        const auto frame = view->bounds();
        return view->convert(CGPoint{frame.size.width / 2, frame.size.height / 2}, nullptr);
    };
    // 145/82 lights the first step, so it shows the pure colour, while the third is blended with
    // what lies behind it and must not match.
    EXPECT_TRUE(pixelIs(*image, centre(steps[0]), namedColor("secondary_red")));
    EXPECT_FALSE(pixelIs(*image, centre(steps[2]), namedColor("secondary_green")))
        << "a dimmed step shows its colour at 30 %";
    EXPECT_TRUE(pixelIs(*image, centre(card->infoView->bpContentView),
                        namedColor("secondary_bg_gray")));
    const auto tile = empty->emptyView->iconReportView;
    EXPECT_TRUE(pixelIs(*image, tile->convert(CGPoint{4, 24}, nullptr),
                        namedColor("secondary_light_red")));

    // The snapshot starts at the card's own corner, so the window point is converted back into the
    // card's space before sampling.
    const auto snapshot = snapshotImage(*card);
    EXPECT_EQ(snapshot->size(), card->bounds().size);
    EXPECT_TRUE(pixelIs(*snapshot, card->convertFrom(centre(steps[0]), nullptr), namedColor("secondary_red")));
}

// The scale keeps five 20-point steps 1.5 points apart from the block's top, both at the block's
// own height (a point taller than the scale) and in a card stretched taller than its content, and
// the layout drops no constraint to get there.
TEST_F(DashboardBloodPressureTest, ScaleKeepsItsStepsTogetherInATallerCard) {
    const CGFloat cardHeights[] = {192, 300};
    for (const CGFloat height : cardHeights) {
        SCOPED_TRACE(height);
        // Cleared before the card is made, so that the constraint messages checked below come from
        // this height's card and include those from building it.
        Foundation::Console::shared().clear();
        auto card = make<NewBloodPressureView>();
        card->addMeasurementButton->setHidden(true);
        card->infoView->configure(entry(90, 60)); // low: the bottom step is lit
        place(card, {0, 0, 375, height});
        const auto& steps = card->infoView->scaleStackView->arrangedSubviews();
        ASSERT_EQ(steps.size(), 5u);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A step of 20 points and a gap of 1.5 give a pitch of 21.5: the tops lie at 0, 21.5,
            // 43, 64.5 and 86, and the last step ends at 106. Positions are taken in the block's
            // space, so a shift of the stack inside the block would fail as well.
            SCOPED_TRACE(i);
            EXPECT_EQ(steps[i]->convert(steps[i]->bounds(), card->infoView.get()),
                      CGRect(0, 21.5 * static_cast<CGFloat>(i), 20, 20));
        }
        for (const auto& line : Foundation::Console::shared().lines()) {
            EXPECT_EQ(line.find("Unable to satisfy constraint"), std::string::npos) << line;
        }

        const auto dir = std::filesystem::path(::testing::TempDir());
        // The height is part of the name, so the second pass does not overwrite the first picture.
        UIViewRendering::writePNG(*window, dir / ("dashboard_blood_pressure_tall_" +
                                                  std::to_string(static_cast<int>(height)) + ".png"));
        const auto image = UIViewRendering::image(*window);
        const auto inBlock = [&](CGFloat x, CGFloat y) {
            return card->infoView->convert(CGPoint{x, y}, nullptr);
        };
        // The lit low step right under the fourth; in the stretched block, the card's white below
        // the scale down to the block's bottom.
        EXPECT_TRUE(pixelIs(*image, inBlock(10, 4 * 21.5 + 10), namedColor("primary_button_blue")));
        const CGFloat blockHeight = card->infoView->bounds().size.height;
        // At 192 the block ends just under the scale and has no white area to sample. In the
        // taller card the block must exceed 127.5 points, which puts both samples, at 117.5 and at
        // 4 points above the bottom, inside the block and below the last step.
        if (height > 192) {
            ASSERT_GT(blockHeight, 5 * 21.5 + 20) << "the block is stretched";
            EXPECT_TRUE(pixelIs(*image, inBlock(10, 5 * 21.5 + 10), UIColor::whiteColor()));
            EXPECT_TRUE(pixelIs(*image, inBlock(10, blockHeight - 4), UIColor::whiteColor()));
        }
        // The next pass places its card on the same spot, so this one has to leave the window
        // first.
        card->removeFromSuperview();
    }
}

} // namespace
