/*
 * Assembles the countdown screen and swaps its running section for the ready one when the
 * countdown ends. setup() fills the views, builds the hierarchy, lays it out and then subscribes
 * to the timer section, whose event leads to showReadyState(). The swap only changes visibility
 * and the title, because both sections are laid out in the same place from the start. The heart
 * and background helpers are static and work on the views passed to them, keeping no state of
 * their own.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerView.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

HeartAgeCalculatingTimerView::HeartAgeCalculatingTimerView()
    : HeartAgeCalculatingTimerView(CGRect{}) {}

HeartAgeCalculatingTimerView::HeartAgeCalculatingTimerView(const CGRect& frame)
    : AppView(frame), timerSectionView(make<TimerSectionView>()),
      readySectionView(make<ReadySectionView>()),
      continueButton(Foundation::makeShared<BounceBottomButton>(true)) {}

void HeartAgeCalculatingTimerView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    setupHeart(*backgroundImageView, heartAnimationImageView, disposeBag);
    titleLabel->setText(localized("heart_score_analyzing_data"));
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(2);
    setParagraphStyle(*titleLabel, TextStyle::bold28);
    // The screen opens in the counting state; an end date that has already passed switches it
    // through the same event as a normal finish.
    readySectionView->setHidden(true);
    continueButton->setActive(true);

    addSubview(backgroundImageView);
    addSubview(contentView);
    // The parts go into contentView rather than the root, so its side margins and bottom edge
    // apply to all of them. They must be added before layoutParts(), which ties them to each other
    // and to their superview.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             heartAnimationImageView, titleLabel, timerSectionView, readySectionView, continueButton})
        contentView->addSubview(part);
    layoutParts();

    // shared_from_this() needs an owning shared_ptr, so setup() cannot be run from the
    // constructor.
    const auto weak = std::weak_ptr<HeartAgeCalculatingTimerView>(
        std::static_pointer_cast<HeartAgeCalculatingTimerView>(shared_from_this()));
    timerSectionView->timerIsOverSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showReadyState();
        })
        .disposed(disposeBag);
}

// Sets fixed end values rather than toggling, so a repeated call leaves the screen as it is. The
// style is applied again because the title's text has changed.
void HeartAgeCalculatingTimerView::showReadyState() {
    timerSectionView->setHidden(true);
    readySectionView->setHidden(false);
    titleLabel->setText(localized("heart_score_score_ready"));
    setParagraphStyle(*titleLabel, TextStyle::bold28);
}

// The foreground subscription lives in the caller's bag and holds the heart weakly, so it neither
// outlasts that bag nor keeps the image view alive.
void HeartAgeCalculatingTimerView::setupHeart(UIImageView& background,
                                              const std::shared_ptr<UIImageView>& heart,
                                              Rx::DisposeBag& bag) {
    background.setImage(UIImage::named("Dashboard/HeartHealth/img_heart_score_background"));
    background.setContentMode(UIViewContentMode::scaleAspectFill);
    setFrameAnimation(*heart, heartFramePrefix, heartFrameCount, 1.0);
    heart->setContentMode(UIViewContentMode::scaleAspectFit);
    // The heart's height is dictated by the space between the top and the title. A low resistance
    // lets a taller image shrink into it instead of pushing against the title's position.
    heart->setContentCompressionResistancePriority(250, UILayoutConstraintAxis::vertical);
    heart->startAnimating();
    const auto weak = std::weak_ptr<UIImageView>(heart);
    // The system removes running animations when the app goes to the background, so without this
    // restart the heart would stand still after a return.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto strong = weak.lock()) strong->startAnimating();
        })
        .disposed(bag);
}

void HeartAgeCalculatingTimerView::layoutBackgroundAndContent(UIView& root, UIImageView& background,
                                                              UIView& content) {
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width / designScreenWidth;
    const auto guide = root.safeAreaLayoutGuide();
    background.makeConstraints([w](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Scaled by width, not height, so the picture keeps its proportions across the full-width
        // band: at w = 1.1 the 227 points become about 250.
        make.height().equalTo(227 * w);
    });
    content.makeConstraints([w, guide](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(32 * w);
        make.right().equalToSuperview().offset(-32 * w);
        // Measured from the safe area, which keeps the button at the column's bottom clear of the
        // home indicator.
        make.bottom().equalTo(guide->bottomAnchor()).offset(-20);
    });
}

// The title is the anchor of the column: its top sits 10 points above the root's vertical centre,
// the heart fills the space above it and the sections hang below. With a root 812 points high and
// h = 1, the title starts at 396 and the heart spans 48 to 392, which is 344 points.
void HeartAgeCalculatingTimerView::layoutParts() {
    const auto screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat w = screen.width / designScreenWidth;
    const CGFloat h = screen.height / designScreenHeight;
    layoutBackgroundAndContent(*this, *backgroundImageView, *contentView);
    heartAnimationImageView->makeConstraints([this, h](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(48 * h);
        make.centerX().equalToSuperview();
        make.bottom().equalTo(titleLabel->topAnchor()).offset(-4 * h);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(centerYAnchor()).offset(-10);
        make.left().right().equalToSuperview();
    });
    // Both sections get identical constraints and overlap, so only one may be visible at a time.
    // Neither is pinned at the bottom here; each takes its height from its own content.
    for (const auto& section :
         std::vector<std::shared_ptr<UIView>>{timerSectionView, readySectionView})
        section->makeConstraints([this, h](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(8 * h);
            make.left().right().equalToSuperview();
        });
    continueButton->makeConstraints([w](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(56 * w);
    });
}
