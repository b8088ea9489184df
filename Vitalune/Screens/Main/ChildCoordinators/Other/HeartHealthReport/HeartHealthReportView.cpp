/*
 * Builds the report page as a scroll view with a date picker that takes room below it. Setup fills
 * the views, adds them, constrains them and then wires the taps. A tap on a date block goes
 * through open, which selects the block and loads the picker from its label; Done or Cancel goes
 * through close, which clears the selection. The label texts are the only place where the chosen
 * period is kept: the picker reads them back, and currentSettings hands them to the export as they
 * stand.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportView.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Rows.hpp"

namespace {

// The block's text read as the picker reads it ("MMM d, yyy", the current locale).
std::optional<Foundation::Date> pickerDate(const UILabel& label) {
    // The month is written as a name, so parsing depends on the locale. Text that does not fit the
    // format gives no date, and the caller picks the fallback.
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("MMM d, yyy");
    formatter.setLocale(Foundation::Locale::current());
    return formatter.date(label.text());
}

} // namespace

HeartHealthReportView::HeartHealthReportView() : HeartHealthReportView(CGRect{}) {}

HeartHealthReportView::HeartHealthReportView(const CGRect& frame)
    : AppView(frame), gradientView(make<GradientView>()), datePickerView(make<DatePickerView>()),
      reportRangeView(make<ReportRangeView>()), bloodPresureView(make<BloodPresureView>()) {}

HeartHealthReportView::Settings HeartHealthReportView::currentSettings() const {
    return {reportRangeView->startDateView->descriptionLabel->text(),
            reportRangeView->endDateView->descriptionLabel->text(),
            bloodPresureView->bloodPressureSwitch->isOn};
}

void HeartHealthReportView::configure() {
    setDateText(*reportRangeView->endDateView,
                HeartHealthReport::reportDateText(Foundation::Date::now()));
}

// Needs the view to be held by a shared_ptr already, because bindEditing calls shared_from_this;
// it cannot be called from the constructor.
void HeartHealthReportView::setup() {
    AppView::setup();
    configure();
    gradientView->setColors({UIColor::whiteColor(), UIColor::make("#F3FAFD")});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    scrollView->setUpAsVerticalBody();
    closeButton->setBackgroundImage(UIImage::named("Community/Post/ico_close"));
    closeButton->setAccessibilityIdentifier("report.close");
    datePickerView->setBackgroundColor(UIColor::whiteColor());
    // A hidden arranged view takes no room in a stack, so the scroll view fills the whole height
    // until a date block is tapped.
    datePickerView->setHidden(true);
    datePickerView->layer()->setShadowColor(
        UIColor::make("#ECF2FB").value_or(UIColor::whiteColor()).cgColor());
    datePickerView->layer()->setShadowOpacity(1);
    datePickerView->layer()->setShadowRadius(8);
    datePickerView->layer()->setShadowOffset({0, -10});
    reportImageView->setImage(
        UIImage::named("Dashboard/HeartHealthReport/heart_health_report_preview"));
    reportImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setText(localized("health_report_title"));
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    titleLabel->setNumberOfLines(2);
    setParagraphStyle(*titleLabel, TextStyle::bold28);
    descriptionLabel->setText(localized("health_report_description"));
    descriptionLabel->setTextColor(DashboardView::PanelText::namedColor("primary_gray"));
    descriptionLabel->setNumberOfLines(0);
    setParagraphStyle(*descriptionLabel, TextStyle::regular17);
    const auto rule =
        UIColor::make("#638FDF").value_or(UIColor::blueColor()).withAlphaComponent(0.15);
    (void)addTopBorder(*reportRangeView, rule, 1);
    (void)addTopBorder(*bloodPresureView, rule, 1);
    exportButton->setTitle(localized("health_report_export"));
    exportButton->applyTitleAttributes();
    exportButton->setAccessibilityIdentifier("report.export");

    addSubview(gradientView);
    addSubview(stackView);
    // Added after the stack, so it lies over the page and stays put while the page scrolls.
    addSubview(closeButton);
    stackView->addArrangedSubview(scrollView);
    stackView->addArrangedSubview(datePickerView);
    scrollView->addSubview(scrollContentView);
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{reportImageView, titleLabel, descriptionLabel,
                                              reportRangeView, bloodPresureView, exportButton})
        scrollContentView->addSubview(part);
    layoutParts();
    bindEditing();
}

void HeartHealthReportView::layoutParts() {
    gradientView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    datePickerView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(340); });
    // The content keeps its own height; the scroll view's content size follows it on layout.
    scrollContentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(widthAnchor());
        // The minimum is the height of the whole view, not of the scroll view, so the page does
        // not reflow when the picker opens and shrinks the scroll view.
        make.height().greaterThanOrEqualTo(heightAnchor());
    });
    const auto guide = safeAreaLayoutGuide();
    closeButton->makeConstraints([guide](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.top().equalTo(guide->topAnchor()).offset(5);
        make.width().height().equalTo(24);
    });
    reportImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(44);
        make.left().equalToSuperview().offset(28);
        make.right().equalToSuperview().offset(-28);
        make.height().equalTo(reportImageView->widthAnchor());
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(reportImageView->bottomAnchor()).offset(10);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().equalTo(titleLabel->leftAnchor());
        make.right().equalTo(titleLabel->rightAnchor());
    });
    reportRangeView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(85);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(32);
        make.left().equalToSuperview().offset(32);
        make.right().equalToSuperview().offset(-32);
    });
    bloodPresureView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(76);
        make.top().equalTo(reportRangeView->bottomAnchor());
        make.left().equalTo(reportRangeView->leftAnchor());
        make.right().equalTo(reportRangeView->rightAnchor());
    });
    exportButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(52);
        // Only a minimum gap: with the bottom pinned below, spare height collects here. On a page
        // 844 pt high the button spans 729 to 781; when the content above needs more room, the gap
        // stays at 32 and the page grows instead.
        make.top().greaterThanOrEqualTo(bloodPresureView->bottomAnchor()).offset(32);
        make.left().equalTo(reportRangeView->leftAnchor());
        make.right().equalTo(reportRangeView->rightAnchor());
        make.bottom().equalToSuperview().offset(-63);
    });
}

void HeartHealthReportView::layoutSubviews() {
    AppView::layoutSubviews();
    // The page is pinned to the scroll view only at its top and left, so no constraint gives the
    // scrollable size. It is copied here, after the base class has done its layout; without it a
    // page taller than the screen would not scroll.
    scrollView->setContentSize(scrollContentView->frame().size);
}

// The block taps pass through the two public subjects, so the controller can listen to them as
// well. The handlers hold the view weakly: the view owns disposeBag, which keeps the handlers, so
// a strong capture would form a cycle and the view would not be freed.
void HeartHealthReportView::bindEditing() {
    const auto weak = std::weak_ptr<HeartHealthReportView>(
        std::static_pointer_cast<HeartHealthReportView>(shared_from_this()));
    DashboardView::PanelText::bindTap(reportRangeView->startDateView, startDateTapped, disposeBag);
    DashboardView::PanelText::bindTap(reportRangeView->endDateView, endDateTapped, disposeBag);
    startDateTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->open(self->reportRangeView->startDateView);
        })
        .disposed(disposeBag);
    endDateTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->open(self->reportRangeView->endDateView);
        })
        .disposed(disposeBag);
    tap(datePickerView->cancelButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close(false);
        })
        .disposed(disposeBag);
    tap(datePickerView->doneButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close(true);
        })
        .disposed(disposeBag);
}

// Also runs when the other block is tapped while the picker is open: the selection moves and the
// picker is loaded afresh, so a date turned on the wheel but not confirmed with Done is dropped.
void HeartHealthReportView::open(const std::shared_ptr<TitleDescriptionView>& block) {
    auto& range = *reportRangeView;
    range.selectedDateView = block;
    range.updateSelection();
    setPickerShown(range.selectedDateView != nullptr);
    const auto& picker = datePickerView->datePicker;
    const bool isEnd = block == range.endDateView;
    const auto start = pickerDate(*range.startDateView->descriptionLabel);
    const auto date = pickerDate(*block->descriptionLabel);
    datePickerView->titleLabel->setText(block->titleLabel->text());
    picker->setDate(date.value_or(Foundation::Date::now()), true);
    // Keeps the end from preceding the start: with a start of May 3, the earliest end to pick is
    // May 3. The bound for the start block comes from the controller's handler of startDateTapped.
    if (isEnd) picker->setMinimumDate(start);
    // Once the stack has given the picker its height, so that the scroll view can move that far.
    const auto weak = std::weak_ptr<HeartHealthReportView>(
        std::static_pointer_cast<HeartHealthReportView>(shared_from_this()));
    Foundation::DispatchQueue::main().async([weak] {
        if (const auto self = weak.lock()) self->scrollRangeIntoSight();
    });
}

void HeartHealthReportView::close(bool keepsPickedDate) {
    auto& range = *reportRangeView;
    const auto& picker = datePickerView->datePicker;
    // The label must be written before selectedDateView is cleared below, as that pointer says
    // which block gets the date. With nothing selected, Done just closes.
    if (keepsPickedDate && range.selectedDateView)
        range.selectedDateView->descriptionLabel->setText(
            HeartHealthReport::reportDateText(picker->date()));
    picker->setDate(picker->date(), false);
    range.selectedDateView = nullptr;
    range.updateSelection();
    setPickerShown(false);
}

void HeartHealthReportView::setPickerShown(bool shown) {
    const auto weak = std::weak_ptr<HeartHealthReportView>(
        std::static_pointer_cast<HeartHealthReportView>(shared_from_this()));
    UIView::animate(0.2, [weak, shown] {
        const auto self = weak.lock();
        if (!self) return;
        // Changing the hidden state and forcing the layout in one animation block makes the scroll
        // view resize along with the picker. Without layoutIfNeeded the new frames would come in a
        // later layout pass, outside the animation.
        self->datePickerView->setHidden(!shown);
        self->stackView->layoutIfNeeded();
    });
}

// Moves the page by the least distance that shows the whole date row. With 460 pt visible, offset
// 0 and the row from 560 to 645, the bottom edge is hidden, so the offset becomes 645 - 460 = 185.
// At offset 600 the top edge is hidden, and the offset becomes 560.
void HeartHealthReportView::scrollRangeIntoSight() {
    layoutIfNeeded();
    // The row's frame is in the page's coordinates, and the page sits at the scroll view's origin,
    // so it compares directly with the content offset.
    const CGRect rect = reportRangeView->frame();
    const CGFloat height = scrollView->bounds().height();
    CGPoint offset = scrollView->contentOffset();
    if (rect.maxY() > offset.y + height) offset.y = rect.maxY() - height;
    // Checked last, so that the top edge wins if the row is taller than the visible part.
    if (rect.minY() < offset.y) offset.y = rect.minY();
    if (offset != scrollView->contentOffset()) scrollView->setContentOffset(offset, true);
}
