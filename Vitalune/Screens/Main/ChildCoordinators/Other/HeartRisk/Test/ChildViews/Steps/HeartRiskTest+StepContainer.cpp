/*
 * Runs the questions one at a time: start() shows the first tile, and a tile's answer travels from
 * its own subjects into the container's stepDoneSubject, whose subscriber in setup() calls
 * moveToNextStep(). That either shows the next tile and reports the answer, or fills the bar,
 * blocks touches and sends the final result. stepIndex_ is the shared position: showStep() sets it
 * from the step's enum value, while moveToNextStep() uses it as an index into steps, so the two
 * orders must agree. setup() has to run before start(), or answers reach no subscriber here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Choice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Numeric.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Race.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace HeartRiskTest {

// The switch has no default, so a compiler that warns about unhandled enum values points out a
// step added without a tile. The return after it covers a value outside the enum.
std::shared_ptr<TileView> makeTileView(Step step) {
    switch (step) {
    case Step::race: return make<RaceView>();
    case Step::cholesterol: return make<CholesterolView>();
    case Step::hdlcholesterol: return make<HDLCholesterolView>();
    case Step::systolicbp: return make<SystolicBPView>();
    case Step::highbp: return make<HighBPView>();
    case Step::diabets: return make<DiabetsView>();
    case Step::smoker: return make<SmokerView>();
    }
    return make<RaceView>();
}

ProgressView::ProgressView(int count) : tileCount(count) {}

void ProgressView::setup() {
    AppSubView::setup();
    setBackgroundColor(color("#F5F5F5"));
    layer()->setCornerRadius(4);
    setClipsToBounds(true);
    addSubview(progressImageView);
    progressImageView->setBackgroundColor(color("secondary_red"));
    progressImageView->layer()->setCornerRadius(4);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(8); });
    progressImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        // The bar is empty until the first setStep() replaces this width.
        make.width().equalTo(0);
    });
}

void ProgressView::setStep(int step) {
    // The width below is computed from bounds, which may be stale or zero until pending layout has
    // run.
    layoutIfNeeded();
    // On a bar 320 wide with 8 parts, step 2 gives 25 percent and so a width of 80. With no parts
    // the fill is 0 instead of a division by zero.
    const double width =
        tileCount == 0 ? 0 : (step * 100.0 / tileCount) * bounds().size.width / 100.0;
    const std::weak_ptr<ProgressView> weak = std::static_pointer_cast<ProgressView>(shared_from_this());
    const auto update = [weak, width] {
        const auto self = weak.lock();
        if (!self) return;
        // Remaking drops the earlier width constraint; adding a second one would conflict with it.
        self->progressImageView->remakeConstraints([width](ConstraintMaker& make) {
            make.left().top().bottom().equalToSuperview();
            make.width().equalTo(width);
        });
        // Layout inside the block is what lets the new width animate; left to the next layout
        // pass, the fill would jump.
        self->layoutIfNeeded();
    };
    // The flag is cleared once and not set again, so a restart animates the bar back from its old
    // width to the first part.
    if (firstStep_) {
        firstStep_ = false;
        update();
        return;
    }
    UIView::animate(0.3, update);
}

// One part more than there are steps, so the last question leaves the bar short of full: with
// seven steps it stands at 7/8, and completion moves it to 8/8.
StepContainerView::StepContainerView() : progressView(make<ProgressView>(static_cast<int>(allSteps.size()) + 1)) {}

void StepContainerView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::whiteColor());
    separatorImageView->setBackgroundColor(color("secondary_bg_gray"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Bold", 28));
    // At required priority the title keeps the height of its wrapped text, and the tile area below
    // takes what is left.
    for (const auto axis : {UILayoutConstraintAxis::horizontal, UILayoutConstraintAxis::vertical}) {
        titleLabel->setContentHuggingPriority(1000, axis);
        titleLabel->setContentCompressionResistancePriority(1000, axis);
    }
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{separatorImageView, progressView,
                                                                 titleLabel, stepContainer})
        addSubview(part);
    const bool small = Device::isSmallScreen();
    separatorImageView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview();
    });
    progressView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separatorImageView->bottomAnchor()).offset(22);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    titleLabel->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(progressView->bottomAnchor()).offset(small ? 40 : 45);
        make.left().equalToSuperview().offset(30);
        make.right().equalToSuperview().offset(-30);
    });
    stepContainer->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(small ? 20 : 25);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.bottom().equalToSuperview().offset(small ? -10 : -30);
    });
    // The subscription lives in this view's own dispose bag, so a strong capture would be a cycle
    // that keeps the view alive.
    const std::weak_ptr<StepContainerView> weak =
        std::static_pointer_cast<StepContainerView>(shared_from_this());
    stepDoneSubject.asObservable()
        .subscribe([weak](const VitaluneRisk::StepUserParameters& parameters) {
            if (const auto self = weak.lock()) self->moveToNextStep(parameters);
        })
        .disposed(disposeBag);
}

void StepContainerView::start(const std::optional<VitaluneUser>& userProfile) {
    // Completion switches touches off, so a new run has to switch them on again.
    setUserInteractionEnabled(true);
    userProfile_ = userProfile;
    ignoredSteps_.clear();
    showStep(steps.empty() ? Step::race : steps.front());
}

// pushTile() empties the container before adding a tile, so the first subview is the current one.
// The cast gives null for a view that is not a tile.
std::shared_ptr<TileView> StepContainerView::currentTile() const {
    const auto& tiles = stepContainer->subviews();
    return tiles.empty() ? nullptr : std::dynamic_pointer_cast<TileView>(tiles.front());
}

// The tile gets the user's profile and its subscriptions before it goes on screen, so it appears
// with its starting value and its first answer is heard. The race step comes up without push or
// title fade, because it opens a run.
void StepContainerView::showStep(Step step) {
    const auto tile = makeTileView(step);
    tile->configure(userProfile_);
    bindTile(tile);
    pushTile(tile, step == Step::race ? 0 : 0.33);
    progressView->setStep(static_cast<int>(step) + 1);
    if (step != Step::race) fadeTransition(*titleLabel, 0.1);
    titleLabel->setText(tile->title());
    stepIndex_ = static_cast<int>(step);
}

void StepContainerView::pushTile(const std::shared_ptr<TileView>& tile, double duration) {
    // Iterates over a copy, as removing a view changes the container's own list of subviews.
    for (const auto& old : std::vector(stepContainer->subviews()))
        old->removeFromSuperview();
    stepContainer->addSubview(tile);
    tile->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // A push of no duration shows the tile at once (the platform would run its default length).
    if (duration <= 0) return;
    auto push = Foundation::makeShared<CATransition>();
    push->setType(CATransition::push);
    push->setSubtype(CATransition::fromRight);
    push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    push->setDuration(duration);
    // The transition sits on the container's layer and animates from its previous contents, so the
    // old tile can already be gone. Using one key replaces a push that is still running.
    stepContainer->layer()->add(push, CATransition::push);
}

// The order of the two subscriptions matters for a skip. The merged one comes first and moves the
// container to the next step; the second then records the skip, and markStepIgnored() counts on
// that move having happened. Swapped, a skip at index 2 would be recorded as index 1.
void StepContainerView::bindTile(const std::shared_ptr<TileView>& tile) {
    Rx::Observable<VitaluneRisk::StepUserParameters>::merge(
        {tile->stepDoneSubject.asObservable(), tile->stepNotSureDoneSubject.asObservable()})
        .subscribe([subject = stepDoneSubject](const VitaluneRisk::StepUserParameters& p) mutable {
            subject.onNext(p);
        })
        .disposed(disposeBag);
    const std::weak_ptr<StepContainerView> weak =
        std::static_pointer_cast<StepContainerView>(shared_from_this());
    tile->stepNotSureDoneSubject.asObservable()
        .subscribe([weak](const VitaluneRisk::StepUserParameters&) {
            if (const auto self = weak.lock()) self->markStepIgnored();
        })
        .disposed(disposeBag);
}

void StepContainerView::moveToNextStep(const VitaluneRisk::StepUserParameters& parameters) {
    ++stepIndex_;
    if (stepIndex_ < static_cast<int>(steps.size())) {
        showStep(steps[static_cast<std::size_t>(stepIndex_)]);
        // Sent after the next tile is up, so a subscriber that reads stepIndex() or currentTile()
        // sees the new step, not the one just answered.
        stepCompletedSubject.onNext(parameters);
        return;
    }
    progressView->setStep(static_cast<int>(steps.size()) + 1);
    setUserInteractionEnabled(false);
    flowCompletedSubject.onNext({parameters, ignoredSteps_});
}

void StepContainerView::markStepIgnored() {
    // By now the index has moved on: a skip at index 1 has set stepIndex_ to 2, and 2 - 1 picks
    // steps[1]. The lower bound of 0 keeps the index valid if no move took place.
    const int index = std::max(0, stepIndex_ - 1);
    if (index < static_cast<int>(steps.size()))
        ignoredSteps_.push_back(steps[static_cast<std::size_t>(index)]);
}

} // namespace HeartRiskTest
