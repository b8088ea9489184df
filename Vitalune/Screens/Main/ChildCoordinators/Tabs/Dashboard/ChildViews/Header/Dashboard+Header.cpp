/*
 * Builds the title, the buttons and the separator in the constructor, adds them through a lazily
 * made navigation bar, and lets setStyle switch between the clear and the white look. The style
 * only changes the background, the separator and the title, so the buttons stay visible in both.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UINavigationBar+Clear.hpp"

namespace DashboardView {

namespace {

// A colour missing from the assets falls back to black.
UIColor headerColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

std::shared_ptr<AppBarButtonItem> makeSettingsButton() {
    const auto image = UIImage::named("NavigationItem/ico_settings");
    // Template rendering drops the image's own colours so that the button can tint it. Without the
    // asset the button is made with no image.
    auto item = Foundation::makeShared<AppBarButtonItem>(
        image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
        headerColor("primary_black"));
    item->button->setAccessibilityIdentifier("dashboard.settings");
    return item;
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

// Later calls return the same bar. It is built from titleLabel and the two buttons, so changes to
// those objects show in it without rebuilding.
const std::shared_ptr<UINavigationBar>& HeaderView::navBar() {
    if (!navBar_)
        navBar_ = makeClearNavigationBar(titleLabel, {settingsNavButton, syncNavButton},
                                         headerColor("primary_medium_black"));
    return navBar_;
}

void HeaderView::setupViews() {
    addSubview(navBar());
    addSubview(separateImageView);
}

void HeaderView::setup() {
    AppSubView::setup();
    layoutHeaderBar(*this, *navBar(), *separateImageView);
    // The constructor leaves the title and the separator visible, so the style has to be applied
    // once here. Using style_ keeps a style that was set before setup ran.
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
