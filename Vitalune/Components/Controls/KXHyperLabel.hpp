#pragma once
// A label whose link ranges can be tapped: a link is a range of the current attributed text with
// its own attributes and a handler; a finger on it shows it in the highlight attributes (a 0.15-s
// cross-fade), and lifting on a link puts the text back and calls that link's handler. The owner
// sets the text first, then registers the links. The link font, colours and underline flag that
// fill in missing attributes are shared by the process's labels. Main queue only.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSRange.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KXHyperLabel : public UILabel {
public:
    using Attributes = NSAttributedString::Attributes;
    using RangeHandler = std::function<void(KXHyperLabel& label, NSRange range)>;
    using SubstringHandler = std::function<void(KXHyperLabel& label, const std::string& substring)>;

    // Replaces the shared link font, colours and underline flag, then builds with a zero frame.
    KXHyperLabel(UIFont linkFont, UIColor linkDefaultColor, UIColor linkHighlightColor,
                 bool showUnderline);
    explicit KXHyperLabel(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "KXHyperLabel"; }

    [[nodiscard]] const std::optional<Attributes>& linkAttributeDefault() const {
        return linkAttributeDefault_;
    }
    void setLinkAttributeDefault(std::optional<Attributes> attributes) {
        linkAttributeDefault_ = std::move(attributes);
    }
    [[nodiscard]] const std::optional<Attributes>& linkAttributeHighlight() const {
        return linkAttributeHighlight_;
    }
    void setLinkAttributeHighlight(std::optional<Attributes> attributes) {
        linkAttributeHighlight_ = std::move(attributes);
    }

    // Fills in what is missing: touches on, and the default and highlight link attributes from
    // the shared values.
    void checkInitialization();
    // Forgets every handler (the text keeps its link attributes).
    void clearActionDictionary();

    // The range must lie within the text. Without a handler the range only changes its look. A
    // handler for a range already linked replaces the earlier one.
    void setLinkForRange(NSRange range, std::optional<Attributes> attributes, RangeHandler handler);
    void setLinkForRange(NSRange range, RangeHandler handler);
    // The first occurrence of `substring`; nothing when the text has none. The handler gets the
    // part of the range that the text holds when the link is tapped (nothing is called when it
    // holds none of it).
    void setLinkForSubstring(const std::string& substring, std::optional<Attributes> attributes,
                             SubstringHandler handler);
    void setLinkForSubstring(const std::string& substring, SubstringHandler handler);
    void setLinksForSubstrings(const std::vector<std::string>& substrings,
                               const SubstringHandler& handler);

    // The linked range under a point of the label: the first one registered that holds the
    // character there; none between or beyond the glyphs of a line.
    [[nodiscard]] std::optional<NSRange> attributedTextRangeForPoint(CGPoint point) const;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    [[nodiscard]] std::shared_ptr<NSMutableAttributedString> mutableText() const;
    void showText(std::shared_ptr<NSAttributedString> text);

    std::optional<Attributes> linkAttributeDefault_;
    std::optional<Attributes> linkAttributeHighlight_;
    // In the order the ranges were first linked.
    std::vector<std::pair<NSRange, RangeHandler>> handlerDictionary_;
    std::shared_ptr<NSAttributedString> backupAttributedText_;
};
