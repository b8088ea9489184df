/*
 * Keeps a list of ranges paired with handlers beside the label's attributed text and turns touches
 * into calls of those handlers. Registering a link rewrites the attributed text and stores the
 * handler under its range; the substring form first converts its match to such a range. A touch is
 * mapped through the current text layout to a character, then to a stored range. touchesBegan
 * saves the text before highlighting, and touchesEnded and touchesCancelled show that saved text
 * again.
 */
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"

#include "Foundation/Process.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>

namespace {

// The link values every label of the process fills missing attributes from.
struct SharedLinkStyle {
    // Empty until a label is built with the four-argument constructor.
    std::optional<UIFont> font;
    UIColor linkColor{28.0 / 255, 135.0 / 255, 199.0 / 255, 1};
    UIColor highlightColor{242.0 / 255, 183.0 / 255, 73.0 / 255, 1};
    bool underline = true;
};

SharedLinkStyle& sharedStyle() { return *Foundation::Process::current().shared<SharedLinkStyle>(); }

constexpr double fadeDuration = 0.15;

} // namespace

KXHyperLabel::KXHyperLabel(UIFont linkFont, UIColor linkDefaultColor, UIColor linkHighlightColor,
                           bool showUnderline)
    : UILabel(CGRect::zero()) {
    // The shared values must be written before checkInitialization, which reads them. Labels built
    // later with a frame start from these values too, while labels already built keep the
    // attributes they hold.
    auto& style = sharedStyle();
    style.font = std::move(linkFont);
    style.linkColor = linkDefaultColor;
    style.highlightColor = linkHighlightColor;
    style.underline = showUnderline;
    checkInitialization();
}

KXHyperLabel::KXHyperLabel(const CGRect& frame) : UILabel(frame) { checkInitialization(); }

void KXHyperLabel::checkInitialization() {
    if (!isUserInteractionEnabled()) setUserInteractionEnabled(true);
    const auto& style = sharedStyle();
    // An attribute set that already has a value is left alone, so calling this again does not undo
    // setLinkAttributeDefault or setLinkAttributeHighlight. One that was reset to nullopt is
    // filled again.
    if (!linkAttributeDefault_) {
        Attributes attributes;
        // Without a link font the links keep the text's own.
        if (style.font) attributes.insert_or_assign(NSAttributedString::Key::font, *style.font);
        attributes.insert_or_assign(NSAttributedString::Key::foregroundColor, style.linkColor);
        if (style.underline)
            attributes.insert_or_assign(NSAttributedString::Key::underlineStyle, NSUnderlineStyle::single);
        linkAttributeDefault_ = std::move(attributes);
    }
    if (!linkAttributeHighlight_) {
        // The highlight set carries no font, so a pressed link changes colour and underline
        // without changing the font its text already has.
        Attributes attributes;
        attributes.insert_or_assign(NSAttributedString::Key::foregroundColor, style.highlightColor);
        if (style.underline)
            attributes.insert_or_assign(NSAttributedString::Key::underlineStyle, NSUnderlineStyle::single);
        linkAttributeHighlight_ = std::move(attributes);
    }
}

void KXHyperLabel::clearActionDictionary() { handlerDictionary_.clear(); }

// Gives the caller a string of its own to edit, built from the plain text when there is no
// attributed one. Edits show once the result goes back through setAttributedText.
std::shared_ptr<NSMutableAttributedString> KXHyperLabel::mutableText() const {
    const auto current = attributedText();
    return current ? NSMutableAttributedString::make(*current) : NSMutableAttributedString::make(text());
}

void KXHyperLabel::setLinkForRange(NSRange range, std::optional<Attributes> attributes,
                                   RangeHandler handler) {
    auto copy = mutableText();
    if (attributes) copy->addAttributes(*attributes, range);
    if (handler) {
        // Ranges are matched exactly: {2, 3} and {2, 4} are two entries even though they overlap.
        // A replaced handler keeps its place in the list, and with it its priority in
        // attributedTextRangeForPoint.
        const auto same = std::find_if(handlerDictionary_.begin(), handlerDictionary_.end(),
                                       [&](const auto& entry) { return entry.first == range; });
        if (same != handlerDictionary_.end())
            same->second = std::move(handler);
        else
            handlerDictionary_.emplace_back(range, std::move(handler));
    }
    setAttributedText(copy);
}

void KXHyperLabel::setLinkForRange(NSRange range, RangeHandler handler) {
    setLinkForRange(range, linkAttributeDefault_, std::move(handler));
}

void KXHyperLabel::setLinkForSubstring(const std::string& substring,
                                       std::optional<Attributes> attributes,
                                       SubstringHandler handler) {
    const auto whole = mutableText();
    const auto& plain = whole->string();
    // An empty substring would match at position 0 and give an empty range, so it counts as not
    // found.
    const auto at = substring.empty() ? std::string::npos : plain.find(substring);
    if (at == std::string::npos) return;
    // find counts bytes while NSRange counts UTF-16 units, so both ends are converted. In UTF-8
    // text "é tap", "tap" is found at byte 3 but starts at unit 2, which gives the range {2, 3}.
    const auto location = whole->utf16Offset(at);
    const NSRange range{location, whole->utf16Offset(at + substring.size()) - location};
    setLinkForRange(range, std::move(attributes),
                    [handler = std::move(handler)](KXHyperLabel& label, NSRange linked) {
                        // The wrapper itself is never empty, so setLinkForRange registers the
                        // range even when the caller passed no handler. Such a link highlights
                        // when touched and does nothing when released.
                        if (!handler) return;
                        // A text set since may be shorter: only what it still holds of the range.
                        const auto now = label.mutableText();
                        const auto held = linked.intersection({0, now->length()});
                        if (!held) return;
                        handler(label, now->attributedSubstring(*held)->string());
                    });
}

void KXHyperLabel::setLinkForSubstring(const std::string& substring, SubstringHandler handler) {
    setLinkForSubstring(substring, linkAttributeDefault_, std::move(handler));
}

void KXHyperLabel::setLinksForSubstrings(const std::vector<std::string>& substrings,
                                         const SubstringHandler& handler) {
    for (const auto& substring : substrings) setLinkForSubstring(substring, handler);
}

std::optional<NSRange> KXHyperLabel::attributedTextRangeForPoint(CGPoint point) const {
    const auto current = attributedText();
    if (!current || current->length() == 0) return std::nullopt;
    // The text as the label lays it out, measured from where it draws it: in the vertical middle
    // of its bounds.
    const auto layout = currentLayout();
    // Moves the point from label to layout coordinates. With bounds 40 high and text 20 high, top
    // is 10, so a touch at y 15 is looked up at y 5 of the layout.
    const CGFloat top = (bounds().height() - layout.usedSize().height) / 2;
    const auto hit = layout.characterHit({point.x, point.y - top});
    // A fraction of exactly 0 or 1 is taken as a point outside the glyph, so a touch in the empty
    // space beside a line does not count as a hit on its nearest character.
    if (!hit || hit->fraction == 0 || hit->fraction == 1) return std::nullopt;
    for (const auto& [range, handler] : handlerDictionary_)
        if (range.contains(hit->index)) return range;
    return std::nullopt;
}

void KXHyperLabel::showText(std::shared_ptr<NSAttributedString> text) {
    if (!text) return;
    // shared_from_this needs the label to be owned by a shared_ptr, so this cannot be called from
    // a constructor.
    const auto self = std::static_pointer_cast<UIView>(shared_from_this());
    UIView::transition(self, fadeDuration, UIViewAnimationOptions::transitionCrossDissolve,
                       [this, text = std::move(text)] { setAttributedText(text); });
}

void KXHyperLabel::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    // Saved on every touch, also one that misses the links, because the end and cancel handlers
    // show the backup without checking whether anything was highlighted.
    backupAttributedText_ = attributedText();
    for (const auto& touch : touches) {
        const auto range = attributedTextRangeForPoint(touch->location(this));
        if (!range) continue;
        auto highlighted = mutableText();
        if (linkAttributeHighlight_) highlighted->addAttributes(*linkAttributeHighlight_, *range);
        showText(highlighted);
        // A touch on a link is consumed here; touches that hit none go on to UILabel.
        return;
    }
    UILabel::touchesBegan(touches, event);
}

void KXHyperLabel::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    // The restore is requested before the handler runs; afterwards it would put the old text over
    // whatever the handler had set.
    showText(backupAttributedText_);
    for (const auto& touch : touches) {
        // The link is looked up again at the lifting point, so a finger that slid from one link to
        // another triggers the second.
        const auto range = attributedTextRangeForPoint(touch->location(this));
        if (!range) continue;
        const auto found = std::find_if(handlerDictionary_.begin(), handlerDictionary_.end(),
                                        [&](const auto& entry) { return entry.first == *range; });
        if (found == handlerDictionary_.end()) return;
        // The handler may change the links.
        const auto handler = found->second;
        // Running a copy keeps the function alive if the handler calls clearActionDictionary or
        // replaces its own link.
        handler(*this, *range);
        return;
    }
    UILabel::touchesEnded(touches, event);
}

// Shows the saved text again without calling a link handler.
void KXHyperLabel::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    showText(backupAttributedText_);
    UILabel::touchesCancelled(touches, event);
}
