/*
 * A scrolling column of texts and an animation sits above a fixed button, and a tap on the button
 * reports the step the page was configured with. setup builds the hierarchy and its constraints,
 * configure fills in the texts and remembers the step, and setUpAnimation loads the drawing
 * separately. The remembered step links configure to the tap handler. setup takes a weak pointer
 * to the view, so it has to run on an object already held by a shared_ptr.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Middle.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingContinueButton.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "VectorAnimation/AnimationView.hpp"

namespace {

void style(UILabel& label, const char* colour, const char* fontName, CGFloat size) {
    label.setTextAlignment(NSTextAlignment::center);
    label.setTextColor(EntryStyle::color(colour));
    label.setFont(EntryStyle::font(fontName, size));
    // Zero means no line limit, so long texts wrap instead of being cut off.
    label.setNumberOfLines(0);
}

} // namespace

OnboardingQuizViewQuizMiddleView::OnboardingQuizViewQuizMiddleView()
    : scrollView(Foundation::makeShared<UIScrollView>()),
      containerView(Foundation::makeShared<UIView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      subtitleLabel(Foundation::makeShared<UILabel>()),
      animationView(Foundation::makeShared<UIView>()),
      footerLabel(Foundation::makeShared<UILabel>()),
      continueButton(Foundation::makeShared<BouncingButton>()) {}

void OnboardingQuizViewQuizMiddleView::setupViews() {
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    // Keeps the system from adding safe-area insets to the content, so the spacing comes from the
    // constraints in setup.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    containerView->setBackgroundColor(UIColor::clearColor());
    animationView->setBackgroundColor(UIColor::clearColor());
    style(*titleLabel, "primary_medium_black", "SFProDisplay-Bold", 24);
    style(*subtitleLabel, "primary_medium_black", "SFProDisplay-Regular", 19);
    style(*footerLabel, "secondary_green", "SFProDisplay-Semibold", 20);
    styleContinueButton(*continueButton);
}

void OnboardingQuizViewQuizMiddleView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(scrollView);
    addSubview(continueButton);
    scrollView->addSubview(containerView);
    // The list type is spelled out because the labels and the plain view have different pointer
    // types.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             titleLabel, subtitleLabel, animationView, footerLabel})
        containerView->addSubview(view);
    // Constraints come after the views are added, since two views need a common ancestor to be
    // tied together.
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(continueButton->topAnchor()).offset(-8);
    });
    containerView->makeConstraints([this](ConstraintMaker& make) {
        // Pinning all edges makes the container's size the scrollable size.
        make.edges().equalToSuperview();
        // Taking the page's own width rules out sideways scrolling.
        make.width().equalTo(widthAnchor());
        // Priority 250 makes this height a mere preference: content that needs more room wins and
        // scrolls.
        make.height().equalTo(heightAnchor()).priority(250);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview().inset(32);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(32);
    });
    animationView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(subtitleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(24);
        // The holder has no size of its own, so its height follows its width: on a 390-point page
        // it is 390 - 48 = 342 wide and about 219 high. That space stays reserved when no
        // animation is added.
        make.height().equalTo(animationView->widthAnchor()).multipliedBy(0.641);
    });
    footerLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(animationView->bottomAnchor()).offset(12);
        // The bottom edge closes the chain from title to footer, which lets the container grow
        // with its texts.
        make.left().right().bottom().equalToSuperview().inset(32);
    });
    // Negative offsets lift the button above the bottom edge. The scroll area is tied to the
    // button's top, so it shortens by the same amount.
    const CGFloat bottom = Device::isSmallScreen() ? -75 : -90;
    continueButton->makeConstraints([bottom](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(bottom);
    });
    const auto weak = std::weak_ptr<OnboardingQuizViewQuizMiddleView>(
        std::static_pointer_cast<OnboardingQuizViewQuizMiddleView>(shared_from_this()));
    tap(std::static_pointer_cast<UIControl>(continueButton))
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            // A tap before configure has no step to report and is dropped.
            if (self && self->quiz) self->didTabTagSubjct.accept(*self->quiz);
        })
        .disposed(disposeBag);
}

void OnboardingQuizViewQuizMiddleView::setUpAnimation(QuizStep step) {
    const auto name = section(step).animation;
    // Steps other than step4 and step8 have no animation name and leave the holder as it is.
    if (name.empty()) return;
    const auto animation = VectorAnimation::AnimationView::make(name);
    animation->setLoopMode(VectorAnimation::LoopMode::playOnce);
    animation->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    animation->setContentMode(UIViewContentMode::scaleAspectFit);
    // Nothing removes an earlier animation, so a second call would stack another one on top.
    animationView->addSubview(animation);
    animation->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    animation->play();
}

// Storing the step is what makes the button report. A step that is no section gets an empty
// subtitle and footer, and the animation holder is not touched.
void OnboardingQuizViewQuizMiddleView::configure(QuizStep step) {
    quiz = step;
    titleLabel->setText(title(step));
    const auto content = section(step);
    subtitleLabel->setText(content.subtitle);
    footerLabel->setText(content.footer);
}
