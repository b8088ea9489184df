/*
 * Turns font names, weights and icon names into Pango font descriptions, size-independent metrics
 * and characters. The constructor sets up one font map and context, picks the system family and
 * reads the bundle's name map; later lookups go through these. Metrics and icon characters are
 * computed once per key and then served from caches, failures included. Layout code gets its
 * descriptions from the same helper that the metrics use, so that measured and drawn text agree on
 * family, weight and style.
 */
#include "UIKit/detail/TextFonts.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <hb-ot.h>
#include <nlohmann/json.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <fstream>

namespace detail {
namespace {

// Metrics are read at this size so that rounding inside the font engine stays negligible.
constexpr double metricsSize = 1000;

PangoWeight pangoWeight(UIFont::Weight weight) {
    switch (weight) {
    case UIFont::Weight::ultraLight:
        return PANGO_WEIGHT_ULTRALIGHT;
    case UIFont::Weight::thin:
        return PANGO_WEIGHT_THIN;
    case UIFont::Weight::light:
        return PANGO_WEIGHT_LIGHT;
    case UIFont::Weight::regular:
        return PANGO_WEIGHT_NORMAL;
    case UIFont::Weight::medium:
        return PANGO_WEIGHT_MEDIUM;
    case UIFont::Weight::semibold:
        return PANGO_WEIGHT_SEMIBOLD;
    case UIFont::Weight::bold:
        return PANGO_WEIGHT_BOLD;
    case UIFont::Weight::heavy:
        return PANGO_WEIGHT_ULTRABOLD;
    case UIFont::Weight::black:
        return PANGO_WEIGHT_HEAVY;
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return PANGO_WEIGHT_NORMAL;
}

FontDescriptionPtr makeDescription(const std::string& family, UIFont::Weight weight, bool italic,
                                   double size) {
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), family.c_str());
    pango_font_description_set_weight(description.get(), pangoWeight(weight));
    pango_font_description_set_style(description.get(),
                                     italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units and ignores the resolution; Pango counts in
    // 1/PANGO_SCALE, so 17 becomes 17 * 1024 = 17408.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

} // namespace

void FontDescriptionDeleter::operator()(PangoFontDescription* description) const noexcept {
    pango_font_description_free(description);
}

TextFonts::TextFonts() {
    fontMap_ = pango_cairo_font_map_new();
    // At 72 dots per inch one point is one unit, so point sizes need no conversion.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_), 72);
    context_ = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would snap outlines and advances to whole pixels at each size. With it off, here and
    // in the rounding of glyph positions below, text widths grow in proportion to size, as the
    // per-point metrics assume.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context_, 72);
    pango_context_set_round_glyph_positions(context_, FALSE);
    pango_context_set_base_dir(context_, PANGO_DIRECTION_LTR);

    // The first installed family wins, so the order is the preference. The font map must exist by
    // now, since isInstalled() asks it.
    for (const char* family : {"Inter", "DejaVu Sans"}) {
        if (isInstalled(family)) {
            systemFamily_ = family;
            break;
        }
    }
    // Sans is a generic family name that the font system resolves to some real font.
    if (systemFamily_.empty()) systemFamily_ = "Sans";
    loadNameMap();
}

TextFonts::~TextFonts() {
    // Both objects came from calls that hand over a reference, which is given back here.
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

TextFonts& TextFonts::shared() {
    return *Foundation::Process::current().shared<TextFonts>();
}

void TextFonts::loadNameMap() {
    const auto path = Foundation::Bundle::main()->path("Fonts", "json");
    // Having no map is a normal case and is not reported; names_ stays empty and font() finds
    // nothing.
    if (!path) return;
    try {
        std::ifstream file(*path);
        const auto document = nlohmann::json::parse(file);
        for (const auto& [name, entry] : document.items()) {
            Mapping mapping;
            mapping.family = entry.at("family").get<std::string>();
            if (entry.contains("weight")) {
                const auto weight = fontWeight(entry.at("weight").get<std::string>());
                // Thrown to reach the handler below, which treats it like malformed JSON or an
                // entry without a family.
                if (!weight) throw std::runtime_error("unknown weight of " + name);
                mapping.weight = *weight;
            }
            mapping.italic = entry.value("italic", false);
            names_.insert_or_assign(name, std::move(mapping));
        }
    } catch (const std::exception& error) {
        // The map is taken whole or not at all: one bad entry also drops the good ones read before
        // it.
        names_.clear();
        Foundation::print("UIFont: the font map " + *path + " cannot be read: " + error.what());
    }
}

bool TextFonts::isInstalled(const std::string& family) const {
    return pango_font_map_get_family(fontMap_, family.c_str()) != nullptr;
}

// Gives the face's metrics as fractions of the point size, so one cached entry serves every size.
// For example, an ascent of 950, descent of 250 and height of 1230 at size 1000 give an ascender
// of 0.95, a descender of -0.25 (negative, below the baseline) and a leading of 0.03.
const UIFont::FaceMetrics& TextFonts::metrics(const std::string& family, UIFont::Weight weight,
                                              bool italic) {
    const auto key = std::make_tuple(family, weight, italic);
    if (const auto found = metrics_.find(key); found != metrics_.end()) return found->second;

    UIFont::FaceMetrics face;
    const auto description = makeDescription(family, weight, italic, metricsSize);
    PangoFont* font = pango_font_map_load_font(fontMap_, context_, description.get());
    if (font) {
        PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
        const double ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE);
        const double descent = pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE);
        const double height = pango_font_metrics_get_height(metrics) / double(PANGO_SCALE);
        pango_font_metrics_unref(metrics);
        face.ascender = ascent / metricsSize;
        face.descender = -descent / metricsSize;
        // Clamped, because a font may report a line height smaller than ascent plus descent.
        face.leading = std::max(0.0, height - ascent - descent) / metricsSize;
        // Estimates from the ascender, kept when the font does not state its own cap height or
        // x-height.
        face.capHeight = face.ascender * 0.7;
        face.xHeight = face.ascender * 0.5;
        // The HarfBuzz font belongs to the Pango font: it is not destroyed here and must not be
        // used after the unref below.
        if (hb_font_t* hbFont = pango_font_get_hb_font(font)) {
            int xScale = 0;
            int yScale = 0;
            hb_font_get_scale(hbFont, &xScale, &yScale);
            hb_position_t position = 0;
            // The position comes in the font's scale units, so dividing by the scale gives the
            // fraction of the em: 716 at a scale of 1000 is 0.716. A zero scale is skipped to
            // avoid the division.
            if (yScale != 0 &&
                hb_ot_metrics_get_position(hbFont, HB_OT_METRICS_TAG_CAP_HEIGHT, &position))
                face.capHeight = double(position) / yScale;
            if (yScale != 0 &&
                hb_ot_metrics_get_position(hbFont, HB_OT_METRICS_TAG_X_HEIGHT, &position))
                face.xHeight = double(position) / yScale;
        }
        g_object_unref(font);
    }
    // When no font could be loaded, the default metrics are stored too, and the load is not tried
    // again.
    return metrics_.emplace(key, face).first->second;
}

std::optional<UIFont> TextFonts::font(std::string_view name, CGFloat size) {
    const auto found = names_.find(name);
    if (found == names_.end()) return std::nullopt;
    const Mapping& mapping = found->second;
    // Checked first because Pango would otherwise quietly substitute another family for a missing
    // one; the caller gets no font instead.
    if (!isInstalled(mapping.family)) return std::nullopt;
    return UIFont(std::string(name), mapping.family, mapping.weight, mapping.italic, size,
                  metrics(mapping.family, mapping.weight, mapping.italic));
}

UIFont TextFonts::systemFont(CGFloat size, UIFont::Weight weight, bool italic) {
    std::string name = ".SystemFont-" + std::string(fontWeightName(weight));
    if (italic) name += "-Italic";
    return UIFont(std::move(name), systemFamily_, weight, italic, size,
                  metrics(systemFamily_, weight, italic));
}

// The icon font names each icon by a ligature of its letters: the name shaped by the font is one
// glyph, and the character the font maps to that glyph is the icon's.
std::optional<char32_t> TextFonts::iconCharacter(const std::string& iconName) {
    // A stored empty result also ends here, so an unknown icon name is shaped only once.
    if (const auto found = icons_.find(iconName); found != icons_.end()) return found->second;
    std::optional<char32_t> character;
    if (isInstalled(iconFamily)) {
        const auto description = makeDescription(iconFamily, UIFont::Weight::regular, false, 24);
        PangoFont* font = pango_font_map_load_font(fontMap_, context_, description.get());
        hb_font_t* hbFont = font ? pango_font_get_hb_font(font) : nullptr;
        if (hbFont) {
            hb_buffer_t* buffer = hb_buffer_create();
            hb_buffer_add_utf8(buffer, iconName.c_str(), -1, 0, -1);
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(hbFont, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            // A name with no ligature shapes to several glyphs, glyph 0 is the font's missing
            // glyph, and a one-letter name would give just that letter; none of these is an icon.
            if (count == 1 && infos[0].codepoint != 0 && iconName.size() > 1) {
                const hb_codepoint_t glyph = infos[0].codepoint;
                hb_set_t* characters = hb_set_create();
                hb_face_collect_unicodes(hb_font_get_face(hbFont), characters);
                // This value makes hb_set_next() start from the smallest member. Candidates then
                // come in ascending order, so the lowest matching character is taken when several
                // map to the glyph.
                hb_codepoint_t candidate = HB_SET_VALUE_INVALID;
                while (!character && hb_set_next(characters, &candidate)) {
                    hb_codepoint_t mapped = 0;
                    // ASCII is passed over, so the result is never one of the plain characters
                    // that names are spelled with.
                    if (candidate > 0x7F && hb_font_get_nominal_glyph(hbFont, candidate, &mapped) &&
                        mapped == glyph)
                        character = static_cast<char32_t>(candidate);
                }
                hb_set_destroy(characters);
            }
            hb_buffer_destroy(buffer);
        }
        if (font) g_object_unref(font);
    }
    return icons_.emplace(iconName, character).first->second;
}

// The scale goes into the size itself: a 17-point font at scale 2 is described at 34 units.
FontDescriptionPtr TextFonts::description(const UIFont& font, CGFloat scale) {
    return makeDescription(font.familyName(), font.weight(), font.isItalic(),
                           font.pointSize() * scale);
}

} // namespace detail
