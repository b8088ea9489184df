#pragma once
// What the dashboard's information sheets (measuring devices, measuring with a watch, the science
// behind the insights) share: their device-size values, the header stretch, and the building
// blocks of their one-column scroll (header picture, titled texts, a picture, numbered steps).
// Each sheet's root view derives from InfoSheetView, which lays the blocks out in a vertical
// stack of 15-point gaps inside a one-finger scroll, floats the close button above it and
// stretches the header while the content is pulled down past its top. Main queue only.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DashboardView {

// The sheets' sizes on small screens (a four-inch or 4.7-inch phone, or a tablet) and on others,
// worked out afresh at each call.
struct InfoSheetMetrics {
    [[nodiscard]] static bool isSmallScreen();
    // The header picture: 300 or 345 points.
    [[nodiscard]] static CGFloat headerHeight();
    // Between numbered steps: 5 or 8.
    [[nodiscard]] static CGFloat stepsSpacing();
    // From a steps block's title to its first step: 11 or 15.
    [[nodiscard]] static CGFloat stepsTop();
    // A list line's or step's least height: 25 or 30.
    [[nodiscard]] static CGFloat minimumRowHeight();
    // The close button's top: 50 with a notch, else 30.
    [[nodiscard]] static CGFloat closeButtonTop();
};

// The header while the content is pulled: for an offset y and a header h high, scale
// s = (h + |y|) / h and move t = y + (h·s − h) / 2; pulled down past the top (t < 0) the header is
// moved by t and scaled by s about its centre, so its top edge stays at the top of the visible
// area; otherwise it is left as it is.
struct HeaderStretch {
    CGFloat scale = 1;
    CGFloat translation = 0;

    [[nodiscard]] static HeaderStretch at(CGFloat offsetY, CGFloat headerHeight);
    [[nodiscard]] CGAffineTransform transform() const;
};

// The header picture: aspect fill over a dark ground, clipped, 300 or 345 points high.
class InfoSheetHeaderView : public AppSubView {
public:
    explicit InfoSheetHeaderView(std::string imageName);
    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;

private:
    std::string imageName_;
};

// A title over an optional subtitle, inset 20 from both sides.
class InfoSheetTextBlock : public AppSubView {
public:
    struct LabelStyle {
        std::string color;
        std::string font;
        CGFloat size = 17;
    };
    struct Style {
        LabelStyle title;
        std::optional<LabelStyle> subtitle;
        // Between the title and the subtitle, and below the last label.
        CGFloat gap = 15;
        CGFloat bottom = 10;
    };
    InfoSheetTextBlock(const std::string& title, const std::string& subtitle, Style style);
    [[nodiscard]] std::string className() const override { return "TextBlock"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    // Not in the view tree when the style has no subtitle.
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;

private:
    Style style_;
};

// A rounded picture inset 20 from both sides.
class InfoSheetImageBlock : public AppSubView {
public:
    struct Style {
        CGFloat height = 300;
        CGFloat cornerRadius = 10;
        UIViewContentMode contentMode = UIViewContentMode::scaleAspectFill;
        CGFloat bottom = 0;
    };
    InfoSheetImageBlock(std::shared_ptr<UIImage> image, Style style);
    [[nodiscard]] std::string className() const override { return "ImageView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;

private:
    Style style_;
};

// A numbered step: "n." beside its text, the first occurrence of each of at most two highlight
// texts in semibold "primary_medium_black" (a highlight that does not occur is skipped).
class InfoSheetStepView : public AppSubView {
public:
    InfoSheetStepView(int index, const std::string& text,
                      const std::vector<std::string>& highlightedTexts);
    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UILabel> indexLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    void layoutSubviews() override;

protected:
    void setup() override;
};

// A one-line title over a centred column of numbered steps 0.85 of the block's width.
class InfoSheetStepsBlock : public AppSubView {
public:
    struct Step {
        std::string textKey;
        std::vector<std::string> highlightKeys;
    };
    InfoSheetStepsBlock(const std::string& titleKey, const std::vector<Step>& steps,
                        CGFloat bottom);
    [[nodiscard]] std::string className() const override { return "StepsView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::vector<std::shared_ptr<InfoSheetStepView>> steps;

protected:
    void setup() override;

private:
    CGFloat bottom_;
};

// The close button of the sheets: a bouncing button with the sheets' close picture.
[[nodiscard]] std::shared_ptr<BouncingButton> makeInfoSheetCloseButton();

class InfoSheetView : public AppView {
public:
    [[nodiscard]] std::string className() const override { return "InfoSheetView"; }

    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BouncingButton> closeButton;

    // Sets the header's transform: moved by `translation`, then scaled by `scale`; the identity
    // when translation is not below 0.
    void applyHeaderTransform(CGFloat scale, CGFloat translation);
    void layoutSubviews() override;

protected:
    explicit InfoSheetView(const CGRect& frame);
    void setup() override;
    // The header picture, stretched while the content is pulled down.
    [[nodiscard]] virtual std::shared_ptr<UIView> header() const = 0;
    // The blocks below the header, top to bottom.
    [[nodiscard]] virtual std::vector<std::shared_ptr<UIView>> blocks() const = 0;
    // The dashboard's scroll style unless a sheet says otherwise.
    virtual void styleScrollView();

private:
    void bindHeaderStretch();
};

} // namespace DashboardView
