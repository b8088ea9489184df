/*
 * Feeds a wheel from the text columns in items and styles its rows. didConstruct() makes this view
 * the wheel's data source and delegate; from then on the wheel asks it for counts, widths and row
 * views, and reports picks through didSelectRow(), which passes them to rowSelected_. The
 * selection readers go the other way and ask the wheel what is selected.
 */
#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"

using Picker = SettingsViewProfileViewBaseRowPickerPickerView;

namespace {

constexpr CGFloat rowHeight = 30;
constexpr CGFloat labelInset = 8;

} // namespace

Picker::RowView::RowView() : label(Foundation::makeShared<UILabel>()) {
    label->setTextColor(EntryStyle::color("primary_medium_black"));
    label->setFont(EntryStyle::font("Poppins-Medium", 18));
    label->setTextAlignment(NSTextAlignment::center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.25);
}

// Frames the label by hand from its alignment and the padding. In a row 100 wide with right
// alignment and a padding of 15, the left inset is 8 and the right one 23, which leaves the label
// 69.
void Picker::RowView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    const auto alignment = label->textAlignment();
    const CGFloat left = labelInset + (alignment == NSTextAlignment::left ? additionalPadding : 0);
    const CGFloat right =
        labelInset + (alignment == NSTextAlignment::right ? additionalPadding : 0);
    // A row narrower than its insets gets a label of width 0 instead of a negative one.
    label->setFrame({left, 0, std::max<CGFloat>(0, size.width - left - right), size.height});
}

Picker::SettingsViewProfileViewBaseRowPickerPickerView() : Picker(CGRect::zero()) {}

Picker::SettingsViewProfileViewBaseRowPickerPickerView(const CGRect& frame)
    : UIView(frame), pickerView(Foundation::makeShared<UIPickerView>()) {}

void Picker::didConstruct() {
    addSubview(pickerView);
    pickerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // shared_from_this() needs an owning shared_ptr, which does not exist yet while the
    // constructor runs; that is why the wiring waits for this second phase.
    const auto self = std::static_pointer_cast<Picker>(shared_from_this());
    pickerView->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(self));
    pickerView->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(self));
}

int Picker::numberOfComponents(UIPickerView&) {
    return static_cast<int>(items.size());
}

int Picker::numberOfRowsInComponent(UIPickerView&, int component) {
    if (component < 0 || component >= static_cast<int>(items.size())) return 0;
    return static_cast<int>(items[static_cast<std::size_t>(component)].size());
}

std::optional<std::string> Picker::titleForRow(UIPickerView&, int row, int component) {
    if (component < 0 || component >= static_cast<int>(items.size())) return std::nullopt;
    const auto& column = items[static_cast<std::size_t>(component)];
    if (row < 0 || row >= static_cast<int>(column.size())) return std::nullopt;
    return column[static_cast<std::size_t>(row)];
}

// The pair is row first, column second, the same order as the wheel's arguments.
void Picker::didSelectRow(UIPickerView&, int row, int component) {
    rowSelected_.onNext({row, component});
}

// On a wheel 318 wide, 300 are shared out: two columns get 150 each, while four get 90, 60, 60 and
// 90. The n == 0 case must come before the division.
std::optional<CGFloat> Picker::widthForComponent(UIPickerView& picker, int component) {
    const CGFloat width = picker.frame().size.width - 18;
    const auto n = static_cast<int>(items.size());
    if (n == 0) return width;
    if (n <= 3) return width / n;
    if (component == 0 || component == n - 1) return 0.3 * width;
    return 0.4 * width / (n - 2);
}

CGFloat Picker::rowHeightForComponent(UIPickerView&, int) {
    return rowHeight;
}

// Reuses a row view when the wheel hands one back, and otherwise makes one. Text, alignment,
// padding and alpha are set again on each call, because a reused view may still carry those of
// another row or column.
std::shared_ptr<UIView> Picker::viewForRow(UIPickerView& picker, int row, int component,
                                           const std::shared_ptr<UIView>& reusing) {
    auto view = std::dynamic_pointer_cast<RowView>(reusing);
    if (!view) {
        view = Foundation::makeShared<RowView>();
        // RowView's constructor creates the label without adding it, so it is added here, once for
        // each new view.
        view->addSubview(view->label);
    }
    view->label->setText(titleForRow(picker, row, component).value_or(""));
    const auto columns = items.size();
    if (columns < 2) {
        view->label->setTextAlignment(NSTextAlignment::center);
        view->additionalPadding = 0;
    } else {
        // Even columns align right and odd ones left, so that columns 0 and 1, or 2 and 3, meet at
        // their shared edge. With exactly two columns the extra 15 holds them a little apart.
        view->label->setTextAlignment(component % 2 == 0 ? NSTextAlignment::right
                                                         : NSTextAlignment::left);
        view->additionalPadding = columns == 2 ? 15 : 0;
    }
    // The wheel sets each row view's own alpha by its distance from the selection, so the faint
    // unit title is the label's.
    view->label->setAlpha(numberOfRowsInComponent(picker, component) == 1 ? 0.3 : 1);
    // additionalPadding is a plain field, so changing it triggers no layout; without this call a
    // reused view could keep its old label frame.
    view->setNeedsLayout();
    return view;
}

// A negative row means that nothing is selected in the column and gives nullopt.
std::optional<std::string> Picker::selectedText(int component) const {
    const int row = pickerView->selectedRow(component);
    if (row < 0) return std::nullopt;
    return pickerView->title(row, component);
}

// Unlike selection(), this reads column 2 only when there are exactly four columns; with three,
// the second value stays empty.
std::pair<std::string, std::optional<std::string>> Picker::selectedValues() const {
    const int columns = pickerView->numberOfComponents();
    std::optional<std::string> second;
    if (columns == 4) second = selectedText(2);
    return {selectedText(0).value_or(""), second};
}

std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>
Picker::selection() const {
    const int columns = pickerView->numberOfComponents();
    std::optional<std::string> third;
    if (columns >= 3) third = selectedText(2);
    return {selectedText(0).value_or(""), selectedText(1), third};
}
