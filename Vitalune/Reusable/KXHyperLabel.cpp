/*
 * Keeps a list of link ranges beside the label's attributed text and turns touches into handler
 * calls. Registering a link styles its range; a touch that begins on one is remembered in touched_
 * and highlighted, and its end or cancellation restores the link colour. Ranges count UTF-16
 * units, and both the styling and the hit test work in those units.
 */
#include "Vitalune/Reusable/KXHyperLabel.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UITouch.hpp"

#include <utility>

KXHyperLabel::KXHyperLabel(UIFont font, UIColor linkDefaultColor, UIColor linkHighlightColor,
                           bool showUnderline)
    : linkFont_(std::move(font)), linkColor_(linkDefaultColor),
      highlightColor_(linkHighlightColor), showUnderline_(showUnderline) {
    setUserInteractionEnabled(true);
}

void KXHyperLabel::styleLink(NSRange range, const UIColor& color) {
    const auto current = attributedText();
    // Starts from the existing attributes, so links styled earlier keep their look; a label
    // without attributed text starts from its plain text.
    auto text = current ? NSMutableAttributedString::make(*current)
                        : NSMutableAttributedString::make(this->text());
    // A range past the end is left unstyled. One ending exactly at the end passes: 6 + 4 fits a
    // text of 10 units.
    if (range.location + range.length > NSString::length(text->string())) {
        return;
    }
    text->addAttribute(NSAttributedString::Key::font, linkFont_, range);
    text->addAttribute(NSAttributedString::Key::foregroundColor, color, range);
    if (showUnderline_) {
        text->addAttribute(NSAttributedString::Key::underlineStyle, NSUnderlineStyle::single, range);
    }
    setAttributedText(text);
}

void KXHyperLabel::setLinkForRange(NSRange range, LinkHandler handler) {
    links_.push_back({range, std::move(handler)});
    styleLink(range, linkColor_);
}

void KXHyperLabel::setLinkForSubstring(std::string_view substring, LinkHandler handler) {
    const auto& whole = text();
    const auto at = whole.find(substring);
    if (substring.empty() || at == std::string::npos) {
        return;
    }
    // find() counts UTF-8 bytes while ranges count UTF-16 units. For "link" in "é link" the byte
    // offsets 3 and 7 become 2 and 6, giving the range {2, 4}.
    const auto location = NSString::utf16Offset(whole, at);
    setLinkForRange({location, NSString::utf16Offset(whole, at + substring.size()) - location},
                    std::move(handler));
}

std::optional<NSRange> KXHyperLabel::linkAt(CGPoint point) const {
    if (links_.empty()) {
        return std::nullopt;
    }
    const auto layout = currentLayout();
    // The text is centred vertically in the label.
    const CGFloat top = (bounds().size.height - layout.usedSize().height) / 2;
    // Moves the point into the text's own coordinates: with a label 40 high and text 20 high, top
    // is 10 and a touch at y 15 becomes 5.
    const auto index = layout.characterIndex({point.x, point.y - top});
    if (!index) {
        return std::nullopt;
    }
    for (const auto& link : links_) {
        // The end is exclusive, so of two adjoining ranges just one matches; where ranges overlap,
        // the link registered first wins.
        if (*index >= link.range.location && *index < link.range.location + link.range.length) {
            return link.range;
        }
    }
    return std::nullopt;
}

void KXHyperLabel::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    touched_ = touches.empty() ? std::nullopt : linkAt(touches.front()->location(this));
    if (touched_) {
        styleLink(*touched_, highlightColor_);
    } else {
        UILabel::touchesBegan(touches, event);
    }
}

void KXHyperLabel::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (!touched_) {
        UILabel::touchesEnded(touches, event);
        return;
    }
    // Clears the touch before any handler runs, so the label is already back to its resting state
    // if the handler changes it.
    const auto range = *std::exchange(touched_, std::nullopt);
    styleLink(range, linkColor_);
    // The finger must lift on the range it went down on; sliding off, or onto another link, calls
    // nothing.
    if (!touches.empty() && linkAt(touches.front()->location(this)) == range) {
        // Walks a copy, as a handler may register links on this label and so reallocate links_
        // during the loop.
        for (const auto& link : std::vector(links_)) {
            if (link.range == range && link.handler) {
                link.handler(*this, range);
                break;
            }
        }
    }
}

void KXHyperLabel::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    if (touched_) {
        styleLink(*std::exchange(touched_, std::nullopt), linkColor_);
    } else {
        UILabel::touchesCancelled(touches, event);
    }
}
