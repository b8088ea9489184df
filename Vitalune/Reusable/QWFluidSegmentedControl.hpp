#pragma once
// A row of segments with a selector that slides under the chosen one. The data source gives the
// number of segments, their titles and the selector's colours. The delegate hears of every
// animated move when the selector comes to rest (a person's tap on another segment, or an
// animated move made in code), never of a plain one. The selector is a rounded rectangle or a
// liquid capsule filled by a wide gradient strip (each segment's colours, the bounce colours past
// either end) that slides faster than the selector; a finger can drag it, and it settles on the
// nearest segment. At rest it casts a shadow in its segment's first colour. The data source and
// the delegate are held weakly. Main queue only.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWFluidSegmentedControl;
class QWGradientView;
class UILabel;
class UIPanGestureRecognizer;

class QWFluidSegmentedControlDataSource {
public:
    // Which way the selector bounces past the end of the row.
    enum class Bounce { left, right };

    virtual ~QWFluidSegmentedControlDataSource() = default;
    [[nodiscard]] virtual int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl& control) = 0;
    // Nothing: the segment shows no title.
    [[nodiscard]] virtual std::optional<std::string>
    titleForSegmentAtIndex(QWFluidSegmentedControl& control, int index) = 0;
    [[nodiscard]] virtual std::vector<UIColor>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index) = 0;
    [[nodiscard]] virtual std::vector<UIColor>
    gradientColorsForBounce(QWFluidSegmentedControl& control, Bounce bounce) = 0;
};

class QWFluidSegmentedControlDelegate {
public:
    virtual ~QWFluidSegmentedControlDelegate() = default;
    virtual void didChangeFromSegmentAtIndex(QWFluidSegmentedControl& control, int fromIndex,
                                             int toIndex) = 0;
};

enum class QWFluidSegmentedControlShapeStyle { roundedRect = 0, liquid = 1 };

class QWFluidSegmentedControl : public UIView {
public:
    // Seconds of an animated selector move.
    static constexpr double selectorMoveDuration = 0.3;
    // The shadow under a resting selector.
    static constexpr CGFloat shadowOpacityShown = 0.7;

    QWFluidSegmentedControl() : QWFluidSegmentedControl(CGRect::zero()) {}
    explicit QWFluidSegmentedControl(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "QWFluidSegmentedControl"; }

    [[nodiscard]] const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color);
    [[nodiscard]] const UIColor& selectedSegmentTextColor() const { return selectedTextColor_; }
    void setSelectedSegmentTextColor(UIColor color);
    [[nodiscard]] const UIFont& textFont() const { return font_; }
    // Rebuilds the segments' titles in the new font.
    void setTextFont(UIFont font);
    [[nodiscard]] CGFloat cornerRadius() const { return cornerRadius_; }
    // Rounds the control, its selector and its segment row.
    void setCornerRadius(CGFloat radius);
    [[nodiscard]] QWFluidSegmentedControlShapeStyle shapeStyle() const { return shapeStyle_; }
    void setShapeStyle(QWFluidSegmentedControlShapeStyle style);
    [[nodiscard]] bool shadowsEnabled() const { return shadowsEnabled_; }
    void setShadowsEnabled(bool enabled) { shadowsEnabled_ = enabled; }

    // The segment the control counts as chosen. Setting it moves the selector there at once,
    // without telling the delegate.
    [[nodiscard]] int currentSegment() const { return currentSegment_; }
    void setCurrentSegment(int index) { setCurrentSegmentIndex(index, false); }
    // Moves the selector under segment `index`. A plain move chooses it at once and tells no
    // one. An animated one slides there over 0.3 s and only then chooses it and tells the
    // delegate (once, for the last of overlapping moves); an animated move to where the selector
    // already rests does nothing. An index outside the segments is ignored.
    void setCurrentSegmentIndex(int index, bool animated);
    // The segment the selector is under.
    [[nodiscard]] int selectorIndex() const { return selectorIndex_; }

    [[nodiscard]] std::shared_ptr<QWFluidSegmentedControlDataSource> dataSource() const {
        return dataSource_.lock();
    }
    // Reloads the segments from the new data source.
    void setDataSource(std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<QWFluidSegmentedControlDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QWFluidSegmentedControlDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // Asks the data source again for the segments and the selector's colour.
    void reloadData();
    [[nodiscard]] int numberOfSegments() const { return static_cast<int>(labels_.size()); }
    [[nodiscard]] const std::vector<std::shared_ptr<UILabel>>& segmentLabels() const {
        return labels_;
    }
    [[nodiscard]] const std::shared_ptr<UIView>& selectorView() const { return selector_; }
    // The gradient strip inside the selector, and the view whose layer casts the shadow.
    [[nodiscard]] const std::shared_ptr<QWGradientView>& gradientView() const { return gradient_; }
    [[nodiscard]] const std::shared_ptr<UIView>& shadowView() const { return shadow_; }
    // The selector's fractional position: k when it rests on segment k, below 0 or above the
    // last index while dragged past an end.
    [[nodiscard]] double selectorPosition() const { return position_; }
    // Where segment `index` lies in the control's bounds.
    [[nodiscard]] CGRect segmentFrame(int index) const;

    void layoutSubviews() override;
    // A tap beside the selector slides it to the segment under the finger; the control takes no
    // touches until it has come to rest.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    // The segment row and the selector join the control on first use (never in the constructor,
    // where the control is not yet shared).
    void installSubviews();
    void applyColors();
    void updateGradientColors();
    // Puts the selector, its strip and its outline at fractional position `position`.
    void placeSelector(double position);
    void updateShadow(int index, bool show);
    void handlePan(UIPanGestureRecognizer& pan);
    // The end of the animated move numbered `move`: chooses `index`, takes touches again and
    // tells the delegate, unless a later move has taken over.
    void finishSelection(unsigned move, int index);

    std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource_;
    std::weak_ptr<QWFluidSegmentedControlDelegate> delegate_;
    std::shared_ptr<UIView> segmentsView_;
    std::shared_ptr<UIView> selector_;
    std::shared_ptr<QWGradientView> gradient_;
    std::shared_ptr<UIView> shadow_;
    std::vector<std::shared_ptr<UILabel>> labels_;
    UIColor textColor_ = UIColor::blackColor();
    UIColor selectedTextColor_ = UIColor::whiteColor();
    UIFont font_;
    CGFloat cornerRadius_ = 0;
    QWFluidSegmentedControlShapeStyle shapeStyle_ = QWFluidSegmentedControlShapeStyle::liquid;
    bool shadowsEnabled_ = true;
    double position_ = 0;
    double panStart_ = 0;
    int currentSegment_ = 0;
    int selectorIndex_ = 0;
    // Counts the moves, so that only the last of overlapping ones finishes.
    unsigned move_ = 0;
    bool moving_ = false;
};
