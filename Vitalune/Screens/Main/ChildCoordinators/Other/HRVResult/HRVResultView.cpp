/*
 * Builds the result column, fills it from one measurement and turns touches into subjects that the
 * view controller listens to. setup() styles the parts, builds the hierarchy, constrains it and
 * then subscribes. After that configure() fills the parts and keeps the measurement for sharing,
 * showContent() brings the column to its starting position, and attachAICoachBanner() adds the
 * bottom panel on top of the insets left by showContent(). The scroll offset is the shared input:
 * it styles the header, blocks touches on the column while it changes, and shows or hides the
 * panel, while a drag gate on the same scroll view filters parameter taps.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cmath>

namespace {

// The cards of the column leave 16 pt on either side.
constexpr CGFloat cardInset = 32;

} // namespace

HRVResultView::HRVResultView() : HRVResultView(CGRect::zero()) {}

HRVResultView::HRVResultView(const CGRect& frame) : AppView(frame) {}

// Needs a shared pointer that already owns the view, so it cannot be used from a constructor. The
// subscriptions capture this weak pointer because they live in the view's own dispose bag, and a
// strong one would keep the view alive through itself.
std::weak_ptr<HRVResultView> HRVResultView::weakSelf() {
    return std::static_pointer_cast<HRVResultView>(shared_from_this());
}

// One value feeds the top inset, the header's style switch and the panel's threshold, so the three
// move together when it changes.
CGFloat HRVResultView::headerHeight() {
    return Device::hasNotch() ? 96 : 80;
}

// Compares two neighbouring offsets. With a 96 pt header, 300 to 340 gives false (scrolling down
// hides), 340 to 300 gives true, and 40 to 90 gives true although it moves down, because 90 is
// still within the header height.
std::optional<bool> HRVResultView::aiCoachBannerVisibility(std::optional<CGFloat> previous,
                                                            CGFloat current,
                                                            CGFloat headerHeight) {
    if (!previous) return std::nullopt;
    // Magnitudes are compared, so a change of 1 pt or less, such as 300 to 300.5, decides nothing.
    // This test comes before the threshold, so tiny moves near the top give no decision either.
    if (std::abs(std::abs(*previous) - std::abs(current)) <= 1) return std::nullopt;
    if (current <= headerHeight) return true;
    return *previous > current;
}

// The order matters: the stack must hold its parts before makeConstraints() walks them, and the
// views need their superviews before they are pinned to them.
void HRVResultView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()));
    containerView->setBackgroundColor(HRVResult::namedColor("secondary_bg_gray"));
    styleScrollView();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setAlignment(UIStackView::Alignment::center);
    stackView->setSpacing(16);
    statisticalTitleLabel->setTextColor(HRVResult::namedColor("primary_medium_black"));
    statisticalTitleLabel->setFont(HRVResult::font("SFProDisplay-Semibold", 20));
    statisticalTitleLabel->setTextAlignment(NSTextAlignment::left);
    statisticalTitleLabel->setText(localized("common_statistical"));
    disclamerLabel->setTextColor(HRVResult::namedColor("primary_medium_gray"));
    disclamerLabel->setFont(HRVResult::font("SFProDisplay-Regular", 15));
    disclamerLabel->setTextAlignment(NSTextAlignment::center);
    disclamerLabel->setNumberOfLines(0);
    disclamerLabel->setText(localized("new_dashboard_disclaimer_description"));
    headerView->style = HRVResult::HeaderView::Style::default_;
    headerView->setBackgroundColor(UIColor::clearColor());
    headerView->separateImageView->setHidden(true);
    podcastBanner->setHidden(true);
    // The view controller decides later whether the stories show; elsewhere than in English never.
    personalizedInsightsView->setHidden(Foundation::Locale::current().languageCode() !=
                                        std::optional<std::string>("en"));
    // The list order is the order on screen. The retake banner and the coach panel are left out
    // because they join later and only on demand, so they get their constraints where they are
    // added.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             summaryView, bannerView, summaryTileView, personalizedInsightsView, podcastBanner,
             pulseTileView, stressTileView, energyTileView, tensionTileView,
             healthBalanceTileView, hrvTileView, halfPieView,
             statisticalTitleLabel, avrrStatisticalItemView, sdnnStatisticalItemView,
             rmssdStatisticalItemView, pnn50StatisticalItemView, cvStatisticalItemView,
             respiratoryStatisticalItemView, disclamerLabel})
        stackView->addArrangedSubview(view);

    // Later siblings draw on top: the container covers the loading view, and the header, added
    // after the scroll view, stays above the moving column.
    addSubview(loadingView);
    addSubview(containerView);
    containerView->addSubview(scrollView);
    containerView->addSubview(headerView);
    scrollView->addSubview(stackView);
    makeConstraints();
    bindScrolling();
    bindParameterTaps();
    bindControls();
}

void HRVResultView::styleScrollView() {
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    // With the automatic adjustment off, the inset set below is the whole inset. The column
    // therefore rests at exactly -(header height + 20), which is -116 with a notch and -100
    // without, and the header's style test counts on that.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({headerHeight() + headerSpacing, 0, 16, 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
}

void HRVResultView::makeConstraints() {
    loadingView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    headerView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto scroll = scrollView;
    // There is no bottom constraint, so the constraints alone do not give the scroll view a
    // content height; layoutSubviews() sets it from the stack's frame.
    stackView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(scroll);
    });
    // The stories row spans the full width and the other parts are 32 pt narrower. In a 390 pt
    // wide scroll view a card is 358 pt, and the stack's centre alignment leaves 16 pt on both
    // sides.
    for (const auto& view : stackView->arrangedSubviews()) {
        const CGFloat inset = view == personalizedInsightsView ? 0 : cardInset;
        view->makeConstraints(
            [scroll, inset](ConstraintMaker& make) { make.width().equalTo(scroll).offset(-inset); });
    }
    statisticalTitleLabel->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(24); });
}

void HRVResultView::bindScrolling() {
    const auto weak = weakSelf();
    // The first event is the offset at subscription, not a scroll.
    contentOffset(scrollView)
        .skip(1)
        .subscribe([weak](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            // Touches on the column are off from the first offset change until one of the end
            // events below turns them back on.
            self->stackView->setUserInteractionEnabled(false);
            // With a notch the column rests at -116 and the header keeps its clear style up to and
            // including -96. It turns white once the 20 pt gap is used up and content starts to
            // slide under it.
            self->applyHeaderStyle(offset.y <= -headerHeight());
        })
        .disposed(disposeBag);
    // Three ends are merged because a scroll can stop in three ways: the finger lifts, the glide
    // runs out, or an animated scroll set from code finishes. If a glide follows the lift, its
    // offset changes switch touches off again until it ends.
    Rx::Observable<std::monostate>::merge(
        {didEndDragging(scrollView).map([](bool) { return std::monostate{}; }),
         didEndDecelerating(scrollView), didEndScrollingAnimation(scrollView)})
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->stackView->setUserInteractionEnabled(true);
        })
        .disposed(disposeBag);
    dragGate_.follow(scrollView, disposeBag);
}

void HRVResultView::applyHeaderStyle(bool atTop) {
    using Style = HRVResult::HeaderView::Style;
    headerView->style = atTop ? Style::default_ : Style::scroll;
    headerView->setBackgroundColor(atTop ? UIColor::clearColor() : UIColor::whiteColor());
    headerView->separateImageView->setHidden(atTop);
}

std::vector<std::shared_ptr<HRVResult::StatisticalItemView>> HRVResultView::statisticalRows() const {
    return {avrrStatisticalItemView, sdnnStatisticalItemView, rmssdStatisticalItemView,
            pnn50StatisticalItemView, cvStatisticalItemView, respiratoryStatisticalItemView};
}

// Tiles bring their own typed stream, while the statistics rows are plain taps paired with the
// row's type. Merging them sends every parameter tap through parameterTapped() and so through the
// drag gate.
void HRVResultView::bindParameterTaps() {
    std::vector<Rx::Observable<Type>> taps{
        summaryTileView->tappedObservable(), pulseTileView->tappedObservable(),
        stressTileView->tappedObservable(),  energyTileView->tappedObservable(),
        tensionTileView->tappedObservable(), healthBalanceTileView->tappedObservable(),
        hrvTileView->tappedObservable(),     halfPieView->tappedObservable()};
    for (const auto& row : statisticalRows()) taps.push_back(HRVResult::tapStream(row, row->type));
    const auto weak = weakSelf();
    Rx::Observable<Type>::merge(std::move(taps))
        .subscribe([weak](const Type& type) {
            if (const auto self = weak.lock()) self->parameterTapped(type);
        })
        .disposed(disposeBag);
}

void HRVResultView::insertRetakeBanner() {
    // Index 0 places it above the summary. Both configure() and showContent() can get here;
    // UIStackView moves a view it already arranges instead of adding it twice.
    stackView->insertArrangedSubview(retakeView, 0);
    // Added on the first insertion and kept (the banner's own layout stays as it is); a later
    // insertion finds it in place.
    const auto scroll = scrollView;
    retakeView->updateConstraints(
        [scroll](ConstraintMaker& make) { make.width().equalTo(scroll).offset(-cardInset); });
}

// The header's own flag and the button are written together so that they cannot disagree.
void HRVResultView::setCloseButtonHidden(bool hidden) {
    headerView->closeButtonHidden = hidden;
    headerView->closeButton->setHidden(hidden);
}

void HRVResultView::bindControls() {
    const auto weak = weakSelf();
    tap(retakeView->continueButton)
        .subscribe([weak](const auto&) {
            const auto self = weak.lock();
            if (!self) return;
            // removeArrangedSubview only ends the stack's layout of the view and leaves it in the
            // hierarchy, so removeFromSuperview has to follow. The view controller listens to the
            // same button to save the measurement.
            self->stackView->removeArrangedSubview(self->retakeView);
            self->retakeView->removeFromSuperview();
            self->setCloseButtonHidden(false);
        })
        .disposed(disposeBag);
    const auto share = Foundation::makeShared<UITapGestureRecognizer>();
    bannerView->shareButton->addGestureRecognizer(share);
    gestureEvents(share)
        .filter([](const auto& recognizer) {
            return recognizer->state() == UIGestureRecognizer::recognized;
        })
        .subscribe([weak](const auto&) {
            const auto self = weak.lock();
            // Before the first configure() there is no measurement to share, and the tap is
            // ignored.
            if (!self || !self->healthVariability_) return;
            self->openShareSubject.onNext(*self->healthVariability_);
            self->shareButtonTappedSubject.onNext(*self->healthVariability_);
        })
        .disposed(disposeBag);
}

void HRVResultView::parameterTapped(HealthMonitor::InterpretationType type) {
    if (dragGate_.isDragging()) return;
    tappedSubject.onNext(type);
}

Rx::Observable<Podcast> HRVResultView::tappedPodcastObservable() {
    if (!tappedPodcast_) tappedPodcast_ = podcastBanner->tappedPodcastObservable();
    return *tappedPodcast_;
}

Rx::Observable<std::vector<std::string>> HRVResultView::tappedSourcePodcastObservable() const {
    return podcastBanner->tappedSourcePodcastObservable();
}

void HRVResultView::configure(const HealthVariability& item, const Interpreter& interpreter,
                              const Trend& trend, std::int64_t age, bool isMale,
                              const std::vector<HealthVariability>& prevHealthVariabilityItems,
                              bool withRetakeBanner, bool isNewResultCard,
                              const std::optional<PodcastSource>& podcastSource) {
    // The new card stands in for both the old summary tile and the banner, so the three flags
    // change together. All three are still configured below, whichever is visible.
    summaryView->setHidden(!isNewResultCard);
    summaryTileView->setHidden(isNewResultCard);
    bannerView->setHidden(isNewResultCard);
    healthVariability_ = item;
    summaryView->configure(item);
    bannerView->configure(item);
    for (const auto& tile : std::vector<std::shared_ptr<HRVResult::TileView>>{
             summaryTileView, pulseTileView, stressTileView, energyTileView, tensionTileView,
             healthBalanceTileView, hrvTileView})
        tile->configure(item, interpreter, trend, age, isMale, prevHealthVariabilityItems, false);
    halfPieView->configure(item, interpreter);
    const HealthVariability::Profile profile{age, isMale ? Gender::male : Gender::female};
    for (const auto& row : statisticalRows()) row->configure(item, interpreter, profile);
    // A source without episodes has nothing to draw: it hides the banner as an unavailable one.
    const bool podcastShown = podcastSource && podcastSource->is_podcast_available &&
                              podcastSource->is_podcast_thumbnail_result &&
                              !podcastSource->podcasts.empty();
    podcastBanner->setHidden(!podcastShown);
    if (podcastShown) podcastBanner->setViewModel(HRVResult::PodcastBannerViewModel(*podcastSource));
    withRetakeBanner_ = withRetakeBanner;
    // While the banner is up the close button is hidden, so the user has to choose between Retake
    // and Continue; Continue brings the button back.
    if (withRetakeBanner_) {
        insertRetakeBanner();
        setCloseButtonHidden(true);
    }
}

void HRVResultView::showContent() {
    containerView->setAlpha(1);
    // Uses the top inset as it stands before the next call. That call keeps the same top value and
    // changes only the bottom, from 16 to 30 pt on devices with a notch.
    scrollView->setContentOffset({0, -scrollView->contentInset().top}, true);
    scrollView->setContentInset(
        {headerHeight() + headerSpacing, 0, Device::hasNotch() ? 30.0 : 16.0, 0});
    // This flag belongs to the single parts. Scrolling toggles the stack itself, so the two do not
    // overwrite each other.
    for (const auto& view : stackView->arrangedSubviews()) view->setUserInteractionEnabled(true);
    bannerView->setUserInteractionEnabled(true);
    if (withRetakeBanner_) {
        setCloseButtonHidden(true);
        retakeView->setHidden(false);
        insertRetakeBanner();
    }
}

// Meant for one call per view: a second one would subscribe again and add another 166 pt.
void HRVResultView::attachAICoachBanner() {
    // Added to the root view rather than the container, so it lies over the column and does not
    // scroll with it.
    addSubview(aiCoarchBannerView);
    aiCoarchBannerView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
    });
    const auto weak = weakSelf();
    // The two boxes carry the previous offset and the last decision from one event to the next,
    // and live as long as the subscription that captures them.
    auto previous = Foundation::makeShared<std::optional<CGFloat>>();
    auto last = Foundation::makeShared<std::optional<bool>>();
    contentOffset(scrollView)
        .subscribe([weak, previous, last](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            // The first event has no previous offset, so it only records one. Later events compare
            // with the offset just before, which means that several small steps do not add up to a
            // decision.
            const auto decision = aiCoachBannerVisibility(*previous, offset.y, headerHeight());
            *previous = offset.y;
            // Decisions of true, true, false reach the panel as two calls, so a running move is
            // not restarted by each scroll event.
            if (!decision || *last == decision) return;
            *last = decision;
            self->aiCoarchBannerView->setVisible(*decision);
        })
        .disposed(disposeBag);
    tap(aiCoarchBannerView->askButton)
        .subscribe([weak](const auto&) {
            if (const auto self = weak.lock()) self->askAICoachSubject.onNext({});
        })
        .disposed(disposeBag);
    // Adds to the current insets instead of replacing them: the bottom becomes 30 + 166 = 196 pt
    // with a notch and 16 + 166 = 182 pt without.
    auto insets = scrollView->contentInset();
    insets.bottom += aiCoachBannerInset;
    scrollView->setContentInset(insets);
}

void HRVResultView::startBannerAnimation() {
    const auto& background = bannerView->bgImageView;
    // Called again on later appearances, so an animation that is already running is left alone;
    // without an image there is nothing to animate.
    if (background->image() && !background->isAnimating()) background->startAnimating();
}

void HRVResultView::layoutSubviews() {
    AppView::layoutSubviews();
    // Runs after each layout pass, so the scrollable height follows the column when parts are
    // hidden, shown or inserted.
    scrollView->setContentSize(stackView->frame().size);
}
