#pragma once
// The main screen's own tab bar, laid inside the (invisible) system tab bar: a white strip with
// one item view per visible tab, spaced equally. A tap on an item selects it (the others
// deselect) and reports its index; the selected item ignores touches, so tapping it again does
// nothing. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/MainTabBarType.hpp"
#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <vector>

class BouncingButton;
class UIImageView;
class UILabel;
class UIStackView;

class TabBarItemView : public AppSubView {
public:
    static constexpr CGFloat width = 57.6;
    static constexpr CGFloat iconSide = 28;
    static constexpr CGFloat iconTop = 10;

    TabBarItemView(MainTabBarType type, std::size_t index);

    bool isSelected = false;
    const std::shared_ptr<UIImageView> iconImageView;
    // Fills the button; kept empty.
    const std::shared_ptr<UIImageView> fullIconImageView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<BouncingButton> button;
    const MainTabBarType type;
    const std::size_t index;

    // The icon and title colour of the current isSelected; only an unselected item takes touches.
    void updateAppearance();

protected:
    void setupViews() override;
};

class TabBarView : public AppSubView {
public:
    static constexpr CGFloat stackHeight = 60;

    TabBarView();

    Rx::BehaviorRelay<MainTabBarType> selectedTypeRelay{MainTabBarType::feed};
    // The index of the item that became selected.
    Rx::PublishSubject<std::size_t> itemTappedSubject;
    const std::shared_ptr<UIStackView> stackView;

    // One item per type, in order; the one at `selectedIndex` starts selected. Only after the bar
    // has entered its superview. Sends nothing.
    void configure(const std::vector<MainTabBarType>& tabs, std::size_t selectedIndex);
    // Selects the item of `type` and reports its index; nothing is reported when no item has it.
    void select(MainTabBarType type);
    // With `byTappingButton`, the item's button gets a touch-up-inside (the tap path); else as
    // select(type).
    void select(MainTabBarType type, bool byTappingButton);
    // The item views, left to right.
    [[nodiscard]] std::vector<std::shared_ptr<TabBarItemView>> items() const;

    void didMoveToSuperview() override;

protected:
    void setupViews() override;

private:
    // The side inset of the items for this many tabs on this device.
    [[nodiscard]] static CGFloat sideInset(std::size_t tabCount);
    void placeStack(CGFloat inset);

    bool didOnce_ = false;
};
