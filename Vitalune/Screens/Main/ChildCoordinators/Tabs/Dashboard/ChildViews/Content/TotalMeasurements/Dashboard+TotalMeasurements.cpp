/*
 * Builds the card's view tree in setupViews, pins it in setup and joins each button to one page. A
 * tap runs through bindButtons to one of the three open methods, which hands its address from
 * `pages` to openSocialPage. `pages` is read at the moment of the tap, so the owner may fill or
 * replace it after the card is built. The constraints in setup relate views to their parents and
 * siblings, so setupViews has to run first.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"

#include "Foundation/URL.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {

// The address is parsed on each tap, and the open call is skipped when parsing gives no URL.
void openSocialPage(const std::string& address) {
    if (const auto url = Foundation::URL::make(address)) UIApplication::shared()->open(*url);
}

} // namespace

// The values follow the declaration order in Pages. They are copied, so a later change in the
// settings reaches the card only when the owner assigns `pages` again.
TotalMeasurementsView::Pages TotalMeasurementsView::Pages::from(const AppSettings& settings) {
    return {settings.facebookPage, settings.instagramPage, settings.twitterPage};
}

TotalMeasurementsView::TotalMeasurementsView() : TotalMeasurementsView(CGRect::zero()) {}

TotalMeasurementsView::TotalMeasurementsView(const CGRect& frame) : AppSubView(frame) {}

void TotalMeasurementsView::setupViews() {
    setClipsToBounds(false);
    mapImageView->setImage(UIImage::named("Dashboard/TotalMeasurements/img_map"));
    mapImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    // The logo is 167 wide inside a wrapper of 68, so it sticks out by (167 - 68) / 2 = 49.5
    // points on each side. Clipping here would cut it off.
    wrapperLogoView->setClipsToBounds(false);
    logoImageView->setImage(UIImage::named("Dashboard/TotalMeasurements/ico_new_logo"));
    logoImageView->setContentMode(UIViewContentMode::scaleAspectFit);

    descriptionLabel->setText(PanelText::localized("dashboard_get_info"));
    descriptionLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    if (const auto font = UIFont::make("SFProDisplay-Regular", 17)) descriptionLabel->setFont(*font);
    descriptionLabel->setNumberOfLines(2);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    // Priority 1000 is a required one: the label may not be stretched taller than its text.
    descriptionLabel->setContentHuggingPriority(1000, UILayoutConstraintAxis::vertical);

    buttonsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    buttonsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    buttonsStackView->setSpacing(16);
    // Array order is the order on screen, left to right.
    const std::pair<std::shared_ptr<UIButton>, const char*> buttons[] = {
        {facebookButton, "Share/share_facebook_logo"},
        {instagramButton, "Share/share_instagram_logo"},
        {twitterButton, "Share/share_twitter_logo"}};
    for (const auto& [button, image] : buttons) {
        button->setImage(UIImage::named(image), UIControlState::normal);
        if (const auto imageView = button->imageView()) {
            imageView->setContentMode(UIViewContentMode::scaleAspectFit);
        }
        buttonsStackView->addArrangedSubview(button);
    }

    addSubview(containerView);
    containerView->addSubview(mapImageView);
    containerView->addSubview(wrapperLogoView);
    wrapperLogoView->addSubview(logoImageView);
    containerView->addSubview(descriptionLabel);
    containerView->addSubview(buttonsStackView);
}

void TotalMeasurementsView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(9);
        make.left().right().bottom().equalToSuperview();
    });
    // The map's height follows its width: 375 points wide gives 375 × 0.6 = 225 high. Nothing ties
    // its bottom edge to the views below.
    mapImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(mapImageView->widthAnchor()).multipliedBy(0.6);
    });
    wrapperLogoView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(68);
        make.top().equalToSuperview().offset(9);
        make.centerX().equalToSuperview();
    });
    logoImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(167);
        make.height().equalTo(56);
        make.top().equalToSuperview().offset(10);
        make.centerX().equalToSuperview();
    });
    // The text hangs from the logo wrapper, not from the map, so it starts 9 + 68 + 4 = 81 points
    // below the container's top and lies over the map.
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(wrapperLogoView->bottomAnchor()).offset(4);
        make.centerX().equalToSuperview();
    });
    buttonsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(16);
        make.centerX().equalToSuperview();
        // This closes the chain from top to bottom that gives the card its height: 9 + 9 + 68 + 4
        // + text + 16 + 48 + 121, so 275 plus the height of the text.
        make.bottom().equalToSuperview().offset(-121);
    });
    // One button is enough: the stack gives the other two the same width and, with its default
    // fill alignment, the same height. The row is 3 × 48 + 2 × 16 = 176 wide.
    facebookButton->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(48); });
    bindButtons();
}

// Needs the view to be owned by a shared_ptr already, so it cannot run from a constructor. A
// second call would add a second set of subscriptions and open a page twice for each tap.
void TotalMeasurementsView::bindButtons() {
    std::weak_ptr<TotalMeasurementsView> weak =
        std::static_pointer_cast<TotalMeasurementsView>(shared_from_this());
    using Open = void (TotalMeasurementsView::*)();
    const std::pair<std::shared_ptr<UIButton>, Open> bindings[] = {
        {facebookButton, &TotalMeasurementsView::openFacebookPage},
        {instagramButton, &TotalMeasurementsView::openInstagramPage},
        {twitterButton, &TotalMeasurementsView::openTwitterPage}};
    for (const auto& [button, open] : bindings) {
        // The view owns disposeBag and so the subscriptions; a strong pointer in the closure would
        // form a cycle and keep the view alive. `open = open` makes a copy, since C++17 does not
        // let a lambda capture a structured binding directly.
        tap(button)
            .subscribe([weak, open = open](const std::monostate&) {
                if (const auto self = weak.lock()) ((*self).*open)();
            })
            .disposed(disposeBag);
    }
}

void TotalMeasurementsView::openFacebookPage() { openSocialPage(pages.facebook); }
void TotalMeasurementsView::openInstagramPage() { openSocialPage(pages.instagram); }
void TotalMeasurementsView::openTwitterPage() { openSocialPage(pages.twitter); }

} // namespace DashboardView
