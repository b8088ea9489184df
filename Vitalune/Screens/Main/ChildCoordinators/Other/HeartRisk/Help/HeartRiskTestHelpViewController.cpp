/*
 * Shows the help text as one scrolling column under a navigation bar and passes on its two taps.
 * The view builds the column as a chain of constraints from the top label down to the source link,
 * which gives the page its height; layoutSubviews then copies that size to the scroll view. The
 * controller supplies the bar's title and close button, sends a close tap to the model's subject
 * and opens the guideline address taken from the model.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Foundation/URL.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

HeartRiskTestHelpView::HeartRiskTestHelpView(const CGRect& frame)
    : AppView(frame), scrollView(Foundation::makeShared<OneTouchScrollView>()) {}

void HeartRiskTestHelpView::setup() {
    AppView::setup();
    // The side insets go with the page width set below. On a screen 390 pt wide the page gets 390
    // - 32 = 358 pt, and 16 + 358 + 16 fills the width exactly, so the page does not scroll
    // sideways.
    scrollView->setContentInset(UIEdgeInsets{0, 16, 0, 16});
    scrollView->setLayoutMargins(UIEdgeInsets{});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceHorizontal(false);
    scrollView->setAlwaysBounceVertical(true);
    // Keeps the insets as set above; the top safe area is handled by the scroll view's own
    // constraint.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    // The page starts inside its side insets.
    scrollView->setContentOffset({-16, 0});
    // A line count of 0 means no limit, so those labels wrap and grow with longer translations.
    const auto style = [](UILabel& label, const char* key, const char* colour, const char* face,
                          CGFloat size, int lines) {
        label.setText(localized(key));
        label.setTextColor(HeartRiskTest::color(colour));
        label.setFont(HeartRiskTest::font(face, size));
        label.setNumberOfLines(lines);
    };
    style(*titleLabel, "heart_risk_help_subtitle", "primary_medium_black", "SFProDisplay-Medium", 20, 0);
    style(*descriptionLabel, "heart_risk_help_description", "primary_gray", "SFProDisplay-Regular", 16, 0);
    style(*sourceTitleLabel, "heart_risk_sources", "primary_medium_black", "SFProDisplay-Medium", 20, 1);
    style(*sourceLinkButtonTitleLabel, "heart_risk_cardiovascular_guideline", "primary_button_blue",
          "SFProDisplay-Semibold", 16, 0);
    previewImageView->setImage(UIImage::named("HeartRisk/Help/img_preview"));
    previewImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    separatorView->setBackgroundColor(HeartRiskTest::color("secondary_bg_gray"));
    sourceLinkButton->setAccessibilityIdentifier("heartRiskHelp.guideline");

    addSubview(scrollView);
    scrollView->addSubview(scrollContentView);
    // The button comes after the label it covers, so it lies on top and takes the taps.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             titleLabel, previewImageView, descriptionLabel, separatorView, sourceTitleLabel,
             sourceLinkButtonTitleLabel, sourceLinkButton})
        scrollContentView->addSubview(part);
    setBackgroundColor(UIColor::whiteColor());
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().bottom().right().equalToSuperview();
    });
    scrollContentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scrollView).offset(-32);
    });
    const auto sides = [](ConstraintMaker& make) { make.left().right().equalToSuperview(); };
    titleLabel->makeConstraints([sides](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        sides(make);
    });
    previewImageView->makeConstraints([this, sides](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        sides(make);
        // Height follows width: 358 pt wide gives about 347 pt high.
        make.height().equalTo(previewImageView->widthAnchor()).multipliedBy(0.97);
    });
    descriptionLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        make.top().equalTo(previewImageView->bottomAnchor()).offset(16);
        sides(make);
    });
    separatorView->makeConstraints([this, sides](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(32);
        sides(make);
    });
    sourceTitleLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(32);
        sides(make);
    });
    sourceLinkButtonTitleLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        make.top().equalTo(sourceTitleLabel->bottomAnchor()).offset(16);
        sides(make);
        // Closes the chain from top to bottom. The page has no height constraint of its own, so
        // without this line its height would be undetermined; the 115 pt are free space under the
        // link.
        make.bottom().equalToSuperview().offset(-115);
    });
    sourceLinkButton->makeConstraints([this](ConstraintMaker& make) {
        // The button is given no title here; it matches the label's frame, so the whole wrapped
        // text can be tapped.
        make.center().size().equalTo(sourceLinkButtonTitleLabel);
    });
}

void HeartRiskTestHelpView::layoutSubviews() {
    AppView::layoutSubviews();
    // The page is not tied to the scroll view's bottom or right edge, so the scrollable size has
    // to be copied after layout.
    scrollView->setContentSize(scrollContentView->frame().size);
}

HeartRiskTestHelpViewController::HeartRiskTestHelpViewController()
    : closeNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("NavigationItem/ico_close"), std::nullopt)) {
    titleLabel->setText(localized("heart_risk_what_test_do"));
    titleLabel->setTextColor(HeartRiskTest::color("#1F242B"));
    titleLabel->setFont(HeartRiskTest::font("SFProDisplay-Bold", 18));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    // Comes after the text and font, since the label is measured with both.
    titleLabel->sizeToFit();
    closeNavButton->button->setAccessibilityIdentifier("heartRiskHelp.close");
}

NavigationBarStyle HeartRiskTestHelpViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::whiteColor();
    style.foregroundColor = HeartRiskTest::color("primary_medium_black");
    return style;
}

// Hands out the stored item, not a new one, so the button in the bar is the one that bind listens
// to.
std::shared_ptr<UIBarButtonItem> HeartRiskTestHelpViewController::rightBarButtonItem() const {
    return closeNavButton;
}

void HeartRiskTestHelpViewController::bind() {
    // The controller's disposeBag keeps these handlers, so a strong reference in them would keep
    // the controller alive.
    const auto weak = std::weak_ptr<HeartRiskTestHelpViewController>(
        std::static_pointer_cast<HeartRiskTestHelpViewController>(shared_from_this()));
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(rootView()->sourceLinkButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openHeartRiskGuideline();
        })
        .disposed(disposeBag);
}

// The address is read from the model when the link is tapped, not when the screen is bound.
void HeartRiskTestHelpViewController::openHeartRiskGuideline() {
    openInSafari(*this, Foundation::URL::make(viewModel()->guidelineAddress));
}
