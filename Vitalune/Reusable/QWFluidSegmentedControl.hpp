#pragma once
// A row of segments with a selector that a finger drags from segment to segment. The selector
// travels inside a scroll view of its own (so a release decelerates by its speed, bounces past
// either end and is then snapped to the nearest segment), deforms like a liquid drop while it
// travels (or stays a rounded rectangle), shows a wide gradient strip of each segment's colours
// that slides faster than it does, and casts a coloured shadow at rest. Under the selector each
// segment shows its selected view instead of its normal one, by cross-fade or by a mask that
// travels with the selector. The data source gives the segments and colours, the delegate hears
// of progress and changes; both are held weakly. Main queue only.
//
// Offsets run mirrored: the scroll view's content is (2n - 1) selector widths wide and the
// right-most segment lies at offset 0, segment 0 at L = (n - 1) · w. Fewer than two segments
// build, keep the selector on segment 0 and run none of the offset arithmetic.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CGPath;
class NSAttributedString;
class QWFluidSegmentedControl;
class QWGradientView;
class UILabel;
class UITapGestureRecognizer;

// Which end the selector is dragged past (raw values 0 and 1).
enum class QWFluidSegmentedControlBounce { left = 0, right = 1 };
// How a segment turns into its selected look: not at all (only the delegate's setup call), by a
// selector-shaped mask travelling with the selector, or by cross-fading its two containers.
enum class QWFluidSegmentedControlTransitionStyle { none = 0, slide = 1, fade = 2 };
enum class QWFluidSegmentedControlShapeStyle { roundedRect = 0, liquid = 1 };

// The enumerations from their raw values; nothing for any other value.
[[nodiscard]] std::optional<QWFluidSegmentedControlBounce>
makeQWFluidSegmentedControlBounce(int raw);
[[nodiscard]] std::optional<QWFluidSegmentedControlTransitionStyle>
makeQWFluidSegmentedControlTransitionStyle(int raw);
[[nodiscard]] std::optional<QWFluidSegmentedControlShapeStyle>
makeQWFluidSegmentedControlShapeStyle(int raw);

// Only the count is required; every other answer has a default that says what the control does
// when it is not given.
class QWFluidSegmentedControlDataSource {
public:
    using Bounce = QWFluidSegmentedControlBounce;

    virtual ~QWFluidSegmentedControlDataSource() = default;
    // At least 2 on every screen.
    [[nodiscard]] virtual int
    numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl& control) = 0;
    // The colours the selector shows over a segment. Nothing: two stops of the selector colour
    // (and that colour for the shadow).
    [[nodiscard]] virtual std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    // The colours past an end. Nothing: the control's bounce colour.
    [[nodiscard]] virtual std::optional<std::vector<UIColor>>
    gradientColorsForBounce(QWFluidSegmentedControl& control, Bounce bounce);
    // Titles of the built-in labels; nothing leaves the label without that text.
    [[nodiscard]] virtual std::optional<std::string>
    titleForSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    [[nodiscard]] virtual std::shared_ptr<NSAttributedString>
    attributedTitleForSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    // Used for the selected label only when both are answered; otherwise the normal titles.
    [[nodiscard]] virtual std::optional<std::string>
    titleForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    [[nodiscard]] virtual std::shared_ptr<NSAttributedString>
    attributedTitleForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    // Outer nothing: not answered, the selected labels take `selectedSegmentTextColor`. An
    // answer of no colour gives the label its default (black) colour.
    [[nodiscard]] virtual std::optional<std::optional<UIColor>>
    titleColorForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    // A new view on every call, or null for the built-in label. The selected appearance falls
    // back to asking for a second normal view, then to the built-in selected label.
    [[nodiscard]] virtual std::shared_ptr<UIView>
    viewForSegmentAtIndex(QWFluidSegmentedControl& control, int index);
    [[nodiscard]] virtual std::shared_ptr<UIView>
    viewForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index);
};

// Every call is optional (does nothing by default).
class QWFluidSegmentedControlDelegate {
public:
    virtual ~QWFluidSegmentedControlDelegate() = default;
    // A drag or an animated move came to rest and the current segment was set; also when both
    // indices are equal.
    virtual void didChangeFromSegmentAtIndex(QWFluidSegmentedControl& control, int fromIndex,
                                             int toIndex);
    // A finger starts dragging the selector (not on taps).
    virtual void willChangeFromSegment(QWFluidSegmentedControl& control, int segment);
    // First on every offset change: the selector's left edge in the control (points).
    virtual void didScrollWithXOffset(QWFluidSegmentedControl& control, double offset);
    // After the control has applied a selection percent to a segment.
    virtual void setupSegmentAtIndex(QWFluidSegmentedControl& control, int index,
                                     UIView& unselectedView, UIView& selectedView,
                                     double selectionPercent);
    // While all segments are reset, before the segment is set to percent 1.
    virtual void resetSegmentAtIndex(QWFluidSegmentedControl& control, int index,
                                     UIView& unselectedView, UIView& selectedView);
};

class QWFluidSegmentedControl : public UIView, public UIScrollViewDelegate {
public:
    // Opacity of the shadow under a resting selector.
    static constexpr CGFloat shadowOpacityShown = 0.7;
    // Key of the shadow's fade on the shadow view's layer.
    static constexpr const char* shadowOpacityAnimationKey = "shadowOpacity";

    QWFluidSegmentedControl() : QWFluidSegmentedControl(CGRect::zero()) {}
    explicit QWFluidSegmentedControl(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "QWFluidSegmentedControl"; }

    [[nodiscard]] std::shared_ptr<QWFluidSegmentedControlDataSource> dataSource() const {
        return dataSource_.lock();
    }
    // Reloads from the new data source (not when it is gone).
    void setDataSource(std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<QWFluidSegmentedControlDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QWFluidSegmentedControlDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // The chosen segment. Setting another value moves the selector there at once and tells the
    // delegate nothing but the scroll-driven calls.
    [[nodiscard]] int currentSegment() const { return currentSegment_; }
    void setCurrentSegment(int index);
    // 1 until a data source answers.
    [[nodiscard]] int segmentsCount() const { return segmentsCount_; }
    [[nodiscard]] int numberOfSegments() const { return segmentsCount_; }

    [[nodiscard]] QWFluidSegmentedControlTransitionStyle transitionStyle() const {
        return transitionStyle_;
    }
    // Resets every segment to the new style.
    void setTransitionStyle(QWFluidSegmentedControlTransitionStyle style);
    [[nodiscard]] QWFluidSegmentedControlShapeStyle shapeStyle() const { return shapeStyle_; }
    // Read whenever an outline is built next (the next scroll event, mask or shadow).
    void setShapeStyle(QWFluidSegmentedControlShapeStyle style) { shapeStyle_ = style; }
    [[nodiscard]] CGFloat cornerRadius() const { return cornerRadius_; }
    // Rounds and clips the control, its scroll view and gradient container; the selector too when
    // `applyCornerRadiusToSelectorView` is on at this call.
    void setCornerRadius(CGFloat radius);
    [[nodiscard]] bool applyCornerRadiusToSelectorView() const { return applyRadiusToSelector_; }
    // Takes effect with the next `setCornerRadius`.
    void setApplyCornerRadiusToSelectorView(bool apply) { applyRadiusToSelector_ = apply; }
    // The built-in labels' colours, used when they are next built.
    [[nodiscard]] const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color) { textColor_ = color; }
    [[nodiscard]] const UIColor& selectedSegmentTextColor() const { return selectedTextColor_; }
    void setSelectedSegmentTextColor(UIColor color) { selectedTextColor_ = color; }
    [[nodiscard]] const UIFont& textFont() const { return font_; }
    // Rebuilds the segment views in the new font (their states are reset by the next reload).
    void setTextFont(UIFont font);
    // The selector's own background, and the default segment colour.
    [[nodiscard]] const UIColor& selectorViewColor() const { return selectorColor_; }
    void setSelectorViewColor(UIColor color);
    [[nodiscard]] const UIColor& gradientBounceColor() const { return bounceColor_; }
    void setGradientBounceColor(UIColor color) { bounceColor_ = color; }
    // Seconds of the shadow's fade in and out.
    [[nodiscard]] double shadowShowDuration() const { return shadowShowDuration_; }
    void setShadowShowDuration(double seconds) { shadowShowDuration_ = seconds; }
    [[nodiscard]] double shadowHideDuration() const { return shadowHideDuration_; }
    void setShadowHideDuration(double seconds) { shadowHideDuration_ = seconds; }
    [[nodiscard]] bool shadowsEnabled() const { return shadowsEnabled_; }
    void setShadowsEnabled(bool enabled) { shadowsEnabled_ = enabled; }

    // Re-reads everything from the data source and rebuilds segments, colours and states.
    // Without a data source it writes one line to standard output and changes nothing.
    void reloadData();
    // Moves the selector to segment `index`: at once (choosing it, without telling the delegate)
    // or with the scroll view's animation, at whose end the segment is chosen and the delegate
    // told (an animated move to where the selector rests does nothing). An index outside the
    // segments is ignored.
    void setCurrentSegmentIndex(int index, bool animated);

    // The segment the selector lies nearest to.
    [[nodiscard]] int selectorIndex() const;
    // The selector's fractional position: k on segment k, below 0 or above the last index while
    // dragged past an end.
    [[nodiscard]] double selectorPosition() const;
    // Where segment `index` lies in the control's bounds.
    [[nodiscard]] CGRect segmentFrame(int index) const;

    [[nodiscard]] const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    [[nodiscard]] const std::shared_ptr<UIView>& selectorView() const { return selector_; }
    [[nodiscard]] const std::shared_ptr<UIView>& leftLimiterView() const { return leftLimiter_; }
    [[nodiscard]] const std::shared_ptr<UIView>& rightLimiterView() const { return rightLimiter_; }
    [[nodiscard]] const std::shared_ptr<UIView>& shadowView() const { return shadow_; }
    [[nodiscard]] const std::shared_ptr<QWGradientView>& gradientView() const { return gradient_; }
    [[nodiscard]] const std::shared_ptr<UIView>& gradientViewContainer() const {
        return gradientContainer_;
    }
    // The gradient strip's left edge relative to the control's (points).
    [[nodiscard]] CGFloat gradientViewLeftConstant() const { return gradientLeft_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& segmentViews() const {
        return segmentViews_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& selectedSegmentViews() const {
        return selectedSegmentViews_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& segmentViewContainers() const {
        return segmentContainers_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>&
    selectedSegmentViewContainers() const {
        return selectedContainers_;
    }

    void layoutSubviews() override;

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                   CGPoint& targetContentOffset) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

private:
    // The fixed views join the control on first use (never in the constructor, where the
    // control is not yet shared).
    void commonInit();
    void rebuildSegmentViews();
    void buildSegmentViews(QWFluidSegmentedControlDataSource& source, int count, bool selected);
    void configureTitleLabel(QWFluidSegmentedControlDataSource& source, UILabel& label, int index,
                             bool selected);
    void updateGradientColors(int count);
    void updateGradientPosition(double progress, double position);
    void updateShadow(int index, bool show, bool animated);
    void updateSegment(int index, double percent);
    void resetAllSegments();
    void finishSelection(int index);
    void tapWasRecognized(UITapGestureRecognizer& tap);
    // Places every view for the control's size; the offset-dependent ones by placeForOffset.
    void layoutFrames();
    void placeForOffset();
    // Positions the selector on the current segment after a layout or a reload.
    void positionSelector();

    [[nodiscard]] std::vector<UIColor> shadowColors(int index);
    [[nodiscard]] std::vector<UIColor> bounceColors(QWFluidSegmentedControlBounce bounce);
    // The selector outline for a progress, in the selector's coordinates.
    [[nodiscard]] CGPath selectorPath(double progress) const;
    // Width and height of the selector, and the scroll range L.
    [[nodiscard]] CGFloat selectorWidth() const;
    [[nodiscard]] CGFloat scrollRange() const;
    // Whether the offset arithmetic is defined: two segments or more, laid out to a width.
    [[nodiscard]] bool hasTravel() const;
    // Whether the selector is being dragged, decelerates or animates.
    [[nodiscard]] bool isMoving() const;
    [[nodiscard]] CGFloat offsetForSegment(int index) const;
    [[nodiscard]] int segmentForOffset(CGFloat offset) const;

    std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource_;
    std::weak_ptr<QWFluidSegmentedControlDelegate> delegate_;
    int currentSegment_ = 0;
    int segmentsCount_ = 1;
    QWFluidSegmentedControlTransitionStyle transitionStyle_ =
        QWFluidSegmentedControlTransitionStyle::fade;
    QWFluidSegmentedControlShapeStyle shapeStyle_ = QWFluidSegmentedControlShapeStyle::liquid;
    CGFloat cornerRadius_ = 0;
    UIColor textColor_ = UIColor::blackColor();
    UIColor selectedTextColor_ = UIColor::whiteColor();
    UIFont font_;
    UIColor selectorColor_ = UIColor::clearColor();
    bool applyRadiusToSelector_ = false;
    UIColor bounceColor_ = UIColor::redColor();
    double shadowShowDuration_ = 0.5;
    double shadowHideDuration_ = 0.8;
    bool shadowsEnabled_ = true;

    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<UIView> leftSpacer_;
    std::shared_ptr<UIView> rightSpacer_;
    std::shared_ptr<UIView> selector_;
    std::shared_ptr<UIView> leftLimiter_;
    std::shared_ptr<UIView> rightLimiter_;
    std::shared_ptr<UIView> shadow_;
    std::shared_ptr<QWGradientView> gradient_;
    std::shared_ptr<UIView> gradientContainer_;
    std::vector<std::shared_ptr<UIView>> segmentContainers_;
    std::vector<std::shared_ptr<UIView>> segmentViews_;
    std::vector<std::shared_ptr<UIView>> selectedContainers_;
    std::vector<std::shared_ptr<UIView>> selectedSegmentViews_;
    // Segments given a percent strictly between -1 and 1 and not yet put back to 1.
    std::set<int> changedViews_;
    CGFloat gradientLeft_ = 0;
    bool installed_ = false;
    bool didViewLayoutSubviews_ = false;
    bool wereLayoutDependantValuesUpdated_ = false;
    // The width the selector was last positioned for: a new width positions it again.
    CGFloat positionedWidth_ = 0;
};
