/*
 * Builds a static invitation card: a gradient band with image and title, a progress line, a list
 * of steps and a button-like footer. The progress is not read from anywhere; the count text, the
 * bar's fill and the ticked step are fixed values that describe the same state. The constructor
 * makes the parts and decides whether the close button shows, setupViews() styles and nests them,
 * and setup() pins them in one chain from top to bottom. The card handles no taps itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeCard.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {

// The progress bar's fixed fill: one of the three first steps.
constexpr float challengeCardProgress = 0.33f;

// The mask is needed as well as the radius, so that whatever the layer contains is cut to the
// rounded shape.
void roundChallengeBarCorners(CALayer& layer, CGFloat radius) {
    layer.setCornerRadius(radius);
    layer.setMasksToBounds(true);
}

} // namespace

std::string_view textKey(ChallengeCheckmarkType type) {
    switch (type) {
    case ChallengeCheckmarkType::checkIn:
        return "dashboard_challenge_check_in";
    case ChallengeCheckmarkType::performTasks:
        return "dashboard_challenge_perform_tasks";
    case ChallengeCheckmarkType::improveLifestyle:
        return "dashboard_challenge_improve_lifestyle";
    }
    // Reached only by a value outside the three cases. Without a default label in the switch, the
    // compiler can warn when a new case is not handled.
    return "dashboard_challenge_check_in";
}

// The first step counts as done from the start. iconName() takes the ticked or unticked image from
// this answer.
bool isDone(ChallengeCheckmarkType type) {
    return type == ChallengeCheckmarkType::checkIn;
}

std::string_view iconName(ChallengeCheckmarkType type) {
    return isDone(type) ? "Challenge/ico_checked_challenge" : "Challenge/ico_unchecked_challenge";
}

std::string ChallengeCardView::completedTasksText(int done, int total) {
    // The leading `::` picks the global function that takes arguments; inside this namespace the
    // plain name finds the PanelText one first.
    return ::localized("dashboard_challenge_of", {done, total});
}

ChallengeCardView::ChallengeCardView(bool showsCloseButton)
    : AppSubView(CGRect::zero()), contentView(make<ZoomInOutView>()),
      gradientView(make<GradientView>()), completedTasksView(make<TitleDescriptionView>()),
      startChallengeButton(Foundation::makeShared<BounceBottomButton>()) {
    // Hiding does not take the button out of Auto Layout, so the title, which ends at the button,
    // keeps the same width on a card without it.
    closeButton->setHidden(!showsCloseButton);
}

void ChallengeCardView::styleCompletedTasks() {
    completedTasksView->setTitleLocation(TitleDescriptionView::TitleLocation::left);
    completedTasksView->updateTitleLocation();
    completedTasksView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    completedTasksView->updateAlignment();
    const auto gray = PanelText::namedColor("primary_medium_gray");
    completedTasksView->titleLabel->setTextColor(gray);
    PanelText::setStyledText(*completedTasksView->titleLabel,
                             localized("dashboard_challenge_completed_tasks"), TextStyle::medium13);
    completedTasksView->descriptionLabel->setTextColor(gray);
    completedTasksView->descriptionLabel->setTextAlignment(NSTextAlignment::right);
    // 1 of 3 agrees with the single step isDone() accepts and with the bar's fill of 0.33. These
    // are separate constants and have to change together.
    PanelText::setStyledText(*completedTasksView->descriptionLabel, completedTasksText(1, 3),
                             TextStyle::medium13);
}

void ChallengeCardView::styleProgress() {
    progressView->setTrackTintColor(PanelText::namedColor("secondary_bg_gray"));
    progressView->setProgressTintColor(PanelText::namedColor("secondary_mint"));
    progressView->setProgress(challengeCardProgress);
    // Half of the 4-point height that setup() gives the bar, so its ends are full half circles.
    roundChallengeBarCorners(*progressView->layer(), 2);
    // The track and the fill have layers of their own; rounding them too gives the fill a round
    // inner end. Only sublayers that exist at this moment are reached.
    for (const auto& sublayer : progressView->layer()->sublayers()) roundChallengeBarCorners(*sublayer, 2);
}

// Makes one row for each entry of the type list, in list order, with its icon and text both chosen
// by the type. Rows are appended, so a second call would show each step twice.
void ChallengeCardView::addTaskRows() {
    pointsStackView->setAxis(UILayoutConstraintAxis::vertical);
    pointsStackView->setSpacing(12);
    for (const auto type : allChallengeCheckmarkTypes) {
        auto row = make<ImageLabelView>();
        row->setContentAlignment(ImageLabelView::ContentAlignment::left);
        row->updateAlignment();
        row->stackView->setSpacing(12);
        row->setImageSize(22);
        row->imageView->setImage(UIImage::named(iconName(type)));
        row->titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
        PanelText::setStyledText(*row->titleLabel, localized(std::string(textKey(type))),
                                 TextStyle::regular17);
        pointsStackView->addArrangedSubview(row);
    }
}

void ChallengeCardView::setupViews() {
    contentView->layer()->setCornerRadius(12);
    // The gradient band touches the card's top and side edges, so without clipping its square
    // corners would cover the card's rounded ones.
    contentView->setClipsToBounds(true);
    contentView->setBackgroundColor(PanelText::namedColor("secondary_white"));
    gradientView->setColors({UIColor::make("#1A877A"), UIColor::make("#31BFAE")});
    gradientView->updateGradient();
    targetImageView->setImage(UIImage::named("Challenge/img_challenge_target"));
    targetImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(PanelText::namedColor("secondary_white"));
    titleLabel->setNumberOfLines(2);
    PanelText::setStyledText(*titleLabel, localized("dashboard_challenge_title"),
                             TextStyle::semibold17);
    // Half of the 24-point side set in setup(), which makes the button a circle. The insets of 5
    // leave 14 × 14 points for the image.
    closeButton->layer()->setCornerRadius(12);
    closeButton->setBackgroundColor(PanelText::namedColor("secondary_white").withAlphaComponent(0.2));
    closeButton->setContentEdgeInsets({5, 5, 5, 5});
    if (const auto image = UIImage::named("Rudedov/ico_close")) {
        // A template image is drawn in the tint colour, which is what lets the white tint below
        // take effect.
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    closeButton->imageView()->setTintColor(PanelText::namedColor("secondary_white"));
    closeButton->setAccessibilityIdentifier("challenge.close");
    styleCompletedTasks();
    styleProgress();
    addTaskRows();
    startChallengeButton->setTitle(localized("dashboard_challenge_button"));
    // The button only looks like one: a touch on it falls through to `contentView`, so the whole
    // card acts as a single target.
    startChallengeButton->setUserInteractionEnabled(false);
    setParagraphStyle(*startChallengeButton->titleLabel(), TextStyle::semibold17);
    startChallengeButton->layer()->setCornerRadius(6);

    addSubview(contentView);
    // The order sets what lies on top. The close button overlaps the gradient band and has to come
    // after it to stay visible and receive its touches.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             gradientView, closeButton, completedTasksView, progressView, pointsStackView,
             startChallengeButton}) {
        contentView->addSubview(view);
    }
    gradientView->addSubview(targetImageView);
    gradientView->addSubview(titleLabel);
}

// The views have to be nested by setupViews() first. Each block hangs from the bottom of the one
// above and the last is tied to the card's bottom, so the card's height follows its content.
void ChallengeCardView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    gradientView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    // The band has no height of its own: the 70-point image with at least 3 points above and below
    // makes it 76 or more, and a taller title can push it further.
    targetImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(70);
        make.top().greaterThanOrEqualToSuperview().offset(3);
        make.bottom().lessThanOrEqualToSuperview().offset(-3);
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(4);
    });
    // Has no right edge here; the close button's constraint supplies it. The offset of -2 lets the
    // title start slightly inside the image's frame.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().greaterThanOrEqualToSuperview();
        make.bottom().lessThanOrEqualToSuperview();
        make.left().equalTo(targetImageView->rightAnchor()).offset(-2);
        make.centerY().equalToSuperview();
    });
    // Pinned from the card's right edge and holding the title 16 points to its left. On a card 343
    // points wide the button starts at 303, so the title runs from 72 to 287. The two have
    // different parents, which works because both lie inside `contentView`.
    closeButton->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.left().equalTo(titleLabel->rightAnchor()).offset(16);
        make.top().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    completedTasksView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(gradientView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    progressView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(4);
        make.top().equalTo(completedTasksView->bottomAnchor()).offset(8);
        // This and the blocks below take their sides from the completed-tasks line, so its inset
        // of 16 is the one place that sets their margins.
        make.left().right().equalTo(completedTasksView);
    });
    pointsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(progressView->bottomAnchor()).offset(24);
        make.left().right().equalTo(completedTasksView);
    });
    startChallengeButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(48);
        make.top().equalTo(pointsStackView->bottomAnchor()).offset(24);
        make.left().right().equalTo(completedTasksView);
        // Closes the vertical chain; without it nothing would tie the card's height to its
        // content.
        make.bottom().equalToSuperview().offset(-16);
    });
}

} // namespace DashboardView
