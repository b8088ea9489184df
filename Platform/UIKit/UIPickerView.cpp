#include "UIKit/UIPickerView.hpp"

#include "UIKit/NSAttributedString.hpp"

#include <algorithm>

UIPickerView::UIPickerView() : UIPickerView(CGRect::zero()) {}
UIPickerView::UIPickerView(const CGRect& frame) : UIView(frame) {}

void UIPickerView::setDataSource(std::weak_ptr<UIPickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadAllComponents();
}

int UIPickerView::numberOfRows(int component) const {
    if (component < 0 || component >= numberOfComponents()) return 0;
    return rows_[static_cast<std::size_t>(component)];
}

int UIPickerView::selectedRow(int component) const {
    if (numberOfRows(component) == 0) return -1;
    return selected_[static_cast<std::size_t>(component)];
}

void UIPickerView::selectRow(int row, int component, bool) {
    const auto rows = numberOfRows(component);
    if (rows == 0) return;
    selected_[static_cast<std::size_t>(component)] = std::clamp(row, 0, rows - 1);
    setNeedsDisplay();
}

void UIPickerView::pick(int row, int component) {
    if (numberOfRows(component) == 0) return;
    selectRow(row, component);
    if (const auto delegate = delegate_.lock())
        delegate->didSelectRow(*this, selectedRow(component), component);
}

std::optional<std::string> UIPickerView::title(int row, int component) {
    const auto delegate = delegate_.lock();
    if (!delegate || row < 0 || row >= numberOfRows(component)) return std::nullopt;
    if (const auto styled = delegate->attributedTitleForRow(*this, row, component))
        return styled->string();
    return delegate->titleForRow(*this, row, component);
}

std::shared_ptr<NSAttributedString> UIPickerView::attributedTitle(int row, int component) {
    const auto delegate = delegate_.lock();
    if (!delegate || row < 0 || row >= numberOfRows(component)) return nullptr;
    return delegate->attributedTitleForRow(*this, row, component);
}

void UIPickerView::reloadAllComponents() {
    const auto source = dataSource_.lock();
    const auto count = source ? std::max(0, source->numberOfComponents(*this)) : 0;
    rows_.assign(static_cast<std::size_t>(count), 0);
    selected_.resize(static_cast<std::size_t>(count), 0);
    for (int c = 0; c < count; ++c)
        reloadComponent(c);
}

void UIPickerView::reloadComponent(int component) {
    const auto source = dataSource_.lock();
    if (!source || component < 0 || component >= numberOfComponents()) return;
    const auto index = static_cast<std::size_t>(component);
    rows_[index] = std::max(0, source->numberOfRowsInComponent(*this, component));
    selected_[index] = rows_[index] == 0 ? 0 : std::clamp(selected_[index], 0, rows_[index] - 1);
    setNeedsDisplay();
}
