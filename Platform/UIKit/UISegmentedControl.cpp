/*
 * Lays out, draws and tracks a row of equally wide titled segments with at most one selected.
 * segmentFrame derives a segment's place from the bounds and the number of titles, and both hit
 * testing and drawing use it, so a touch selects the segment seen under it. Changes to titles or
 * text attributes ask for a new intrinsic size as well as a redraw, while a new selection only
 * redraws. The change action is sent when a touch ends on another segment, not when code sets the
 * index.
 */
#include "UIKit/UISegmentedControl.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat segmentPadding = 24;
constexpr CGFloat defaultHeight = 32;
constexpr CGFloat cornerRadius = 8;
constexpr CGFloat selectionInset = 2;

} // namespace

UISegmentedControl::UISegmentedControl() : UISegmentedControl(CGRect::zero()) {}

UISegmentedControl::UISegmentedControl(const CGRect& frame) : UIControl(frame) {
    setBackgroundColor(UIColor(0.46, 0.46, 0.5, 0.12));
    layer()->setCornerRadius(cornerRadius);
    layer()->setMasksToBounds(true);
}

// The position is clamped, so inserting at 9 among three titles appends at 3. The last argument is
// ignored.
void UISegmentedControl::insertSegment(std::string title, int at, bool) {
    const int index = std::clamp(at, 0, numberOfSegments());
    titles_.insert(titles_.begin() + index, std::move(title));
    // Keeps the same title selected: with 1 selected, an insertion at 0 or 1 makes it 2. Relies on
    // noSegment being negative, so that an empty selection is left alone.
    if (selected_ >= index) ++selected_;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UISegmentedControl::removeAllSegments() {
    titles_.clear();
    selected_ = noSegment;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<std::string> UISegmentedControl::titleForSegment(int at) const {
    if (at < 0 || at >= numberOfSegments()) return std::nullopt;
    return titles_[static_cast<std::size_t>(at)];
}

void UISegmentedControl::setTitle(std::string title, int forSegmentAt) {
    if (forSegmentAt < 0 || forSegmentAt >= numberOfSegments()) return;
    titles_[static_cast<std::size_t>(forSegmentAt)] = std::move(title);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UISegmentedControl::setSelectedSegmentIndex(int index) {
    // An index out of range clears the selection instead of keeping the old one.
    selected_ = index >= 0 && index < numberOfSegments() ? index : noSegment;
    setNeedsDisplay();
}

// A state without its own entry uses the one for normal, and an empty set if that is missing too.
// Entries are not merged: attributes set for selected replace the normal ones entirely.
NSAttributedString::Attributes UISegmentedControl::titleTextAttributes(State state) const {
    if (const auto found = attributes_.find(state); found != attributes_.end()) return found->second;
    if (state != State::normal) return titleTextAttributes(State::normal);
    return {};
}

void UISegmentedControl::setTitleTextAttributes(NSAttributedString::Attributes attributes,
                                                State state) {
    attributes_[state] = std::move(attributes);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UISegmentedControl::setSelectedSegmentTintColor(std::optional<UIColor> color) {
    selectedTint_ = color;
    setNeedsDisplay();
}

// With three segments in a width of 300, index 2 starts at 200. The range test comes before the
// division, so a control without segments never divides by zero.
CGRect UISegmentedControl::segmentFrame(int index) const {
    const auto b = bounds();
    if (index < 0 || index >= numberOfSegments()) return CGRect::zero();
    const auto width = b.width() / numberOfSegments();
    return {b.minX() + width * index, b.minY(), width, b.height()};
}

int UISegmentedControl::segment(CGPoint point) const {
    if (!bounds().contains(point)) return noSegment;
    for (int i = 0; i < numberOfSegments(); ++i)
        if (segmentFrame(i).contains(point)) return i;
    return noSegment;
}

// Segments share one width, so the widest title sets it for all: a widest title of 40 in three
// segments gives (40 + 24) * 3 = 192.
CGSize UISegmentedControl::intrinsicContentSize() const {
    CGFloat widest = 0;
    const auto attributes = titleTextAttributes(State::normal);
    for (const auto& title : titles_)
        widest = std::max(widest, NSString::boundingRect(title, {1e7, 1e7}, NSStringDrawingOptions{}, attributes).width());
    return {(widest + segmentPadding) * numberOfSegments(), defaultHeight};
}

void UISegmentedControl::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (!touch) return;
    const auto index = segment(touch->location(this));
    // A release outside the control or on the selected segment changes nothing and sends no
    // action.
    if (index == noSegment || index == selected_) return;
    // Set before the action is sent, because handlers such as selectedSegmentIndexValue read the
    // index back from the control.
    setSelectedSegmentIndex(index);
    sendActions(Event::valueChanged);
}

void UISegmentedControl::draw(const CGRect&) {
    if (selected_ != noSegment) {
        const auto frame = segmentFrame(selected_).insetBy(selectionInset, selectionInset);
        const bool dark = overrideUserInterfaceStyle() == UIUserInterfaceStyle::dark;
        // A faint shadow sets the selected segment off a background of its own colour.
        UIColor(0, 0, 0, 0.08).setFill();
        // Drawn before the selection, which covers all but a thin rim, as this shape is half a
        // point larger on each side and one point lower. The radius of 8 - 2 = 6 makes up for the
        // inset, so the inner corners run parallel to the outer ones.
        UIBezierPath::make(frame.offsetBy(0, 1).insetBy(-0.5, -0.5), cornerRadius - selectionInset)
            ->fill();
        selectedTint_.value_or(dark ? UIColor(0.39, 0.39, 0.4, 1) : UIColor(1, 1, 1, 1)).setFill();
        UIBezierPath::make(frame, cornerRadius - selectionInset)->fill();
    }
    for (int i = 0; i < numberOfSegments(); ++i) {
        auto attributes = titleTextAttributes(i == selected_ ? State::selected : State::normal);
        // Adds a font only when the caller set none. The attributes are a copy, so the stored ones
        // stay as they were.
        if (!attributes.contains(NSAttributedString::Key::font))
            attributes.emplace(NSAttributedString::Key::font, UIFont::systemFont(13));
        const auto& title = titles_[static_cast<std::size_t>(i)];
        const auto size = NSString::boundingRect(title, {1e7, 1e7}, NSStringDrawingOptions{}, attributes).size;
        const auto cell = segmentFrame(i);
        // Centres the measured title: one 40 wide in a segment of 100 starts 30 from its left
        // edge.
        NSString::draw(title, {cell.midX() - size.width / 2, cell.midY() - size.height / 2,
                               size.width, size.height},
                       attributes);
    }
}

// Each subscriber gets the present index first and then the index after each valueChanged action.
// If the control is already gone, the stream completes without a value.
Rx::Observable<int> selectedSegmentIndexValue(const std::shared_ptr<UISegmentedControl>& control) {
    std::weak_ptr<UISegmentedControl> weak = control;
    return Rx::Observable<int>::create([weak](const Rx::AnyObserver<int>& observer) {
        const auto control = weak.lock();
        if (!control) {
            observer.onCompleted();
            return Rx::Disposable();
        }
        observer.onNext(control->selectedSegmentIndex());
        // The handler locks a weak reference, since a strong one held in the control's own target
        // would keep the control alive. The id lets disposal remove this subscriber's target and
        // no other.
        const auto id = control->addTarget(UIControl::Event::valueChanged, [weak, observer] {
            if (const auto control = weak.lock()) observer.onNext(control->selectedSegmentIndex());
        });
        return Rx::Disposable([weak, id] {
            if (const auto control = weak.lock()) control->removeTarget(id);
        });
    });
}
