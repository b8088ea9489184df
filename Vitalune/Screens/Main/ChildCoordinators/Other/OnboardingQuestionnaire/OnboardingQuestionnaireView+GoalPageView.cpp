/*
 * Shows the page for the chosen goal: title, animated chart with legend, explanation and a button
 * that opens the study behind it. setupViews creates the subviews, setup places them and listens
 * for taps, configure fills in one goal, and animateAppearance then reveals the content and plays
 * the chart. The chosen goal and studyLinks together decide the link, through studyLink, both for
 * showing the button and for handling its tap. The links must therefore be set before configure.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewController.hpp"

namespace OnboardingQuestionnaireView {

namespace {

bool isWebLink(const std::string& link) {
    return link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
}

} // namespace

GoalPageView::GoalPageView() : GoalPageView(CGRect::zero()) {}

GoalPageView::GoalPageView(const CGRect& frame) : AppSubView(frame) {}

// Creates and styles the subviews without placing them; setup dereferences these pointers, so they
// must exist by then.
void GoalPageView::setupViews() {
    titleView = make<TitleDescriptionView>();
    titleView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    titleView->setBackgroundColor(color("secondary_bg_gray"));
    titleView->layer()->setCornerRadius(6);
    titleView->setClipsToBounds(true);
    titleView->setContentInsets({8, 16, 8, 16});
    titleView->titleLabel->setTextColor(color("primary_gray"));
    titleView->titleLabel->setNumberOfLines(3);
    titleView->titleLabel->setTextAlignment(NSTextAlignment::center);
    // Just the title is used here, so the view looks like a single rounded label.
    titleView->descriptionLabel->setHidden(true);

    descriptionLabel = Foundation::makeShared<UILabel>();
    descriptionLabel->setTextColor(color("primary_medium_black"));
    descriptionLabel->setNumberOfLines(3);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    setStyledText(*descriptionLabel, localized("onboarding_questionnaire_main_goal_on_right_track"),
                  TextStyle::bold28);

    chartImageView = Foundation::makeShared<UIImageView>();
    // The duration covers the whole set of frames, not each one: 50 frames last 20 ms each, 36
    // about 28 ms. With one repeat the chart plays once and then shows the view's still image.
    chartImageView->setAnimationDuration(1.0);
    chartImageView->setAnimationRepeatCount(1);
    chartImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    chartLegendView = make<LegendView>();

    bottomStackView = Foundation::makeShared<UIStackView>();
    bottomStackView->setAxis(UILayoutConstraintAxis::vertical);
    bottomStackView->setAlignment(UIStackView::Alignment::center);
    bottomStackView->setSpacing(8);

    chartInfoView = make<TitleDescriptionView>();
    chartInfoView->setStackAlignment(UIStackView::Alignment::center);
    chartInfoView->stackView->setSpacing(8);
    chartInfoView->titleLabel->setTextColor(color("primary_medium_black"));
    chartInfoView->titleLabel->setNumberOfLines(3);
    chartInfoView->titleLabel->setTextAlignment(NSTextAlignment::center);
    chartInfoView->descriptionLabel->setTextColor(color("primary_gray"));
    // Zero means no line limit, so a long description wraps in full.
    chartInfoView->descriptionLabel->setNumberOfLines(0);
    chartInfoView->descriptionLabel->setTextAlignment(NSTextAlignment::center);

    sourceView = make<ImageLabelView>();
    sourceView->setContentInsets({12, 16, 12, 16});
    sourceView->setImageLocation(ImageLabelView::ImageLocation::right);
    sourceView->setImageSize(18);
    sourceView->stackView->setSpacing(4);
    sourceView->titleLabel->setTextColor(color("primary_medium_gray"));
    setStyledText(*sourceView->titleLabel, localized("insights_story_source_btn"),
                  TextStyle::semibold15);
    sourceView->imageView->setImage(UIImage::named("OnboardingQuestionnaire/ico_open_source"));
    sourceView->imageView->setContentMode(UIViewContentMode::scaleAspectFit);
}

// The views are added before any constraint is made, because constraints between views need a
// common ancestor. The legend lies inside the chart image view, at its bottom edge.
void GoalPageView::setup() {
    AppSubView::setup();
    addSubview(titleView);
    addSubview(descriptionLabel);
    addSubview(chartImageView);
    addSubview(bottomStackView);
    chartImageView->addSubview(chartLegendView);
    bottomStackView->addArrangedSubview(chartInfoView);
    bottomStackView->addArrangedSubview(sourceView);

    titleView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.centerX().equalToSuperview();
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview();
    });
    chartImageView->makeConstraints([this](ConstraintMaker& make) {
        // Height follows width: a chart 300 points wide is 207 points high, whatever the size of
        // its images.
        make.height().equalTo(chartImageView->widthAnchor()).multipliedBy(0.69);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(6);
        make.left().right().equalToSuperview();
    });
    chartLegendView->makeConstraints([](ConstraintMaker& make) {
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.centerX().bottom().equalToSuperview();
        // A weak wish for zero width makes the legend shrink to its content instead of spreading
        // between the side limits.
        make.width().equalTo(0).priority(UILayoutPriorityLevel::fittingSizeLevel);
    });
    bottomStackView->makeConstraints([this](ConstraintMaker& make) {
        // The legend ends at the chart's bottom edge, so this leaves 24 points below the chart as
        // well.
        make.top().equalTo(chartLegendView->bottomAnchor()).offset(24);
        make.left().bottom().right().equalToSuperview();
    });

    // shared_from_this needs a view already owned by a shared_ptr, so this cannot move into the
    // constructor. The weak pointer avoids a cycle through the view's own dispose bag.
    const std::weak_ptr<GoalPageView> weak =
        std::static_pointer_cast<GoalPageView>(shared_from_this());
    recognizedTaps(sourceView)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openStudy();
        })
        .disposed(disposeBag);
}

// Can be called again for another goal; each goal-dependent part is replaced.
void GoalPageView::configure(GoalPageType goal) {
    // Set first, because studyLink below reads it.
    goalType = goal;
    setStyledText(*titleView->titleLabel, goal.title(), TextStyle::semibold17);
    chartLegendView->setLegends(goal.legends());
    setStyledText(*chartInfoView->titleLabel, goal.chartTitle(), TextStyle::semibold20);
    setStyledText(*chartInfoView->descriptionLabel, goal.chartDescription(), TextStyle::regular17);
    sourceView->setHidden(!studyLink());
    // Clears the last frame of the previous goal. The chart area stays blank until
    // animateAppearance supplies an image.
    chartImageView->setImage(nullptr);
    chartImageView->setAnimationImages(goal.chartImages());
}

// Gives none before configure, for a goal without an entry, and for an entry that is not a web
// link. In each case the source button is hidden and openStudy does nothing.
std::optional<std::string> GoalPageView::studyLink() const {
    if (!goalType) return std::nullopt;
    const auto found = studyLinks.find(*goalType);
    if (found == studyLinks.end() || !isWebLink(found->second)) return std::nullopt;
    return found->second;
}

// Hides the three views first, then reveals them with keyframes over 3 * 0.2 = 0.6 seconds after
// `delay`. Call it after configure, since the chart plays the frames stored there.
void GoalPageView::animateAppearance(double delay) {
    const std::vector<std::shared_ptr<UIView>> views{chartImageView, chartInfoView, sourceView};
    for (const auto& view : views)
        view->setAlpha(0);
    UIView::animateKeyframes(3 * 0.2, delay, {}, [views] { addSlideUpKeyframes(views, 0.2, 0.6); });
    const std::weak_ptr<GoalPageView> weak =
        std::static_pointer_cast<GoalPageView>(shared_from_this());
    // The 0.2 seconds count from this call. The frames are read when the block runs, so it uses
    // those of the latest configure.
    Foundation::DispatchQueue::main().asyncAfter(0.2, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        const auto& frames = self->chartImageView->animationImages();
        // An image view returns to its still image when an animation ends. Setting the last frame
        // here makes the chart rest on its final state; with no frames it stays empty.
        self->chartImageView->setImage(frames.empty() ? nullptr : frames.back());
        self->chartImageView->startAnimating();
    });
}

// A view has no direct link to its controller, so this climbs the responder chain to the nearest
// one. If the chain ends first, the cast of the null pointer gives null and the tap has no effect.
void GoalPageView::openStudy() {
    std::shared_ptr<UIResponder> responder = next();
    while (responder && !std::dynamic_pointer_cast<UIViewController>(responder))
        responder = responder->next();
    const auto controller = std::dynamic_pointer_cast<UIViewController>(responder);
    const auto link = studyLink();
    if (!controller || !link) return;
    (void)openInSafari(*controller, Foundation::URL::make(*link));
}

} // namespace OnboardingQuestionnaireView
