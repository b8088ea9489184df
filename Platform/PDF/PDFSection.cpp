/*
 * Fills the columns of a section: the constructor fixes their number from the widths, and the add
 * methods append to one column's stack in call order.
 */
#include "PDF/PDFSection.hpp"

#include <cassert>

namespace PDF {

Section::Section(std::vector<CGFloat> relativeWidths) : widths_(std::move(relativeWidths)) {
    if (widths_.empty()) widths_.push_back(1);
    // Sized after the fallback above, so widths and columns match one to one.
    columns_.resize(widths_.size());
}

void Section::add(std::size_t column, CellAlignment alignment,
                  std::shared_ptr<const NSAttributedString> text) {
    assert(column < columns_.size() && "the section has no such column");
    columns_[column].push_back(Text{alignment, std::move(text)});
}

void Section::addSpace(std::size_t column, CGFloat height) {
    assert(column < columns_.size() && "the section has no such column");
    columns_[column].push_back(Space{height});
}

} // namespace PDF
