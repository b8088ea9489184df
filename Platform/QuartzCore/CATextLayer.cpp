/*
 * Lays out a string with pango and paints it through cairo, cut off at the layer's bounds. Setters
 * write into text_ and report the change, and drawOwnContent builds a new layout from text_ on
 * each call, so no pango object outlives a draw. The font comes from face() on a live layer and
 * from frozenFace_ on a snapshot's copy. A snapshot therefore has to resolve its face when it is
 * taken, because drawing it must not read the font registry.
 */
#include "QuartzCore/CATextLayer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIFont.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace {

PangoWeight pangoWeight(UIFont::Weight weight) {
    switch (weight) {
    case UIFont::Weight::ultraLight: return PANGO_WEIGHT_ULTRALIGHT;
    case UIFont::Weight::thin: return PANGO_WEIGHT_THIN;
    case UIFont::Weight::light: return PANGO_WEIGHT_LIGHT;
    case UIFont::Weight::regular: return PANGO_WEIGHT_NORMAL;
    case UIFont::Weight::medium: return PANGO_WEIGHT_MEDIUM;
    case UIFont::Weight::semibold: return PANGO_WEIGHT_SEMIBOLD;
    case UIFont::Weight::bold: return PANGO_WEIGHT_BOLD;
    case UIFont::Weight::heavy: return PANGO_WEIGHT_ULTRABOLD;
    case UIFont::Weight::black: return PANGO_WEIGHT_HEAVY;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new weight is not mapped.
    return PANGO_WEIGHT_NORMAL;
}

// pango_cairo_create_layout hands over a GObject reference, which is dropped with g_object_unref;
// font descriptions are not GObjects and need their own free function.
struct LayoutDeleter {
    void operator()(PangoLayout* layout) const noexcept { g_object_unref(layout); }
};
struct FontDeleter {
    void operator()(PangoFontDescription* font) const noexcept {
        pango_font_description_free(font);
    }
};

} // namespace

void CATextLayer::setString(std::string string) {
    text_.string = std::move(string);
    contentChanged();
}

void CATextLayer::setFontName(std::string name) {
    text_.fontName = std::move(name);
    contentChanged();
}

void CATextLayer::setFontSize(CGFloat size) {
    // The key must be spelt as in ownValue and applyValue, which look the same field up by it.
    changeValue("fontSize", text_.fontSize, size);
}

void CATextLayer::setForegroundColor(std::optional<CGColor> color) {
    changeValue("foregroundColor", text_.foregroundColor, color);
}

void CATextLayer::setAlignmentMode(CATextLayerAlignmentMode mode) {
    text_.alignmentMode = mode;
    contentChanged();
}

void CATextLayer::setWrapped(bool wrapped) {
    text_.wrapped = wrapped;
    contentChanged();
}

// frozenFace_ is not carried over, so a plain copy resolves its font again when it draws.
std::shared_ptr<CALayer> CATextLayer::makeCopy() const {
    auto copy = Foundation::makeShared<CATextLayer>();
    copy->copyStateFrom(*this);
    copy->text_ = text_;
    return copy;
}

std::shared_ptr<CALayer> CATextLayer::snapshotCopy() const {
    auto copy = CALayer::snapshotCopy();
    // The cast relies on the base call returning a CATextLayer. The outer optional is set even
    // when face() finds nothing, which records "looked up, no resource" and keeps drawing from
    // looking again.
    static_cast<CATextLayer&>(*copy).frozenFace_ = face();
    return copy;
}

std::optional<CATextLayer::Face> CATextLayer::face() const {
    const auto resolved = UIFont::make(text_.fontName, text_.fontSize);
    if (!resolved) return std::nullopt;
    return Face{resolved->familyName(), static_cast<int>(pangoWeight(resolved->weight())),
                resolved->isItalic()};
}

std::optional<CAValue> CATextLayer::ownValue(std::string_view k) const {
    if (k == "fontSize") return text_.fontSize;
    if (k == "foregroundColor") return text_.foregroundColor;
    return CALayer::ownValue(k);
}

bool CATextLayer::applyValue(std::string_view k, const CAValue& v) {
    if (k == "fontSize") return assignIfHolds(text_.fontSize, v);
    if (k == "foregroundColor") return assignIfHolds(text_.foregroundColor, v);
    return CALayer::applyValue(k, v);
}

void CATextLayer::drawOwnContent(CGContext& context) const {
    const CGRect b = bounds();
    // Zero or negative font sizes are accepted by the setter and simply draw nothing.
    if (text_.string.empty() || b.isEmpty() || text_.fontSize <= 0) return;
    if (!text_.foregroundColor || text_.foregroundColor->alpha <= 0) return;
    cairo_t* cr = detail::cairoContext(context);
    const std::unique_ptr<PangoLayout, LayoutDeleter> layout(pango_cairo_create_layout(cr));
    // Resource names resolve as labels resolve them; other names are read as pango font names
    // ("DejaVu Sans Bold"), with "Family-Style" spelt with a space.
    std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    // An engaged frozenFace_ wins even if it holds no face; that case goes to the else branch
    // without calling face().
    if (const auto resolved = frozenFace_ ? *frozenFace_ : face()) {
        pango_font_description_set_family(font.get(), resolved->family.c_str());
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(resolved->weight));
        pango_font_description_set_style(font.get(), resolved->italic ? PANGO_STYLE_ITALIC
                                                                      : PANGO_STYLE_NORMAL);
    } else {
        std::string name = text_.fontName;
        // Pango splits family and style at spaces, so "Foo-Bold" is read as "Foo Bold". A name
        // that already has a space keeps its hyphens, as they may belong to the family.
        if (name.find(' ') == std::string::npos) std::replace(name.begin(), name.end(), '-', ' ');
        font.reset(pango_font_description_from_string(name.c_str()));
    }
    // Set after the description is complete, so it replaces a size given in the name. Pango counts
    // in 1/PANGO_SCALE units (1024 to one), so 36 becomes 36864; an absolute size is not scaled by
    // the font map's resolution.
    pango_font_description_set_absolute_size(font.get(), text_.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text_.string.c_str(), -1);
    // Natural and justified stay left-aligned here; justified differs only through the justify
    // flag of wrapped text.
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    if (text_.alignmentMode == CATextLayerAlignmentMode::center) alignment = PANGO_ALIGN_CENTER;
    if (text_.alignmentMode == CATextLayerAlignmentMode::right) alignment = PANGO_ALIGN_RIGHT;
    CGFloat x = b.minX();
    if (text_.wrapped) {
        pango_layout_set_width(layout.get(), static_cast<int>(b.width() * PANGO_SCALE));
        // Breaks between words, and inside a word only when it does not fit on a line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), alignment);
        pango_layout_set_justify(layout.get(),
                                 text_.alignmentMode == CATextLayerAlignmentMode::justified);
    } else {
        // Without a layout width pango has no box to align a single line in, so x is worked out
        // from the measured text. In bounds from 0 to 100, text 40 wide starts at 30 when centred
        // and at 60 when right-aligned; centred text 140 wide starts at -20 and is clipped on both
        // sides.
        int width = 0, height = 0;
        pango_layout_get_size(layout.get(), &width, &height);
        const CGFloat textWidth = CGFloat(width) / PANGO_SCALE;
        if (alignment == PANGO_ALIGN_CENTER) x = b.midX() - textWidth / 2;
        if (alignment == PANGO_ALIGN_RIGHT) x = b.maxX() - textWidth;
    }
    // The save and restore pair keeps the clip and colour from reaching whatever is drawn next in
    // this context.
    cairo_save(cr);
    cairo_rectangle(cr, b.minX(), b.minY(), b.width(), b.height());
    cairo_clip(cr);
    const CGColor& c = *text_.foregroundColor;
    // The context's alpha scales the colour's own: 0.5 in a context at 0.5 paints at 0.25.
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * context.alpha());
    cairo_move_to(cr, x, b.minY());
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}
