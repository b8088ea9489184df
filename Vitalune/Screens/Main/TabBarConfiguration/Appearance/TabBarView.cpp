/*
 * Draws the tab bar as a row of item views and turns taps into tab indices. configure() builds the
 * items for the visible tabs, and each button's tap leads to select(type), which updates the
 * relay, restyles the items and then sends the index. Each item keeps its selection in isSelected,
 * and updateAppearance() must follow a change of it. The bar has to be in its superview before
 * configure() is called, since only then is the stack view in place.
 */
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/TabBarView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/MainTabBarType+Appearance.hpp"

namespace {

// A colour name missing from the assets falls back to black.
UIColor namedColour(const char* name) { return UIColor::named(name).value_or(UIColor::blackColor()); }

void styleTitle(UILabel& label) { setParagraphStyle(label, TextStyle::medium13); }

} // namespace

TabBarItemView::TabBarItemView(MainTabBarType type, std::size_t index)
    : AppSubView(CGRect{}), iconImageView(Foundation::makeShared<UIImageView>()),
      fullIconImageView(Foundation::makeShared<UIImageView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      button(Foundation::makeShared<BouncingButton>()), type(type), index(index) {
    titleLabel->setTextAlignment(NSTextAlignment::center);
    button->setClipsToBounds(false);
    button->setScale(0.95);
    button->setSpringBounciness(20);
}

void TabBarItemView::setupViews() {
    AppSubView::setupViews();
    setBackgroundColor(UIColor::clearColor());
    addSubview(button);
    // Added before the icon and title, so it lies behind them.
    button->addSubview(fullIconImageView);
    button->addSubview(iconImageView);
    button->addSubview(titleLabel);
    makeConstraints([](ConstraintMaker& make) { make.width().equalTo(width); });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    fullIconImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(iconSide);
        // The icon takes 28 points from 10 down, so the title starts at 38 and has 22 points left
        // in the 60-point stack.
        make.top().equalToSuperview().offset(iconTop);
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor());
        make.centerX().equalToSuperview();
    });
    iconImageView->setImage(image(type));
    titleLabel->setText(title(type));
    titleLabel->setTextColor(namedColour("primary_medium_black"));
    styleTitle(*titleLabel);
}

void TabBarItemView::updateAppearance() {
    iconImageView->setImage(isSelected ? selectedImage(type) : image(type));
    titleLabel->setTextColor(namedColour(isSelected ? "secondary_rudedov_pink" : "primary_medium_black"));
    styleTitle(*titleLabel);
    // Turning touches off on the selected item is what keeps a second tap from reporting the same
    // index again.
    setUserInteractionEnabled(!isSelected);
}

TabBarView::TabBarView() : stackView(Foundation::makeShared<UIStackView>()) {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::equalSpacing);
}

void TabBarView::setupViews() {
    AppSubView::setupViews();
    setBackgroundColor(UIColor::whiteColor());
}

// Fewer items leave room for wider margins: on a notch device four tabs get 30 points a side and
// five get 15.
CGFloat TabBarView::sideInset(std::size_t tabCount) {
    const bool notch = Device::hasNotch();
    if (tabCount < 5) return notch ? 30 : 25;
    return notch ? 15 : 10;
}

void TabBarView::placeStack(CGFloat inset) {
    // Remaking drops the stack's earlier constraints, so a new inset replaces the old one rather
    // than conflicting with it.
    stackView->remakeConstraints([inset](ConstraintMaker& make) {
        make.height().equalTo(stackHeight);
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(inset);
    });
}

void TabBarView::didMoveToSuperview() {
    AppSubView::didMoveToSuperview();
    // UIKit also calls this when the view is removed, with no superview; the flag keeps a later
    // move from adding the stack again.
    if (didOnce_ || !superview()) return;
    didOnce_ = true;
    addSubview(stackView);
    // A count of 0 gives the inset for fewer than five tabs, which holds until configure() passes
    // the real count.
    placeStack(sideInset(0));
}

void TabBarView::configure(const std::vector<MainTabBarType>& tabs, std::size_t selectedIndex) {
    placeStack(sideInset(tabs.size()));
    const auto old = stackView->arrangedSubviews();
    for (const auto& item : old) {
        stackView->removeArrangedSubview(item);
        // Taking a view out of the arranged list leaves it a subview of the stack, so it must be
        // removed from there as well.
        item->removeFromSuperview();
    }
    const auto weak = std::weak_ptr(std::static_pointer_cast<TabBarView>(shared_from_this()));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto item = make<TabBarItemView>(tabs[i], i);
        // An index past the last tab leaves every item unselected.
        item->isSelected = i == selectedIndex;
        item->updateAppearance();
        const auto type = tabs[i];
        // What a finger (or the driver's "#tab.<kind>") taps is this button, not the bar's item.
        item->button->setAccessibilityIdentifier("tab." + std::string(rawValue(type)));
        // The subscription is kept in the bar's bag, so the closure holds the bar weakly; the type
        // is captured by value and outlives the loop.
        tap(item->button)
            .subscribe([weak, type](const std::monostate&) {
                if (const auto self = weak.lock()) self->select(type);
            })
            .disposed(disposeBag);
        stackView->addArrangedSubview(item);
    }
}

std::vector<std::shared_ptr<TabBarItemView>> TabBarView::items() const {
    std::vector<std::shared_ptr<TabBarItemView>> result;
    for (const auto& view : stackView->arrangedSubviews())
        if (auto item = std::dynamic_pointer_cast<TabBarItemView>(view)) result.push_back(item);
    return result;
}

void TabBarView::select(MainTabBarType type) {
    // The relay changes before the items are restyled, and even when no item has this type.
    selectedTypeRelay.accept(type);
    std::shared_ptr<TabBarItemView> selected;
    for (const auto& item : items()) {
        item->isSelected = item->type == type;
        item->updateAppearance();
        if (item->isSelected) selected = item;
    }
    // Sent last, when the items already show the new state. With feed, measure and insights,
    // select(insights) sends 2.
    if (selected) itemTappedSubject.onNext(selected->index);
}

void TabBarView::select(MainTabBarType type, bool byTappingButton) {
    if (!byTappingButton) {
        select(type);
        return;
    }
    for (const auto& item : items()) {
        if (item->type != type) continue;
        // The event runs the tap subscription made in configure(), which calls select(type).
        // Without a matching item nothing happens, and the relay keeps its value.
        item->button->sendActions(UIControlEvents::touchUpInside);
        return;
    }
}
