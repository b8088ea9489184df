// Drawing a laid-out document into a PDF file through cairo's PDF surface.

#include "PDF/PDFDocument.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/detail/CairoImage.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIImage.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace PDF {

namespace {

// Lets unique_ptr drop the cairo reference on every way out of generate, including a throw from
// check.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const noexcept { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cairo) const noexcept { cairo_destroy(cairo); }
};

// Throws GenerationError naming the cairo status when it is not success.
void check(cairo_status_t status, const std::string& path) {
    // A cairo object keeps its first error and ignores later drawing calls, so generate checks at
    // a few points instead of after each call.
    if (status != CAIRO_STATUS_SUCCESS) throw GenerationError(path, cairo_status_to_string(status));
}

void setColor(cairo_t* cairo, const UIColor& uiColor) {
    const auto color = uiColor.cgColor();
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

void drawLine(cairo_t* cairo, const DrawnItem& item) {
    const LineStyle& style = item.line;
    if (style.type == LineStyle::Type::none || style.width <= 0) return;
    cairo_save(cairo);
    setColor(cairo, style.color);
    cairo_set_line_width(cairo, style.width);
    // Butt caps end each dash exactly at its length; round or square ones would reach half a width
    // into the gaps on both sides.
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT);
    if (style.type == LineStyle::Type::dotted) {
        // A one-entry pattern serves for both dash and gap: a dashed line of width 0.5 gets 1.5
        // points on and 1.5 off.
        const double dash = style.width;
        cairo_set_dash(cairo, &dash, 1, 0);
    } else if (style.type == LineStyle::Type::dashed) {
        const double dash = style.width * 3;
        cairo_set_dash(cairo, &dash, 1, 0);
    }
    cairo_move_to(cairo, item.from.x, item.from.y);
    cairo_line_to(cairo, item.to.x, item.to.y);
    cairo_stroke(cairo);
    // Drops the dash pattern and width, which would otherwise carry over to later strokes.
    cairo_restore(cairo);
}

void drawImage(cairo_t* cairo, const DrawnItem& item) {
    const auto& cgImage = item.image ? item.image->cgImage() : nullptr;
    // An empty image would make the scale below divide by zero.
    if (!cgImage || cgImage->width() == 0 || cgImage->height() == 0) return;
    const auto surface = detail::keptSurface(*cgImage);
    if (!surface) return;
    cairo_save(cairo);
    // Translating first keeps the frame's origin in points. The scale then maps pixels to the
    // frame: 200 pixels across a 100-point frame give 0.5.
    cairo_translate(cairo, item.frame.minX(), item.frame.minY());
    cairo_scale(cairo, item.frame.width() / static_cast<double>(cgImage->width()),
                item.frame.height() / static_cast<double>(cgImage->height()));
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BEST);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

// Paints in list order, so later items cover earlier ones; a fill has to come before the text that
// sits on it.
void drawPage(cairo_t* cairo, const LaidOutPage& page) {
    for (const auto& item : page.items) {
        switch (item.kind) {
        case DrawnItem::Kind::fill:
            setColor(cairo, item.color);
            cairo_rectangle(cairo, item.frame.minX(), item.frame.minY(), item.frame.width(),
                            item.frame.height());
            cairo_fill(cairo);
            break;
        case DrawnItem::Kind::text:
            if (item.layout) item.layout->draw(cairo, item.frame.origin);
            break;
        case DrawnItem::Kind::line:
            drawLine(cairo, item);
            break;
        case DrawnItem::Kind::image:
            drawImage(cairo, item);
            break;
        }
    }
}

// The process id keeps processes apart and the counter keeps calls within one apart. For
// /a/out.pdf, process 42 on its first call gets /a/.out.pdf.42.0.tmp. Staying in the target's
// directory lets the final rename replace the file in one step.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) +
                                 "." + std::to_string(counter++) + ".tmp");
}

} // namespace

std::string generate(const Document& document, const std::string& file) {
    // Laid out before any file is created, so an exception from the layout leaves nothing to
    // remove.
    const auto pages = document.laidOutPages();
    const std::filesystem::path target = std::filesystem::absolute(file);
    const std::filesystem::path temporary = temporaryName(target);
    const auto removeTemporary = [&] {
        // The error_code overload does not throw on a failed removal, so the original failure is
        // the one reported.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    try {
        const CGSize size = document.layout().size;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_pdf_surface_create(temporary.c_str(), size.width, size.height));
        check(cairo_surface_status(surface.get()), target.string());
        {
            // The inner scope releases the context before the surface is finished.
            std::unique_ptr<cairo_t, ContextDeleter> cairo(cairo_create(surface.get()));
            check(cairo_status(cairo.get()), target.string());
            for (const auto& page : pages) {
                drawPage(cairo.get(), page);
                cairo_show_page(cairo.get());
            }
            check(cairo_status(cairo.get()), target.string());
        }
        // Finishing writes out the rest of the PDF. Done explicitly because a write error met in
        // the deleter could not be reported; the status check must follow it and precede the
        // rename.
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()), target.string());
    } catch (...) {
        removeTemporary();
        throw;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        removeTemporary();
        throw GenerationError(target.string(), error.message());
    }
    return target.string();
}

} // namespace PDF
