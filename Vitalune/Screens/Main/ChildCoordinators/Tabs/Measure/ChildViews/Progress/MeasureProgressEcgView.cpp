/*
 * Stacks three frame-animated image views (grid, flat line, beat) with an interval label on top,
 * and lets configure() decide which of line and beat starts next. Either one has to be completed
 * or at frame 50 before the other may start, and a request that comes too early is dropped.
 * setup() wires the beat's events: its start and end, paired with the newest interval text, show
 * and hide the label, while its bpm start is passed on through peakSubject. The constraints in
 * setup() need the subviews to be in the hierarchy already.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressEcgView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"

#include "Rx/Operators/Combining.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <vector>

namespace MeasureProgress {

namespace {

void frames(UIImageView& view, const std::string& prefix, int count) {
    setFrameAnimation(view, prefix, count, 1.0);
    view.setContentMode(UIViewContentMode::scaleAspectFill);
}

// Falls back to the system font of the same size when the named font can't be created.
UIFont poppinsMedium(CGFloat size) {
    return UIFont::make("Poppins-Medium", size).value_or(UIFont::systemFont(size));
}

} // namespace

EcgView::EcgView() : EcgView(CGRect::zero()) {}

EcgView::EcgView(const CGRect& frame) : AppSubView(frame) {}

void EcgView::gridImages(UIImageView& view) {
    frames(view, "Measure/EKG/Grid/img_grid_", gridFrameCount);
}

void EcgView::lineImages(UIImageView& view) {
    frames(view, "Measure/EKG/Line/img_line_", traceFrameCount);
}

void EcgView::peakImages(UIImageView& view) {
    frames(view, "Measure/EKG/Peak/img_peak_", traceFrameCount);
    // No beat before the first one runs.
    view.setImage(nullptr);
}

void EcgView::styleValueLabel(UILabel& label) {
    // The alpha is applied after the fallback is chosen, so black would also be drawn at half
    // strength.
    label.setTextColor(UIColor::named("secondary_rudedov_pink").value_or(UIColor::blackColor())
                           .withAlphaComponent(0.5));
    label.setFont(poppinsMedium(10));
}

// All three views need a superview before this runs, and the beat must share an ancestor with the
// line it is pinned to.
void EcgView::layoutTrace(const std::shared_ptr<UIView>& grid, const std::shared_ptr<UIView>& line,
                          const std::shared_ptr<UIView>& peak) {
    grid->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    line->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(95);
    });
    // The beat takes its size and centre from the line, so its frames stay registered with the
    // line's when the 95 or the 10 changes.
    peak->makeConstraints([&line](ConstraintMaker& make) {
        make.size().equalTo(line);
        make.center().equalTo(line);
    });
}

void EcgView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    gridImages(*gridImageView);
    gridImageView->looped = true;
    lineImages(*lineView);
    peakImages(*peakView);
    styleValueLabel(*rrIntervalLabel);
    // The order is the stacking order: grid at the back, the beat over the line, the label in
    // front.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{gridImageView, lineView, peakView,
                                                                 rrIntervalLabel})
        addSubview(part);
}

void EcgView::setup() {
    AppSubView::setup();
    layoutTrace(gridImageView, lineView, peakView);
    rrIntervalLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(5);
        make.centerX().equalToSuperview().offset(35);
    });

    // shared_from_this() needs the view to be owned by a shared_ptr already, so this can't move
    // into the constructor. The handlers hold the view weakly because their subscriptions sit in
    // its own disposeBag; a strong capture would be a cycle.
    const std::weak_ptr<EcgView> weak = std::static_pointer_cast<EcgView>(shared_from_this());
    const auto started = peakView->peakStartedSubject.asObservable().map(
        [](const std::monostate&) { return true; });
    const auto ended = peakView->peakEndedSubject.asObservable().map(
        [](const std::monostate&) { return false; });
    // withLatestFrom drops beat events until an interval text has arrived, so a beat before the
    // first text leaves the label alone. With "812" as the latest text, a start becomes {true,
    // "812"} and an end {false, "812"}.
    Rx::Observable<bool>::merge({started, ended})
        .withLatestFrom(rrIntervalSubject.asObservable(),
                        [](const bool& show, const std::string& text) {
                            return std::pair<bool, std::string>{show, text};
                        })
        .subscribe([weak](const std::pair<bool, std::string>& event) {
            const auto self = weak.lock();
            if (!self) return;
            if (event.first) {
                // The text is a beat-to-beat interval, so its unit is milliseconds. A space
                // keeps the unit off the number; the unit is set smaller.
                const std::string unit = MeasureTexts::localized("avrr_unit");
                self->rrIntervalLabel->setText(event.second + " " + unit);
                setFont(*self->rrIntervalLabel, poppinsMedium(8), {unit});
            }
            // An end event skips the text change above, so the old number stays readable while it
            // fades out.
            self->animateIntervalLabel(event.first);
        })
        .disposed(disposeBag);

    const auto bpmStarted = peakView->peakBpmStartedSubject.asObservable().map(
        [](const std::monostate&) { return true; });
    const auto bpmEnded = peakView->peakBpmEndedSubject.asObservable().map(
        [](const std::monostate&) { return false; });
    // The filter lets only the start events through, so peakSubject fires once per bpm start and
    // not on its end.
    Rx::Observable<bool>::merge({bpmStarted, bpmEnded})
        .filter([](const bool& refresh) { return refresh; })
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->peakSubject.onNext({});
        })
        .disposed(disposeBag);
}

void EcgView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // Layout can run many times, so the grid is started only when it has frames and isn't already
    // running; otherwise each pass would restart it.
    if (!gridImageView->animationImages().empty() &&
        (gridImageView->isCompleted || !gridImageView->isPlaying))
        gridImageView->startAnimating();
}

// The finished state only hides the view, and any other state shows it again, even when the
// request is then dropped.
void EcgView::configure(const MeasuringEkgState& state) {
    if (state.kind() == MeasuringEkgState::Case::finished) {
        setHidden(true);
        return;
    }
    setHidden(false);
    if (state.kind() == MeasuringEkgState::Case::peak) {
        // A line still running at frame 49 drops the beat; at frame 50, or once completed, it lets
        // the beat through. The next check also drops a beat that arrives while another one is
        // running.
        if (holdsBack(lineView->isCompleted, lineView->animframe)) return;
        if (!peakView->isCompleted()) return;
        // Marked as running before play(), so that a further peak state fails the check above.
        peakView->setCompleted(false);
        peakView->play(state.bpm());
        return;
    }
    // The same rule the other way round. A beat past frame 50 may still be running here, so line
    // and beat can overlap.
    if (holdsBack(peakView->isCompleted(), peakView->animframe())) return;
    peakView->clearUnlessRunning();
    if (!lineView->animationImages().empty() && (lineView->isCompleted || !lineView->isPlaying))
        lineView->startAnimating();
    // Reached by every line state that wasn't held back, also when the line was already running,
    // so the label may go before the beat's own end event.
    animateIntervalLabel(false);
}

// Showing puts the label back in place at once and only fades it in; hiding fades it and lifts it
// 50 points.
void EcgView::animateIntervalLabel(bool visible) {
    if (visible) rrIntervalLabel->setTransform(CGAffineTransform::identity());
    if (rrIntervalAlphaAnimator_) {
        // Stopping without finishing leaves the alpha where it is, so a label caught at 0.4 fades
        // on from 0.4 instead of jumping.
        rrIntervalAlphaAnimator_->stopAnimation(true);
        rrIntervalAlphaAnimator_.reset();
    }
    // The block captures the label and not the view, because the view owns the animator.
    const auto label = rrIntervalLabel;
    rrIntervalAlphaAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        0.1, UIViewAnimationCurve::easeInOut, [label, visible] {
            label->setAlpha(visible ? 1 : 0);
            if (!visible) label->setTransform(CGAffineTransform::translation(0, -50));
        });
    rrIntervalAlphaAnimator_->startAnimation();
}

} // namespace MeasureProgress
