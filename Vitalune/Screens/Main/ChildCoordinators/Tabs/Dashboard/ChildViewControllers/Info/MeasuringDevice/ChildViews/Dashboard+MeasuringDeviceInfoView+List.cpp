/*
 * Lays out the sheet's bullet lines, the column that stacks them and the connect button.
 * Constructors fill in texts and test identifiers, while each setup() runs the base setup, adds
 * the subviews and only then pins them, since the constraints refer to a superview. Heights come
 * from inside: a line from its title or a minimum, the list from its column, the connect block
 * from its button. Taps are not handled here; the buttons are public so that the sheet's
 * controller can subscribe to them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViews/Dashboard+MeasuringDeviceInfoView+List.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InfoSheet.hpp"

namespace DashboardView::MesuringDeviceInfoViewParts {

ListItemView::ListItemView(const std::string& title, bool isButton)
    : AppSubView(CGRect::zero()), isButton(isButton) {
    titleLabel->setText(title);
}

// Reads isButton to choose the title's colour, whether the icon is added and how the title's right
// edge is pinned, so the flag must be fixed at construction, as it is.
void ListItemView::setup() {
    AppSubView::setup();
    circleImageView->setBackgroundColor(EntryStyle::color("#597086"));
    circleImageView->layer()->setCornerRadius(2);
    titleLabel->setTextColor(EntryStyle::color(isButton ? "#7199D6" : "#597086"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Regular", 17));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // Together with the single line this lets a long title shrink to half size, from 17 down to
    // 8.5 points, before it is cut off.
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setNumberOfLines(1);
    infoImageView->setImage(UIImage::named("Dashboard/Insights/ico_info_button"));
    addSubview(circleImageView);
    addSubview(titleLabel);
    if (isButton) addSubview(infoImageView);
    // Added last so that it lies over the title and the icon and takes the touches on them.
    addSubview(button);

    makeConstraints([this](ConstraintMaker& make) {
        // The minimum height outranks the bottom rule below (750 against 500). A short title
        // therefore leaves the line at the minimum, and a title reaching further down stretches
        // it.
        make.height().greaterThanOrEqualTo(InfoSheetMetrics::minimumRowHeight()).priority(750);
        make.bottom().equalTo(titleLabel->bottomAnchor()).priority(500);
    });
    circleImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.size().equalTo(CGSize{4, 4});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        // The dot is 4 points high at the line's top, so the title is centred 2 points below that
        // edge: a 20-point-high title runs from -8 to 12.
        make.centerY().equalTo(circleImageView->centerYAnchor());
        make.left().equalTo(circleImageView->rightAnchor()).offset(10);
        // A link line leaves the right edge free so that the icon can sit right behind the text;
        // pinned to the edge, the title would push the icon out of the line.
        if (!this->isButton) make.right().equalToSuperview();
    });
    if (isButton)
        infoImageView->makeConstraints([this](ConstraintMaker& make) {
            make.size().equalTo(CGSize{18, 18});
            make.centerY().equalTo(titleLabel->centerYAnchor());
            make.left().equalTo(titleLabel->rightAnchor()).offset(10);
        });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// Only the third line is made as a link, and it is the one whose button
// MesuringDeviceInfoViewController binds.
ListView::ListView()
    : AppSubView(CGRect::zero()),
      step1View(make<ItemView>(localized("health_kit_watch3_and_newer"), false)),
      step2View(make<ItemView>(localized("health_kit_watch_se"), false)),
      step3View(make<ItemView>(localized("health_kit_full_list"), true)) {
    step3View->button->setAccessibilityIdentifier("measuringDevice.fullList");
}

void ListView::setup() {
    AppSubView::setup();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(0);
    for (const auto& item : {step1View, step2View, step3View})
        stackView->addArrangedSubview(item);
    addSubview(stackView);
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        // On a 400-point-wide list the column is 340 wide, with 30 points left on either side.
        make.width().equalToSuperview().multipliedBy(0.85);
    });
    // The list ends 10 points before its column does.
    makeConstraints([this](ConstraintMaker& make) {
        // This also gives the list its height, as nothing else here ties its bottom: a 100-point
        // column makes a 90-point list.
        make.bottom().equalTo(stackView->bottomAnchor()).offset(-10);
    });
}

ConnectView::ConnectView() : AppSubView(CGRect::zero()) {
    connectButton->setTitle(localized("health_kit_connect"), UIControlState::normal);
    connectButton->applyTitleAttributes();
    connectButton->setAccessibilityIdentifier("measuringDevice.connect");
}

void ConnectView::setup() {
    AppSubView::setup();
    addSubview(connectButton);
    connectButton->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(56);
        // With the fixed height of 56, pinning both top and bottom makes the whole block 56 high.
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
}

} // namespace DashboardView::MesuringDeviceInfoViewParts
