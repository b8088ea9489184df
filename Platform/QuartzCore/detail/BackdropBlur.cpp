#include "QuartzCore/detail/BackdropBlur.hpp"

#include "QuartzCore/CALayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace detail {
namespace {

// The radii of three box passes over cells of `step` pixels whose blur, with the averaging into
// cells and the upscaling out of them, has about the variance of a Gaussian of `sigma` pixels:
// two box widths two apart, as many passes of each as bring the sum nearest.
std::array<int, 3> backdropPasses(CGFloat sigma, int step) {
    constexpr int passes = 3;
    // A cell's box adds step² / 12 to the variance, and the upscaling's tent step² / 6.
    const CGFloat cells = std::sqrt(std::max(0.0, sigma * sigma - step * step / 4.0)) / step;
    const CGFloat variance = cells * cells;
    int lower = static_cast<int>(std::floor(std::sqrt(12 * variance / passes + 1)));
    if (lower % 2 == 0) --lower;
    lower = std::max(lower, 1);
    // Passes of width w add (w² − 1) / 12 each.
    const CGFloat wider = std::round((12 * variance - passes * (lower * lower - 1)) /
                                     (((lower + 2) * (lower + 2) - 1) - (lower * lower - 1)));
    const int widerPasses = std::clamp(static_cast<int>(wider), 0, passes);
    std::array<int, 3> radii{};
    for (int i = 0; i < passes; ++i)
        radii[static_cast<std::size_t>(i)] = (i < passes - widerPasses ? lower : lower + 2) / 2;
    return radii;
}

// Box blurs of `radii` over `pixels`, `width` by `height` premultiplied pixels of four values
// each, each pass along the rows, then down the columns; beyond the edges the edge's pixels
// repeat (a backdrop goes on past what was read of it).
void blurRepeatingEdges(std::vector<float>& pixels, int width, int height,
                        const std::array<int, 3>& radii) {
    if (width <= 0 || height <= 0) return;
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)) * 4);
    // The `count` pixels from `first`, `step` values apart.
    const auto pass = [&](float* first, int count, std::size_t step, int radius) {
        const float perSpan = 1.0f / static_cast<float>(2 * radius + 1);
        for (int i = 0; i < count; ++i)
            std::copy_n(first + static_cast<std::size_t>(i) * step, 4,
                        line.begin() + static_cast<std::ptrdiff_t>(i) * 4);
        const auto at = [&](int i) { return line.data() + static_cast<std::size_t>(i) * 4; };
        float sum[4];
        for (int c = 0; c < 4; ++c)
            sum[c] = at(0)[c] * static_cast<float>(radius + 1);
        for (int k = 1; k <= radius; ++k)
            for (int c = 0; c < 4; ++c)
                sum[c] += at(std::min(k, count - 1))[c];
        for (int i = 0; i < count; ++i) {
            float* out = first + static_cast<std::size_t>(i) * step;
            const float* leaving = at(std::max(i - radius, 0));
            const float* entering = at(std::min(i + radius + 1, count - 1));
            for (int c = 0; c < 4; ++c) {
                out[c] = sum[c] * perSpan;
                sum[c] += entering[c] - leaving[c];
            }
        }
    };
    const auto w = static_cast<std::size_t>(width);
    for (const int radius : radii) {
        if (radius < 1) continue;
        for (int y = 0; y < height; ++y)
            pass(pixels.data() + static_cast<std::size_t>(y) * w * 4, width, 4, radius);
        for (int x = 0; x < width; ++x)
            pass(pixels.data() + static_cast<std::size_t>(x) * 4, height, w * 4, radius);
    }
}

// The pixels of `read` (device pixels, whole) as the picture shows them: `outer`'s, with those of
// `group` over them.
cairo_surface_t* copyBackdrop(cairo_surface_t* outer, cairo_surface_t* group, CGRect read) {
    cairo_surface_t* copy = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(read.width()), static_cast<int>(read.height()));
    cairo_t* cr = cairo_create(copy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_surface_flush(outer);
    cairo_set_source_surface(cr, outer, -read.minX(), -read.minY());
    cairo_paint(cr);
    cairo_surface_flush(group);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, group, -read.minX(), -read.minY());
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

// `width` by `height` ARGB32 pixels from `data`, `stride` bytes a row, averaged over cells of
// `step` pixels square (those at the right and bottom edges over the pixels they hold), blurred
// with `sigma` (device pixels), as an ARGB32 surface of one pixel a cell.
cairo_surface_t* blurredCells(const unsigned char* data, std::size_t stride, int width, int height,
                              int step, CGFloat sigma) {
    const int columns = (width + step - 1) / step, rows = (height + step - 1) / step;
    const auto cw = static_cast<std::size_t>(columns);
    std::vector<float> cells(cw * static_cast<std::size_t>(rows) * 4, 0.0f);
    std::vector<std::uint32_t> sums(cw * 4);
    for (int row = 0; row < rows; ++row) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = row * step, y1 = std::min(height, y0 + step);
        for (int y = y0; y < y1; ++y) {
            const auto* in =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int column = 0; column < columns; ++column) {
                const int x1 = std::min(width, (column + 1) * step);
                std::uint32_t a = 0, r = 0, g = 0, b = 0;
                for (int x = column * step; x < x1; ++x) {
                    const std::uint32_t pixel = in[x];
                    a += pixel >> 24;
                    r += (pixel >> 16) & 0xffu;
                    g += (pixel >> 8) & 0xffu;
                    b += pixel & 0xffu;
                }
                std::uint32_t* cell = sums.data() + static_cast<std::size_t>(column) * 4;
                cell[0] += a;
                cell[1] += r;
                cell[2] += g;
                cell[3] += b;
            }
        }
        for (int column = 0; column < columns; ++column) {
            const int x0 = column * step, x1 = std::min(width, x0 + step);
            const float perPixel = 1.0f / static_cast<float>((x1 - x0) * (y1 - y0));
            float* cell =
                cells.data() +
                (static_cast<std::size_t>(row) * cw + static_cast<std::size_t>(column)) * 4;
            for (std::size_t c = 0; c < 4; ++c)
                cell[c] =
                    static_cast<float>(sums[static_cast<std::size_t>(column) * 4 + c]) * perPixel;
        }
    }
    blurRepeatingEdges(cells, columns, rows, backdropPasses(sigma, step));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows);
    cairo_surface_flush(out);
    unsigned char* outData = cairo_image_surface_get_data(out);
    const auto outStride = static_cast<std::size_t>(cairo_image_surface_get_stride(out));
    const auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    for (int row = 0; row < rows; ++row) {
        auto* line =
            reinterpret_cast<std::uint32_t*>(outData + static_cast<std::size_t>(row) * outStride);
        for (int column = 0; column < columns; ++column) {
            const float* cell =
                cells.data() +
                (static_cast<std::size_t>(row) * cw + static_cast<std::size_t>(column)) * 4;
            // Premultiplied: no colour above the alpha.
            const std::uint32_t alpha = byte(cell[0]);
            line[column] = alpha << 24 | std::min(alpha, byte(cell[1])) << 16 |
                           std::min(alpha, byte(cell[2])) << 8 | std::min(alpha, byte(cell[3]));
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

} // namespace

// The standard deviation, in device pixels at `deviceScale` pixels per point, of the blur of the
// layer's backdrop (half its radius, as a shadow's); 0 for none. Past a thousand pixels a blur
// leaves a screen one colour anyway, so wider ones blur as far as that.
CGFloat backdropSigma(const CALayer& p, CGFloat deviceScale) {
    return std::min(std::max(0.0, p.backdropBlurRadius()) / 2 * deviceScale, 1024.0);
}

// A backdrop is blurred on a grid of cells this many device pixels wide, so that the blur spans
// about four cells: its smoothing hides the coarser grid.
int backdropStep(CGFloat sigma) {
    return std::clamp(static_cast<int>(sigma / 4), 1, 64);
}

// How far past the pixels a backdrop's blur writes it reads, in device pixels: the three box
// passes over its cells, a cell either way for the grid and a pixel for the upscaling.
CGFloat backdropReach(CGFloat sigma) {
    const int step = backdropStep(sigma);
    const auto radii = backdropPasses(sigma, step);
    return (radii[0] + radii[1] + radii[2]) * step + 2 * step + 1;
}

// The device pixels a surface holds (a group's are placed by its device offset).
CGRect surfaceExtent(cairo_surface_t* surface) {
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    return {-offsetX, -offsetY, double(cairo_image_surface_get_width(surface)),
            double(cairo_image_surface_get_height(surface))};
}

// The pixels of `read` (device pixels, whole) as the picture shows them (`outer`'s, with those of
// `group` over them; read where they lie when the two are one), averaged over cells of `step`
// pixels square and blurred with `sigma` (device pixels), as an ARGB32 surface of one pixel a
// cell, which the caller destroys.
cairo_surface_t* blurredBackdrop(cairo_surface_t* outer, cairo_surface_t* group, CGRect read,
                                 int step, CGFloat sigma) {
    const int width = static_cast<int>(read.width()), height = static_cast<int>(read.height());
    cairo_surface_t* cells = nullptr;
    if (group == outer) {
        // Read where they lie.
        cairo_surface_flush(outer);
        const CGRect at = read.offsetBy(-surfaceExtent(outer).minX(), -surfaceExtent(outer).minY());
        const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(outer));
        const unsigned char* data = cairo_image_surface_get_data(outer) +
                                    static_cast<std::size_t>(at.minY()) * stride +
                                    static_cast<std::size_t>(at.minX()) * 4;
        cells = blurredCells(data, stride, width, height, step, sigma);
    } else {
        cairo_surface_t* backdrop = copyBackdrop(outer, group, read);
        cells = blurredCells(cairo_image_surface_get_data(backdrop),
                             static_cast<std::size_t>(cairo_image_surface_get_stride(backdrop)),
                             width, height, step, sigma);
        cairo_surface_destroy(backdrop);
    }
    return cells;
}

} // namespace detail
