#pragma once
// The system's segmented control: a row of equal segments, at most one selected (index -1 for
// none, as a new control starts). A tap that ends on a segment other than the selected one
// selects it and sends valueChanged; an index set in code, and a tap on the selected segment,
// send nothing. It draws its background, the selected segment in the selected-segment tint (white
// in the light style) and each title with the attributes of its state. Main queue only.

#include "Rx/Observable.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UISegmentedControl : public UIControl {
public:
    static constexpr int noSegment = -1;

    UISegmentedControl();
    explicit UISegmentedControl(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UISegmentedControl"; }

    [[nodiscard]] int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    // Inserts before the segment `at` (clamped to 0 ... numberOfSegments()); the selection stays
    // on the segment it was on.
    void insertSegment(std::string title, int at, bool animated = false);
    void removeAllSegments();
    [[nodiscard]] std::optional<std::string> titleForSegment(int at) const;
    void setTitle(std::string title, int forSegmentAt);

    [[nodiscard]] int selectedSegmentIndex() const { return selected_; }
    // An index that names no segment selects none. Sends nothing.
    void setSelectedSegmentIndex(int index);

    // The title attributes of a state; the selected segment falls back to the normal ones.
    [[nodiscard]] NSAttributedString::Attributes titleTextAttributes(State state) const;
    void setTitleTextAttributes(NSAttributedString::Attributes attributes, State state);
    [[nodiscard]] std::optional<UIColor> selectedSegmentTintColor() const { return selectedTint_; }
    void setSelectedSegmentTintColor(std::optional<UIColor> color);

    // The segment's rectangle in the control's coordinates: the bounds cut into equal widths.
    [[nodiscard]] CGRect segmentFrame(int index) const;
    // The segment under `point` (own coordinates), or -1.
    [[nodiscard]] int segment(CGPoint point) const;

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;

private:
    std::vector<std::string> titles_;
    std::map<State, NSAttributedString::Attributes> attributes_;
    std::optional<UIColor> selectedTint_;
    int selected_ = noSegment;
};

// The selected index when subscribed, then after each valueChanged. The control is held weakly:
// the stream completes at once when it is gone.
[[nodiscard]] Rx::Observable<int>
selectedSegmentIndexValue(const std::shared_ptr<UISegmentedControl>& control);
