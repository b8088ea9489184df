// Draws the placeholder artwork of a recipe file into a directory of PNG files, deterministically
// (the same recipe gives the same bytes): shapes only, no text, so no font can change a pixel.
// Usage: placeholder-art <recipe> <output directory>. Exits 1 with a message naming the line for a
// line it cannot read, and 2 when a file cannot be written.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Colour {
    double red = 0, green = 0, blue = 0;
};

bool parseColour(const std::string& text, Colour& colour) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    if (std::sscanf(text.c_str() + 1, "%6x", &value) != 1) return false;
    colour = {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
    return true;
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// `phase` runs from 0 (first frame) to 1 (last frame); a single image has 0.
bool draw(cairo_t* cr, const std::string& shape, int w, int h, const Colour& c, double phase) {
    cairo_set_source_rgb(cr, c.red, c.green, c.blue);
    const double side = std::min(w, h);
    if (shape == "heart") {
        const double beat = 0.75 + 0.2 * std::sin(phase * M_PI);
        heartPath(cr, w / 2.0, h / 2.0, side * beat);
        cairo_fill(cr);
    } else if (shape == "ring") {
        cairo_set_line_width(cr, side * 0.08);
        cairo_arc(cr, w / 2.0, h / 2.0, side * 0.4, -M_PI / 2, -M_PI / 2 + 2 * M_PI * 0.75);
        cairo_stroke(cr);
    } else if (shape == "chevron") {
        cairo_set_line_width(cr, side * 0.12);
        cairo_move_to(cr, w * 0.62, h * 0.2);
        cairo_line_to(cr, w * 0.32, h * 0.5);
        cairo_line_to(cr, w * 0.62, h * 0.8);
        cairo_stroke(cr);
    } else if (shape == "arrow") {
        // Pointing right: a shaft and a head.
        cairo_set_line_width(cr, side * 0.12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, w * 0.2, h * 0.5);
        cairo_line_to(cr, w * 0.8, h * 0.5);
        cairo_move_to(cr, w * 0.55, h * 0.25);
        cairo_line_to(cr, w * 0.8, h * 0.5);
        cairo_line_to(cr, w * 0.55, h * 0.75);
        cairo_stroke(cr);
    } else if (shape == "phone") {
        cairo_set_line_width(cr, side * 0.04);
        roundedRect(cr, w * 0.05, h * 0.02, w * 0.9, h * 0.96, side * 0.12);
        cairo_stroke(cr);
    } else if (shape == "bar") {
        roundedRect(cr, 0, 0, w, h, h / 2.0);
        cairo_fill(cr);
    } else if (shape == "backdrop") {
        // A full tint with a pale dot that runs along the bottom edge over the series.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_arc(cr, w * (0.1 + 0.8 * phase), h * 0.92, side * 0.05, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (shape == "glow") {
        // The whole picture: a vertical gradient of the colour that brightens and dims again over
        // the series.
        const double lift = 0.25 * std::sin(phase * M_PI);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(gradient, 0, std::min(1.0, c.red + lift),
                                         std::min(1.0, c.green + lift), std::min(1.0, c.blue + lift));
        cairo_pattern_add_color_stop_rgb(gradient, 1, c.red * 0.55, c.green * 0.55, c.blue * 0.55);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    } else if (shape == "disc") {
        cairo_arc(cr, w / 2.0, h / 2.0, side / 2.0, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (shape == "shutter") {
        // Open at both ends of the series, closed half-way: the ring outside a hole that shrinks
        // and grows again.
        const double hole = side / 2.0 * std::abs(2 * phase - 1);
        cairo_arc(cr, w / 2.0, h / 2.0, side / 2.0, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, w / 2.0, h / 2.0, hole, 2 * M_PI, 0);
        cairo_fill(cr);
    } else if (shape.rfind("phone_", 0) == 0) {
        // The back of a phone with its lenses: phone_1, phone_2h, phone_2v, phone_2d, phone_3d,
        // optionally followed by how far right of the middle the lenses sit ("phone_3d+50").
        roundedRect(cr, w * 0.12, h * 0.02, w * 0.76, h * 1.2, w * 0.1);
        cairo_fill(cr);
        const std::string code = shape.substr(6);
        const auto sign = code.find_first_of("+-");
        const std::string lenses = code.substr(0, sign);
        const double shift = sign == std::string::npos ? 0 : std::atof(code.c_str() + sign);
        const double r = w * 0.045, cx = w / 2.0 + shift, cy = h * 0.12, gap = r * 2.6;
        std::vector<std::pair<double, double>> at{{cx, cy}};
        if (lenses == "2h") at = {{cx - gap / 2, cy}, {cx + gap / 2, cy}};
        if (lenses == "2v") at = {{cx, cy}, {cx, cy + gap}};
        if (lenses == "2d") at = {{cx, cy}, {cx + gap * 0.8, cy + gap * 0.8}};
        if (lenses == "3d") at = {{cx, cy}, {cx, cy + gap}, {cx + gap * 0.85, cy + gap / 2}};
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
        for (const auto& [x, y] : at) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    } else if (shape == "finger") {
        // A fingertip pointing up, its nail near the top.
        roundedRect(cr, 0, 0, w, h * 1.2, w / 2.0);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        roundedRect(cr, w * 0.25, h * 0.05, w * 0.5, w * 0.55, w * 0.2);
        cairo_fill(cr);
    } else if (shape == "grid") {
        // Squares of 20 that move left by one square over the series.
        cairo_set_line_width(cr, 1);
        const double step = 20, shift = phase * step;
        for (double x = -shift; x < w; x += step) {
            cairo_move_to(cr, x + 0.5, 0);
            cairo_line_to(cr, x + 0.5, h);
        }
        for (double y = 0; y < h; y += step) {
            cairo_move_to(cr, 0, y + 0.5);
            cairo_line_to(cr, w, y + 0.5);
        }
        cairo_stroke(cr);
    } else if (shape == "line" || shape == "peak") {
        // The trace: a flat line across the whole width for "line"; for "peak" one heartbeat in
        // the middle, drawn by a pen that sweeps from left to right over the series (its first
        // frame is empty).
        const double mid = h * 0.6, pen = shape == "line" ? w : w * phase;
        if (pen <= 0) return true;
        cairo_set_line_width(cr, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const auto y = [&](double x) {
            if (shape == "line") return mid;
            const double u = (x - w * 0.4) / (w * 0.2);
            if (u < 0 || u > 1) return mid;
            if (u < 0.15) return mid - h * 0.08 * std::sin(u / 0.15 * M_PI);
            if (u < 0.3) return mid + h * 0.1 * (u - 0.15) / 0.15;
            if (u < 0.45) return mid + h * 0.1 - h * 0.62 * (u - 0.3) / 0.15;
            if (u < 0.6) return mid - h * 0.52 + h * 0.72 * (u - 0.45) / 0.15;
            if (u < 0.7) return mid + h * 0.2 * (1 - (u - 0.6) / 0.1);
            return mid - h * 0.12 * std::sin((u - 0.7) / 0.3 * M_PI);
        };
        cairo_move_to(cr, 0, y(0));
        for (double x = 1; x <= pen; x += 1) cairo_line_to(cr, x, y(x));
        cairo_stroke(cr);
    } else {
        return false;
    }
    return true;
}

bool writeImage(const std::filesystem::path& file, const std::string& shape, int w, int h,
                const Colour& colour, double phase) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const bool drawn = draw(cr, shape, w, h, colour, phase);
    cairo_destroy(cr);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool written =
        drawn && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: placeholder-art <recipe> <output directory>\n";
        return 1;
    }
    std::ifstream recipe(argv[1]);
    if (!recipe) {
        std::cerr << "placeholder-art: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path output = argv[2];
    const std::regex series(R"(^(.*)\{(\d+)\.\.(\d+)\}(.*)$)");
    std::string line;
    for (int number = 1; std::getline(recipe, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, shape, colourText;
        int width = 0, height = 0;
        Colour colour;
        if (!(fields >> name >> width >> height >> shape >> colourText) || width <= 0 ||
            height <= 0 || !parseColour(colourText, colour)) {
            std::cerr << argv[1] << ":" << number << ": not <name> <width> <height> <shape> <#rrggbb>\n";
            return 1;
        }
        std::smatch match;
        int first = 0, last = 0;
        std::string prefix = name, suffix;
        if (std::regex_match(name, match, series)) {
            prefix = match[1];
            first = std::stoi(match[2]);
            last = std::stoi(match[3]);
            suffix = match[4];
        }
        for (int frame = first; frame <= last; ++frame) {
            const auto imageName = prefix == name ? name : prefix + std::to_string(frame) + suffix;
            const double phase = last > first ? double(frame - first) / (last - first) : 0;
            if (!writeImage(output / (imageName + ".png"), shape, width, height, colour, phase)) {
                std::cerr << argv[1] << ":" << number << ": cannot draw " << imageName << "\n";
                return 2;
            }
        }
    }
    return 0;
}
