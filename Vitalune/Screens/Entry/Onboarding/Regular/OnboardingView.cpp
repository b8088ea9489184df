/*
 * Shows the onboarding cards in a paging collection view with dots, a continue button and a
 * consent line. setupViews makes the views that setup then adds and constrains, and configure
 * picks the pages, adapts the look and binds the events. From then on scrolling drives
 * pageChanged, which updates the dots and reports each newly reached page, while continue taps go
 * through continueRule. The list in items is shared by the data source, the dots and the continue
 * rule, so an index means the same card in all of them.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingPager.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>

namespace {

// Restarts a frame animation that has images and has finished or stopped.
void restartFrames(OnboardingViewCell& cell) {
    const auto& view = *cell.imageView;
    // Cells without frames are left alone, as is an animation that is still running.
    if (view.animationImages().empty()) return;
    if (view.isCompleted || !view.isPlaying) cell.imageView->startAnimating();
}

} // namespace

OnboardingView::OnboardingView() : OnboardingView(CGRect::zero()) {}

OnboardingView::OnboardingView(const CGRect& frame)
    : AppView(frame), continueButton(Foundation::makeShared<BouncingButton>()) {}

// Made on first use, so callers need not care which of them comes first. The cell classes are
// registered right here because a dequeue of an unregistered class fails; the plain
// UICollectionViewCell is for the personalization branch of cellForItemAt.
const std::shared_ptr<OneTouchCollectionView>& OnboardingView::collectionView() {
    if (!collectionView_) {
        collectionView_ = OnboardingPager::makeCollectionView();
        registerCells<Cell, NewCell, WelcomeCell>(*collectionView_);
        registerCell<UICollectionViewCell>(*collectionView_);
    }
    return collectionView_;
}

const std::shared_ptr<OnboardingViewPageControl>& OnboardingView::pageControl() {
    if (!pageControl_) {
        pageControl_ = make<PageControl>();
        pageControl_->setTintColor(EntryStyle::color("#B3C7CC").withAlphaComponent(0.3));
        pageControl_->currentPageTintColor = EntryStyle::color("#B3C7CC");
        // The dots only display the position; touches pass them by, and paging is left to swipes
        // and the button.
        pageControl_->setUserInteractionEnabled(false);
    }
    return pageControl_;
}

void OnboardingView::setupViews() {
    backgroundImageView = make<GradientView>();
    backgroundImageView->setColors({UIColor::whiteColor(), EntryStyle::color("#F3FAFD")});

    continueButton->setScale(0.95);
    continueButton->setSpringBounciness(10);
    continueButton->setBackgroundColor(EntryStyle::color("secondary_rudedov_pink"));
    continueButton->setTitle(localized("common_words_continue"), UIControlState::normal);
    continueButton->setTitleColor(UIColor::whiteColor(), UIControlState::normal);
    continueButton->titleLabel()->setFont(EntryStyle::font("Poppins-Bold", 18));
    // A starting value: configure sets the radius and the font again for the chosen variant.
    continueButton->layer()->setCornerRadius(25);
    continueButton->setClipsToBounds(true);
    continueButton->setAccessibilityIdentifier("onboarding.continue");

    descriptionLabel = Foundation::makeShared<KXHyperLabel>(
        EntryStyle::font("SFProDisplay-Medium", 13), EntryStyle::color("primary_gray"),
        UIColor::blackColor().withAlphaComponent(0.4), false);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    const auto consent = NSMutableAttributedString::make(localized("onboarding_consent"));
    // The range covers the whole text; the links are added later, in bindAfterConfigure.
    consent->addAttribute(NSAttributedString::Key::foregroundColor,
                          EntryStyle::color("primary_medium_gray"), {0, consent->length()});
    applyLineHeight(*consent, TextStyle::medium13, NSTextAlignment::center);
    descriptionLabel->setAttributedText(consent);
}

// Needs the views from setupViews, and an object already owned by a shared_ptr, since
// shared_from_this is used; it can therefore not run from the constructor. The order of the
// addSubview calls is the stacking order: the full-screen pager must come before the dots, button
// and consent line, or it would cover them and take their touches.
void OnboardingView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    addSubview(backgroundImageView);
    addSubview(collectionView());
    addSubview(pageControl());
    addSubview(continueButton);
    addSubview(descriptionLabel);
    const auto self = std::static_pointer_cast<OnboardingView>(shared_from_this());
    collectionView()->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
    collectionView()->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));

    backgroundImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    collectionView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    pageControl()->makeConstraints([](ConstraintMaker& make) { make.centerX().equalToSuperview(); });
    continueButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(-72);
        // This also places the dots vertically, as their own constraints only centre them. In a
        // view 800 high the button spans 672 to 728, so the dots end at 672 until configure adds a
        // gap.
        make.top().equalTo(pageControl()->bottomAnchor());
    });
    // Together with the button's shift in configure, both screen sizes leave 45 points between the
    // button and the bottom of the consent line: 72 - 30 + 3 on a small screen and 72 - 45 + 18 on
    // others.
    const CGFloat consentOffset = Device::isSmallScreen() ? -30 : -45;
    descriptionLabel->makeConstraints([consentOffset](ConstraintMaker& make) {
        make.width().equalToSuperview().multipliedBy(0.9);
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(consentOffset);
    });
}

void OnboardingView::configure(OnboardingType type, bool welcome, bool attDuringOnboarding) {
    type_ = type;
    items = pages(type);
    isWelcomeEnabled = welcome;
    isAttDuringOnboardingEnabled = attDuringOnboarding;
    const bool small = Device::isSmallScreen();
    if (welcome) {
        // Puts the welcome card at index 0 and moves the variant's own pages up by one, which is
        // why the dots count one less and pageChanged subtracts one. For new3 that makes four
        // cards and three dots.
        items.insert(items.begin(), Page::welcome);
        continueButton->setTransform(CGAffineTransform::translation(0, small ? -3 : -18));
        pageControl()->setTransform(CGAffineTransform::translation(0, -17));
        // Stops swipes only; the continue button still scrolls the pager by setting its offset. A
        // value on scrollAvailableSubject can allow swiping again.
        collectionView()->setScrollEnabled(false);
    }
    descriptionLabel->setHidden(!welcome);
    backgroundImageView->setHidden(type != OnboardingType::old);
    const int count = static_cast<int>(items.size());
    pageControl()->setHidden(welcome);
    pageControl()->setNumberOfPages(welcome ? count - 1 : count);
    const bool old = type == OnboardingType::old;
    continueButton->layer()->setCornerRadius(old ? 28 : 12);
    continueButton->titleLabel()->setFont(old ? EntryStyle::font("Poppins-Medium", 18)
                                              : EntryStyle::font("SFProDisplay-Semibold", 20));
    // Dropping the old bag ends the subscriptions of an earlier configure, so a scroll is not
    // handled twice. It must happen before bindAfterConfigure fills the new bag.
    disposeBag = Rx::DisposeBag();
    const CGFloat topOffset = old ? (small ? 30 : 80) : 20;
    const CGFloat inset = old ? 43 : 32;
    // Replaces the constraints from setup instead of adding to them. With the offset of 20, the
    // dots in a view 800 high end at 652, and with 80 at 592.
    continueButton->remakeConstraints([this, topOffset, inset](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(inset);
        make.bottom().equalToSuperview().offset(-72);
        make.top().equalTo(pageControl()->bottomAnchor()).offset(topOffset);
    });
    bindAfterConfigure(type);
    // The first page is reported here because pageChanged skips index 0. The list is empty for
    // personalization without a welcome card, and front must not be called then.
    if (!items.empty()) trackShown(items.front());
}

// Runs once items is filled, because reloadData makes the collection ask for its cells again. The
// handlers hold the view weakly: it owns the observation and the bag that keep them alive, so a
// strong reference would form a cycle.
void OnboardingView::bindAfterConfigure(OnboardingType) {
    const auto weak = std::weak_ptr<OnboardingView>(
        std::static_pointer_cast<OnboardingView>(shared_from_this()));
    OnboardingPager::linkConsentLine(*descriptionLabel, localized("onboarding_consent_privacy"),
                                     localized("onboarding_consent_terms"), openURLSubject);
    foregroundObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
        [weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->resumeVisibleCells();
        });
    collectionView()->reloadData();
    OnboardingPager::bindScrolling(
        collectionView(),
        [weak](int index) {
            if (const auto self = weak.lock()) self->pageChanged(index);
        },
        scrollAvailableSubject, disposeBag);
}

int OnboardingView::pageIndex() {
    return OnboardingPager::index(collectionView()->contentOffset().x,
                                  collectionView()->bounds().size.width);
}

// Divides by the view's own width, as continueRule does, while pageIndex uses the pager's. The
// pager's edges are tied to the view, so the two agree after layout.
int OnboardingView::currentIndex() {
    return OnboardingPager::index(collectionView()->contentOffset().x, bounds().size.width);
}

// Called by bindScrolling when the index changes. As the index drops its fraction, a forward swipe
// gets here when the new card has fully arrived, but a backward swipe as soon as the old card
// starts to move.
void OnboardingView::pageChanged(int index) {
    pageLook(index);
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (isWelcomeEnabled) {
        pageControl()->setHidden(index == 0);
        // With a welcome card in front, card 1 lights the first dot; at card 0 the dots are
        // hidden.
        pageControl()->currentPage = index - 1;
        descriptionLabel->setHidden(index > 0);
    } else {
        pageControl()->currentPage = index;
    }
    const auto control = pageControl();
    UIView::animate(0.25, [control] { control->layoutDots(); });
    // Index 0 was already reported by configure. The list of reached indexes keeps a page from
    // being reported again when the user swipes back and forth, and the last-page signal below is
    // sent only once for the same reason.
    if (index == 0 || std::ranges::find(completedSteps, index) != completedSteps.end()) return;
    completedSteps.push_back(index);
    trackShown(items[static_cast<std::size_t>(index)]);
    if (index == static_cast<int>(items.size()) - 1) lastPageAppearedSubject.onNext({});
}

// bindScrolling applies the same motion again right afterwards; as it is computed from the offset
// and not added up, the result stays the same.
void OnboardingView::pageLook(int index) {
    OnboardingPager::applyCardMotion(*collectionView(), index);
}

// Cells that stayed on screen while the app was in the background get no new willDisplay, so their
// playback is restarted here. A cast to another cell class gives null, so each cell is handled by
// its own kind.
void OnboardingView::resumeVisibleCells() {
    for (const auto& cell : collectionView()->visibleCells()) {
        if (const auto video = std::dynamic_pointer_cast<NewCell>(cell)) video->videoPlayer->play();
        if (const auto welcome = std::dynamic_pointer_cast<WelcomeCell>(cell)) welcome->resumeVideo();
        if (const auto frames = std::dynamic_pointer_cast<Cell>(cell)) restartFrames(*frames);
    }
}

// Subscribers see only attRequest and close, since compactMap drops the empty result of a tap that
// paged on. The rule scrolls as a side effect and runs for each subscription, so one subscriber is
// enough. After attRequest the pager has not moved; a value on showNextStepTapped runs the rule
// again and pages on once the tracking status is decided.
Rx::Observable<OnboardingBehavior> OnboardingView::continueBehavior() {
    const auto weak = std::weak_ptr<OnboardingView>(
        std::static_pointer_cast<OnboardingView>(shared_from_this()));
    return Rx::Observable<std::monostate>::merge(
               {showNextStepTapped.asObservable(),
                tap(std::static_pointer_cast<UIControl>(continueButton))})
        .compactMap([weak](const std::monostate&) -> std::optional<OnboardingBehavior> {
            const auto self = weak.lock();
            if (!self) return std::nullopt;
            return self->continueRule();
        });
}

std::optional<OnboardingBehavior> OnboardingView::continueRule() {
    return OnboardingPager::next(*collectionView(), bounds().size.width, continueButton,
                                 static_cast<int>(items.size()), isAttDuringOnboardingEnabled);
}

int OnboardingView::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(items.size());
}

std::shared_ptr<UICollectionViewCell> OnboardingView::cellForItemAt(UICollectionView& view,
                                                                    const IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    // at throws for an index beyond the list, so the collection has to be reloaded whenever items
    // changes.
    const Page page = items.at(index);
    std::shared_ptr<UICollectionViewCell> cell;
    // The variant is tested before the page, so old uses the frame cell for all its cards, and
    // personalization, which has no pages of its own, gives a plain cell even for a welcome card.
    if (type_ == OnboardingType::personalization) {
        cell = dequeue<UICollectionViewCell>(view, indexPath);
    } else if (type_ == OnboardingType::old) {
        const auto frames = dequeue<Cell>(view, indexPath);
        frames->configure(page);
        cell = frames;
    } else if (page == Page::welcome) {
        const auto welcome = dequeue<WelcomeCell>(view, indexPath);
        welcome->configure(page);
        // The collection reuses cells, so the same button can come by here many times; the set
        // lets it be subscribed only once.
        OnboardingPager::forwardLoginTaps(forwardedLoginButtons_,
                                          std::static_pointer_cast<UIControl>(welcome->loginButton),
                                          loginButtonTapped, disposeBag);
        cell = welcome;
    } else {
        const auto video = dequeue<NewCell>(view, indexPath);
        video->configure(page);
        cell = video;
    }
    // Later cards must lie on top because the leaving card lags behind. At width 400 and offset
    // 100, card 0 reaches to 350 on screen while card 1 already starts at 300, and card 1 has to
    // cover that overlap.
    cell->layer()->setZPosition(static_cast<CGFloat>(index));
    return cell;
}

std::optional<CGSize> OnboardingView::sizeForItemAt(UICollectionView& view,
                                                    UICollectionViewLayout&, const IndexPath&) {
    // One card fills the pager, which makes card width and page width equal, as the index
    // calculation expects.
    return view.bounds().size;
}

void OnboardingView::willDisplay(UICollectionView&, UICollectionViewCell& cell, const IndexPath&) {
    if (auto* video = dynamic_cast<NewCell*>(&cell)) video->videoPlayer->play();
    if (auto* welcome = dynamic_cast<WelcomeCell*>(&cell)) welcome->resumeVideo();
    if (auto* frames = dynamic_cast<Cell*>(&cell)) restartFrames(*frames);
    // A reused cell may still carry the shift and alpha of its last motion, or the alpha 0 from
    // didEndDisplaying. Without this reset it could come in displaced or invisible, as the motion
    // is applied only to the current card and not to the incoming one.
    cell.setTransform(CGAffineTransform::identity());
    cell.setAlpha(1);
}

void OnboardingView::didEndDisplaying(UICollectionView&, UICollectionViewCell& cell,
                                      const IndexPath&) {
    // Cards that have left the screen stop playing; willDisplay starts them again and undoes the
    // alpha set below.
    if (auto* video = dynamic_cast<NewCell*>(&cell)) video->videoPlayer->pause();
    if (auto* welcome = dynamic_cast<WelcomeCell*>(&cell)) welcome->videoPlayer->pause();
    if (auto* frames = dynamic_cast<Cell*>(&cell)) frames->imageView->stopAnimating();
    cell.setTransform(CGAffineTransform::identity());
    cell.setAlpha(0);
}
