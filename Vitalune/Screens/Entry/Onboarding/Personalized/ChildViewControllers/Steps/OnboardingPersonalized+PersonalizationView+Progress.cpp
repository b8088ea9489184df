/*
 * Shows the loading animation and tells the flow when it is over. setupViews builds the title and
 * creates loadingView, which is null until then, so it has to run before setup adds that view and
 * before draw plays it. The first draw starts the play, and its end is reported through
 * completedSubject. A missing animation takes the same way out, only one turn of the main queue
 * later.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Progress.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "VectorAnimation/AnimationView.hpp"

using ProgressView = OnboardingPersonalizedViewPersonalizationViewProgressView;

ProgressView::OnboardingPersonalizedViewPersonalizationViewProgressView()
    : iconImageView(Foundation::makeShared<UIImageView>(
          UIImage::named("OnboardingPersonalized/ico_personalization"))) {}

void ProgressView::setupViews() {
    const std::string title =
        "Creating a <personalized\nprogram> for your heart\nhealth well-being";
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.75);
    // The marks are stripped first, so the ranges below are measured on the text that is shown.
    const auto text = NSMutableAttributedString::make(OnboardingTitle::withoutMarks(title));
    text->addAttribute(NSAttributedString::Key::foregroundColor, EntryStyle::color("primary_gray"),
                       {0, text->length()});
    text->addAttribute(NSAttributedString::Key::font, EntryStyle::font("SFProDisplay-Semibold", 24),
                       {0, text->length()});
    // Comes after the colour and font for the whole text, which would otherwise overwrite the same
    // attributes on the marked phrase. The phrases are taken from the title with its marks still
    // in.
    OnboardingTitle::highlight(*text, OnboardingTitle::markedPhrases(title));
    titleLabel->setAttributedText(text);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    loadingView = VectorAnimation::AnimationView::make("Onboarding_personalization");
    loadingView->setLoopMode(VectorAnimation::LoopMode::playOnce);
    loadingView->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    loadingView->setContentMode(UIViewContentMode::scaleAspectFit);
    // Moves only the drawing 150 points down; the constraints in setup still pin the view to all
    // edges of its superview.
    loadingView->setTransform(CGAffineTransform::translation(0, 150));
}

void ProgressView::setup() {
    AppSubView::setup();
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(loadingView);
    const bool notch = Device::hasNotch();
    iconImageView->makeConstraints([notch](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(notch ? 25 : 0);
        make.size().equalTo(CGSize{56, 56});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview().inset(32);
    });
    loadingView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void ProgressView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (didOnce) return;
    // Set before anything is started, so a later draw neither plays again nor sends a second
    // event.
    didOnce = true;
    const auto weak =
        std::weak_ptr<ProgressView>(std::static_pointer_cast<ProgressView>(shared_from_this()));
    if (!loadingView->animation()) {
        // Nothing to play: the flow moves on after this draw.
        Foundation::DispatchQueue::main().async([weak] {
            if (const auto self = weak.lock()) self->completedSubject.onNext({});
        });
        return;
    }
    // loadingView belongs to this view and gets the closure, so a strong pointer in it could form
    // a cycle. finished is false when the play is cut short, and then no event goes out. The
    // subject sends a value and is not completed.
    loadingView->play([weak](bool finished) {
        const auto self = weak.lock();
        if (finished && self) self->completedSubject.onNext({});
    });
}
