/*
 * Turns a drag on either of two overlaid thumbs into one slide-to-confirm gesture. setupViews()
 * styles and nests a resting look and an active look, and setup() pins them together and feeds
 * both pan recognizers into handlePan(). Each pan event sets the two opacities from the finger's
 * position, while moveThumbs() shifts both thumbs through a single constraint and records the
 * place in thumbX_. A release animates to one end, and the completion of that animation decides
 * whether the subject emits.
 */
#include "Vitalune/Reusable/SliderButtonView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include <algorithm>

namespace {

constexpr CGFloat inset = 2;
constexpr double tickInterval = 0.3;
constexpr CGFloat flickSpeed = 800;
constexpr CGFloat completionShare = 0.7;

void styleBackground(GradientView& background) {
    background.layer()->setCornerRadius(12);
    background.setClipsToBounds(true);
}

void styleTitle(UILabel& label, const char* colorName) {
    // A colour name that is not found falls back to white, so the title still gets a colour.
    label.setTextColor(UIColor::named(colorName).value_or(UIColor::whiteColor()));
    setParagraphStyle(label, TextStyle::semibold20);
}

void styleThumb(ImageLabelView& thumb, const char* background, const char* tint) {
    thumb.setBackgroundColor(UIColor::named(background));
    thumb.layer()->setCornerRadius(10);
    thumb.setImageLocation(ImageLabelView::ImageLocation::top);
    thumb.updateImageLocation();
    thumb.setImageSize(28);
    if (const auto arrow = UIImage::named("Settings/ico_arrow")) {
        // Template rendering ignores the image's own colours, so the tint set below is what
        // colours the arrow.
        thumb.imageView->setImage(arrow->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    thumb.imageView->setTintColor(UIColor::named(tint));
    thumb.titleLabel->setHidden(true);
}

} // namespace

SliderButtonView::SliderButtonView() : SliderButtonView(CGRect::zero()) {}

SliderButtonView::SliderButtonView(const CGRect& frame) : AppSubView(frame) {}

SliderButtonView::~SliderButtonView() {
    // A repeating timer stays scheduled until it is invalidated, so dropping the pointer alone
    // would not end it.
    stopTimer();
}

void SliderButtonView::setupViews() {
    inactiveBackgroundView->setLocations(std::vector<float>{0.31f, 0.48f, 0.62f});
    styleBackground(*inactiveBackgroundView);
    activeBackgroundView->setAlpha(0);
    styleBackground(*activeBackgroundView);
    activeBackgroundView->setBackgroundColor(UIColor::named("secondary_red"));
    styleTitle(*inactiveTitleLabel, "primary_gray");
    styleTitle(*activeTitleLabel, "secondary_white");
    styleThumb(*inactiveThumbView, "secondary_mint", "secondary_white");
    styleThumb(*activeThumbView, "secondary_white", "secondary_mint");

    addSubview(activeBackgroundView);
    // Added second so that it covers the active look, which shows through only as this one turns
    // transparent.
    addSubview(inactiveBackgroundView);
    activeBackgroundView->addSubview(activeTitleLabel);
    activeBackgroundView->addSubview(activeThumbView);
    inactiveBackgroundView->addSubview(inactiveTitleLabel);
    inactiveBackgroundView->addSubview(inactiveThumbView);
}

// The constraints relate views to their superviews, so setupViews() must have nested them by the
// time they are made. The weak pointer comes from shared_from_this(), which cannot be used in a
// constructor.
void SliderButtonView::setup() {
    AppSubView::setup();
    inactiveBackgroundView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    activeBackgroundView->makeConstraints(
        [&](ConstraintMaker& make) { make.edges().equalTo(inactiveBackgroundView); });
    for (const auto& label : {inactiveTitleLabel, activeTitleLabel}) {
        label->makeConstraints([](ConstraintMaker& make) {
            make.center().equalToSuperview();
            make.top().left().greaterThanOrEqualToSuperview();
            make.right().bottom().lessThanOrEqualToSuperview();
        });
    }
    inactiveThumbView->makeConstraints([&](ConstraintMaker& make) {
        // In a track 54 points high the thumb becomes 50 by 50, which leaves 2 points above and
        // below it.
        make.height().equalTo(inactiveBackgroundView).offset(-2 * inset);
        make.width().equalTo(inactiveThumbView->heightAnchor());
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(thumbX_);
    });
    // The active thumb takes its edges from the inactive one, although their parents differ, so
    // changing one left offset moves both.
    activeThumbView->makeConstraints(
        [&](ConstraintMaker& make) { make.edges().equalTo(inactiveThumbView); });

    inactiveThumbView->addGestureRecognizer(inactivePan_);
    activeThumbView->addGestureRecognizer(activePan_);
    std::weak_ptr<SliderButtonView> weak =
        std::static_pointer_cast<SliderButtonView>(shared_from_this());
    // Both recognizers lead to one handler, so the drag works the same whichever thumb takes the
    // touch. The view is captured weakly because it owns the bag that holds this subscription; a
    // strong capture would form a cycle.
    Rx::Observable<std::shared_ptr<UIPanGestureRecognizer>>::merge(
        {gestureEvents(inactivePan_), gestureEvents(activePan_)})
        .subscribe([weak](const std::shared_ptr<UIPanGestureRecognizer>& pan) {
            if (const auto self = weak.lock()) self->handlePan(*pan);
        })
        .disposed(disposeBag);
}

void SliderButtonView::moveThumbs(CGFloat x) {
    thumbX_ = x;
    inactiveThumbView->updateConstraints(
        [x](ConstraintMaker& make) { make.left().equalToSuperview().offset(x); });
    // Laying out at once makes the new offset take effect inside the caller's animation block;
    // without it the release would jump instead of gliding.
    layoutIfNeeded();
}

void SliderButtonView::stopTimer() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

void SliderButtonView::willMoveToWindow(UIWindow* newWindow) {
    AppSubView::willMoveToWindow(newWindow);
    // A drag cut short by the control leaving the screen never ends: stop the ticking with it.
    if (!newWindow) {
        stopTimer();
    }
}

void SliderButtonView::handlePan(const UIPanGestureRecognizer& pan) {
    using State = UIGestureRecognizer::State;
    const CGFloat width = inactiveBackgroundView->bounds().size.width;
    const CGFloat thumb = inactiveThumbView->bounds().size.width;
    const CGFloat start = inset;
    const CGFloat end = width - thumb - inset;
    const CGFloat x = pan.location(inactiveBackgroundView.get()).x;
    // The fade follows the finger, not the thumb's edge. With a width of 300 and a thumb of 50 the
    // track is 246, so a finger at 123 gives 0.5 and both looks are half visible. A track of zero
    // or less, as before the first layout, gives 0 and avoids the division.
    const CGFloat track = width - thumb - 2 * inset;
    const CGFloat progress = track > 0 ? std::min<CGFloat>(std::max<CGFloat>(x, 0) / track, 1) : 0;
    inactiveBackgroundView->setAlpha(1 - progress);
    activeBackgroundView->setAlpha(progress);

    std::weak_ptr<SliderButtonView> weak =
        std::static_pointer_cast<SliderButtonView>(shared_from_this());
    switch (pan.state()) {
    case State::began:
        stopTimer();
        // The first tick comes one interval after the drag begins. Any earlier timer is stopped
        // first, since overwriting timer_ would lose the only handle here for invalidating it.
        timer_ = Foundation::Timer::scheduledTimer(tickInterval, true, [weak](Foundation::Timer&) {
            if (const auto self = weak.lock()) self->generator.impactOccurred();
        });
        break;
    case State::changed:
        // Centres the thumb on the finger within the track. std::clamp needs its lower bound not
        // to exceed the upper one, and an unlaid-out view has an end of -2 against a start of 2,
        // hence the max.
        moveThumbs(std::clamp(x - thumb / 2, start, std::max(start, end)));
        break;
    case State::ended: {
        generator.impactOccurred();
        stopTimer();
        const CGFloat velocity = pan.velocity(inactiveBackgroundView.get()).x;
        UIView::animate(
            0.5, 0, 1.0, 1.0, UIViewAnimationOptions(),
            [weak, velocity, start, end, width] {
                const auto self = weak.lock();
                if (!self) return;
                const CGFloat centre = self->thumbX_ + self->inactiveThumbView->bounds().size.width / 2;
                // Speed outranks position. In a track 300 wide a slow release needs the centre at
                // 210 or more, while 800 to the right completes from anywhere and 800 or more to
                // the left returns even from 240.
                const bool toEnd = velocity >= flickSpeed ||
                                   (velocity > -flickSpeed && centre >= completionShare * width);
                self->moveThumbs(toEnd ? end : start);
                self->inactiveBackgroundView->setAlpha(toEnd ? 0 : 1);
                self->activeBackgroundView->setAlpha(toEnd ? 1 : 0);
            },
            [weak](bool) {
                const auto self = weak.lock();
                // The opacity is read when the animation completes, so a new drag that has made
                // the resting look visible again meanwhile suppresses the event.
                if (self && self->inactiveBackgroundView->alpha() == 0) {
                    self->startButtonIsSlidedSubject.onNext(std::monostate{});
                }
            });
        break;
    }
    case State::cancelled:
    case State::failed:
        stopTimer();
        break;
    case State::possible:
        break;
    }
}
