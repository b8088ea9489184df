#include "QuartzCore/detail/LayerRenderer.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/detail/LayerPaths.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace detail {
namespace {

bool visibleColor(const std::optional<CGColor>& color) {
    return color && color->alpha > 0;
}

void setSource(cairo_t* cr, const CGColor& c, CGFloat alpha = 1) {
    cairo_set_source_rgba(cr, std::clamp(c.red, 0.0, 1.0), std::clamp(c.green, 0.0, 1.0),
                          std::clamp(c.blue, 0.0, 1.0), std::clamp(c.alpha * alpha, 0.0, 1.0));
}

cairo_matrix_t toCairo(const CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

// The map from a layer's coordinates to its superlayer's. A perspective transform is
// approximated by the affine map through three projected corners of the bounds.
CGAffineTransform geometry(const CALayer& p) {
    const CATransform3D& t = p.transform();
    if (t.isAffine()) return p.transformToSuperlayer();
    const CGRect b = p.bounds();
    if (b.isEmpty()) return p.transformToSuperlayer();
    const CGPoint anchor{b.minX() + p.anchorPoint().x * b.width(),
                         b.minY() + p.anchorPoint().y * b.height()};
    const auto project = [&](CGPoint q) {
        const CGPoint r = t.project({q.x - anchor.x, q.y - anchor.y});
        return CGPoint{r.x + p.position().x, r.y + p.position().y};
    };
    const CGPoint p0 = project({b.minX(), b.minY()});
    const CGPoint p1 = project({b.maxX(), b.minY()});
    const CGPoint p2 = project({b.minX(), b.maxY()});
    const CGFloat a = (p1.x - p0.x) / b.width(), bb = (p1.y - p0.y) / b.width();
    const CGFloat c = (p2.x - p0.x) / b.height(), d = (p2.y - p0.y) / b.height();
    return {a, bb, c, d, p0.x - a * b.minX() - c * b.minY(), p0.y - bb * b.minX() - d * b.minY()};
}

bool invertible(const CGAffineTransform& t) {
    return std::abs(t.a * t.d - t.b * t.c) > 1e-12 &&
           std::isfinite(t.a + t.b + t.c + t.d + t.tx + t.ty);
}

bool shadowVisible(const CALayer& p) {
    return p.shadowOpacity() > 0 && visibleColor(p.shadowColor()) && !p.masksToBounds();
}

// Blur margin of a shadow, in the layer's points.
CGFloat shadowReach(const CALayer& p) {
    return std::max(0.0, p.shadowRadius()) * 1.5 + 2;
}

CGRect contentsDestination(const CALayer& p) {
    const auto& image = p.contents();
    const CGRect b = p.bounds();
    const CGRect cr = p.contentsRect();
    const CGFloat scale = p.contentsScale() > 0 ? p.contentsScale() : 1;
    const CGFloat sw = CGFloat(image->width()) * cr.width() / scale;
    const CGFloat sh = CGFloat(image->height()) * cr.height() / scale;
    const std::string& g = p.contentsGravity();
    if (g == "resize" || sw <= 0 || sh <= 0) return b;
    if (g == "resizeAspect" || g == "resizeAspectFill") {
        const CGFloat fit = g == "resizeAspect" ? std::min(b.width() / sw, b.height() / sh)
                                                : std::max(b.width() / sw, b.height() / sh);
        const CGFloat w = sw * fit, h = sh * fit;
        return {b.midX() - w / 2, b.midY() - h / 2, w, h};
    }
    CGFloat x = b.midX() - sw / 2, y = b.midY() - sh / 2;
    if (g.find("left") != std::string::npos || g.find("Left") != std::string::npos) x = b.minX();
    if (g.find("right") != std::string::npos || g.find("Right") != std::string::npos)
        x = b.maxX() - sw;
    if (g.starts_with("top")) y = b.minY();
    if (g.starts_with("bottom")) y = b.maxY() - sh;
    return {x, y, sw, sh};
}

// A rectangle of pixels of an A8 surface.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest box holding every pixel of the A8 surface that is not fully transparent, grown by
// `margin` and kept inside the surface; empty when nothing was drawn.
PixelBox inkBox(cairo_surface_t* surface, int margin) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::size_t>(y) * stride;
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    x0 = std::max(0, x0 - margin);
    y0 = std::max(0, y0 - margin);
    x1 = std::min(width - 1, x1 + margin);
    y1 = std::min(height - 1, y1 + margin);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The box blur's span for `sigma` pixels: three passes of a box this wide approximate a
// Gaussian of that sigma.
int boxRadius(CGFloat sigma) {
    return std::clamp(int(std::lround(std::sqrt(4 * sigma * sigma + 1))), 1, 255) / 2;
}

// Three passes of a box blur over `box` of an A8 surface approximate a Gaussian of `sigma`
// pixels; pixels outside the box count as transparent and are left alone. The blur is
// separable: each pass runs along the rows (in place, through one row buffer), then down the
// columns, walking rows in memory order with one running sum per column.
void blur(cairo_surface_t* surface, PixelBox box, CGFloat sigma) {
    if (sigma < 0.5 || box.width <= 0 || box.height <= 0) return;
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    unsigned char* data = cairo_image_surface_get_data(surface) +
                          static_cast<std::size_t>(box.y) * stride +
                          static_cast<std::size_t>(box.x);
    const int width = box.width;
    const int height = box.height;
    const int radius = boxRadius(sigma);
    const auto span = static_cast<unsigned>(2 * radius + 1);
    // Division by the span as a multiplication (sums stay below 2^16 for spans under 257).
    const unsigned scale = (1u << 16) / span + 1;
    const auto average = [scale](unsigned sum) {
        return static_cast<unsigned char>(std::min(255u, (sum * scale) >> 16));
    };
    const auto w = static_cast<std::size_t>(width);
    const auto rowAt = [&](unsigned char* base, int y) {
        return base + static_cast<std::size_t>(y) * stride;
    };
    std::vector<unsigned char> line(w);
    std::vector<unsigned char> source(stride * static_cast<std::size_t>(height));
    std::vector<unsigned> sums(w);
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < height; ++y) {
            unsigned char* out = rowAt(data, y);
            std::copy(out, out + w, line.begin());
            const unsigned char* in = line.data();
            unsigned sum = 0;
            for (int x = 0; x <= radius && x < width; ++x)
                sum += in[x];
            for (int x = 0; x < width; ++x) {
                out[x] = average(sum);
                if (x - radius >= 0) sum -= in[x - radius];
                if (x + radius + 1 < width) sum += in[x + radius + 1];
            }
        }
        for (int y = 0; y < height; ++y)
            std::copy(rowAt(data, y), rowAt(data, y) + w, rowAt(source.data(), y));
        std::fill(sums.begin(), sums.end(), 0u);
        for (int y = 0; y <= radius && y < height; ++y) {
            const unsigned char* in = rowAt(source.data(), y);
            for (std::size_t x = 0; x < w; ++x)
                sums[x] += in[x];
        }
        for (int y = 0; y < height; ++y) {
            unsigned char* out = rowAt(data, y);
            for (std::size_t x = 0; x < w; ++x)
                out[x] = average(sums[x]);
            if (y - radius >= 0) {
                const unsigned char* leaving = rowAt(source.data(), y - radius);
                for (std::size_t x = 0; x < w; ++x)
                    sums[x] -= leaving[x];
            }
            if (y + radius + 1 < height) {
                const unsigned char* entering = rowAt(source.data(), y + radius + 1);
                for (std::size_t x = 0; x < w; ++x)
                    sums[x] += entering[x];
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

// The blurred shadow masks of one frame, by the mask they were blurred from. Screens repeat the
// same shape (cards, cells, buttons) at the same pixel phase, and their masks blur alike; a hit
// copies the earlier result instead of blurring again. Masks are compared byte for byte, so a
// hit gives exactly what the blur would.
class ShadowMaskCache {
public:
    void blur(cairo_surface_t* surface, PixelBox box, CGFloat sigma) {
        if (sigma < 0.5 || box.width <= 0 || box.height <= 0) return;
        cairo_surface_flush(surface);
        const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
        unsigned char* data = cairo_image_surface_get_data(surface) +
                              static_cast<std::size_t>(box.y) * stride +
                              static_cast<std::size_t>(box.x);
        const auto w = static_cast<std::size_t>(box.width);
        const auto h = static_cast<std::size_t>(box.height);
        std::vector<unsigned char> key(w * h);
        for (std::size_t y = 0; y < h; ++y)
            std::copy_n(data + y * stride, w, key.begin() + static_cast<std::ptrdiff_t>(y * w));
        const std::uint64_t hash = fnv1a(key);
        for (const Entry& e : entries_) {
            if (e.hash != hash || e.width != box.width || e.height != box.height ||
                e.sigma != sigma || e.source != key)
                continue;
            for (std::size_t y = 0; y < h; ++y)
                std::copy_n(e.blurred.begin() + static_cast<std::ptrdiff_t>(y * w), w,
                            data + y * stride);
            cairo_surface_mark_dirty(surface);
            return;
        }
        detail::blur(surface, box, sigma);
        if (key.size() > maxBytes_ / 2) return;
        while (!entries_.empty() && bytes_ + 2 * key.size() > maxBytes_) {
            bytes_ -= 2 * entries_.front().source.size();
            entries_.erase(entries_.begin());
        }
        Entry e{hash, box.width, box.height, sigma, std::move(key), {}};
        e.blurred.resize(w * h);
        for (std::size_t y = 0; y < h; ++y)
            std::copy_n(data + y * stride, w,
                        e.blurred.begin() + static_cast<std::ptrdiff_t>(y * w));
        bytes_ += 2 * e.source.size();
        entries_.push_back(std::move(e));
    }

private:
    struct Entry {
        std::uint64_t hash;
        int width, height;
        CGFloat sigma;
        std::vector<unsigned char> source, blurred;
    };
    // FNV-1a over 8-byte words (the tail byte by byte): only a first sieve before the full
    // comparison, so it need not be strong, only fast.
    static std::uint64_t fnv1a(const std::vector<unsigned char>& bytes) {
        constexpr std::uint64_t prime = 1099511628211ull;
        std::uint64_t hash = 14695981039346656037ull;
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            hash = (hash ^ word) * prime;
        }
        for (; i < bytes.size(); ++i)
            hash = (hash ^ bytes[i]) * prime;
        return hash;
    }
    // Enough for a screenful of card shadows at 3x; the oldest masks go first.
    static constexpr std::size_t maxBytes_ = 32u << 20;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
};

// Fills the A8 `mask` with the alpha of the group pattern `group` (made under `ctm`) moved by
// (`shiftX`, `shiftY`) device pixels, as painting the group into the mask through that shift
// would; false, touching nothing, unless the group is an ARGB image that the shift moves by whole
// pixels.
bool copyAlpha(cairo_pattern_t* group, const cairo_matrix_t& ctm, cairo_surface_t* mask,
               double shiftX, double shiftY) {
    cairo_surface_t* source = nullptr;
    if (cairo_pattern_get_surface(group, &source) != CAIRO_STATUS_SUCCESS) return false;
    if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(source) != CAIRO_FORMAT_ARGB32 ||
        cairo_pattern_get_extend(group) != CAIRO_EXTEND_NONE)
        return false;
    cairo_matrix_t m;
    cairo_pattern_get_matrix(group, &m);
    if (m.xx != ctm.xx || m.yx != ctm.yx || m.xy != ctm.xy || m.yy != ctm.yy ||
        m.x0 != ctm.x0 || m.y0 != ctm.y0)
        return false;
    double offsetX = 0, offsetY = 0, scaleX = 0, scaleY = 0;
    cairo_surface_get_device_offset(source, &offsetX, &offsetY);
    cairo_surface_get_device_scale(source, &scaleX, &scaleY);
    // Mask pixel (x, y) shows the group's pixel (x - shift + offset).
    const double fromX = offsetX - shiftX, fromY = offsetY - shiftY;
    if (scaleX != 1 || scaleY != 1 || fromX != std::round(fromX) || fromY != std::round(fromY) ||
        std::abs(fromX) > 1 << 20 || std::abs(fromY) > 1 << 20)
        return false;
    cairo_surface_flush(source);
    cairo_surface_flush(mask);
    const int sx = static_cast<int>(fromX), sy = static_cast<int>(fromY);
    const int sw = cairo_image_surface_get_width(source);
    const int sh = cairo_image_surface_get_height(source);
    const auto sstride = static_cast<std::size_t>(cairo_image_surface_get_stride(source));
    const unsigned char* sdata = cairo_image_surface_get_data(source);
    const int mw = cairo_image_surface_get_width(mask);
    const int mh = cairo_image_surface_get_height(mask);
    const auto mstride = static_cast<std::size_t>(cairo_image_surface_get_stride(mask));
    unsigned char* mdata = cairo_image_surface_get_data(mask);
    if (!sdata || !mdata) return false;
    // The mask starts transparent; only the overlap of the two rectangles gets alpha.
    const int x0 = std::max(0, -sx), x1 = std::min(mw, sw - sx);
    const int y0 = std::max(0, -sy), y1 = std::min(mh, sh - sy);
    for (int y = y0; y < y1; ++y) {
        // The two surfaces never overlap; saying so lets the loop vectorise.
        const std::uint32_t* __restrict in =
            reinterpret_cast<const std::uint32_t*>(
                sdata + static_cast<std::size_t>(y + sy) * sstride) +
            x0 + sx;
        unsigned char* __restrict out = mdata + static_cast<std::size_t>(y) * mstride + x0;
        const int n = x1 - x0;
        for (int x = 0; x < n; ++x)
            out[x] = static_cast<unsigned char>(in[x] >> 24);
    }
    cairo_surface_mark_dirty(mask);
    return true;
}

// Where a push's new look starts, relative to its place: one width or height towards the side
// it comes in from.
CGSize pushShift(const std::string& subtype, CGSize size) {
    if (subtype == CATransition::fromRight) return {size.width, 0};
    if (subtype == CATransition::fromTop) return {0, -size.height};
    if (subtype == CATransition::fromBottom) return {0, size.height};
    return {-size.width, 0};
}

class Painter {
public:
    explicit Painter(CGContext& context) : ctx_(context), cr_(cairoContext(context)) {}

    enum class Mode { normal, snapshot };

    void paint(const CALayer& model, bool withGeometry, Mode mode = Mode::normal) {
        const auto presented = model.presentationOrSelf();
        const CALayer& p = *presented;
        if (p.isHidden()) return;
        if (mode == Mode::normal && p.opacity() <= 0) return;
        cairo_save(cr_);
        if (withGeometry) {
            const CGAffineTransform g = geometry(p);
            if (!invertible(g)) {
                cairo_restore(cr_);
                return;
            }
            const cairo_matrix_t m = toCairo(g);
            cairo_transform(cr_, &m);
        }
        const CGFloat opacity = mode == Mode::normal ? std::min(p.opacity(), 1.0) : 1.0;
        const bool shadow = mode == Mode::normal && shadowVisible(p);
        const auto& transition = p.activeTransition();
        const bool fading = mode == Mode::normal && transition && transition->snapshot;
        const bool group = opacity < 1 || model.mask() || fading || (shadow && !p.shadowPath());
        if (!group) {
            if (shadow) paintPathShadow(p);
            body(model, p);
            cairo_restore(cr_);
            return;
        }
        const CGRect reach = extent(model, p);
        cairo_rectangle(cr_, reach.minX(), reach.minY(), reach.width(), reach.height());
        cairo_clip(cr_);
        cairo_push_group(cr_);
        body(model, p);
        cairo_pattern_t* content = cairo_pop_group(cr_);
        if (model.mask()) {
            cairo_push_group(cr_);
            cairo_push_group(cr_);
            paint(*model.mask(), true);
            cairo_pattern_t* mask = cairo_pop_group(cr_);
            cairo_set_source(cr_, content);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
            cairo_pattern_destroy(content);
            content = cairo_pop_group(cr_);
        }
        if (fading && transition->type == CATransition::push) {
            // The old look moves out by p of the layer's size, the new one follows it in.
            const CGFloat progress = std::clamp(transition->progress, 0.0, 1.0);
            const CGSize shift = pushShift(transition->subtype, p.bounds().size);
            cairo_push_group(cr_);
            ctx_.saveGState();
            ctx_.translateBy(-shift.width * progress, -shift.height * progress);
            // The old look keeps the size it was taken at, whatever the bounds are now.
            const auto& old = *transition->snapshot;
            ctx_.draw(old, {p.bounds().origin, {static_cast<CGFloat>(old.width()) / snapshotScale,
                                                static_cast<CGFloat>(old.height()) / snapshotScale}});
            ctx_.restoreGState();
            cairo_save(cr_);
            cairo_translate(cr_, shift.width * (1 - progress), shift.height * (1 - progress));
            cairo_set_source(cr_, content);
            cairo_paint(cr_);
            cairo_restore(cr_);
            cairo_pattern_destroy(content);
            content = cairo_pop_group(cr_);
        } else if (fading) {
            // Old × (1 − p) + new × p, added so the two halves sum exactly.
            cairo_push_group(cr_);
            cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
            ctx_.saveGState();
            ctx_.setAlpha(std::clamp(1 - transition->progress, 0.0, 1.0));
            ctx_.draw(*transition->snapshot, p.bounds());
            ctx_.restoreGState();
            cairo_set_source(cr_, content);
            cairo_paint_with_alpha(cr_, std::clamp(transition->progress, 0.0, 1.0));
            cairo_pattern_destroy(content);
            content = cairo_pop_group(cr_);
        }
        if (opacity < 1) cairo_push_group(cr_);
        if (shadow) {
            if (p.shadowPath()) {
                paintPathShadow(p);
            } else {
                paintShadow(
                    p, extent(model, p, false),
                    [content](cairo_t* target) {
                        cairo_set_source(target, content);
                        cairo_paint(target);
                    },
                    content);
            }
        }
        cairo_set_source(cr_, content);
        cairo_paint(cr_);
        cairo_pattern_destroy(content);
        if (opacity < 1) {
            cairo_pop_group_to_source(cr_);
            cairo_paint_with_alpha(cr_, opacity);
        }
        cairo_restore(cr_);
    }

private:
    void addPath(const CGPath& path) {
        ctx_.beginPath();
        ctx_.addPath(path);
    }

    // Background, contents, own drawing, sublayers (clipped when masking to bounds), border.
    void body(const CALayer& model, const CALayer& p) {
        const CGRect b = p.bounds();
        const CGPath outline = roundedRectPath(b, p.cornerRadius(), p.maskedCorners());
        cairo_save(cr_);
        if (p.masksToBounds()) {
            addPath(outline);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_clip(cr_);
        }
        if (visibleColor(p.backgroundColor())) {
            addPath(outline);
            setSource(cr_, *p.backgroundColor());
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
        if (p.contents()) {
            drawContents(p);
        } else if (model.drawnContent()) {
            ctx_.draw(*model.drawnContent(), b);
        }
        ctx_.saveGState();
        p.drawOwnContent(ctx_);
        ctx_.restoreGState();
        std::vector<const CALayer*> order;
        for (const auto& sublayer : model.sublayers())
            order.push_back(sublayer.get());
        std::stable_sort(order.begin(), order.end(), [](const CALayer* a, const CALayer* z) {
            return a->zPosition() < z->zPosition();
        });
        for (const CALayer* sublayer : order)
            paint(*sublayer, true);
        cairo_restore(cr_);
        const CGFloat w = p.borderWidth();
        if (w > 0 && visibleColor(p.borderColor())) {
            ctx_.beginPath();
            ctx_.addPath(outline);
            if (w * 2 < std::min(b.width(), b.height())) {
                ctx_.addPath(roundedRectPath(b.insetBy(w, w), std::max(0.0, p.cornerRadius() - w),
                                             p.maskedCorners()));
            }
            setSource(cr_, *p.borderColor());
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr_);
        }
    }

    void drawContents(const CALayer& p) {
        const auto& image = *p.contents();
        const CGRect cr = p.contentsRect();
        if (cr.width() <= 0 || cr.height() <= 0 || image.width() == 0) return;
        const CGRect dest = contentsDestination(p);
        const CGRect full{dest.minX() - cr.minX() / cr.width() * dest.width(),
                          dest.minY() - cr.minY() / cr.height() * dest.height(),
                          dest.width() / cr.width(), dest.height() / cr.height()};
        ctx_.saveGState();
        ctx_.clip(dest);
        ctx_.draw(image, full);
        ctx_.restoreGState();
    }

    // Where the layer and everything under it may draw, in its coordinates.
    CGRect extent(const CALayer& model, const CALayer& p, bool withShadow = true) const {
        CGRect e = p.bounds();
        if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&p); shape && shape->path()) {
            const CGFloat pad = shape->lineWidth() * std::max(1.0, shape->miterLimit()) + 1;
            const CGRect box = shape->path()->boundingBox();
            // A path with a point that is not finite draws nothing, so it adds no extent.
            if (std::isfinite(box.origin.x) && std::isfinite(box.origin.y) &&
                std::isfinite(box.size.width) && std::isfinite(box.size.height)) {
                e = e.unionWith(box.insetBy(-pad, -pad));
            }
        }
        if (p.contents()) e = e.unionWith(contentsDestination(p));
        if (!p.masksToBounds()) {
            for (const auto& sublayer : model.sublayers()) {
                const auto sp = sublayer->presentationOrSelf();
                if (sp->isHidden()) continue;
                const CGAffineTransform g = geometry(*sp);
                if (!invertible(g)) continue;
                e = e.unionWith(extent(*sublayer, *sp).applying(g));
            }
        }
        if (withShadow && shadowVisible(p)) {
            const CGRect shape = p.shadowPath() ? p.shadowPath()->boundingBox() : e;
            const CGFloat r = shadowReach(p);
            e = e.unionWith(
                shape.offsetBy(p.shadowOffset().width, p.shadowOffset().height).insetBy(-r, -r));
        }
        return e;
    }

    void paintPathShadow(const CALayer& p) {
        const CGPath path = *p.shadowPath();
        paintShadow(p, path.boundingBox(), [&path](cairo_t* target) {
            cairo_new_path(target);
            for (const auto& e : path.elements()) {
                const auto& q = e.points;
                switch (e.type) {
                case CGPathElementType::moveToPoint:
                    cairo_move_to(target, q[0].x, q[0].y);
                    break;
                case CGPathElementType::addLineToPoint:
                    cairo_line_to(target, q[0].x, q[0].y);
                    break;
                case CGPathElementType::addQuadCurveToPoint: {
                    double x0 = 0, y0 = 0;
                    cairo_get_current_point(target, &x0, &y0);
                    cairo_curve_to(target, x0 + 2.0 / 3 * (q[0].x - x0),
                                   y0 + 2.0 / 3 * (q[0].y - y0),
                                   q[1].x + 2.0 / 3 * (q[0].x - q[1].x),
                                   q[1].y + 2.0 / 3 * (q[0].y - q[1].y), q[1].x, q[1].y);
                    break;
                }
                case CGPathElementType::addCurveToPoint:
                    cairo_curve_to(target, q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y);
                    break;
                case CGPathElementType::closeSubpath:
                    cairo_close_path(target);
                    break;
                }
            }
            cairo_set_source_rgba(target, 0, 0, 0, 1);
            cairo_fill(target);
        });
    }

    // Draws `shape` (in the layer's coordinates) as an alpha mask, blurs it, and paints the
    // shadow colour through it at the shadow offset.
    // With `group` (the pattern `shape` paints), a mask at full resolution that the group only
    // moves by whole pixels is copied from the group's alpha instead.
    void paintShadow(const CALayer& p, CGRect shapeExtent,
                     const std::function<void(cairo_t*)>& shape,
                     cairo_pattern_t* group = nullptr) {
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        const CGFloat deviceScale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
        const CGFloat sigma = std::max(0.0, p.shadowRadius()) / 2 * deviceScale;
        double dx = p.shadowOffset().width, dy = p.shadowOffset().height;
        cairo_user_to_device_distance(cr_, &dx, &dy);
        // The shape's box in device pixels, moved by the offset and grown by the blur.
        const CGRect box =
            shapeExtent.applying(CGAffineTransform{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0});
        double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
        cairo_clip_extents(cr_, &cx0, &cy0, &cx1, &cy1);
        const CGRect clip = CGRect{cx0, cy0, cx1 - cx0, cy1 - cy0}.applying(
            CGAffineTransform{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0});
        const CGFloat grow = 3 * sigma + 2;
        const CGRect area = box.offsetBy(dx, dy)
                                .insetBy(-grow, -grow)
                                .intersection(clip.insetBy(-1, -1))
                                .integral();
        if (area.isEmpty() || area.width() > 16384 || area.height() > 16384) return;
        // Wide blurs run on a coarser mask; the smoothing hides the coarser grid.
        const int step = sigma >= 24 ? 4 : sigma >= 12 ? 2 : 1;
        const int width = static_cast<int>(std::ceil(area.width() / step));
        const int height = static_cast<int>(std::ceil(area.height() / step));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        if (step != 1 || !group ||
            !copyAlpha(group, ctm, surface, dx - area.minX(), dy - area.minY())) {
            cairo_t* target = cairo_create(surface);
            cairo_matrix_t shifted = ctm;
            shifted.x0 += dx - area.minX();
            shifted.y0 += dy - area.minY();
            cairo_matrix_t coarse;
            cairo_matrix_init_scale(&coarse, 1.0 / step, 1.0 / step);
            cairo_matrix_multiply(&shifted, &shifted, &coarse);
            cairo_set_matrix(target, &shifted);
            shape(target);
            cairo_destroy(target);
        }
        // The blur and the compositing cover what the shape drew (the layer's extent is only an
        // upper bound of it) and the blur's reach around it.
        const CGFloat coarseSigma = sigma / step;
        const PixelBox ink =
            inkBox(surface, coarseSigma < 0.5 ? 1 : 3 * boxRadius(coarseSigma) + 1);
        if (ink.width == 0) {
            cairo_surface_destroy(surface);
            return;
        }
        shadowMasks_.blur(surface, ink, coarseSigma);
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, area.minX() + ink.x * step, area.minY() + ink.y * step,
                        ink.width * step, ink.height * step);
        cairo_clip(cr_);
        cairo_translate(cr_, area.minX(), area.minY());
        cairo_scale(cr_, step, step);
        setSource(cr_, *p.shadowColor(), p.shadowOpacity());
        cairo_pattern_t* mask = cairo_pattern_create_for_surface(surface);
        // The mask is already smooth: at full size it maps pixel to pixel, and a coarse one
        // only needs bilinear upscaling (the better filters cost many times more per pixel).
        cairo_pattern_set_filter(mask, step == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_mask(cr_, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(cr_);
        cairo_surface_destroy(surface);
    }

    CGContext& ctx_;
    cairo_t* cr_;
    ShadowMaskCache shadowMasks_;
};

void passes(CALayer& layer) {
    layer.displayIfNeeded();
    const auto sublayers = layer.sublayers();
    for (const auto& sublayer : sublayers)
        passes(*sublayer);
    if (layer.mask()) passes(*layer.mask());
}

} // namespace

bool hasVisiblePixels(CGContext& context) {
    cairo_surface_t* surface = cairo_get_target(cairoContext(context));
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return false;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24) return true; // ARGB32 keeps alpha in the top byte
    }
    return false;
}

void renderTree(CALayer& layer, CGContext& context) {
    layer.layoutIfNeeded();
    passes(layer);
    Painter(context).paint(layer, false);
}

std::shared_ptr<CGImage> renderSnapshot(const CALayer& layer) {
    const CGRect b = layer.bounds();
    if (b.isEmpty()) return nullptr;
    try {
        const auto context =
            CGContext::makeBitmap(static_cast<std::size_t>(std::ceil(b.width() * snapshotScale)),
                                  static_cast<std::size_t>(std::ceil(b.height() * snapshotScale)));
        context->scaleBy(snapshotScale, snapshotScale);
        context->translateBy(-b.minX(), -b.minY());
        Painter(*context).paint(layer, false, Painter::Mode::snapshot);
        return context->makeImage();
    } catch (const CGContextError&) {
        return nullptr;
    }
}

} // namespace detail
