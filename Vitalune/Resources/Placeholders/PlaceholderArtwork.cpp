#include "PlaceholderArtwork.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace placeholder {
namespace {

constexpr const char* iconFamily = "Material Icons";

struct Colour {
    double red = 0, green = 0, blue = 0;

    // This colour moved towards `other` by `amount` (0: itself, 1: the other).
    [[nodiscard]] Colour mixed(const Colour& other, double amount) const {
        return {red + (other.red - red) * amount, green + (other.green - green) * amount,
                blue + (other.blue - blue) * amount};
    }
    [[nodiscard]] Colour lighter(double amount) const { return mixed({1, 1, 1}, amount); }
    [[nodiscard]] Colour darker(double amount) const { return mixed({0, 0, 0}, amount); }
    [[nodiscard]] double luminance() const { return 0.299 * red + 0.587 * green + 0.114 * blue; }
};

bool parseColour(const std::string& text, Colour& colour) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    if (std::sscanf(text.c_str() + 1, "%6x", &value) != 1) return false;
    colour = {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
    return true;
}

void setColour(cairo_t* cr, const Colour& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, alpha);
}

// The icon font: its file found through fontconfig, shaped with HarfBuzz (an icon's name is a
// ligature of its letters) and drawn through cairo's FreeType faces.
class IconFont {
public:
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;
    ~IconFont() {
        if (cairoFace_) cairo_font_face_destroy(cairoFace_);
        if (hbFont_) hb_font_destroy(hbFont_);
        if (ftFace_) FT_Done_Face(ftFace_);
        if (library_) FT_Done_FreeType(library_);
    }

    // The installed icon font; null with `error` set when fontconfig finds none.
    static std::unique_ptr<IconFont> find(std::string& error) {
        const auto file = fontFile();
        if (!file) {
            error = std::string("the icon font \"") + iconFamily +
                    "\" is not installed (scripts/install-deps installs it)";
            return nullptr;
        }
        std::unique_ptr<IconFont> font(new IconFont);
        if (FT_Init_FreeType(&font->library_) != 0 ||
            FT_New_Face(font->library_, file->c_str(), 0, &font->ftFace_) != 0) {
            error = "cannot open the icon font " + *file;
            return nullptr;
        }
        hb_blob_t* blob = hb_blob_create_from_file(file->c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        font->hbFont_ = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        font->cairoFace_ = cairo_ft_font_face_create_for_ft_face(font->ftFace_, 0);
        return font;
    }

    // The glyph the font draws for an icon name; nothing when the name is not one of its icons.
    [[nodiscard]] std::optional<unsigned> glyph(const std::string& name) const {
        if (name.empty()) return std::nullopt;
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, name.c_str(), -1, 0, -1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        hb_shape(hbFont_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        std::optional<unsigned> found;
        // One glyph for the whole name is the icon; a one-letter name would shape to its letter.
        hb_codepoint_t letter = 0;
        const bool isLetter = name.size() == 1 && hb_font_get_nominal_glyph(hbFont_, name[0], &letter) &&
                              count == 1 && infos[0].codepoint == letter;
        if (count == 1 && infos[0].codepoint != 0 && !isLetter) found = infos[0].codepoint;
        hb_buffer_destroy(buffer);
        return found;
    }

    // The width of the glyph's inked box at `size` pixels per em.
    double inkedWidth(cairo_t* cr, unsigned glyph, double size) const {
        cairo_save(cr);
        cairo_set_font_face(cr, cairoFace_);
        cairo_set_font_size(cr, size);
        cairo_glyph_t measured{glyph, 0, 0};
        cairo_text_extents_t extents;
        cairo_glyph_extents(cr, &measured, 1, &extents);
        cairo_restore(cr);
        return extents.width;
    }

    // Draws the glyph at `size` pixels per em with its inked box centred on (cx, cy), in the
    // current source.
    void draw(cairo_t* cr, unsigned glyph, double cx, double cy, double size) const {
        cairo_save(cr);
        cairo_set_font_face(cr, cairoFace_);
        cairo_set_font_size(cr, size);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        cairo_glyph_t drawn{glyph, 0, 0};
        cairo_text_extents_t extents;
        cairo_glyph_extents(cr, &drawn, 1, &extents);
        drawn.x = cx - extents.x_bearing - extents.width / 2;
        drawn.y = cy - extents.y_bearing - extents.height / 2;
        cairo_show_glyphs(cr, &drawn, 1);
        cairo_restore(cr);
    }

private:
    IconFont() = default;

    static std::optional<std::string> fontFile() {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(iconFamily));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return std::nullopt;
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        std::optional<std::string> found;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)) == iconFamily &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
        return found;
    }

    FT_Library library_ = nullptr;
    FT_Face ftFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

// What one image is drawn from.
struct Picture {
    std::string shape;
    int width = 0;
    int height = 0;
    Colour colour;
    std::vector<unsigned> glyphs; // the icons, in order
    double phase = 0;             // 0 (first frame of a series) to 1 (last)
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Fills the current path with a gradient from `top` to `bottom` between the heights y0 and y1.
void fillVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.red, top.green, top.blue);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.red, bottom.green, bottom.blue);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// A soft light: a radial gradient from white at `alpha` to clear.
void glowAt(cairo_t* cr, double x, double y, double radius, double alpha) {
    cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

// The icon on a colour: white on a dark one, the colour darkened on a light one.
Colour inkOn(const Colour& ground) {
    return ground.luminance() > 0.7 ? ground.darker(0.6) : Colour{1, 1, 1};
}

void drawGlyph(cairo_t* cr, const IconFont& font, const Picture& p, double cx, double cy,
               double size, std::size_t index = 0) {
    if (p.glyphs.empty()) return;
    font.draw(cr, p.glyphs[std::min(index, p.glyphs.size() - 1)], cx, cy, size);
}

// An icon alone, in the colour, filling the picture.
void drawIcon(cairo_t* cr, const IconFont& font, const Picture& p) {
    setColour(cr, p.colour);
    drawGlyph(cr, font, p, p.width / 2.0, p.height / 2.0, std::min(p.width, p.height));
}

// A round badge: the colour's gradient disc with the icon in white (or dark on a pale colour).
void drawBadge(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double side = std::min(p.width, p.height), cx = p.width / 2.0, cy = p.height / 2.0;
    cairo_arc(cr, cx, cy, side / 2, 0, 2 * M_PI);
    fillVertical(cr, p.colour.lighter(0.25), p.colour.darker(0.15), cy - side / 2, cy + side / 2);
    setColour(cr, inkOn(p.colour));
    drawGlyph(cr, font, p, cx, cy, side * 0.62);
}

// A row of icons side by side in the colour (device and activity logos).
void drawRow(cairo_t* cr, const IconFont& font, const Picture& p) {
    const auto count = std::max<std::size_t>(1, p.glyphs.size());
    const double cell = double(p.width) / count, size = std::min(cell * 0.8, p.height * 0.9);
    for (std::size_t i = 0; i < count; ++i) {
        setColour(cr, p.colour.lighter(0.25 * double(i) / count));
        drawGlyph(cr, font, p, cell * (i + 0.5), p.height / 2.0, size, i);
    }
}

// A wordmark: the icon in the colour, then the app's name in bold lettering of the colour, as
// large as the space beside the icon allows; what is inked is centred in the picture, so a
// picture wider than the lettering needs leaves as much room on its left as on its right.
void drawWordmark(cairo_t* cr, const IconFont& font, const Picture& p) {
    constexpr const char* name = "Vitalune";
    const double h = p.height, room = p.width - h * 1.1;
    const double icon = p.glyphs.empty() ? 0 : font.inkedWidth(cr, p.glyphs.front(), h);
    // The lettering starts as far from the icon's ink as an icon cell of the picture's height
    // and a tenth of it leave.
    const double space = h * 1.1 - (h + icon) / 2;
    setColour(cr, p.colour);
    cairo_save(cr);
    cairo_select_font_face(cr, "Inter", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, name, &extents);
    if (extents.width <= 0 || extents.height <= 0) {
        cairo_restore(cr);
        drawGlyph(cr, font, p, p.width / 2.0, h / 2, h);
        return;
    }
    const double size = h * std::min(room * 0.96 / extents.width, h * 0.62 / extents.height);
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, name, &extents);
    const double left = std::max(0.0, (p.width - icon - space - extents.width) / 2);
    cairo_move_to(cr, left + icon + space - extents.x_bearing,
                  h / 2 - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, name);
    cairo_restore(cr);
    drawGlyph(cr, font, p, left + icon / 2, h / 2, h);
}

// A white card of side `card` centred on (cx, cy) holding the icon in the colour.
void drawCard(cairo_t* cr, const IconFont& font, const Picture& p, double cx, double cy,
              double card) {
    setColour(cr, {1, 1, 1}, 0.92);
    roundedRect(cr, cx - card / 2, cy - card / 2, card, card, card * 0.24);
    cairo_fill(cr);
    setColour(cr, p.colour.darker(0.1));
    drawGlyph(cr, font, p, cx, cy, card * 0.7);
}

// An illustration: the colour's gradient with two soft lights and a white card holding the icon.
void drawScene(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    roundedRect(cr, 0, 0, w, h, side * 0.08);
    fillVertical(cr, p.colour.lighter(0.35), p.colour.darker(0.25), 0, h);
    glowAt(cr, w * 0.18, h * 0.2, side * 0.55, 0.35);
    glowAt(cr, w * 0.88, h * 0.95, side * 0.45, 0.2);
    setColour(cr, {1, 1, 1}, 0.18);
    cairo_arc(cr, w * 0.82, h * 0.22, side * 0.16, 0, 2 * M_PI);
    cairo_fill(cr);
    drawCard(cr, font, p, w / 2, h / 2, side * 0.46);
}

// A full-screen picture with dark text at its foot: the scene's illustration (the colour's
// gradient, soft lights and the white card holding the icon) over the upper part, ending in a
// curve, and a pale tint of the colour below it, plain, for the text. Filled into any phone's or
// pad's screen (cropped at the sides or at the top and bottom), the card stays in view and the
// text block stays on the tint.
void drawPoster(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    setColour(cr, p.colour.lighter(0.93));
    cairo_paint(cr);
    const double edge = h * 0.4, dip = h * 0.48; // the curve's ends and its pull at the middle
    const auto band = [&] {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, w, edge);
        cairo_curve_to(cr, w * 0.7, dip, w * 0.3, dip, 0, edge);
        cairo_close_path(cr);
    };
    band();
    fillVertical(cr, p.colour.lighter(0.35), p.colour.darker(0.1), 0, dip);
    cairo_save(cr);
    band();
    cairo_clip(cr);
    glowAt(cr, w * 0.18, h * 0.12, side * 0.55, 0.35);
    glowAt(cr, w * 0.86, h * 0.38, side * 0.4, 0.2);
    setColour(cr, {1, 1, 1}, 0.18);
    cairo_arc(cr, w * 0.14, h * 0.33, side * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    drawCard(cr, font, p, w / 2, h * 0.3, side * 0.4);
}

// A card's cover, for white text over it: the colour darkened where a title sits (the top), a
// soft light at the right under the icon (if any), large and faint, clear of the title and of
// the strip along the bottom.
void drawCover(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, p.colour.darker(0.5), p.colour, 0, h);
    glowAt(cr, w * 0.75, h * 0.5, side * 0.55, 0.22);
    setColour(cr, {1, 1, 1}, 0.35);
    drawGlyph(cr, font, p, w * 0.8, h * 0.5, side * 0.42);
}

// A shadow along one edge, for light controls over any picture: the colour at half strength on
// the edge, fading to clear across the picture, so what lies under it still shows.
void drawShade(cairo_t* cr, const Picture& p, bool fromTop) {
    const double h = p.height;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, fromTop ? 0 : h, 0, fromTop ? h : 0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, p.colour.red, p.colour.green, p.colour.blue,
                                      0.5);
    cairo_pattern_add_color_stop_rgba(gradient, 1, p.colour.red, p.colour.green, p.colour.blue, 0);
    cairo_rectangle(cr, 0, 0, p.width, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}
void drawShadeTop(cairo_t* cr, const IconFont&, const Picture& p) {
    drawShade(cr, p, true);
}
void drawShadeBottom(cairo_t* cr, const IconFont&, const Picture& p) {
    drawShade(cr, p, false);
}

// A light backdrop behind text: the colour's soft gradient with lights and the icon large and
// faint in the middle, a shade darker than the ground.
void drawWash(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, p.colour.lighter(0.45), p.colour, 0, h);
    glowAt(cr, w * 0.2, h * 0.15, side * 0.6, 0.5);
    setColour(cr, p.colour.darker(0.07));
    drawGlyph(cr, font, p, w / 2, h / 2, side * 0.9);
}

// A world map of dots in the colour on a clear ground: dots on a grid where a few soft
// continent shapes lie, fading out toward the picture's edges, so the map melts into whatever
// is behind it, with a few brighter dots where measurements were taken.
void drawMap(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height;
    struct Land {
        double x, y, rx, ry; // centre and radii, as parts of the width and height
    };
    static constexpr Land lands[] = {{0.2, 0.32, 0.13, 0.2},  {0.28, 0.7, 0.06, 0.18},
                                     {0.5, 0.3, 0.07, 0.13},  {0.53, 0.62, 0.08, 0.2},
                                     {0.7, 0.33, 0.17, 0.19}, {0.83, 0.75, 0.07, 0.09}};
    const double step = std::max(3.0, std::min(w, h) / 26);
    for (double y = step / 2; y < h; y += step)
        for (double x = step / 2; x < w; x += step) {
            double land = 0;
            for (const auto& l : lands) {
                const double dx = (x / w - l.x) / l.rx, dy = (y / h - l.y) / l.ry;
                land = std::max(land, 1 - (dx * dx + dy * dy));
            }
            if (land <= 0) continue;
            // Clear at the edges: full strength from a fifth of the way in.
            const double edge = std::min({x / w, 1 - x / w, y / h, 1 - y / h}) * 5;
            const double alpha = std::min(1.0, land * 3) * std::clamp(edge, 0.0, 1.0);
            if (alpha <= 0.01) continue;
            setColour(cr, p.colour, alpha);
            cairo_arc(cr, x, y, step * 0.3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    const std::pair<double, double> spots[] = {{0.22, 0.3}, {0.52, 0.28}, {0.72, 0.36}, {0.55, 0.6}};
    for (const auto& [x, y] : spots) {
        setColour(cr, p.colour.darker(0.35));
        cairo_arc(cr, x * w, y * h, step * 0.45, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The front of a phone: a dark gradient body, a screen of the colour with the icon on it.
void drawPhoneFront(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    roundedRect(cr, w * 0.05, h * 0.02, w * 0.9, h * 0.96, side * 0.14);
    fillVertical(cr, Colour{0.2, 0.22, 0.25}, Colour{0.07, 0.08, 0.1}, 0, h);
    roundedRect(cr, w * 0.1, h * 0.05, w * 0.8, h * 0.9, side * 0.1);
    fillVertical(cr, p.colour.lighter(0.3), p.colour.darker(0.2), h * 0.05, h * 0.95);
    glowAt(cr, w * 0.3, h * 0.2, side * 0.5, 0.3);
    setColour(cr, {1, 1, 1});
    drawGlyph(cr, font, p, w / 2, h * 0.45, side * 0.4);
}

// A heartbeat frame: a gradient heart that swells and settles over the series.
void drawHeart(cairo_t* cr, const IconFont&, const Picture& p) {
    const double side = std::min(p.width, p.height), beat = 0.75 + 0.2 * std::sin(p.phase * M_PI);
    heartPath(cr, p.width / 2.0, p.height / 2.0, side * beat);
    fillVertical(cr, p.colour.lighter(0.3), p.colour.darker(0.15), p.height * 0.15,
                 p.height * 0.85);
    glowAt(cr, p.width * 0.38, p.height * 0.38, side * beat * 0.22, 0.45);
}

// A result banner's backdrop: the colour's tint, a shade lighter at the top, with a soft light
// that circles near the top right and a fainter one swaying at the top left over the series. The
// lower third stays the plain colour, for the share button and the share card's logo band that
// lie over it.
void drawBackdrop(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height, side = std::min(w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, p.colour.lighter(0.12), p.colour, 0, h * 0.6); // the colour on below
    const double turn = p.phase * 2 * M_PI;
    glowAt(cr, w * (0.75 + 0.08 * std::cos(turn)), h * (0.2 + 0.05 * std::sin(turn)), side * 0.35,
           0.3);
    glowAt(cr, w * (0.22 + 0.06 * std::sin(turn)), h * 0.12, side * 0.22, 0.15);
}

// A camera's round window before it shows a picture: a rim of the colour round a lens of its
// gradient, lit at the top left, with the icon in white.
void drawLens(cairo_t* cr, const IconFont& font, const Picture& p) {
    const double side = std::min(p.width, p.height), cx = p.width / 2.0, cy = p.height / 2.0;
    setColour(cr, p.colour);
    cairo_arc(cr, cx, cy, side / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, side * 0.42, 0, 2 * M_PI);
    fillVertical(cr, p.colour.darker(0.05), p.colour.darker(0.3), cy - side * 0.42, cy + side * 0.42);
    glowAt(cr, cx - side * 0.15, cy - side * 0.15, side * 0.25, 0.4);
    setColour(cr, {1, 1, 1});
    drawGlyph(cr, font, p, cx, cy, side * 0.36);
}

// The back of a phone with its lenses: phone_1, phone_2h, phone_2v, phone_2d, phone_3d,
// optionally followed by how far right of the middle the lenses sit ("phone_3d+50").
void drawPhoneBack(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height;
    roundedRect(cr, w * 0.12, h * 0.02, w * 0.76, h * 1.2, w * 0.1);
    fillVertical(cr, p.colour.lighter(0.3), p.colour.darker(0.12), 0, h);
    glowAt(cr, w * 0.3, h * 0.15, w * 0.3, 0.35);
    const std::string code = p.shape.substr(6);
    const auto sign = code.find_first_of("+-");
    const std::string lenses = code.substr(0, sign);
    const double shift = sign == std::string::npos ? 0 : std::atof(code.c_str() + sign);
    const double r = w * 0.045, cx = w / 2.0 + shift, cy = h * 0.12, gap = r * 2.6;
    std::vector<std::pair<double, double>> at{{cx, cy}};
    if (lenses == "2h") at = {{cx - gap / 2, cy}, {cx + gap / 2, cy}};
    if (lenses == "2v") at = {{cx, cy}, {cx, cy + gap}};
    if (lenses == "2d") at = {{cx, cy}, {cx + gap * 0.8, cy + gap * 0.8}};
    if (lenses == "3d") at = {{cx, cy}, {cx, cy + gap}, {cx + gap * 0.85, cy + gap / 2}};
    for (const auto& [x, y] : at) {
        setColour(cr, p.colour.darker(0.35));
        cairo_arc(cr, x, y, r * 1.25, 0, 2 * M_PI);
        cairo_fill(cr);
        setColour(cr, {0.1, 0.1, 0.12});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        setColour(cr, {0.35, 0.4, 0.55}, 0.8);
        cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A fingertip pointing up, shaded, its nail near the top.
void drawFinger(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height;
    roundedRect(cr, 0, 0, w, h * 1.2, w / 2.0);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, w, 0);
    const Colour edge = p.colour.darker(0.18), middle = p.colour.lighter(0.12);
    cairo_pattern_add_color_stop_rgb(shade, 0, edge.red, edge.green, edge.blue);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, middle.red, middle.green, middle.blue);
    cairo_pattern_add_color_stop_rgb(shade, 1, edge.red, edge.green, edge.blue);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    roundedRect(cr, w * 0.25, h * 0.05, w * 0.5, w * 0.55, w * 0.2);
    fillVertical(cr, p.colour.lighter(0.6), p.colour.lighter(0.3), h * 0.05, h * 0.05 + w * 0.55);
}

// The camera's shutter: open at both ends of the series, closed half-way, a ring of blades
// round a hole that shrinks and grows again.
void drawShutter(cairo_t* cr, const IconFont&, const Picture& p) {
    const double side = std::min(p.width, p.height), cx = p.width / 2.0, cy = p.height / 2.0;
    const double hole = side / 2.0 * std::abs(2 * p.phase - 1);
    cairo_arc(cr, cx, cy, side / 2.0, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hole, 2 * M_PI, 0);
    fillVertical(cr, p.colour.lighter(0.2), p.colour.darker(0.2), 0, p.height);
    setColour(cr, p.colour.lighter(0.35), 0.8);
    cairo_set_line_width(cr, std::max(1.0, side * 0.01));
    for (int blade = 0; blade < 6; ++blade) {
        const double angle = blade * M_PI / 3 + p.phase;
        cairo_move_to(cr, cx + hole * std::cos(angle), cy + hole * std::sin(angle));
        cairo_line_to(cr, cx + side / 2 * std::cos(angle + 0.5), cy + side / 2 * std::sin(angle + 0.5));
    }
    cairo_stroke(cr);
}

// Squares of 20 that move left by one square over the series.
void drawGrid(cairo_t* cr, const IconFont&, const Picture& p) {
    setColour(cr, p.colour);
    cairo_set_line_width(cr, 1);
    const double step = 20, shift = p.phase * step;
    for (double x = -shift; x < p.width; x += step) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, p.height);
    }
    for (double y = 0; y < p.height; y += step) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, p.width, y + 0.5);
    }
    cairo_stroke(cr);
}

// The trace: a flat line across the whole width for "line"; for "peak" one heartbeat in the
// middle, drawn as a monitor sweeps it: a pen moves from the left edge to the right over the
// series, the new beat behind it and the beat before still ahead of it past a gap narrower than
// the spike. So every frame shows a beat's spike, and the last frame shows the beat whole.
void drawTrace(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height, mid = h * 0.6;
    const bool flat = p.shape == "line";
    const double pen = flat ? w : w * p.phase, gap = w * 0.02;
    setColour(cr, p.colour);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto y = [&](double x) {
        if (flat) return mid;
        const double u = (x - w * 0.4) / (w * 0.2);
        if (u < 0 || u > 1) return mid;
        if (u < 0.15) return mid - h * 0.08 * std::sin(u / 0.15 * M_PI);
        if (u < 0.3) return mid + h * 0.1 * (u - 0.15) / 0.15;
        if (u < 0.45) return mid + h * 0.1 - h * 0.62 * (u - 0.3) / 0.15;
        if (u < 0.6) return mid - h * 0.52 + h * 0.72 * (u - 0.45) / 0.15;
        if (u < 0.7) return mid + h * 0.2 * (1 - (u - 0.6) / 0.1);
        return mid - h * 0.12 * std::sin((u - 0.7) / 0.3 * M_PI);
    };
    const auto stroke = [&](double from, double to) {
        if (to - from < 1) return;
        cairo_move_to(cr, from, y(from));
        for (double x = from + 1; x <= to; x += 1) cairo_line_to(cr, x, y(x));
        cairo_stroke(cr);
    };
    stroke(0, pen);
    if (!flat) stroke(pen + gap, w);
}

// A chart that grows over the series: faint guide lines, a grey reference curve and a rising
// curve of the colour, both drawn from the left edge to the phase's share of the width.
void drawChart(cairo_t* cr, const IconFont&, const Picture& p) {
    const double w = p.width, h = p.height, top = h * 0.12, bottom = h * 0.78;
    cairo_set_source_rgba(cr, 0.6, 0.66, 0.72, 0.35);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 3; ++i) {
        const double y = top + (bottom - top) * i / 3.0;
        cairo_move_to(cr, 0, std::floor(y) + 0.5);
        cairo_line_to(cr, w, std::floor(y) + 0.5);
    }
    cairo_stroke(cr);
    const double pen = std::max(w * 0.02, w * p.phase);
    const auto curve = [&](double rise, double wave) {
        const auto y = [&](double x) {
            const double u = x / w;
            return bottom - (bottom - top) * (rise * u + wave * std::sin(u * 3 * M_PI));
        };
        cairo_move_to(cr, 0, y(0));
        for (double x = 1; x <= pen; x += 1) cairo_line_to(cr, x, y(x));
        cairo_stroke(cr);
    };
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.6, 0.66, 0.72);
    curve(0.25, 0.05);
    setColour(cr, p.colour);
    curve(0.85, 0.08);
}

// A target with a flag planted in its middle, for a picture laid over a card's corner: the
// colour's rings with white between them round its bull's-eye, the flag's pole leaning up right
// and a gold pennant. All of it sits left of 0.85 of the width and above 0.85 of the height, the
// rest clear, so the part of the picture that stands out of the card (and past the screen's
// edge) and its foot over the card's text stay empty.
void drawTarget(cairo_t* cr, const IconFont&, const Picture& p) {
    const double side = std::min(p.width, p.height), cx = side * 0.45, cy = side * 0.54;
    const double rings[] = {0.3, 0.215, 0.13, 0.045};
    for (std::size_t i = 0; i < std::size(rings); ++i) {
        cairo_arc(cr, cx, cy, side * rings[i], 0, 2 * M_PI);
        if (i % 2 == 0) {
            fillVertical(cr, p.colour.lighter(0.15), p.colour.darker(0.15), cy - side * rings[i],
                         cy + side * rings[i]);
        } else {
            setColour(cr, {1, 1, 1});
            cairo_fill(cr);
        }
    }
    glowAt(cr, cx - side * 0.1, cy - side * 0.12, side * 0.14, 0.35);
    const double topX = side * 0.6, topY = side * 0.08;
    cairo_move_to(cr, topX, topY);
    cairo_line_to(cr, side * 0.83, topY + side * 0.07);
    cairo_line_to(cr, topX - side * 0.012, topY + side * 0.16);
    cairo_close_path(cr);
    fillVertical(cr, Colour{1, 0.86, 0.42}, Colour{0.95, 0.68, 0.2}, topY, topY + side * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, side * 0.035);
    setColour(cr, Colour{0.12, 0.14, 0.17});
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, topX, topY);
    cairo_stroke(cr);
}

using Drawing = void (*)(cairo_t*, const IconFont&, const Picture&);

// The drawing of a shape name; null for a name no drawing has. Whether a shape needs an icon.
struct ShapeEntry {
    const char* name;
    Drawing drawing;
    bool needsGlyph;
};
constexpr ShapeEntry shapes[] = {
    {"icon", drawIcon, true},        {"badge", drawBadge, true},       {"row", drawRow, true},
    {"wordmark", drawWordmark, true}, {"scene", drawScene, true},
    {"poster", drawPoster, true},
    {"cover", drawCover, false},     {"lens", drawLens, true},        {"wash", drawWash, false},     {"map", drawMap, false},
    {"phone", drawPhoneFront, true},
    {"heart", drawHeart, false},     {"backdrop", drawBackdrop, false}, {"finger", drawFinger, false},
    {"shutter", drawShutter, false}, {"grid", drawGrid, false},       {"line", drawTrace, false},
    {"peak", drawTrace, false},     {"chart", drawChart, false},      {"shade_top", drawShadeTop, false},
    {"shade_bottom", drawShadeBottom, false}, {"target", drawTarget, false},
};

const ShapeEntry* shapeEntry(const std::string& shape) {
    if (shape.rfind("phone_", 0) == 0) {
        static constexpr ShapeEntry back{"phone_", drawPhoneBack, false};
        return &back;
    }
    for (const auto& entry : shapes)
        if (shape == entry.name) return &entry;
    return nullptr;
}

bool writeImage(const std::filesystem::path& file, const IconFont& font, Drawing drawing,
                const Picture& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(surface);
    drawing(cr, font, picture);
    cairo_destroy(cr);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// One recipe line read: the name (a series still in braces), the picture without its phase, and
// the icon names.
struct Line {
    std::string name;
    Picture picture;
    std::vector<std::string> glyphNames;
};

std::optional<Line> readLine(const std::string& text) {
    std::istringstream fields(text);
    Line line;
    std::string colour, glyphs;
    if (!(fields >> line.name >> line.picture.width >> line.picture.height >> line.picture.shape >>
          colour >> glyphs) ||
        line.picture.width <= 0 || line.picture.height <= 0 ||
        !parseColour(colour, line.picture.colour))
        return std::nullopt;
    if (glyphs == "-") return line;
    std::istringstream names(glyphs);
    for (std::string name; std::getline(names, name, ',');) line.glyphNames.push_back(name);
    return line;
}

} // namespace

Outcome drawRecipe(const std::filesystem::path& recipePath, const std::filesystem::path& output,
                   std::ostream& errors) {
    std::ifstream recipe(recipePath);
    if (!recipe) {
        errors << "placeholder-art: cannot read " << recipePath.string() << "\n";
        return Outcome::badRecipe;
    }
    std::string fontError;
    const auto font = IconFont::find(fontError);
    if (!font) {
        errors << "placeholder-art: " << fontError << "\n";
        return Outcome::badRecipe;
    }
    const std::regex series(R"(^(.*)\{(\d+)\.\.(\d+)\}(.*)$)");
    std::string text;
    for (int number = 1; std::getline(recipe, text); ++number) {
        if (text.empty() || text[0] == '#') continue;
        const std::string where = recipePath.string() + ":" + std::to_string(number) + ": ";
        auto line = readLine(text);
        if (!line) {
            errors << where << "not <name> <width> <height> <shape> <#rrggbb> <glyph or ->\n";
            return Outcome::badRecipe;
        }
        const ShapeEntry* entry = shapeEntry(line->picture.shape);
        if (!entry) {
            errors << where << line->name << ": no shape \"" << line->picture.shape << "\"\n";
            return Outcome::badRecipe;
        }
        if (entry->needsGlyph && line->glyphNames.empty()) {
            errors << where << line->name << ": the shape " << entry->name << " needs an icon\n";
            return Outcome::badRecipe;
        }
        for (const auto& glyphName : line->glyphNames) {
            const auto glyph = font->glyph(glyphName);
            if (!glyph) {
                errors << where << line->name << ": the icon font has no glyph \"" << glyphName
                       << "\"\n";
                return Outcome::badRecipe;
            }
            line->picture.glyphs.push_back(*glyph);
        }
        std::smatch match;
        int first = 0, last = 0;
        std::string prefix = line->name, suffix;
        if (std::regex_match(line->name, match, series)) {
            prefix = match[1];
            first = std::stoi(match[2]);
            last = std::stoi(match[3]);
            suffix = match[4];
        }
        for (int frame = first; frame <= last; ++frame) {
            const auto imageName =
                prefix == line->name ? line->name : prefix + std::to_string(frame) + suffix;
            Picture picture = line->picture;
            picture.phase = last > first ? double(frame - first) / (last - first) : 0;
            if (!writeImage(output / (imageName + ".png"), *font, entry->drawing, picture)) {
                errors << where << "cannot write " << imageName << "\n";
                return Outcome::unwritable;
            }
        }
    }
    return Outcome::drawn;
}

} // namespace placeholder
