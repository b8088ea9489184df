/*
 * Draws the challenge's progress card, taking styles, the days-left text and the day's progress
 * from the dashboard's ChallengeProgressView, so a change there shows here too. didConstruct()
 * builds the view tree and constraints once, with 0% as a placeholder. configure() then works out
 * which stored day is meant, computes its progress and updates the bar, with an animation if
 * asked. The days are read from the standard user defaults on each call, so the caller passes only
 * the days left.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeProgressCollectionCell.hpp"

#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"

#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

namespace {

using ProgressCard = DashboardView::ChallengeProgressView;

UIColor white(CGFloat alpha = 1) {
    return UIColor::named("secondary_white").value_or(UIColor::whiteColor()).withAlphaComponent(alpha);
}

// Text first, style second, so the style is applied to the text just set.
void setStyled(UILabel& label, const std::string& text, TextStyle style) {
    label.setText(text);
    setParagraphStyle(label, style);
}

} // namespace

ChallengeView::ChallengeProgressCollectionCell::ChallengeProgressCollectionCell()
    : backgroundGradientView(make<GradientView>()) {}

void ChallengeView::ChallengeProgressCollectionCell::didConstruct() {
    mainView->setBackgroundColor(UIColor::clearColor());
    ProgressCard::styleBackgroundGradient(*backgroundGradientView);
    titleLabel->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    ProgressCard::styleTitleLabel(*titleLabel);
    targetImageView->setImage(UIImage::named("Challenge/img_challenge_target"));
    separatorView->setBackgroundColor(white(0.2));
    dailyProgressLabel->setTextColor(white());
    setStyled(*dailyProgressLabel, "DAILY PROGRESS", TextStyle::semibold14);
    daysLeftLabel->setTextColor(white(0.8));
    progressStackView->setAxis(UILayoutConstraintAxis::horizontal);
    progressStackView->setSpacing(4);
    progressStackView->setAlignment(UIStackView::Alignment::center);
    filledProgressBarView->layer()->setCornerRadius(4);
    filledProgressBarView->setBackgroundColor(white());
    progressLabel->setTextColor(white());
    setStyled(*progressLabel, "0%", TextStyle::semibold15);
    ProgressCard::styleProgressBar(*progressBarView);
    setBackgroundColor(UIColor::clearColor());
    setSelectionStyle(SelectionStyle::none);

    contentView()->addSubview(mainView);
    // The gradient goes in first so that it lies behind the rest; subviews added later draw on
    // top.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             backgroundGradientView, titleLabel, targetImageView, separatorView, dailyProgressLabel,
             daysLeftLabel, progressStackView}) {
        mainView->addSubview(view);
    }
    progressStackView->addArrangedSubview(filledProgressBarView);
    progressStackView->addArrangedSubview(progressLabel);
    progressStackView->addArrangedSubview(progressBarView);

    mainView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().inset(24);
    });
    backgroundGradientView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The title reaches 16 points into the image's frame. In a 343-point card the image spans 218
    // to 365, so the title runs from 16 to 234.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().equalToSuperview().offset(16);
        make.right().equalTo(targetImageView->leftAnchor()).offset(16);
    });
    // The image sticks out of the card by 38 points at the top and 22 at the right. The card
    // starts 20 below the content view's top, so 18 points lie above the row; clipping on mainView
    // would cut the image.
    targetImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(147);
        make.top().equalToSuperview().offset(-38);
        make.right().equalToSuperview().offset(22);
    });
    separatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(16);
    });
    dailyProgressLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(12);
        make.left().equalToSuperview().offset(16);
    });
    daysLeftLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(dailyProgressLabel);
        make.right().equalToSuperview().inset(16);
    });
    // Last link of the vertical chain of title, separator, caption and bar; its bottom pin is what
    // gives the card its height.
    progressStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(dailyProgressLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().inset(12);
    });
    filledProgressBarView->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(8); });
    progressBarView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(8); });
}

void ChallengeView::ChallengeProgressCollectionCell::configure(int daysLeft, bool animated) {
    // Days left count down while the stored days are indexed from 0: in a plan of, say, 7 days, 7
    // left gives day 0 and 5 left gives day 2.
    const int day = ChallengeConfig::daysCount() - daysLeft;
    const auto days = storedChallengeDays(*Foundation::UserDefaults::standard());
    // More days left than the plan has give a negative index, and 0 left with 7 stored days gives
    // 7, one past the end. Both show 0%, as does an empty store.
    const bool stored = day >= 0 && static_cast<std::size_t>(day) < days.size();
    const double percent = stored ? ProgressCard::dayProgress(days[static_cast<std::size_t>(day)]) : 0;
    // Settles pending layout before the values change. Without it the animated pass below could
    // also move views that have yet to get their first frames.
    contentView()->layoutIfNeeded();
    setStyled(*daysLeftLabel, ProgressCard::daysLeftText(daysLeft), TextStyle::medium13);
    ProgressCard::showProgress(*progressStackView, *progressLabel, *filledProgressBarView, percent);
    if (!animated) return;
    std::weak_ptr<UIView> weak = progressStackView;
    // Laying out the stack inside the block makes its frame changes animate over 0.3 seconds; a
    // stack that is gone is skipped.
    UIView::animate(0.3, [weak] {
        if (const auto stack = weak.lock()) stack->layoutIfNeeded();
    });
}
