/*
 * Turns one stored day of tasks into a percentage, a label and a bar width. configure() picks the
 * day from the days left, dayProgress() counts its checked tasks, and showProgress() measures the
 * row with barRoom() before setBarWidth() sizes the bar. Measuring writes "100%" into the
 * percentage label, so the order of label and bar updates matters. setupViews() has to put the
 * views under one parent before setup() ties them together, and setup() makes the width constraint
 * that later updates change.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"

#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include <algorithm>
#include <exception>

namespace DashboardView {

using PanelText::localized;

namespace {

// The narrowest the filled bar gets: a bar at 0 % still shows this stub.
constexpr CGFloat challengeMinimumBarWidth = 8;

// Missing data and a failed read both end as an empty list, so configure() needs no error path of
// its own and treats them like a day that isn't stored.
ChallengeConfig::Days storedChallengeDays() {
    try {
        return challengeTaskData(*Foundation::UserDefaults::standard(), "challengeDaysStates")
            .value_or(ChallengeConfig::Days{});
    } catch (const std::exception&) {
        return {};
    }
}

UIColor challengeWhite(CGFloat alpha = 1) {
    return PanelText::namedColor("secondary_white").withAlphaComponent(alpha);
}

} // namespace

ChallengeProgressView::ChallengeProgressView() : ChallengeProgressView(CGRect::zero()) {}

// configure() takes its day count as a parameter and doesn't read `daysLeft`, so changing the
// field alone leaves the card as it is.
ChallengeProgressView::ChallengeProgressView(const CGRect& frame)
    : AppSubView(frame), daysLeft(ChallengeConfig::daysCount()), mainView(make<ZoomInOutView>()),
      backgroundGradientView(make<GradientView>()) {}

void ChallengeProgressView::styleBackgroundGradient(GradientView& view) {
    view.setStartPoint({0.25, 0});
    view.setEndPoint({0.75, 1});
    view.setColors({UIColor::clearColor(), UIColor::blackColor().withAlphaComponent(0.2)});
    view.layer()->setCornerRadius(12);
    view.setBackgroundColor(UIColor::make("#31BFAE"));
    view.setClipsToBounds(true);
}

void ChallengeProgressView::styleTitleLabel(UILabel& label) {
    label.setTextColor(challengeWhite());
    label.setNumberOfLines(0);
    PanelText::setStyledText(label, "5-Day Self-Care Challenge", TextStyle::bold28);
}

void ChallengeProgressView::styleProgressBar(UIView& view) {
    view.layer()->setCornerRadius(4);
    view.setBackgroundColor(challengeWhite(0.2));
}

void ChallengeProgressView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    mainView->setBackgroundColor(UIColor::clearColor());
    styleBackgroundGradient(*backgroundGradientView);
    styleTitleLabel(*titleLabel);
    targetImageView->setImage(UIImage::named("Challenge/img_challenge_target"));
    separatorView->setBackgroundColor(challengeWhite(0.2));
    dailyProgressLabel->setTextColor(challengeWhite());
    PanelText::setStyledText(*dailyProgressLabel, "", TextStyle::semibold14);
    daysLeftLabel->setTextColor(challengeWhite(0.8));
    progressStackView->setAxis(UILayoutConstraintAxis::horizontal);
    progressStackView->setSpacing(4);
    progressStackView->setAlignment(UIStackView::Alignment::center);
    filledProgressBarView->layer()->setCornerRadius(4);
    filledProgressBarView->setBackgroundColor(challengeWhite());
    progressLabel->setTextColor(challengeWhite());
    PanelText::setStyledText(*progressLabel, "0%", TextStyle::semibold15);
    styleProgressBar(*progressBarView);

    addSubview(mainView);
    // The background goes in first so that it lies behind the rest. The picture is its sibling and
    // not its child, because the background clips to its rounded corners and would cut off the
    // part that sticks out.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             backgroundGradientView, titleLabel, targetImageView, separatorView,
             dailyProgressLabel, daysLeftLabel, progressStackView}) {
        mainView->addSubview(view);
    }
    // The row reads filled bar, percentage, track from left to right, so the label moves along
    // with the end of the filled part.
    progressStackView->addArrangedSubview(filledProgressBarView);
    progressStackView->addArrangedSubview(progressLabel);
    progressStackView->addArrangedSubview(progressBarView);
}

void ChallengeProgressView::setup() {
    AppSubView::setup();
    mainView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview();
    });
    backgroundGradientView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().equalToSuperview().offset(16);
        make.right().equalTo(targetImageView->leftAnchor()).offset(-16);
    });
    // The picture overhangs on purpose: 38 above `mainView`, which itself starts 20 down, puts it
    // 18 above this view's top edge, and 22 to the right less the 16 inset puts it 6 past the
    // right edge. A clipping parent would crop it.
    targetImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(147);
        make.top().equalToSuperview().offset(-38);
        make.right().equalToSuperview().offset(22);
    });
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(16);
    });
    dailyProgressLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(12);
        make.left().equalToSuperview().offset(16);
    });
    daysLeftLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(dailyProgressLabel);
        make.right().equalToSuperview().inset(16);
    });
    // Closes the vertical chain from the title down to the card's bottom edge, so a title that
    // wraps onto more lines makes the card taller.
    progressStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(dailyProgressLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().inset(12);
    });
    filledProgressBarView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(challengeMinimumBarWidth);
        make.height().equalTo(8);
    });
    // The track gets a height but no width: it takes what the filled bar and the label leave in
    // the row.
    progressBarView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(8); });
}

// One of four checked tasks gives 25. The early return avoids dividing zero by zero, and the casts
// keep the division from dropping the fraction.
double ChallengeProgressView::dayProgress(const std::vector<ChallengeConfig::ChallengeTaskData>& day) {
    if (day.empty()) return 0;
    const auto checked = std::count_if(day.begin(), day.end(),
                                       [](const auto& task) { return task.isChecked; });
    return static_cast<double>(checked) / static_cast<double>(day.size()) * 100;
}

std::string ChallengeProgressView::daysLeftText(int daysLeft) {
    return std::to_string(daysLeft) + (daysLeft == 1 ? " day left" : " days left");
}

// Leaves "100%" in the label, which callers must replace or want to keep. Measuring with the
// widest text keeps the room the same for every percentage. In a row 300 wide with a 40 wide label
// and two gaps of 4, the room is 300 - 40 - 8 = 252. The layout pass comes before the width is
// read, as the bounds would otherwise be out of date.
CGFloat ChallengeProgressView::barRoom(UIStackView& stack, UILabel& label) {
    PanelText::setStyledText(label, "100%", TextStyle::semibold15);
    label.sizeToFit();
    // The view holding the card, so the card's own frame is current too.
    if (const auto card = stack.superview()) {
        const auto holder = card->superview();
        (holder ? holder : card)->layoutIfNeeded();
    }
    const auto spacing = stack.spacing() * static_cast<CGFloat>(stack.arrangedSubviews().size() - 1);
    return stack.bounds().size.width - label.intrinsicContentSize().width - spacing;
}

// Changes the constraint only; the bar moves at the next layout pass, which is what lets
// configure() animate it. With a room of 252, 2 % would be 5.04 and is raised to 8.
void ChallengeProgressView::setBarWidth(UIView& filledBar, CGFloat width) {
    filledBar.updateConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(std::max(challengeMinimumBarWidth, width));
    });
}

// The room has to be measured before the real percentage is written, since barRoom() overwrites
// the label. At 50 % of a room of 252 the bar becomes 126 wide.
void ChallengeProgressView::showProgress(UIStackView& stack, UILabel& label, UIView& filledBar,
                                         double percent) {
    const auto room = barRoom(stack, label);
    PanelText::setStyledText(label, std::to_string(roundedInt(percent)) + "%", TextStyle::semibold15);
    setBarWidth(filledBar, percent * room / 100);
}

void ChallengeProgressView::configure(int left, bool animated) {
    const auto days = storedChallengeDays();
    const int plan = ChallengeConfig::daysCount();
    // With a plan of 5 and five stored days, 5 left is index 0, 1 left is index 4, and 0 left is
    // index 5, which stops here with the bar and the other texts untouched. The size is cast to
    // int because a negative index compared as unsigned would look huge and end here instead of at
    // the reset below.
    if (plan - left >= static_cast<int>(days.size())) {
        PanelText::setStyledText(*progressLabel, "0%", TextStyle::semibold15);
        progressLabel->sizeToFit();
        return;
    }
    // Must come before the lookup: 6 left of 5 gives index -1, which the cast to an unsigned type
    // would turn into a huge one.
    if (left > plan) {
        forceResetSubject.onNext({});
        return;
    }
    PanelText::setStyledText(*dailyProgressLabel, "DAILY PROGRESS", TextStyle::semibold14);
    dailyProgressLabel->sizeToFit();
    const double progress = dayProgress(days[static_cast<std::size_t>(plan - left)]);
    layoutIfNeeded();
    PanelText::setStyledText(*daysLeftLabel, daysLeftText(left), TextStyle::medium13);
    showProgress(*progressStackView, *progressLabel, *filledProgressBarView, progress);
    if (!animated) return;
    // The new width is still pending at this point, so laying out inside the animation is what
    // makes the bar slide. The weak pointer keeps the block from prolonging the row's life.
    std::weak_ptr<UIView> weak = progressStackView;
    UIView::animate(0.3, [weak] {
        if (const auto stack = weak.lock()) stack->layoutIfNeeded();
    });
}

void ChallengeProgressView::showCompletedState() {
    PanelText::setStyledText(*dailyProgressLabel, PanelText::uppercased("Challenge Progress"),
                             TextStyle::semibold14);
    PanelText::setStyledText(*daysLeftLabel, localized("measurement_done"), TextStyle::medium13);
    layoutIfNeeded();
    // The label needs no text of its own here, because barRoom() leaves it at "100%". The bar
    // takes the whole room, which leaves no width for the track.
    setBarWidth(*filledProgressBarView, barRoom(*progressStackView, *progressLabel));
}

} // namespace DashboardView
