/*
 * Builds and lays out the parts of the report screen, leaving the dates, the selection and the
 * picker's button actions to the code that owns them. The switch differs from the other parts: it
 * has no setup override, so its container calls setUp by hand, and it derives the knob's two
 * positions from its bounds at that moment. The date blocks share one factory and take their dates
 * through setDateText.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/ChildViews/HeartHealthReportView+Parts.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace {

// Falls back to the system font of the same size when the named font cannot be loaded.
UIFont reportPartFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

// A date block: the caption above the date, both on one side.
std::shared_ptr<TitleDescriptionView> makeDateBlock(const char* titleKey,
                                                    TitleDescriptionView::ContentAlignment side) {
    // Only the caption gets its text here; the date stays empty until setDateText is called.
    auto block = make<TitleDescriptionView>();
    block->stackView->setSpacing(1);
    block->setContentAlignment(side);
    block->titleLabel->setText(localized(titleKey));
    block->titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_gray"));
    setParagraphStyle(*block->titleLabel, TextStyle::semibold15);
    block->descriptionLabel->setTextColor(
        DashboardView::PanelText::namedColor("primary_medium_black"));
    block->descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    // A long date shrinks to no less than three quarters of its size, so from 20 to 15 points,
    // before it is cut off.
    block->descriptionLabel->setMinimumScaleFactor(0.75);
    return block;
}

} // namespace

// Use this for each change of the date, so that the style is applied again to the new text.
void setDateText(TitleDescriptionView& block, const std::string& text) {
    block.descriptionLabel->setText(text);
    setParagraphStyle(*block.descriptionLabel, TextStyle::semibold20);
}

// Only stores the state and colours. The subviews wait for setUp, which needs shared_from_this and
// so an object already held by a shared_ptr.
HeartHealthReportSwitcher::HeartHealthReportSwitcher(const CGRect& frame, bool on)
    : UIView(frame), selectedColor(DashboardView::PanelText::namedColor("primary_medium_black")),
      originalColor(DashboardView::PanelText::namedColor("secondary_light_gray")) {
    isOn = on;
}

// The frame must have its final size by now, because the knob positions are worked out from the
// bounds here and not again on layout.
void HeartHealthReportSwitcher::setUp() {
    button = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    button->setBackgroundColor(UIColor::whiteColor());
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(button);
    // This clear button is added after the knob and covers the whole track, so it receives the
    // taps, including those on the knob.
    bgButton = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    bgButton->setBackgroundColor(UIColor::clearColor());
    bgButton->setAccessibilityIdentifier("report.bloodPressureSwitch");
    addSubview(bgButton);
    // The button keeps this closure and the switch keeps the button, so a strong capture would be
    // a cycle that is never freed.
    const auto weak = std::weak_ptr<HeartHealthReportSwitcher>(
        std::static_pointer_cast<HeartHealthReportSwitcher>(shared_from_this()));
    bgButton->addTarget(UIControl::Event::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->switcherButtonTouch();
    });
    // The margin is a tenth of the height and the knob eight tenths. At 72 by 36 the knob is 28.8
    // wide and its left edge sits at 3.6 when off and 39.6 when on, which leaves 3.6 free on the
    // right as well.
    offCenterPosition = bounds().height() * 0.1;
    onCenterPosition = bounds().width() - bounds().height() * 0.9;
    setBackgroundColor(isOn ? selectedColor : originalColor);
    // Kept in a field because animateState moves the knob by changing this constant.
    buttonLeftConstraint = button->leftAnchor().constraintEqualTo(leftAnchor());
    NSLayoutConstraint::activate({button->centerYAnchor().constraintEqualTo(centerYAnchor()),
                                  buttonLeftConstraint,
                                  button->heightAnchor().constraintEqualTo(heightAnchor(), 0.8, 0),
                                  button->widthAnchor().constraintEqualTo(button->heightAnchor())});
    bgButton->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Brings the knob from the constraint's initial 0 to the place for the starting state.
    animateState();
}

// The state flips first because animateState reads isOn. Code that sets isOn directly must call
// animateState itself for the change to show.
void HeartHealthReportSwitcher::switcherButtonTouch() {
    isOn = !isOn;
    animateState();
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::medium).impactOccurred();
}

void HeartHealthReportSwitcher::animateState() {
    const auto weak = std::weak_ptr<HeartHealthReportSwitcher>(
        std::static_pointer_cast<HeartHealthReportSwitcher>(shared_from_this()));
    UIView::animate(0.4, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->button->setSelected(self->isOn);
        self->buttonLeftConstraint->setConstant(
            (self->isOn ? self->onCenterPosition : self->offCenterPosition).value_or(0));
        // Laying out inside the animation block is what makes the knob slide; otherwise the new
        // constant would take effect at the next layout pass, without animation.
        self->layoutIfNeeded();
        self->setBackgroundColor(self->isOn ? self->selectedColor : self->originalColor);
    });
}

// The radii follow the laid-out sizes: a height of 36 gives the track 18, and the 28.8 knob gets
// 14.4, a full circle. The knob exists only after setUp, so setUp must come before the first
// layout.
void HeartHealthReportSwitcher::layoutSubviews() {
    UIView::layoutSubviews();
    layer()->setCornerRadius(bounds().height() / 2);
    setClipsToBounds(true);
    button->layer()->setCornerRadius(button->bounds().height() / 2);
}

HeartHealthReportRangeView::HeartHealthReportRangeView() : HeartHealthReportRangeView(CGRect{}) {}

HeartHealthReportRangeView::HeartHealthReportRangeView(const CGRect& frame)
    : AppView(frame), startDateView(makeDateBlock("health_report_date_from",
                                                  TitleDescriptionView::ContentAlignment::left)),
      endDateView(
          makeDateBlock("health_report_date_to", TitleDescriptionView::ContentAlignment::right)) {}

void HeartHealthReportRangeView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::clearColor());
    startDateView->setAccessibilityIdentifier("report.start");
    endDateView->setAccessibilityIdentifier("report.end");
    arrowLabel->setText("\u2192");
    arrowLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_gray"));
    arrowLabel->setFont(reportPartFont("SFProDisplay-Medium", 20));
    addSubview(startDateView);
    addSubview(arrowLabel);
    addSubview(endDateView);
    // The start block fills the space up to the centred arrow, while the end block keeps its own
    // width at the right edge and may grow only as far as the arrow.
    startDateView->makeConstraints([this](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.right().equalTo(arrowLabel->leftAnchor());
    });
    arrowLabel->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    endDateView->makeConstraints([this](ConstraintMaker& make) {
        make.left().greaterThanOrEqualTo(arrowLabel->rightAnchor());
        make.right().centerY().equalToSuperview();
    });
}

// Each block fades when the other one is selected, so a null selection matches neither and both
// stay opaque. Set selectedDateView before the call.
void HeartHealthReportRangeView::updateSelection() {
    startDateView->setAlpha(selectedDateView == endDateView ? 0.5 : 1.0);
    endDateView->setAlpha(selectedDateView == startDateView ? 0.5 : 1.0);
}

HeartHealthReportDatePickerView::HeartHealthReportDatePickerView()
    : HeartHealthReportDatePickerView(CGRect{}) {}

HeartHealthReportDatePickerView::HeartHealthReportDatePickerView(const CGRect& frame)
    : AppSubView(frame) {}

// The title gets a font and colour but no text here.
void HeartHealthReportDatePickerView::setup() {
    AppSubView::setup();
    toolbarView->setBackgroundColor(UIColor::whiteColor());
    (void)addBottomBorder(*toolbarView, UIColor::blackColor().withAlphaComponent(0.05), 1);
    cancelButton->setTitle(localized("common_words_cancel"));
    cancelButton->setTitleColor(UIColor::make("#A7B0B8"));
    cancelButton->titleLabel()->setFont(reportPartFont("SFProDisplay-Regular", 16));
    cancelButton->setAccessibilityIdentifier("report.picker.cancel");
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    titleLabel->setFont(reportPartFont("SFProDisplay-Semibold", 16));
    doneButton->setTitle(localized("health_report_done"));
    doneButton->setTitleColor(DashboardView::PanelText::namedColor("primary_button_blue"));
    doneButton->titleLabel()->setFont(reportPartFont("SFProDisplay-Semibold", 16));
    doneButton->setAccessibilityIdentifier("report.picker.done");
    datePicker->setDatePickerMode(UIDatePicker::Mode::date);
    // Future dates cannot be picked. The limit is the time of setup and does not advance while the
    // view lives.
    datePicker->setMaximumDate(Foundation::Date::now());
    datePicker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    // Keeps the wheels in light colours in dark mode too, to match the white toolbar.
    datePicker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    datePicker->setAccessibilityIdentifier("report.picker");

    addSubview(toolbarView);
    toolbarView->addSubview(cancelButton);
    toolbarView->addSubview(titleLabel);
    toolbarView->addSubview(doneButton);
    addSubview(datePicker);
    toolbarView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(52);
    });
    cancelButton->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
    });
    doneButton->makeConstraints([](ConstraintMaker& make) {
        // Negative, because an offset counts to the right and this one must move inward from the
        // right edge.
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    // The picker takes all the height below the 52-point toolbar.
    datePicker->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(toolbarView->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });
}

HeartHealthReportBloodPresureView::HeartHealthReportBloodPresureView()
    : HeartHealthReportBloodPresureView(CGRect{}) {}

// The size in this frame matters: setUp computes the knob positions from it before any constraint
// has been applied. The switch starts off.
HeartHealthReportBloodPresureView::HeartHealthReportBloodPresureView(const CGRect& frame)
    : AppView(frame), bloodPressureSwitch(Foundation::makeShared<HeartHealthReportSwitcher>(
                          CGRect{-36, -18, 72, 36}, false)) {}

void HeartHealthReportBloodPresureView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::clearColor());
    bloodPressureSwitch->setUp();
    titleLabel->setText(localized("health_report_export_bp"));
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    titleLabel->setNumberOfLines(2);
    setParagraphStyle(*titleLabel, TextStyle::semibold17);
    addSubview(titleLabel);
    addSubview(bloodPressureSwitch);
    titleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.left().centerY().equalToSuperview(); });
    bloodPressureSwitch->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel->centerYAnchor());
        make.right().equalToSuperview();
        // Must equal the size of the frame given in the constructor; otherwise the knob would stop
        // at positions computed for another track.
        make.width().equalTo(72);
        make.height().equalTo(36);
    });
}
