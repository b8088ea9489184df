#pragma once
// A label whose link ranges can be tapped: links show in the link font and colour (underlined when
// asked), in the highlight colour while a finger is on them, and a touch that ends on a link calls
// its handler. The owner sets the text first, then registers the links. Main queue only.

#include "UIKit/NSRange.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class KXHyperLabel : public UILabel {
public:
    using LinkHandler = std::function<void(KXHyperLabel& label, NSRange range)>;

    KXHyperLabel(UIFont font, UIColor linkDefaultColor, UIColor linkHighlightColor,
                 bool showUnderline);

    [[nodiscard]] std::string className() const override { return "KXHyperLabel"; }

    void setLinkForRange(NSRange range, LinkHandler handler);
    // The first occurrence of `substring`; nothing when the text has none.
    void setLinkForSubstring(std::string_view substring, LinkHandler handler);
    // The link under a point of the label, if any.
    [[nodiscard]] std::optional<NSRange> linkAt(CGPoint point) const;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    struct Link {
        NSRange range;
        LinkHandler handler;
    };
    void styleLink(NSRange range, const UIColor& color);

    UIFont linkFont_;
    UIColor linkColor_;
    UIColor highlightColor_;
    bool showUnderline_;
    std::vector<Link> links_;
    std::optional<NSRange> touched_;
};
