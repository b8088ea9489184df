/*
 * Runs a horizontal pager whose state is the items list and the current card index. setup builds
 * and lays out the views, then configure fixes the list, sends the first card's event and starts
 * the bindings. From there scrolling reports an index to pageChanged, which updates the indicator,
 * the consent line and the record of cards already reached. Continue taps take a separate path
 * through continueBehavior, and the collection view callbacks start and pause the videos as cards
 * come and go.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingContinueButton.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingPager.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <algorithm>

namespace {

// Holds the same two phrases that bindAfterConfigure passes to linkConsentLine, so a change of
// wording has to be made in both places.
const char* const consentText = "By proceeding, you accept our\nPrivacy Policy and Terms of Use.";

} // namespace

OnboardingPersonalizedView::OnboardingPersonalizedView()
    : OnboardingPersonalizedView(CGRect::zero()) {}

OnboardingPersonalizedView::OnboardingPersonalizedView(const CGRect& frame)
    : AppView(frame), continueButton(Foundation::makeShared<BouncingButton>()),
      descriptionLabel(Foundation::makeShared<KXHyperLabel>(
          EntryStyle::font("SFProDisplay-Medium", 13), EntryStyle::color("primary_gray"),
          UIColor::blackColor().withAlphaComponent(0.4), false)) {}

const std::shared_ptr<OneTouchCollectionView>& OnboardingPersonalizedView::collectionView() {
    if (!collectionView_) {
        collectionView_ = OnboardingPager::makeCollectionView();
        // The plain cell type is registered too because cellForItemAt falls back to it for an
        // index outside the list; dequeuing an unregistered type would fail.
        registerCells<Cell, WelcomeCell, UICollectionViewCell>(*collectionView_);
    }
    return collectionView_;
}

const std::shared_ptr<OnboardingViewPageControl>& OnboardingPersonalizedView::pageControl() {
    if (!pageControl_) {
        pageControl_ = make<OnboardingViewPageControl>();
        // Counts the four standard cards when setup creates the control; configure sets the number
        // again if it adds the welcome card.
        pageControl_->setNumberOfPages(static_cast<int>(items.size()));
        pageControl_->setTintColor(EntryStyle::color("#B3C7CC").withAlphaComponent(0.3));
        pageControl_->currentPageTintColor = EntryStyle::color("#B3C7CC");
        pageControl_->setUserInteractionEnabled(false);
    }
    return pageControl_;
}

void OnboardingPersonalizedView::setupViews() {
    styleContinueButton(*continueButton);
    continueButton->setAccessibilityIdentifier("onboarding.continue");
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    const auto consent = NSMutableAttributedString::make(consentText);
    consent->addAttribute(NSAttributedString::Key::foregroundColor,
                          EntryStyle::color("primary_medium_gray"), {0, consent->length()});
    applyLineHeight(*consent, TextStyle::medium13, NSTextAlignment::center);
    descriptionLabel->setAttributedText(consent);
}

void OnboardingPersonalizedView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    // The pager goes in first so that the indicator, button and consent line are drawn above the
    // cards. All four need a common parent before the constraints below can relate them.
    addSubview(collectionView());
    addSubview(pageControl());
    addSubview(continueButton);
    addSubview(descriptionLabel);
    // shared_from_this needs an object already owned by a shared_ptr, so this method can't be
    // called from the constructor.
    const auto self = std::static_pointer_cast<OnboardingPersonalizedView>(shared_from_this());
    collectionView()->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
    collectionView()->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));
    const bool compact = Device::isSmallScreen();
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    pageControl()->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // Tied to the button, so it moves with it. On a large screen the button's top is 90 + 56 =
        // 146 points above the bottom and the indicator ends 17 higher, at 163, which leaves 27
        // points below the card title at 190. On a small screen the sums are 148 and 175, again
        // 27.
        make.bottom().equalTo(continueButton->topAnchor()).offset(-17);
    });
    continueButton->makeConstraints([compact](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(compact ? -75 : -90);
    });
    descriptionLabel->makeConstraints([compact](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.9);
        make.bottom().equalToSuperview().offset(compact ? -30 : -45);
    });
}

// Takes effect after setup and before the first reload. Each call with welcome set inserts another
// page, and each call binds again, which is why it runs once per view.
void OnboardingPersonalizedView::configure(bool welcome, bool attDuringOnboarding) {
    isAttDuringOnboardingEnabled = attDuringOnboarding;
    if (welcome) {
        isWelcomeEnabled = true;
        // Moves the standard cards up by one: heartRateNew goes from index 0 to 1 and the last
        // card from 3 to 4.
        items.insert(items.begin(), Page::welcome);
        pageControl()->setHidden(true);
        // The welcome card has no dot, so five items still give four dots.
        pageControl()->setNumberOfPages(static_cast<int>(items.size()) - 1);
        collectionView()->setPagingEnabled(false);
        collectionView()->setScrollEnabled(false);
    }
    // pageChanged sends nothing for index 0, so the first card's event has to be sent here.
    onboardingPageAnalyticsEvent(items.front());
    bindAfterConfigure();
}

void OnboardingPersonalizedView::bindAfterConfigure() {
    // The view owns the observation and the subscriptions made here; a strong capture would form a
    // cycle and keep the view alive.
    const auto weak = std::weak_ptr<OnboardingPersonalizedView>(
        std::static_pointer_cast<OnboardingPersonalizedView>(shared_from_this()));
    OnboardingPager::linkConsentLine(*descriptionLabel, "Privacy Policy", "Terms of Use",
                                     openURLSubject);
    // Cards that stay on screen while the app is in the background get no new willDisplay call, so
    // their videos are restarted from this notification. The token is stored because the
    // observation has to last as long as the view.
    foregroundObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
        [weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->resumeVisibleCells();
        });
    // The list is final by now, so the pager picks up the welcome card if one was inserted.
    collectionView()->reloadData();
    OnboardingPager::bindScrolling(
        collectionView(),
        [weak](int index) {
            if (const auto self = weak.lock()) self->pageChanged(index);
        },
        scrollAvailableSubject, disposeBag);
}

int OnboardingPersonalizedView::pageIndex() {
    return OnboardingPager::index(collectionView()->contentOffset().x,
                                  collectionView()->bounds().size.width);
}

void OnboardingPersonalizedView::pageChanged(int index) {
    // The index comes from the scroll position, so it is checked before it is used on items.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    OnboardingPager::applyCardMotion(*collectionView(), index);
    if (isWelcomeEnabled) {
        pageControl()->setHidden(index == 0);
        // Dots lag one behind the cards here: card 1 lights dot 0. Card 0 would give -1, but the
        // control is hidden then.
        pageControl()->currentPage = index - 1;
        descriptionLabel->setHidden(index > 0);
    } else {
        pageControl()->currentPage = index;
    }
    const auto control = pageControl();
    UIView::animate(0.25, [control] { control->layoutDots(); });
    fadeConsent(index == 0);
    // Going through cards 1, 2, 1, 2 sends two events, not four, since each index is recorded on
    // its first visit. The same return keeps the last card's signal from being sent twice.
    if (index == 0 || std::ranges::find(completedSteps, index) != completedSteps.end()) return;
    completedSteps.push_back(index);
    onboardingPageAnalyticsEvent(items[static_cast<std::size_t>(index)]);
    if (index == static_cast<int>(items.size()) - 1) lastPageAppearedSubject.onNext({});
}

void OnboardingPersonalizedView::fadeConsent(bool show) {
    // Scrolling may report the same side of card 0 many times; without this check each report
    // would restart the fade.
    if (show == consentShow) return;
    consentShow = show;
    // Stopping without finishing leaves the label at the alpha it has reached, so a quick swipe
    // back fades from there instead of jumping.
    if (consentAnimator) consentAnimator->stopAnimation(true);
    const auto label = std::weak_ptr<KXHyperLabel>(descriptionLabel);
    consentAnimator = Foundation::makeShared<UIViewPropertyAnimator>(
        show ? 0.4 : 0.3, UIViewAnimationCurve::easeInOut, [label, show] {
            if (const auto shown = label.lock()) shown->setAlpha(show ? 1 : 0);
        });
    consentAnimator->startAnimation();
}

void OnboardingPersonalizedView::resumeVisibleCells() {
    for (const auto& cell : collectionView()->visibleCells()) {
        if (const auto welcome = std::dynamic_pointer_cast<WelcomeCell>(cell))
            welcome->resumeVideo();
        else if (const auto video = std::dynamic_pointer_cast<Cell>(cell))
            video->videoPlayer->play();
    }
}

Rx::Observable<OnboardingBehavior> OnboardingPersonalizedView::continueBehavior() {
    const auto weak = std::weak_ptr<OnboardingPersonalizedView>(
        std::static_pointer_cast<OnboardingPersonalizedView>(shared_from_this()));
    // Both inputs go through one rule, so a step asked for by the model acts like a tap.
    // compactMap drops the empty results, and a view that has already gone yields one as well.
    return Rx::Observable<std::monostate>::merge(
               {showNextStepTapped.asObservable(),
                tap(std::static_pointer_cast<UIControl>(continueButton))})
        .compactMap([weak](const std::monostate&) -> std::optional<OnboardingBehavior> {
            const auto self = weak.lock();
            if (!self) return std::nullopt;
            return OnboardingPager::next(*self->collectionView(), self->bounds().size.width,
                                         self->continueButton, static_cast<int>(self->items.size()),
                                         self->isAttDuringOnboardingEnabled);
        });
}

int OnboardingPersonalizedView::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(items.size());
}

std::shared_ptr<UICollectionViewCell>
OnboardingPersonalizedView::cellForItemAt(UICollectionView& view, const IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    // A negative item turns into a huge unsigned number, so this one test covers both ends of the
    // list.
    if (index >= items.size()) return dequeue<UICollectionViewCell>(view, indexPath);
    const Page page = items[index];
    std::shared_ptr<UICollectionViewCell> cell;
    if (page == Page::welcome) {
        const auto welcome = dequeue<WelcomeCell>(view, indexPath);
        welcome->configure(page);
        // Cells are reused, so the same sign-in button can pass here repeatedly. The set of
        // buttons kept by the view goes along so that the helper can recognise it.
        OnboardingPager::forwardLoginTaps(forwardedLoginButtons_,
                                          std::static_pointer_cast<UIControl>(welcome->loginButton),
                                          loginButtonTapped, disposeBag);
        cell = welcome;
    } else {
        const auto video = dequeue<Cell>(view, indexPath);
        video->configure(page);
        cell = video;
    }
    // Later cards lie above earlier ones, whatever order the cells were created in: card 2 covers
    // card 1 where they overlap.
    cell->layer()->setZPosition(static_cast<CGFloat>(index));
    return cell;
}

std::optional<CGSize> OnboardingPersonalizedView::sizeForItemAt(UICollectionView& view,
                                                                UICollectionViewLayout&,
                                                                const IndexPath&) {
    // One card is exactly as large as the pager, so each page step equals the width of the view.
    return view.bounds().size;
}

void OnboardingPersonalizedView::willDisplay(UICollectionView&, UICollectionViewCell& cell,
                                             const IndexPath&) {
    if (auto* welcome = dynamic_cast<WelcomeCell*>(&cell))
        welcome->resumeVideo();
    else if (auto* video = dynamic_cast<Cell*>(&cell))
        video->videoPlayer->play();
    // Undoes the card motion and the zero alpha set in didEndDisplaying; without this a reused
    // cell would come back invisible or displaced.
    cell.setTransform(CGAffineTransform::identity());
    cell.setAlpha(1);
}

void OnboardingPersonalizedView::didEndDisplaying(UICollectionView&, UICollectionViewCell& cell,
                                                  const IndexPath&) {
    if (auto* welcome = dynamic_cast<WelcomeCell*>(&cell))
        welcome->videoPlayer->pause();
    else if (auto* video = dynamic_cast<Cell*>(&cell))
        video->videoPlayer->pause();
    // Clears the motion before the cell returns to the reuse pool. The alpha of 0 lasts until
    // willDisplay sets it back to 1.
    cell.setTransform(CGAffineTransform::identity());
    cell.setAlpha(0);
}
