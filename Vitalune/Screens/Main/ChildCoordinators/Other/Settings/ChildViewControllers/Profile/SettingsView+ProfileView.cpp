/*
 * Lays out the profile editor's page and keeps its rows, unit switch and scroll position in step.
 * configure fills the rows from a user, after which the rows hold the edits themselves. Two
 * streams drive later changes: the five rows' expandedSubject, merged into handleExpansion, and
 * the switch's changedSubject, which re-lists weight and height. The content size is set by hand
 * in layoutSubviews from the stack's frame, so a row that changes height needs a layout pass
 * before the scroll range is right.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsView+ProfileView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Header/SettingsView+ProfileView+HeaderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Pickers/Reusable/SettingsView+ProfileView+BaseRowPicker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/SwitcherMetrics/SettingsView+ProfileView+MetricsView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"

using ProfileView = SettingsView::ProfileView;

namespace {

std::optional<std::string> ageText(const VitaluneUser& user) {
    if (!user.age) return std::nullopt;
    return std::to_string(*user.age);
}

// The gender row holds the text it shows, so the enum goes in as its title; the controller turns
// that text back into the enum when it saves.
std::optional<std::string> genderText(const VitaluneUser& user) {
    if (!user.gender) return std::nullopt;
    return title(*user.gender);
}

std::optional<std::string> raceText(const VitaluneUser& user) {
    if (!user.race) return std::nullopt;
    return title(*user.race);
}

// Space above the header at rest: 55 points on the two models named, 45 on other notched devices
// and 30 without a notch. setupViews uses it for both the inset and the opening offset, which must
// match.
CGFloat topInset() {
    const auto name = Device::marketingName(Device::model());
    if (name == "iPhone 14 Pro" || name == "iPhone 14 Pro Max") return 55;
    return Device::hasNotch() ? 45 : 30;
}

} // namespace

ProfileView::ProfileView() : ProfileView(CGRect::zero()) {}

ProfileView::ProfileView(const CGRect& frame)
    : AppView(frame), backButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      statusBarImageView(Foundation::makeShared<UIImageView>()),
      scrollView(Foundation::makeShared<OneTouchScrollView>()), headerView(make<HeaderView>()),
      genderView(make<RowPicker>(ItemType::gender)), ageView(make<RowPicker>(ItemType::age)),
      raceView(make<RowPicker>(ItemType::race)), metricsView(make<MetricsView>()),
      weightView(make<WeightRowPicker>()), heightView(make<HeightRowPicker>()) {}

// The list order is the order on screen. The stack is made once and then reused, so setupViews,
// the constraints and layoutSubviews all work on the same view.
const std::shared_ptr<UIStackView>& ProfileView::stackView() {
    if (stackView_) return stackView_;
    stackView_ = Foundation::makeShared<UIStackView>();
    stackView_->setAxis(UILayoutConstraintAxis::vertical);
    stackView_->setDistribution(UIStackView::Distribution::fill);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             headerView, metricsView, genderView, ageView, raceView, weightView, heightView})
        stackView_->addArrangedSubview(view);
    return stackView_;
}

void ProfileView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(scrollView);
    // Added after the scroll view so that they lie over it: the strip covers rows that scroll
    // under the status bar, and the button stays tappable.
    addSubview(statusBarImageView);
    addSubview(backButton);
    scrollView->addSubview(stackView());
    backButton->setImage(UIImage::named("Settings/Profile/ico_arrow")
                             ? UIImage::named("Settings/Profile/ico_arrow")->withRenderingMode(
                                   UIImage::RenderingMode::alwaysOriginal)
                             : nullptr);
    backButton->setAccessibilityIdentifier("settings.profile.back");
    statusBarImageView->setBackgroundColor(UIColor::whiteColor());
    scrollView->setLayoutMargins(UIEdgeInsets{});
    scrollView->setContentInset(UIEdgeInsets{topInset(), 0, 20, 0});
    // The page opens at rest, with the header below the status strip rather than behind it.
    scrollView->setContentOffset({0, -topInset()});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceHorizontal(false);
    scrollView->setAlwaysBounceVertical(true);
    // With automatic adjustment off, the inset above is the whole inset; otherwise UIKit could add
    // the safe area to it and the opening offset would no longer be the rest position.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
}

void ProfileView::setup() {
    AppView::setup();
    const bool notch = Device::hasNotch();
    backButton->makeConstraints([notch](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(11);
        make.top().equalToSuperview().offset(notch ? 48 : 30);
        make.size().equalTo(CGSize{40, 40});
    });
    statusBarImageView->makeConstraints([notch](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(notch ? 32 : 20);
    });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The scroll view's content size follows the stack's frame (layoutSubviews).
    stackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(scrollView).multipliedBy(0.9);
    });
    // disposeBag belongs to this view, so a strong capture in these subscriptions would keep the
    // page alive for good.
    const auto weak = std::weak_ptr<ProfileView>(std::static_pointer_cast<ProfileView>(shared_from_this()));
    using Expansion = std::pair<std::shared_ptr<AppSubView>, bool>;
    Rx::Observable<Expansion>::merge(
        {genderView->expandedSubject.asObservable(), ageView->expandedSubject.asObservable(),
         raceView->expandedSubject.asObservable(), weightView->expandedSubject.asObservable(),
         heightView->expandedSubject.asObservable()})
        .subscribe([weak](const Expansion& event) {
            if (const auto self = weak.lock()) self->handleExpansion(event.first, event.second);
        })
        .disposed(disposeBag);
    metricsView->changedSubject.asObservable()
        .subscribe([weak](const UnitSystem& system) {
            const auto self = weak.lock();
            if (!self) return;
            self->weightView->update(system);
            self->heightView->update(system);
        })
        .disposed(disposeBag);
}

void ProfileView::layoutSubviews() {
    AppView::layoutSubviews();
    // Taking the scroll view's own width leaves nothing to scroll sideways. The size is assigned
    // only when it differs, so a pass that changes nothing leaves the scroll view alone.
    const CGSize size{scrollView->bounds().width(), stackView()->frame().maxY()};
    if (scrollView->contentSize() != size) scrollView->setContentSize(size);
}

void ProfileView::configure(const VitaluneUser& user) {
    const auto system = effectiveUnitSystem(user);
    genderView->set(genderText(user), system);
    ageView->set(ageText(user), system);
    raceView->set(raceText(user), system);
    weightView->set(user.weight, system);
    heightView->set(user.height, system);
    metricsView->configure(system);
}

void ProfileView::refresh(const VitaluneUser& user) {
    // The unit comes from the switch and not from the user, since the person may have changed it
    // on the page. A row with a value is skipped, which keeps an edit from being overwritten.
    const auto system = metricsView->unitSystem;
    if (!genderView->currentValue && user.gender) genderView->fill(genderText(user), system);
    if (!ageView->currentValue && user.age) ageView->fill(ageText(user), system);
}

void ProfileView::handleExpansion(const std::shared_ptr<AppSubView>& row, bool isExpanded) {
    scrollView->setAlwaysBounceVertical(!isExpanded);
    UIView::animate(0.3, 0, UIViewAnimationOptions{}, [weak = std::weak_ptr<UIStackView>(stackView()), row] {
        const auto stack = weak.lock();
        if (!stack) return;
        for (const auto& view : stack->arrangedSubviews()) {
            const auto other = std::dynamic_pointer_cast<BaseRowPicker>(view);
            // Skips the header and the unit switch, which fail the cast, the row that reported,
            // and rows already closed.
            if (!other || other == row || !other->isExpanded()) continue;
            other->setExpanded(false);
            // notify is false: reporting the closing would call handleExpansion again for that row
            // and scroll the page to it.
            other->updateExpansion(false);
        }
    });
    const auto inset = scrollView->adjustedContentInset();
    // The visible band in content coordinates. With offset 100, a height of 800 and insets of 45
    // and 20, it runs from 145 to 880.
    const CGFloat top = scrollView->contentOffset().y + inset.top;
    const CGFloat bottom = top + scrollView->frame().height() - inset.top - inset.bottom;
    const auto frame = row->convert(row->bounds(), scrollView.get());
    UIView::animate(0.5, [weak = std::weak_ptr<ProfileView>(std::static_pointer_cast<ProfileView>(shared_from_this())),
                          frame, top, bottom] {
        const auto self = weak.lock();
        if (!self) return;
        auto offset = self->scrollView->contentOffset();
        // A row whose top lies outside the band moves to the band's top: with a band from 145 to
        // 880, a top at 900 adds 755 to the offset. A row that only sticks out below moves just
        // far enough: a bottom at 925 adds 45.
        if (frame.minY() < top || frame.minY() > bottom)
            offset.y += frame.minY() - top;
        else if (frame.maxY() > bottom || frame.maxY() < top)
            offset.y += frame.maxY() - bottom;
        self->scrollView->setContentOffset(offset);
        self->setNeedsLayout();
        self->layoutIfNeeded();
    });
}
