/*
 * Shows columns of rows around a fixed band, with one selected row per component. Reloads copy the
 * row counts from the data source into rows_ and bring selected_ into range; drags and picks
 * change selected_ through selectRow, which asks for a new layout. layoutSubviews then places the
 * delegate's row views, records them in shownRows_ and marks the title layer for redrawing. That
 * layer draws the band and the titles of rows without a recorded view, so layout has to come
 * before drawing.
 */
#include "UIKit/UIPickerView.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/detail/DatePickerParts.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The rows of a component that show on the wheel, whole or in part, around the selected one
// (none when the component has no rows): those whose row height, centred its distance from the
// band, reaches inside the wheel's bounds.
std::pair<int, int> rowsOnWheel(const UIPickerView& picker, int component) {
    const int selected = picker.selectedRow(component);
    const CGFloat height = picker.rowHeight(component);
    // The range 0 to -1 makes the callers' loops run no times. It also keeps a zero height out of
    // the division below.
    if (selected < 0 || height <= 0) return {0, -1};
    const CGFloat half = picker.bounds().height() / 2;
    // A row d places away shows if its near edge, (d - 0.5) * height, is less than half the wheel.
    // For 216 points and rows of 32 that is 108 / 32 + 0.5 = 3.875, rounded up to 4, less 1: three
    // rows on either side. Row 4 would start at 112, beyond 108. The subtraction also leaves out a
    // row that only touches the edge.
    const int reach = std::max(0, static_cast<int>(std::ceil(half / height + 0.5)) - 1);
    return {std::max(0, selected - reach),
            std::min(picker.numberOfRows(component) - 1, selected + reach)};
}

// What a picker draws below the delegate's row views: the band over the selected rows and the
// titles of the rows that show no view, centred in their columns and fading towards the wheel's
// top and bottom. The styled title is drawn as styled, the plain one in the wheel's font (21
// points) and the appearance's text colour. It is the picker's first subview, laid over its
// bounds by the picker, and takes no touches.
class PickerWheelTitles final : public UIView {
public:
    PickerWheelTitles() {
        setOpaque(false);
        setBackgroundColor(UIColor::clearColor());
        setUserInteractionEnabled(false);
        setContentMode(UIViewContentMode::redraw);
    }
    [[nodiscard]] std::string className() const override { return "UIPickerViewWheel"; }

    void draw(const CGRect&) override {
        const auto context = UIGraphicsGetCurrentContext();
        // The rows and selection are read from the picker at drawing time, so this layer keeps no
        // copy that could go stale.
        const auto picker = std::dynamic_pointer_cast<UIPickerView>(superview());
        if (!context || !picker) return;
        const bool dark = effectiveUserInterfaceStyle() == UIUserInterfaceStyle::dark;
        const auto b = bounds();
        const int components = picker->numberOfComponents();
        // One band crosses the whole wheel, so it takes the height of the tallest component's
        // rows.
        CGFloat bandHeight = 0;
        for (int component = 0; component < components; ++component)
            bandHeight = std::max(bandHeight, picker->rowHeight(component));
        if (bandHeight > 0) detail::DatePicker::drawWheelBand(b, bandHeight, dark);
        const CGFloat half = b.height() / 2;
        context->saveGState();
        context->clip(b);
        CGFloat x = b.minX();
        for (int component = 0; component < components; ++component) {
            const CGFloat height = picker->rowHeight(component);
            const CGFloat width = picker->componentWidth(component);
            const CGFloat left = x;
            // Advanced before the rows are looked at, so a component without rows still takes up
            // its column.
            x += width;
            const int selected = picker->selectedRow(component);
            const auto [first, last] = rowsOnWheel(*picker, component);
            for (int row = first; row <= last; ++row) {
                // A row the delegate shows as a view draws nothing here.
                if (picker->viewForRow(row, component)) continue;
                const auto title = shownTitle(*picker, row, component, dark);
                if (!title) continue;
                const CGFloat centreY = b.midY() + (row - selected) * height;
                // Leaves 4 points free on either side of the column, and never a negative width
                // for a very narrow one.
                const CGSize room{std::max<CGFloat>(0, width - 8), NSTextLayoutOptions::unbounded};
                const auto size =
                    title->boundingRect(room, NSStringDrawingOptions::usesLineFragmentOrigin).size;
                const CGFloat textWidth = std::min(size.width, room.width);
                // Saved and restored for each row, since the fade multiplies the present alpha and
                // would otherwise build up from one title to the next.
                context->saveGState();
                context->setAlpha(context->alpha() * detail::DatePicker::wheelRowAlpha(std::abs(centreY - b.midY()), half));
                title->draw(CGRect{left + (width - textWidth) / 2, centreY - size.height / 2,
                                   textWidth, size.height},
                            *context);
                context->restoreGState();
            }
        }
        context->restoreGState();
    }

private:
    static std::shared_ptr<NSAttributedString> shownTitle(UIPickerView& picker, int row,
                                                          int component, bool dark) {
        if (auto styled = picker.attributedTitle(row, component)) return styled;
        const auto plain = picker.title(row, component);
        // An empty title counts as none, so nothing is measured or drawn for it.
        if (!plain || plain->empty()) return nullptr;
        return NSAttributedString::make(
            *plain, {{NSAttributedString::Key::font, UIFont::systemFont(21)},
                     {NSAttributedString::Key::foregroundColor,
                      detail::DatePicker::palette(dark).text}});
    }
};

} // namespace

UIPickerView::UIPickerView() : UIPickerView(CGRect::zero()) {}
UIPickerView::UIPickerView(const CGRect& frame)
    : UIView(frame), pan_(Foundation::makeShared<UIPanGestureRecognizer>()) {
    // Rows half past the wheel's edges are cut there, views as titles.
    setClipsToBounds(true);
    // The handler captures nothing and finds the picker through the recogniser's view. The picker
    // owns the recogniser, so a strong capture of the picker would keep both alive for good.
    pan_->addTarget([](UIGestureRecognizer& recognizer) {
        if (const auto picker = std::dynamic_pointer_cast<UIPickerView>(recognizer.view()))
            picker->handlePan();
    });
    addGestureRecognizer(pan_);
}

UIPickerView::~UIPickerView() = default;

CGFloat UIPickerView::rowHeight(int component) const {
    const auto delegate = delegate_.lock();
    // The delegate takes a non-const picker, hence the cast in this const method.
    return delegate ? delegate->rowHeightForComponent(const_cast<UIPickerView&>(*this), component)
                    : 32;
}

void UIPickerView::handlePan() {
    using State = UIGestureRecognizer::State;
    const auto state = pan_->state();
    if (state == State::began) {
        const int components = numberOfComponents();
        const auto width = bounds().size.width;
        const auto x = pan_->location(this).x;
        // The index is clamped because a finger at the far edge gives one too many: with 3
        // components over 300 points, 300 / 100 = 3 becomes 2.
        panComponent_ = components == 0 || width <= 0
                            ? 0
                            : std::clamp(static_cast<int>(x / (width / components)), 0,
                                         components - 1);
        // Kept for the whole drag: the moves count from this row, and the end compares with it to
        // see whether the selection changed.
        panStartRow_ = selectedRow(panComponent_);
    }
    // Also covers a reload during the drag that empties or removes the component.
    if (numberOfRows(panComponent_) == 0) return;
    if (state == State::began || state == State::changed) {
        const auto height = rowHeight(panComponent_);
        const auto moved = height > 0 ? pan_->translation(this).y / height : 0;
        // Dragging down brings earlier rows to the band. From row 5, 50 points down over rows of
        // 32 is 1.56, rounded to 2, so row 3 is selected. Counting from the start row with the
        // full translation keeps rounding from adding up over many moves.
        selectRow(panStartRow_ - static_cast<int>(std::lround(moved)), panComponent_);
        return;
    }
    // A cancelled drag keeps the row it reached, so the delegate hears of that as well. A drag
    // that comes back to its start row tells nothing.
    if ((state == State::ended || state == State::cancelled) &&
        selectedRow(panComponent_) != panStartRow_) {
        if (const auto delegate = delegate_.lock())
            delegate->didSelectRow(*this, selectedRow(panComponent_), panComponent_);
    }
}

void UIPickerView::setDataSource(std::weak_ptr<UIPickerViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadAllComponents();
}

int UIPickerView::numberOfRows(int component) const {
    if (component < 0 || component >= numberOfComponents()) return 0;
    // rows_ and selected_ have the same length, so this check guards the index into both; the
    // other methods rely on it by testing for zero rows.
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
    // Layout moves the row views and also has the title layer redrawn; a repaint of the picker
    // alone would do neither.
    setNeedsLayout();
}

void UIPickerView::pick(int row, int component) {
    if (numberOfRows(component) == 0) return;
    selectRow(row, component);
    // Reports the row after clamping: picking 9 among 5 rows tells the delegate 4. Unlike a drag,
    // a pick of the row already selected is reported too.
    if (const auto delegate = delegate_.lock())
        delegate->didSelectRow(*this, selectedRow(component), component);
}

std::optional<std::string> UIPickerView::title(int row, int component) {
    const auto delegate = delegate_.lock();
    // The range is checked first, so the delegate is not asked about rows that do not exist.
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
    // Sized before the loop, because reloadComponent takes the number of components from rows_ and
    // would turn down an index beyond it.
    rows_.assign(static_cast<std::size_t>(count), 0);
    // Resizing keeps the selections of components that remain: 2 and 5 with a third component
    // added become 2, 5 and 0.
    selected_.resize(static_cast<std::size_t>(count), 0);
    for (int c = 0; c < count; ++c)
        reloadComponent(c);
}

void UIPickerView::reloadComponent(int component) {
    const auto source = dataSource_.lock();
    if (!source || component < 0 || component >= numberOfComponents()) return;
    const auto index = static_cast<std::size_t>(component);
    rows_[index] = std::max(0, source->numberOfRowsInComponent(*this, component));
    // The nearest remaining row is kept: row 7 becomes 3 when 4 rows are left. With no rows 0 is
    // stored, though selectedRow reports -1.
    selected_[index] = rows_[index] == 0 ? 0 : std::clamp(selected_[index], 0, rows_[index] - 1);
    setNeedsDisplay();
    setNeedsLayout();
}

std::shared_ptr<UIView> UIPickerView::viewForRow(int row, int component) const {
    // Knows only the rows placed by the latest layout; a null result is what lets the title layer
    // draw the row's title.
    for (const auto& shown : shownRows_)
        if (shown.row == row && shown.component == component) return shown.view;
    return nullptr;
}

CGFloat UIPickerView::componentWidth(int component) const {
    const int components = numberOfComponents();
    const CGFloat share = components > 0 ? bounds().size.width / components : 0;
    const auto delegate = delegate_.lock();
    if (!delegate) return share;
    return delegate->widthForComponent(const_cast<UIPickerView&>(*this), component).value_or(share);
}

void UIPickerView::layoutSubviews() {
    UIView::layoutSubviews();
    std::shared_ptr<PickerWheelTitles> titles;
    for (const auto& subview : subviews())
        if ((titles = std::dynamic_pointer_cast<PickerWheelTitles>(subview))) break;
    if (!titles) {
        titles = Foundation::makeShared<PickerWheelTitles>();
        // At index 0 the band and titles lie beneath the row views.
        insertSubview(titles, 0);
    }
    titles->setFrame(bounds());
    // Which rows show views, and so which titles show, is decided below.
    titles->setNeedsDisplay();
    std::vector<ShownRow> previous;
    // Takes over the views of the last layout. Those claimed below are removed from this list, so
    // what is left at the end is no longer needed.
    previous.swap(shownRows_);
    const auto delegate = delegate_.lock();
    const auto size = bounds().size;
    const int components = numberOfComponents();
    CGFloat x = 0;
    for (int component = 0; delegate && component < components; ++component) {
        const CGFloat height = rowHeight(component);
        const CGFloat width = componentWidth(component);
        const CGFloat left = x;
        x += width;
        const int selected = selectedRow(component);
        const auto [first, last] = rowsOnWheel(*this, component);
        for (int row = first; row <= last; ++row) {
            // The view this row had, else any view that left the wheel.
            auto reusable = std::find_if(previous.begin(), previous.end(), [&](const ShownRow& s) {
                return s.component == component && s.row == row;
            });
            if (reusable == previous.end())
                reusable = std::find_if(previous.begin(), previous.end(),
                                        [&](const ShownRow& s) { return s.component == component; });
            std::shared_ptr<UIView> reusing;
            if (reusable != previous.end()) {
                reusing = reusable->view;
                // Taken off the list so that one view is not offered for two rows.
                previous.erase(reusable);
            }
            auto view = delegate->viewForRow(*this, row, component, reusing);
            // The delegate may turn down the offered view and make another; the old one is no
            // longer on the list, so it has to leave the picker here.
            if (reusing && reusing != view) reusing->removeFromSuperview();
            if (!view) continue;
            if (view->superview().get() != this) addSubview(view);
            const CGFloat distance = (row - selected) * height;
            // Centres the selected row on the wheel: at 216 points with rows of 32 it starts at
            // 108 - 16 = 92, and the next at 124.
            view->setFrame({left, size.height / 2 - height / 2 + distance, width, height});
            // Fading with the distance from the band, as the titles do.
            view->setAlpha(detail::DatePicker::wheelRowAlpha(std::abs(distance), size.height / 2));
            shownRows_.push_back({row, component, std::move(view)});
        }
    }
    // Covers rows that left the wheel and components that went away. Without a delegate the loop
    // above does not run, so the earlier views all go.
    for (const auto& gone : previous) gone.view->removeFromSuperview();
}
