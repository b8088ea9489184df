// The challenge-progress card (the day's share of done tasks, the days left, the bar, the reset
// request, the finished state) and the two fixed challenge invitation cards.

#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <string>

// The card types are named as the screens name theirs (StartChallengeView, ChallengeView) but
// live in the dashboard's namespace: their using-declarations stay in this namespace, out of
// sight of the sources compiled after this one.
namespace dashboard_challenge_test {

namespace {

using DashboardView::ChallengeProgressView;
using DashboardView::ChallengeView;
using DashboardView::StartChallengeView;
using DashboardView::PanelText::localized;

// Five days of `tasks` tasks each; day `day` (0-based) has `checked` of them done.
ChallengeConfig::Days challengePlan(int tasks, std::size_t day, int checked) {
    // Tasks start out unchecked. day must be below 5 and checked no larger than tasks, because
    // both index the vectors directly. challengePlan(6, 0, 2) gives a first day with two of six
    // tasks done and four untouched days.
    ChallengeConfig::Days days(5, std::vector<ChallengeConfig::ChallengeTaskData>(
                                      static_cast<std::size_t>(tasks)));
    for (int i = 0; i < checked; ++i) days[day][static_cast<std::size_t>(i)].isChecked = true;
    return days;
}

class DashboardChallengeTest : public ToolkitViewTest {
protected:
    // The card takes the plan from the standard user defaults when it is configured; configure
    // itself receives just the days left. A plan therefore has to be stored before that call.
    void store(const ChallengeConfig::Days& days) {
        ChallengeConfig(Foundation::UserDefaults::standard()).saveDaysStates(days);
    }
    std::shared_ptr<ChallengeProgressView> card() {
        auto view = place(make<ChallengeProgressView>(), {0, 40, 375, 190});
        // Subscribed before the caller can configure the card, so a reset request made during
        // configure is counted.
        subscription = view->forceResetSubject.asObservable().subscribe(
            [this](const std::monostate&) { ++resets; });
        return view;
    }
    // The room for the filled bar: the row inside the card's two 16-pt insets, less the
    // percentage reading "100%" and the two 4-pt gaps.
    static CGFloat room(const ChallengeProgressView& view) {
        // Measures "100%", the reading of a full bar, in place of the current text, so the room is
        // the same for every percentage. The 64 points are two 16-point insets on both sides and
        // the 8 are the two gaps; a 375-point card leaves 303 points less the width of the
        // reading. The view needs its bounds before this is called.
        UILabel full;
        DashboardView::PanelText::setStyledText(full, "100%", TextStyle::semibold15);
        return view.bounds().size.width - 64 - full.intrinsicContentSize().width - 8;
    }
    int resets = 0;
    Rx::Disposable subscription;
};

TEST_F(DashboardChallengeTest, DayProgressFillsTheBarByTheUnroundedShare) {
    struct Case {
        const char* name;
        int tasks;
        std::size_t day;
        int checked;
        int daysLeft;
        const char* percent;
        const char* left;
        double share;
    };
    // The days left select the day of the five-day plan: 5 left is day 0, 4 left is day 1, 1 left
    // is day 4. Each plan has its checked tasks on that day, so reading a different day would give
    // 0%. One day left also needs the singular wording.
    const Case cases[] = {
        {"first day, 2 of 6", 6, 0, 2, 5, "33%", "5 days left", 1.0 / 3},
        {"last day, 3 of 4", 4, 4, 3, 1, "75%", "1 day left", 0.75},
        {"1 of 8 rounds up", 8, 1, 1, 4, "13%", "4 days left", 0.125},
        {"nothing done", 5, 2, 0, 3, "0%", "3 days left", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(challengePlan(c.tasks, c.day, c.checked));
        auto view = card();
        view->configure(c.daysLeft, false);
        show();
        EXPECT_EQ(view->dailyProgressLabel->text(), "DAILY PROGRESS");
        EXPECT_EQ(view->daysLeftLabel->text(), c.left);
        EXPECT_EQ(view->progressLabel->text(), c.percent);
        // The bar takes the exact share, not the printed percentage: 1 of 8 prints 13% but fills
        // 0.125 of the room. Its width does not go below 8 points, so a day with nothing done
        // still shows a short bar.
        const CGFloat expected = std::max<CGFloat>(8, c.share * room(*view));
        EXPECT_NEAR(view->filledProgressBarView->frame().size.width, expected, 1e-6);
        EXPECT_EQ(resets, 0);
        view->removeFromSuperview();
    }
}

TEST_F(DashboardChallengeTest, MoreDaysLeftThanThePlanAsksForOneResetAndChangesNothing) {
    store(challengePlan(6, 0, 2));
    auto view = card();
    // Six days left would put the current day before the start of a five-day plan. The card then
    // sends one request and leaves its labels and bar as they were when it was created.
    view->configure(6, false);
    show();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(view->dailyProgressLabel->text(), "");
    EXPECT_EQ(view->daysLeftLabel->text(), "");
    EXPECT_EQ(view->progressLabel->text(), "0%");
    EXPECT_EQ(view->filledProgressBarView->frame().size.width, 8);
}

TEST_F(DashboardChallengeTest, WithoutAStoredDayOnlyThePercentageChanges) {
    auto view = card();
    // No plan has been stored at this point, so there is no day to take a share of. The percentage
    // reads 0% and the labels keep their initial empty text.
    view->configure(5, false);
    EXPECT_EQ(view->progressLabel->text(), "0%");
    EXPECT_EQ(view->dailyProgressLabel->text(), "");

    // Two bytes that do not form a stored plan are treated like a missing one: 0% again and no
    // reset request.
    Foundation::UserDefaults::standard()->set(Foundation::Data{'{', 'x'}, "challengeDaysStates");
    view->configure(5, false);
    EXPECT_EQ(view->progressLabel->text(), "0%");
    EXPECT_EQ(resets, 0);

    // A readable plan afterwards works on the same card, so the earlier failures leave nothing
    // behind that blocks it.
    store(challengePlan(4, 0, 4));
    view->configure(5, false);
    EXPECT_EQ(view->progressLabel->text(), "100%");
}

TEST_F(DashboardChallengeTest, FinishedStateShowsAFullBarBesideAVisibleHundredPercent) {
    auto view = card();
    // Needs neither a stored plan nor a call to configure; the state sets its own texts and fills
    // the bar.
    view->showCompletedState();
    show();
    EXPECT_EQ(view->dailyProgressLabel->text(), "CHALLENGE PROGRESS");
    EXPECT_EQ(view->daysLeftLabel->text(), localized("measurement_done"));
    EXPECT_EQ(view->progressLabel->text(), "100%");
    // Full means the whole room beside the reading, not the whole row. A bar across the row would
    // squeeze the label or push it out, which the two checks below would catch.
    EXPECT_NEAR(view->filledProgressBarView->frame().size.width, room(*view), 1e-6);
    const auto label = view->progressLabel->frame();
    EXPECT_GE(label.size.width, view->progressLabel->intrinsicContentSize().width - 1e-6);
    EXPECT_LE(label.origin.x + label.size.width, view->progressStackView->bounds().size.width);
}

TEST_F(DashboardChallengeTest, InvitationCardsShowOneOfThreeStepsDone) {
    auto start = place(make<StartChallengeView>(), {0, 0, 375, 360});
    auto challenge = place(make<ChallengeView>(), {0, 380, 375, 360});
    // Both cards are checked through their common base class. The casts give the list a single
    // element type, which the loop needs.
    for (const DashboardView::ChallengeCardView* cardView :
         {static_cast<DashboardView::ChallengeCardView*>(start.get()),
          static_cast<DashboardView::ChallengeCardView*>(challenge.get())}) {
        SCOPED_TRACE(cardView->className());
        EXPECT_EQ(cardView->completedTasksView->descriptionLabel->text(), "1 of 3");
        // The bar is set to 0.33 itself; one third would fail this comparison, even with its small
        // float tolerance.
        EXPECT_FLOAT_EQ(cardView->progressView->progress(), 0.33f);
        EXPECT_EQ(cardView->progressView->layer()->cornerRadius(), 2);
        // In Core Animation a corner radius alone does not clip a layer's contents, so the bar's
        // sublayers need the radius and the masking as well.
        for (const auto& sublayer : cardView->progressView->layer()->sublayers()) {
            EXPECT_EQ(sublayer->cornerRadius(), 2);
            EXPECT_TRUE(sublayer->masksToBounds());
        }
        const auto& rows = cardView->pointsStackView->arrangedSubviews();
        ASSERT_EQ(rows.size(), 3u);
        const auto mint = *UIColor::make("#6DD5B4");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto row = std::static_pointer_cast<ImageLabelView>(rows[i]);
            ASSERT_TRUE(row->imageView->image()) << i;
            // The tick is recognised by its colour at one point of the icon. The pixel may be
            // absent or transparent, which counts as not ticked. Comparing with i == 0 demands
            // mint in the first row and forbids it in the other two.
            const auto middle = row->imageView->image()->pixelColor({11, 11});
            EXPECT_EQ(middle && middle->alpha() > 0.5 && colorNear(*middle, mint), i == 0)
                << "only the check-in is ticked: " << i;
        }
        // The title ends 56 points before the card's right edge on both cards, whether the close
        // button is visible or hidden.
        const auto title = cardView->titleLabel->convert(cardView->titleLabel->bounds(),
                                                         cardView->contentView.get());
        EXPECT_NEAR(cardView->contentView->bounds().size.width - (title.origin.x + title.size.width),
                    56, 1e-6);
        // The button takes no touches of its own; they go to the card, as the next test shows.
        EXPECT_FALSE(cardView->startChallengeButton->isUserInteractionEnabled());
    }
    EXPECT_TRUE(start->closeButton->isHidden());
    EXPECT_FALSE(challenge->closeButton->isHidden());
    EXPECT_EQ(localized("dashboard_challenge_check_in"),
              std::static_pointer_cast<ImageLabelView>(
                  start->pointsStackView->arrangedSubviews()[0])->titleLabel->text());
}

TEST_F(DashboardChallengeTest, StartButtonIsPartOfTheCardAndTheCloseButtonDoesNotPressIt) {
    auto challenge = place(make<ChallengeView>(), {0, 0, 375, 360});
    // Touches a window point inside the button and lets hit testing choose the view, since the
    // point is that the button is not chosen.
    auto onButton = UIInput::touchDown(
        window, challenge->startChallengeButton->convert(CGPoint{40, 24}, nullptr));
    EXPECT_NE(onButton.hitView(), challenge->startChallengeButton);
    advance(0.2);
    EXPECT_NEAR(challenge->contentView->transform().a, 0.95, 1e-6);
    onButton.lift();
    // Gives the release time to bring the card back to full size. Otherwise the scale check below
    // could read what is left of the first press.
    advance(0.5);
    // The close button does take its own touch, and the card behind it must stay at scale 1 after
    // the same 0.2 seconds that pressed it before.
    auto onClose = UIInput::touchDown(challenge->closeButton);
    EXPECT_EQ(onClose.hitView(), challenge->closeButton);
    advance(0.2);
    EXPECT_EQ(challenge->contentView->transform().a, 1);
    onClose.lift();
}

} // namespace

} // namespace dashboard_challenge_test
