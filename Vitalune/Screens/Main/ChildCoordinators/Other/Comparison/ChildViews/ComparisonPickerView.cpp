/*
 * Lets the user choose one age range from a wheel and hands the choice to subscribers of a
 * subject. `select` fills the rows and sets the confirmed index, `show` turns the wheel back to
 * that index, and `didTapDone` replaces it with the wheel's row before hiding. Cancel goes
 * straight to `hide`, so the confirmed index stays as it was. `show` and `hide` share a transition
 * counter that tells a late animation callback whether it still applies.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ChildViews/ComparisonPickerView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/PickerToolbar.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace PanelText = DashboardView::PanelText;
using ComparisonPicker = ComparisonView::ComparisonPickerView;

namespace {

// A font that cannot be made by name falls back to the system font of the same size, so callers
// get a usable font either way.
UIFont pickerFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

const std::vector<ComparisonView::AgeRange>& ComparisonPicker::ageRanges() {
    static const std::vector<AgeRange> ranges = {{13, 19}, {20, 24}, {25, 29}, {30, 34},
                                                 {35, 39}, {40, 44}, {45, 49}, {50, 54},
                                                 {55, 59}, {60, 69}, {70, 79}, {80, std::nullopt}};
    return ranges;
}

std::string ComparisonPicker::rowTitle(const AgeRange& range) {
    if (!range.second) return std::to_string(range.first) + "+";
    return std::to_string(range.first) + " - " + std::to_string(*range.second);
}

// The search relies on the ranges being in ascending order: 22 is above 19 but not above 24, so it
// gives row 1, and 85 passes every bounded range and stops at the open one, row 11. Lower bounds
// are not looked at, so an age under 13, including 0, gives row 0.
int ComparisonPicker::row(std::int64_t age) {
    const auto& ranges = ageRanges();
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (!ranges[i].second || *ranges[i].second >= age) return static_cast<int>(i);
    return 0;
}

ComparisonPicker::ComparisonPickerView() : ComparisonPickerView(CGRect::zero()) {}

ComparisonPicker::ComparisonPickerView(const CGRect& frame) : AppSubView(frame) {}

std::shared_ptr<NSAttributedString> ComparisonPicker::attributedTitleForRow(UIPickerView&, int row, int) {
    // The rows come from `pickerData`, which is empty until `select` has run, so an index outside
    // it gets no title instead of reading past the end.
    if (row < 0 || row >= static_cast<int>(pickerData.size())) return nullptr;
    return NSAttributedString::make(
        rowTitle(pickerData[static_cast<std::size_t>(row)]),
        {{NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_medium_black")},
         {NSAttributedString::Key::font, pickerFont("Poppins-Medium", 18)}});
}

void ComparisonPicker::setupViews() {
    setBackgroundColor(UIColor(0, 0, 0, 0.15));
    toolbarView->setBackgroundColor(UIColor::whiteColor());
    cancelButton->setTitle(localized("common_words_cancel"), UIControlState::normal);
    cancelButton->setTitleColor(UIColor::make("#A7B0B8"), UIControlState::normal);
    cancelButton->titleLabel()->setFont(pickerFont("SFProDisplay-Regular", 16));
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel->setFont(pickerFont("SFProDisplay-Semibold", 16));
    doneButton->setTitle(localized("health_report_done"), UIControlState::normal);
    doneButton->setTitleColor(PanelText::namedColor("primary_button_blue"), UIControlState::normal);
    doneButton->titleLabel()->setFont(pickerFont("SFProDisplay-Semibold", 16));
    pickerView->setBackgroundColor(UIColor::whiteColor());
    addSubview(toolbarView);
    addSubview(pickerView);
    toolbarView->addSubview(cancelButton);
    toolbarView->addSubview(titleLabel);
    toolbarView->addSubview(doneButton);
}

void ComparisonPicker::setup() {
    AppSubView::setup();
    // `shared_from_this` needs the picker to be owned by a shared pointer already, which is why
    // this wiring is not done in a constructor.
    const auto self = std::static_pointer_cast<ComparisonPickerView>(shared_from_this());
    pickerView->setDataSource(std::weak_ptr<UIPickerViewDataSource>(self));
    pickerView->setDelegate(std::weak_ptr<UIPickerViewDelegate>(self));
    layOutPickerToolbar(toolbarView, cancelButton, titleLabel, doneButton, pickerView, toolbarHeight,
                        0.05);
    pickerView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(UIPickerView::naturalHeight);
    });
    // The picker owns the dispose bag, which keeps these subscriptions; a strong pointer captured
    // in them would make a cycle and the picker would not be freed.
    const std::weak_ptr<ComparisonPickerView> weak = self;
    tap(cancelButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto picker = weak.lock()) picker->hide(true);
        })
        .disposed(disposeBag);
    tap(doneButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto picker = weak.lock()) picker->didTapDone();
        })
        .disposed(disposeBag);
}

void ComparisonPicker::select(std::int64_t age) {
    // The index from `row` counts in `ageRanges()`, so `pickerData` has to hold the same list
    // before it is indexed. For age 27 the index is 2 and the published range is 25 - 29.
    pickerData = ageRanges();
    selectedPickerIndex = row(age);
    // A publish subject does not replay, so a subscriber must be attached before `select` is
    // called to receive the preselected range. It is told before the wheel has been reloaded.
    selectedAgeRangeSubject.onNext(pickerData[static_cast<std::size_t>(selectedPickerIndex)]);
    // The wheel has to learn the new row count before it can be turned to a row.
    pickerView->reloadAllComponents();
    pickerView->selectRow(selectedPickerIndex, 0, false);
}

// Moves both parts by a transform and leaves their constraints alone; 0 puts them back at their
// laid-out place.
void ComparisonPicker::slide(CGFloat by) {
    const auto transform = CGAffineTransform::translation(0, by);
    toolbarView->setTransform(transform);
    pickerView->setTransform(transform);
}

void ComparisonPicker::show() {
    // Makes the count differ from the one a running hide has kept, so the end of that fade no
    // longer hides the picker.
    ++transitions_;
    // Pending layout is settled here, outside the animation, so that only the fade and the slide
    // are animated.
    layoutIfNeeded();
    setAlpha(0);
    setHidden(false);
    // Drops a wheel position that was left unconfirmed by Cancel and returns to the last confirmed
    // row.
    pickerView->selectRow(selectedPickerIndex, 0, false);
    slide(toolbarHeight + UIPickerView::naturalHeight);
    const std::weak_ptr<ComparisonPickerView> weak =
        std::static_pointer_cast<ComparisonPickerView>(shared_from_this());
    UIView::animate(showDuration, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->setAlpha(1);
        self->slide(0);
    });
}

void ComparisonPicker::hide(bool animated) {
    // Keeps this hide's own number for the completion below. If this hide is number 5 and a show
    // follows, the count is 6 when the fade ends, and the view stays visible.
    const int transition = ++transitions_;
    const std::weak_ptr<ComparisonPickerView> weak =
        std::static_pointer_cast<ComparisonPickerView>(shared_from_this());
    const auto away = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->setAlpha(0);
        self->slide(toolbarHeight + UIPickerView::naturalHeight);
    };
    if (!animated) {
        away();
        setHidden(true);
        return;
    }
    UIView::animate(hideDuration, away, [weak, transition](bool) {
        const auto self = weak.lock();
        if (self && self->transitions_ == transition) self->setHidden(true);
    });
}

void ComparisonPicker::didTapDone() {
    if (pickerData.empty()) {
        hide(true);
        return;
    }
    // A negative row from the wheel is taken as row 0, so the index below stays valid. The index
    // is stored before publishing, so a subscriber that reads it sees the new one.
    selectedPickerIndex = std::max(0, pickerView->selectedRow(0));
    selectedAgeRangeSubject.onNext(pickerData[static_cast<std::size_t>(selectedPickerIndex)]);
    hide(true);
}
