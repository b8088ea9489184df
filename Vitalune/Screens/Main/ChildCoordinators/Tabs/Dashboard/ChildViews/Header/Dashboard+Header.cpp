#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

namespace {

UIColor headerColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

std::shared_ptr<AppBarButtonItem> makeSettingsButton() {
    const auto image = UIImage::named("NavigationItem/ico_settings");
    return std::make_shared<AppBarButtonItem>(
        image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
        headerColor("primary_black"));
}

// A clear bar: no background, no shadow and clear title texts.
UINavigationBarAppearance clearAppearance() {
    UINavigationBarAppearance appearance;
    appearance.configureWithTransparentBackground();
    appearance.backgroundColor = UIColor::clearColor();
    appearance.backgroundEffect.reset();
    appearance.shadowImage = std::make_shared<UIImage>(nullptr);
    appearance.shadowColor = UIColor::clearColor();
    appearance.titleTextAttributes = {
        {NSAttributedString::Key::foregroundColor, UIColor::clearColor()}};
    appearance.largeTitleTextAttributes = appearance.titleTextAttributes;
    return appearance;
}

} // namespace

HeaderView::HeaderView() : HeaderView(CGRect::zero()) {}

HeaderView::HeaderView(const CGRect& frame)
    : AppSubView(frame), settingsNavButton(makeSettingsButton()) {
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
    titleLabel->setTextColor(headerColor("primary_medium_black"));
    titleLabel->setFont(
        UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::boldSystemFont(20)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setText(localized("tab_bar_dashboard"));
}

CGFloat HeaderView::height() {
    return Device::hasNotch() ? 90 : 64;
}

const std::shared_ptr<UINavigationBar>& HeaderView::navBar() {
    if (navBar_) return navBar_;
    navBar_ = std::make_shared<UINavigationBar>(CGRect::zero());
    navBar_->setBackgroundColor(UIColor::clearColor());
    const auto item = std::make_shared<UINavigationItem>();
    item->setTitleView(titleLabel);
    item->setRightBarButtonItems({settingsNavButton, syncNavButton}, false);
    navBar_->setItems({item}, false);
    const auto appearance = clearAppearance();
    navBar_->setStandardAppearance(appearance);
    navBar_->setCompactAppearance(appearance);
    navBar_->setScrollEdgeAppearance(appearance);
    navBar_->setTintColor(headerColor("primary_medium_black"));
    navBar_->setBarTintColor(UIColor::clearColor());
    navBar_->setTitleTextAttributes(appearance.titleTextAttributes);
    navBar_->setTranslucent(true);
    navBar_->setBackgroundImage(std::make_shared<UIImage>(nullptr), UIBarMetrics::default_);
    navBar_->setShadowImage(std::make_shared<UIImage>(nullptr));
    return navBar_;
}

void HeaderView::setupViews() {
    addSubview(navBar());
    addSubview(separateImageView);
}

void HeaderView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height()); });
    separateImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
    navBar()->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(44);
    });
    setStyle(style_);
}

void HeaderView::setStyle(Style style) {
    style_ = style;
    const bool scrolled = style == Style::scroll;
    setBackgroundColor(scrolled ? UIColor::whiteColor() : UIColor::clearColor());
    separateImageView->setHidden(!scrolled);
    titleLabel->setHidden(!scrolled);
}

} // namespace DashboardView
