#include "QuartzCore/detail/LayerRenderer.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAFedLayer.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/CATextLayer.hpp"
#include "QuartzCore/CATransform3D.hpp"
#include "QuartzCore/detail/BackdropBlur.hpp"
#include "QuartzCore/detail/LayerPaths.hpp"
#include "QuartzCore/detail/Projection.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/detail/CairoImage.hpp"
#include "CoreGraphics/detail/CairoPath.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace detail {
namespace {

bool contains(const CGRect& outer, const CGRect& inner) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() &&
           inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

// The layer a snapshot's copy stands for (a live layer stands for itself): frames are compared,
// and pixels kept, by it.
const CALayer* identity(const CALayer& layer) {
    const auto* source = layer.snapshotSource();
    return source ? source->layer : &layer;
}

std::weak_ptr<const CALayer> aliveOf(const CALayer& layer) {
    const auto* source = layer.snapshotSource();
    return source ? source->alive : layer.weak_from_this();
}

// Whether the layer's look moves with the clock: it has animations, or a snapshot's copy was
// taken from one that had.
bool animates(const CALayer& layer) {
    const auto* source = layer.snapshotSource();
    return layer.hasAnimations() || (source && source->animates);
}

bool sameOwner(const std::weak_ptr<const CALayer>& a, const std::weak_ptr<const CALayer>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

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

// The flat part of the map from a layer's coordinates to its superlayer's with `t` as its
// transform: the arithmetic of CALayer::transformToSuperlayer, so a layer's own transform gives
// exactly its result.
CGAffineTransform flatToSuperlayer(const CALayer& p, const CATransform3D& t) {
    const CGRect b = p.bounds();
    const auto toAnchor =
        CGAffineTransform::translation(-b.minX() - p.anchorPoint().x * b.width(),
                                       -b.minY() - p.anchorPoint().y * b.height());
    return toAnchor.concatenating(t.affineTransform())
        .concatenating(CGAffineTransform::translation(p.position().x, p.position().y));
}

// Whether the layer's placement `t` has perspective: the painter then warps it through the
// whole projective map (Painter::paintProjected).
bool projects(const CALayer& p, const CATransform3D& t) {
    return !t.isAffine() && !Projection::toSuperlayer(p, t).isAffine();
}

// The box in the superlayer's coordinates around a rectangle of the layer's; none when the
// layer's perspective puts a corner behind the eye.
std::optional<CGRect> boxInSuperlayer(const CALayer& p, const CATransform3D& t, CGRect rect) {
    if (!projects(p, t)) return rect.applying(flatToSuperlayer(p, t));
    return Projection::toSuperlayer(p, t).boundingBox(rect);
}

// The map from a layer's coordinates to its superlayer's. A perspective transform is
// approximated by the affine map through three projected corners of the bounds; the painter
// draws such layers through the full map, and this serves only where an affine map must.
CGAffineTransform geometry(const CALayer& p, const CATransform3D& t) {
    if (t.isAffine()) return flatToSuperlayer(p, t);
    const CGRect b = p.bounds();
    if (b.isEmpty()) return flatToSuperlayer(p, t);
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

bool nearWhole(CGFloat v) {
    return std::abs(v - std::round(v)) < 1e-9;
}

// A device coordinate within rounding of a whole pixel put on it; nothing when it is farther.
std::optional<CGFloat> onNearestWholePixel(CGFloat v) {
    const CGFloat whole = std::round(v);
    if (std::abs(v - whole) < 1e-6) return whole;
    return std::nullopt;
}

// `r` with the edges that lie within rounding of a whole device pixel put on it: the clip of a
// full drawing and of one drawn again only in part may differ by such rounding.
CGRect snappedToPixels(const CGRect& r) {
    const auto snap = [](CGFloat v) { return onNearestWholePixel(v).value_or(v); };
    const CGFloat x0 = snap(r.minX()), y0 = snap(r.minY());
    return {x0, y0, snap(r.maxX()) - x0, snap(r.maxY()) - y0};
}

// Whether every edge of `r` lies on a whole device pixel.
bool onWholePixels(const CGRect& r) {
    return nearWhole(r.minX()) && nearWhole(r.minY()) && nearWhole(r.maxX()) && nearWhole(r.maxY());
}

// Whether the display pass's bitmap lands on the device pixels one to one: drawn at the device's
// scale onto whole pixels, it is copied as it is.
bool bitmapOnPixels(const CALayer& p, const CGAffineTransform& toDevice) {
    const CGFloat scale = p.contentsScale() > 0 ? p.contentsScale() : 1;
    const CGRect b = p.bounds();
    const CGPoint corner = b.origin.applying(toDevice);
    return toDevice.b == 0 && toDevice.c == 0 && std::abs(toDevice.a - scale) <= 1e-9 &&
           std::abs(toDevice.d - scale) <= 1e-9 && nearWhole(corner.x) && nearWhole(corner.y) &&
           nearWhole(b.width() * scale) && nearWhole(b.height() * scale);
}

// The whole device pixels that an image clipped to `clip` (in the layer's coordinates) may touch,
// where it is drawn onto pixels of its own before it is copied into the picture; nothing when
// that surface would be too large (the image is then drawn straight in).
std::optional<CGRect> imageBox(CGRect clip, const CGAffineTransform& toDevice) {
    constexpr CGFloat largest = 8192;
    const CGRect b = clip.applying(toDevice);
    if (!std::isfinite(b.minX()) || !std::isfinite(b.minY()) || !std::isfinite(b.width()) ||
        !std::isfinite(b.height()) || b.width() > largest || b.height() > largest)
        return std::nullopt;
    const CGRect box = b.integral();
    if (box.isEmpty()) return std::nullopt;
    return box;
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

// The blurred shadow masks of recent frames, by the mask they were blurred from. Screens repeat
// the same shape (cards, cells, buttons) at the same pixel phase, frame after frame, and their
// masks blur alike; a hit copies the earlier result instead of blurring again. Masks are compared
// byte for byte, so a hit gives exactly what the blur would.
class ShadowMaskCache {
public:
    void blur(cairo_surface_t* surface, PixelBox box, CGFloat sigma) {
        if (sigma < 0.5 || box.width <= 0 || box.height <= 0) return;
        const std::lock_guard lock(mutex_);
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
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
};

ShadowMaskCache& shadowMasks() {
    static ShadowMaskCache masks;
    return masks;
}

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

// The kinds whose look comes from their values alone, and fed layers, whose versions count what
// they are fed. Other kinds draw what no version counts, so their trees are always drawn afresh.
bool drawsFromItsValues(const CALayer& layer) {
    const std::type_info& kind = typeid(layer);
    return kind == typeid(CALayer) || kind == typeid(CAShapeLayer) ||
           kind == typeid(CAGradientLayer) || kind == typeid(CATextLayer) ||
           dynamic_cast<const CAFedLayer*>(&layer);
}

// The highest content version in the tree (sublayers and masks), or nothing when the tree's look
// may change without a version: a layer animates or is of a kind drawn from outside its values.
std::optional<std::uint64_t> treeVersion(const CALayer& layer) {
    // A blur of the backdrop shows what lies under the tree, which no version of it counts.
    if (animates(layer) || !drawsFromItsValues(layer) || layer.backdropBlurRadius() > 0)
        return std::nullopt;
    std::uint64_t version = layer.contentVersion();
    for (const auto& sublayer : layer.sublayers()) {
        const auto v = treeVersion(*sublayer);
        if (!v) return std::nullopt;
        version = std::max(version, *v);
    }
    if (layer.mask()) {
        const auto v = treeVersion(*layer.mask());
        if (!v) return std::nullopt;
        version = std::max(version, *v);
    }
    return version;
}

// The clip of `cr` over `box` (in device pixels) when it is one rectangle there, as that
// rectangle: what is drawn inside the box depends on the clip only through it. Nothing when the
// clip there is of another shape or leaves nothing; the box itself when a clip of curves holds
// all of it.
std::optional<CGRect> clipOver(cairo_t* cr, CGRect box) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    std::optional<CGRect> clip;
    if (list->status == CAIRO_STATUS_CLIP_NOT_REPRESENTABLE) {
        // A clip of curves (rounded corners): clips here are convex, so a box whose corners a
        // pixel out lie inside it is covered whole, and the clip changes nothing drawn there.
        cairo_rectangle_list_destroy(list);
        const CGRect out = box.insetBy(-1, -1);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        const bool inside = cairo_in_clip(cr, out.minX(), out.minY()) &&
                            cairo_in_clip(cr, out.maxX(), out.minY()) &&
                            cairo_in_clip(cr, out.minX(), out.maxY()) &&
                            cairo_in_clip(cr, out.maxX(), out.maxY());
        cairo_restore(cr);
        if (!inside) return std::nullopt;
        return box;
    }
    bool single = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; single && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        const CGRect part = CGRect{r.x, r.y, r.width, r.height}.intersection(box);
        if (part.isEmpty()) continue;
        single = !clip;
        clip = part;
    }
    cairo_rectangle_list_destroy(list);
    return single ? clip : std::nullopt;
}

CGAffineTransform toTransform(const cairo_matrix_t& m) {
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

using PatternPtr = std::shared_ptr<cairo_pattern_t>;

PatternPtr holdPattern(cairo_pattern_t* pattern) {
    return {pattern, cairo_pattern_destroy};
}

// What layers drew in earlier frames, for painting a layer again when nothing in its tree
// changed. An entry holds the pieces the layer put down (its shadow and its content, or the
// whole translucent group) exactly as they were painted, so painting them again under the same
// transform gives the same pixels as drawing the layer would. A layer keeps one entry of each
// part, for the last place it was drawn at; past the byte limit the longest unused go first.
class LayerPixels {
public:
    // A whole layer tree, only a layer's shadow (a shadow path's, which its own values make),
    // only its image (contents or display bitmap) drawn onto whole device pixels, or only what
    // it draws itself (text, a shape, a ramp, a video frame) drawn so.
    enum class Part { tree, shadow, image, content };
    static constexpr int partCount = 4;
    struct Key {
        Part part = Part::tree;
        std::uint64_t version = 0;
        cairo_matrix_t ctm{};
        CGRect clip;
        CGFloat alpha = 1;
        // Whether what is drawn under the key may be kept (not compared).
        bool storable = true;

    };
    struct Piece {
        PatternPtr pattern;
        CGFloat alpha = 1;
    };

    static LayerPixels& shared() {
        static LayerPixels pixels;
        return pixels;
    }

    // The pieces kept for `layer` under `key`, with the whole device pixels by which they move
    // to land where `key` puts them: an entry made under the same transform moved by whole
    // pixels, whose clip moved with it, paints the same pixels moved by as much. Empty when
    // there are none.
    struct Found {
        std::vector<Piece> pieces;
        cairo_matrix_t ctm{};
    };
    Found find(const CALayer& layer, const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find({identity(layer), key.part});
        if (it == entries_.end()) return {};
        Entry& e = it->second;
        // Compared without locking: a layer is only ever released on the main queue.
        if (e.layer.expired() || !sameOwner(e.layer, aliveOf(layer))) return {};
        const Key& k = e.key;
        if (k.part != key.part || k.version != key.version || k.alpha != key.alpha ||
            k.ctm.xx != key.ctm.xx || k.ctm.yx != key.ctm.yx || k.ctm.xy != key.ctm.xy ||
            k.ctm.yy != key.ctm.yy)
            return {};
        const double dx = std::round(key.ctm.x0 - k.ctm.x0);
        const double dy = std::round(key.ctm.y0 - k.ctm.y0);
        constexpr double tolerance = 1e-9;
        const auto near = [](double a, double b) { return std::abs(a - b) <= tolerance; };
        if (!near(k.ctm.x0 + dx, key.ctm.x0) || !near(k.ctm.y0 + dy, key.ctm.y0) ||
            !near(k.clip.minX() + dx, key.clip.minX()) ||
            !near(k.clip.minY() + dy, key.clip.minY()) ||
            !near(k.clip.width(), key.clip.width()) || !near(k.clip.height(), key.clip.height()))
            return {};
        e.used = ++clock_;
        Found found{e.pieces, k.ctm};
        found.ctm.x0 += dx;
        found.ctm.y0 += dy;
        return found;
    }

    // Drops what is kept for `layer` (it left the picture).
    void forget(const CALayer* layer) {
        const std::lock_guard lock(mutex_);
        for (int part = 0; part < partCount; ++part)
            drop({layer, static_cast<Part>(part)});
    }

    [[nodiscard]] std::size_t bytes() {
        const std::lock_guard lock(mutex_);
        return bytes_;
    }
    static constexpr std::size_t limit() { return maxBytes_; }

    void keep(const CALayer& layer, const Key& key, std::vector<Piece> pieces) {
        std::weak_ptr<const CALayer> weak = aliveOf(layer);
        if (weak.expired()) return;
        std::size_t bytes = 0;
        for (const Piece& piece : pieces)
            bytes += patternBytes(piece.pattern.get());
        if (bytes > maxBytes_ / 4) return;
        const std::lock_guard lock(mutex_);
        const Slot slot{identity(layer), key.part};
        drop(slot);
        if (bytes_ + bytes > maxBytes_) {
            std::erase_if(entries_, [this](const auto& item) {
                if (!item.second.layer.expired()) return false;
                bytes_ -= item.second.bytes;
                return true;
            });
        }
        while (bytes_ + bytes > maxBytes_ && !entries_.empty()) {
            const auto oldest = std::min_element(
                entries_.begin(), entries_.end(),
                [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
            drop(oldest->first);
        }
        entries_[slot] = Entry{std::move(weak), key, std::move(pieces), bytes, ++clock_};
        bytes_ += bytes;
    }

private:
    // One layer's entry of one part.
    struct Slot {
        const CALayer* layer;
        Part part;
        bool operator==(const Slot&) const = default;
    };
    struct SlotHash {
        std::size_t operator()(const Slot& slot) const noexcept {
            return std::hash<const CALayer*>()(slot.layer) ^ static_cast<std::size_t>(slot.part);
        }
    };
    struct Entry {
        std::weak_ptr<const CALayer> layer;
        Key key;
        std::vector<Piece> pieces;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };

    static std::size_t patternBytes(cairo_pattern_t* pattern) {
        cairo_surface_t* surface = nullptr;
        if (cairo_pattern_get_surface(pattern, &surface) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
            return 0;
        return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
               static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    }

    void drop(const Slot& slot) {
        const auto it = entries_.find(slot);
        if (it == entries_.end()) return;
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }

    // Several screens of shadowed cards at 3x; the longest unused go first past it.
    static constexpr std::size_t maxBytes_ = 64u << 20;
    std::mutex mutex_;
    std::unordered_map<Slot, Entry, SlotHash> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

std::atomic<std::uint64_t>& ownContentDraws() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// The sublayers in the order they are painted: by zPosition, those level in their own order.
std::vector<const CALayer*> paintingOrder(const CALayer& model) {
    std::vector<const CALayer*> order;
    order.reserve(model.sublayers().size());
    for (const auto& sublayer : model.sublayers())
        order.push_back(sublayer.get());
    std::stable_sort(order.begin(), order.end(), [](const CALayer* a, const CALayer* z) {
        return a->zPosition() < z->zPosition();
    });
    return order;
}

// Where the layer and everything under it may draw, in its coordinates.
CGRect extent(const CALayer& model, const CALayer& p, bool withShadow = true,
              bool withSublayers = true) {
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
    if (withSublayers && !p.masksToBounds()) {
        const auto around = sublayerMap(p);
        for (const auto& sublayer : model.sublayers()) {
            const auto sp = sublayer->presentationOrSelf();
            if (sp->isHidden()) continue;
            const CATransform3D t = placement(*sp, orNull(around));
            if (!invertible(geometry(*sp, t))) continue;
            if (const auto box = boxInSuperlayer(*sp, t, extent(*sublayer, *sp)))
                e = e.unionWith(*box);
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

// Where a push's new look starts, relative to its place: one width or height towards the side
// it comes in from.
CGSize pushShift(const std::string& subtype, CGSize size) {
    if (subtype == CATransition::fromRight) return {size.width, 0};
    if (subtype == CATransition::fromTop) return {0, -size.height};
    if (subtype == CATransition::fromBottom) return {0, size.height};
    return {-size.width, 0};
}

// A frame drawn again only inside `box` (device pixels): the mirror keeps the clip and groups the
// whole frame has, and layers whose reach (device pixels) misses the box are not drawn.
struct DamagePass {
    CGRect box;
    cairo_t* mirror = nullptr;
    const std::unordered_map<const CALayer*, CGRect>* reach = nullptr;
};

class Painter {
public:
    explicit Painter(CGContext& context, const DamagePass* damage = nullptr)
        : ctx_(context), cr_(cairoContext(context)), damage_(damage),
          mirror_(damage ? damage->mirror : nullptr) {}

    enum class Mode { normal, snapshot };

    // `around` is the superlayer's sublayer transform about its anchor point, when it has one.
    void paint(const CALayer& model, bool withGeometry, Mode mode = Mode::normal,
               const CATransform3D* around = nullptr) {
        const auto presented = model.presentationOrSelf();
        const CALayer& p = *presented;
        if (p.isHidden()) return;
        if (mode == Mode::normal && p.opacity() <= 0) return;
        if (culled(model)) return;
        const CATransform3D placed = placement(p, around);
        if (withGeometry && projects(p, placed)) {
            paintProjected(model, p, placed, mode);
            return;
        }
        save();
        if (withGeometry) {
            const CGAffineTransform g = geometry(p, placed);
            if (!invertible(g)) {
                restore();
                return;
            }
            const cairo_matrix_t m = toCairo(g);
            cairo_transform(cr_, &m);
        }
        const CGFloat opacity = mode == Mode::normal ? std::min(p.opacity(), 1.0) : 1.0;
        // What lies behind is blurred before anything of the layer is drawn over it.
        if (mode == Mode::normal && p.backdropBlurRadius() > 0) blurBackdrop(p, opacity);
        const bool shadow = mode == Mode::normal && shadowVisible(p);
        const auto& transition = p.activeTransition();
        const bool fading = mode == Mode::normal && transition && transition->snapshot;
        const bool group = opacity < 1 || model.mask() || fading || (shadow && !p.shadowPath());
        if (!group) {
            if (shadow) paintKeptPathShadow(model, p, mode);
            body(model, p);
            restore();
            return;
        }
        const CGRect reach = extent(model, p);
        const auto key = mode == Mode::normal && !fading ? pixelsKey(model, reach) : std::nullopt;
        clipRect(reach);
        if (key && paintKept(model, *key)) {
            restore();
            return;
        }
        // A group is drawn whole: its shadow and mask see all of it.
        ++wholeDepth_;
        pushGroup();
        body(model, p);
        cairo_pattern_t* content = popGroup();
        if (model.mask()) {
            pushGroup();
            pushGroup();
            paint(*model.mask(), true);
            cairo_pattern_t* mask = popGroup();
            cairo_set_source(cr_, content);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
            cairo_pattern_destroy(content);
            content = popGroup();
        }
        if (fading && transition->type == CATransition::push) {
            // The old look moves out by p of the layer's size, the new one follows it in.
            const CGFloat progress = std::clamp(transition->progress, 0.0, 1.0);
            const CGSize shift = pushShift(transition->subtype, p.bounds().size);
            pushGroup();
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
            content = popGroup();
        } else if (fading) {
            // Old × (1 − p) + new × p, added so the two halves sum exactly.
            pushGroup();
            cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
            ctx_.saveGState();
            ctx_.setAlpha(std::clamp(1 - transition->progress, 0.0, 1.0));
            ctx_.draw(*transition->snapshot, p.bounds());
            ctx_.restoreGState();
            cairo_set_source(cr_, content);
            cairo_paint_with_alpha(cr_, std::clamp(transition->progress, 0.0, 1.0));
            cairo_pattern_destroy(content);
            content = popGroup();
        }
        std::vector<LayerPixels::Piece> pieces;
        if (opacity < 1) pushGroup();
        if (shadow) {
            // A kept shadow is a piece of its own: painted alone into a group and the group
            // painted over, it puts down what painting it straight would.
            const bool apart = key && opacity >= 1;
            if (apart) pushGroup();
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
            if (apart) {
                pieces.push_back({holdPattern(popGroup()), 1});
                cairo_set_source(cr_, pieces.back().pattern.get());
                cairo_paint(cr_);
            }
        }
        cairo_set_source(cr_, content);
        cairo_paint(cr_);
        if (key && opacity >= 1)
            pieces.push_back({holdPattern(cairo_pattern_reference(content)), 1});
        cairo_pattern_destroy(content);
        if (opacity < 1) {
            const PatternPtr whole = holdPattern(popGroup());
            cairo_set_source(cr_, whole.get());
            cairo_paint_with_alpha(cr_, opacity);
            if (key) pieces.push_back({whole, opacity});
        }
        if (key && key->storable) LayerPixels::shared().keep(model, *key, std::move(pieces));
        --wholeDepth_;
        restore();
    }

private:
    // A layer with perspective: it and everything under it are drawn flat, at the device's
    // scale, onto pixels of their own, which are then warped onto the picture through the whole
    // projective map from the layer to the device (a face turned past the eye draws nothing).
    void paintProjected(const CALayer& model, const CALayer& p, const CATransform3D& placed,
                        Mode mode) {
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        const Projection toDevice =
            Projection::toSuperlayer(p, placed).then(Projection::fromAffine(toTransform(ctm)));
        const auto fromDevice = toDevice.inverted();
        const CGRect reach = extent(model, p);
        const auto projected = toDevice.boundingBox(reach);
        if (!fromDevice || !projected || reach.isEmpty()) return;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
        cairo_restore(cr_);
        constexpr CGFloat largest = 8192;
        const CGRect box =
            projected->intersection(CGRect{x0, y0, x1 - x0, y1 - y0}.integral()).integral();
        if (box.isEmpty() || box.width() > largest || box.height() > largest) return;
        // The flat drawing's pixels per point: the device's, so the nearer edge is enlarged
        // from them no more than a flat layer at that scale would be.
        const CGFloat scale = std::max(1.0, std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx)));
        const CGFloat flatWidth = std::ceil(reach.width() * scale);
        const CGFloat flatHeight = std::ceil(reach.height() * scale);
        if (flatWidth > largest || flatHeight > largest) return;
        std::shared_ptr<CGContext> flat;
        try {
            flat = CGContext::makeBitmap(static_cast<std::size_t>(flatWidth),
                                         static_cast<std::size_t>(flatHeight));
        } catch (const CGContextError&) {
            return;
        }
        flat->scaleBy(scale, scale);
        flat->translateBy(-reach.minX(), -reach.minY());
        Painter(*flat).paint(model, false, mode);
        cairo_surface_t* source = cairo_get_target(cairoContext(*flat));
        cairo_surface_flush(source);

        const int width = static_cast<int>(box.width());
        const int height = static_cast<int>(box.height());
        cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        if (cairo_surface_status(warped) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(warped);
            return;
        }
        warp(source, warped,
             Projection::fromAffine(CGAffineTransform::translation(box.minX(), box.minY()))
                 .then(*fromDevice)
                 .then(Projection::fromAffine(
                     CGAffineTransform::translation(-reach.minX(), -reach.minY())))
                 .then(Projection::fromAffine({scale, 0, 0, scale, 0, 0})));
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, warped, box.minX(), box.minY());
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(warped);
    }

    // Fills `target` by sampling `source` (both ARGB32, premultiplied) bilinearly at the point
    // `toSource` gives for each target pixel's centre; the pixels beyond the source's edges count
    // as clear, so a centre within a pixel of an edge blends with them and a sloped edge fades
    // evenly, and what falls further out (or behind the eye) stays transparent. The map is
    // applied in floating point to every pixel: cairo's fixed-point pixel library, given this
    // map, cut the fade where centres left the source and drew stray lines beyond the layer.
    static void warp(cairo_surface_t* source, cairo_surface_t* target, const Projection& toSource) {
        cairo_surface_flush(target);
        const int sourceWidth = cairo_image_surface_get_width(source);
        const int sourceHeight = cairo_image_surface_get_height(source);
        const std::size_t sourceStride = cairo_image_surface_get_stride(source) / 4;
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(source));
        const int width = cairo_image_surface_get_width(target);
        const int height = cairo_image_surface_get_height(target);
        const std::size_t stride = cairo_image_surface_get_stride(target) / 4;
        auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
        if (!from || !to) return;
        const auto pixel = [&](int x, int y) -> std::uint32_t {
            if (x < 0 || y < 0 || x >= sourceWidth || y >= sourceHeight) return 0;
            return from[static_cast<std::size_t>(y) * sourceStride + static_cast<std::size_t>(x)];
        };
        // Two pixels mixed, `t` of 256 of the second: the four channels two at a time, each in
        // a 16-bit lane that the weighted sum (at most 255 × 256) cannot overflow.
        const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t t) {
            const std::uint32_t s = 256 - t;
            const std::uint32_t redBlue = ((a & 0x00ff00ffu) * s + (b & 0x00ff00ffu) * t) >> 8;
            const std::uint32_t alphaGreen =
                ((a >> 8) & 0x00ff00ffu) * s + ((b >> 8) & 0x00ff00ffu) * t;
            return (redBlue & 0x00ff00ffu) | (alphaGreen & 0xff00ff00u);
        };
        const auto& m = toSource.m;
        for (int ty = 0; ty < height; ++ty) {
            std::uint32_t* row = to + static_cast<std::size_t>(ty) * stride;
            const double py = ty + 0.5;
            for (int tx = 0; tx < width; ++tx) {
                const double px = tx + 0.5;
                row[tx] = 0;
                const double w = m[2][0] * px + m[2][1] * py + m[2][2];
                if (!(w > 1e-9)) continue;
                // The point among the source's pixel centres: 0 is the first pixel's centre.
                const double perW = 1 / w;
                const double sx = (m[0][0] * px + m[0][1] * py + m[0][2]) * perW - 0.5;
                const double sy = (m[1][0] * px + m[1][1] * py + m[1][2]) * perW - 0.5;
                if (!(sx > -1 && sy > -1 && sx < sourceWidth && sy < sourceHeight)) continue;
                const double left = std::floor(sx), top = std::floor(sy);
                const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
                const auto tx256 = static_cast<std::uint32_t>((sx - left) * 256 + 0.5);
                const auto ty256 = static_cast<std::uint32_t>((sy - top) * 256 + 0.5);
                std::uint32_t p00, p10, p01, p11;
                if (x0 >= 0 && y0 >= 0 && x0 + 1 < sourceWidth && y0 + 1 < sourceHeight) {
                    const std::uint32_t* at = from + static_cast<std::size_t>(y0) * sourceStride +
                                              static_cast<std::size_t>(x0);
                    p00 = at[0];
                    p10 = at[1];
                    p01 = at[sourceStride];
                    p11 = at[sourceStride + 1];
                } else {
                    p00 = pixel(x0, y0);
                    p10 = pixel(x0 + 1, y0);
                    p01 = pixel(x0, y0 + 1);
                    p11 = pixel(x0 + 1, y0 + 1);
                }
                row[tx] = mix(mix(p00, p10, tx256), mix(p01, p11, tx256), ty256);
            }
        }
        cairo_surface_mark_dirty(target);
    }

    // The key under which the layer's pixels are kept, at the current transform before its
    // reach is clipped; nothing when they cannot be kept: the tree's look may change without a
    // version, the context records its calls or composites other than over, or the clip over
    // the reach is not a rectangle.
    std::optional<LayerPixels::Key> pixelsKey(const CALayer& model, CGRect reach) const {
        const auto version = treeVersion(model);
        if (!version) return std::nullopt;
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        return keyFor(LayerPixels::Part::tree, *version, reach.applying(toTransform(ctm)));
    }

    // The key of what is drawn over `box` (device pixels) at the current transform, or nothing
    // when the context's state keeps it from being kept.
    std::optional<LayerPixels::Key> keyFor(LayerPixels::Part part, std::uint64_t version,
                                           CGRect box) const {
        if (ctx_.recordsCalls() || cairo_get_operator(cr_) != CAIRO_OPERATOR_OVER)
            return std::nullopt;
        // The clip of the whole picture, also while only the damage is drawn.
        const auto clip = clipOver(mirror_ ? mirror_ : cr_, box);
        if (!clip) return std::nullopt;
        LayerPixels::Key key;
        // Pixels drawn while only the damage is drawn are whole only inside it.
        key.storable = !damage_ || contains(damage_->box, box);
        key.part = part;
        key.version = version;
        key.clip = *clip;
        cairo_get_matrix(cr_, &key.ctm);
        key.alpha = ctx_.alpha();
        return key;
    }

    // Paints the pieces kept under `key`; false when there are none.
    bool paintKept(const CALayer& model, const LayerPixels::Key& key) {
        const auto kept = LayerPixels::shared().find(model, key);
        if (kept.pieces.empty()) return false;
        cairo_save(cr_);
        // The transform they were made under, moved by the whole pixels they move by.
        cairo_set_matrix(cr_, &kept.ctm);
        for (const auto& piece : kept.pieces) {
            cairo_set_source(cr_, piece.pattern.get());
            if (piece.alpha < 1)
                cairo_paint_with_alpha(cr_, piece.alpha);
            else
                cairo_paint(cr_);
        }
        cairo_restore(cr_);
        return true;
    }

    // The device pixels the whole picture's clip lets show, also while only the damage is drawn.
    CGRect pictureClip() {
        syncMirror();
        cairo_t* picture = mirror_ ? mirror_ : cr_;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_save(picture);
        cairo_identity_matrix(picture);
        cairo_clip_extents(picture, &x0, &y0, &x1, &y1);
        cairo_restore(picture);
        return CGRect{x0, y0, x1 - x0, y1 - y0}.integral();
    }

    // Blurs what the picture shows under the layer's (rounded) bounds, shown as much as `amount`
    // (CALayer::backdropBlurRadius): the pixels around them, as far as the blur reaches inside the
    // whole picture's clip, are read (inside a group, the picture under it with the group's
    // pixels over them), blurred on a coarser grid, and put back, upscaled, over the layer's
    // shape inside the clip. What is read depends neither on the damage being drawn nor on what
    // lies outside the clip, so a frame drawn again in parts gives the same pixels.
    void blurBackdrop(const CALayer& p, CGFloat amount) {
        // Its own opaque background would cover the blur whole.
        if (amount <= 0 || (p.backgroundColor() && p.backgroundColor()->alpha >= 1)) return;
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        const CGFloat sigma =
            backdropSigma(p, std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx)));
        if (!(sigma >= 0.5) || !std::isfinite(sigma)) return;
        cairo_surface_t* outer = cairo_get_target(cr_);
        cairo_surface_t* group = cairo_get_group_target(cr_);
        if (cairo_surface_get_type(outer) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_surface_get_type(group) != CAIRO_SURFACE_TYPE_IMAGE)
            return;
        const CGRect clip = pictureClip();
        const CGRect shape = p.bounds().applying(toTransform(ctm)).integral().intersection(clip);
        if (shape.isEmpty() || !std::isfinite(shape.width()) || !std::isfinite(shape.height()))
            return;
        const CGFloat reach = backdropReach(sigma);
        const CGRect read = shape.insetBy(-reach, -reach)
                                .intersection(clip)
                                .intersection(surfaceExtent(outer))
                                .intersection(surfaceExtent(group))
                                .integral();
        constexpr CGFloat largest = 16384;
        if (read.isEmpty() || read.width() > largest || read.height() > largest) return;
        const int step = backdropStep(sigma);
        cairo_surface_t* cells = blurredBackdrop(outer, group, read, step, sigma);
        save();
        addPath(roundedRectPath(p.bounds(), p.cornerRadius(), p.maskedCorners()));
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr_);
        cairo_identity_matrix(cr_);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cells);
        // Device pixels to cells: the read box's corner, then the cell size.
        cairo_matrix_t toCells;
        cairo_matrix_init_scale(&toCells, 1.0 / step, 1.0 / step);
        cairo_matrix_translate(&toCells, -read.minX(), -read.minY());
        cairo_pattern_set_matrix(pattern, &toCells);
        cairo_pattern_set_filter(pattern, step == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr_, pattern);
        // The blurred pixels take the place of the plain ones, mixed with them by the amount.
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        if (amount >= 1)
            cairo_paint(cr_);
        else
            cairo_paint_with_alpha(cr_, amount);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(cells);
        restore();
    }

    // The shadow of a layer with a shadow path and no group of its own, kept between frames
    // while the layer's values stay (they alone make it). Painted alone into a group, and the
    // group painted over, it puts down what painting it straight would.
    void paintKeptPathShadow(const CALayer& model, const CALayer& p, Mode mode) {
        const ShadowGeometry shadow = shadowGeometry(p, p.shadowPath()->boundingBox());
        // Two pixels past what the shadow can reach, on whole pixels: clipping to it changes
        // nothing the shadow draws.
        const CGRect box = shadow.box.insetBy(-shadow.grow - 2, -shadow.grow - 2).integral();
        const bool keepable = mode == Mode::normal && !animates(model) && shadow.deviceScale >= 1 &&
                              std::isfinite(box.width()) && std::isfinite(box.height());
        const auto key = keepable ? keyFor(LayerPixels::Part::shadow, model.contentVersion(), box)
                                  : std::nullopt;
        if (!key) {
            paintPathShadow(p);
            return;
        }
        save();
        cairo_identity_matrix(cr_);
        clipRect(box);
        cairo_set_matrix(cr_, &key->ctm);
        if (!paintKept(model, *key)) {
            pushGroup();
            paintPathShadow(p);
            const PatternPtr painted = holdPattern(popGroup());
            cairo_set_source(cr_, painted.get());
            cairo_paint(cr_);
            if (key->storable) LayerPixels::shared().keep(model, *key, {{painted, 1}});
        }
        restore();
    }

    void addPath(const CGPath& path) {
        ctx_.beginPath();
        ctx_.addPath(path);
    }

    // Background, contents, own drawing, sublayers (clipped when masking to bounds), border.
    void body(const CALayer& model, const CALayer& p) {
        const CGRect b = p.bounds();
        const CGPath outline = roundedRectPath(b, p.cornerRadius(), p.maskedCorners());
        save();
        if (p.masksToBounds()) clipPath(outline);
        if (visibleColor(p.backgroundColor()) && !hiddenUnderFirstSublayer(model, p)) {
            addPath(outline);
            setSource(cr_, *p.backgroundColor());
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
        if (p.contents()) {
            drawContents(model, p);
        } else if (model.drawnContent()) {
            cairo_matrix_t ctm;
            cairo_get_matrix(cr_, &ctm);
            if (bitmapOnPixels(p, toTransform(ctm)))
                ctx_.draw(*model.drawnContent(), b);
            else
                drawImage(model, *model.drawnContent(), b, b);
        }
        // A plain layer draws nothing itself.
        if (typeid(p) != typeid(CALayer)) drawOwnContent(model, p);
        const auto around = sublayerMap(p);
        for (const CALayer* sublayer : paintingOrder(model))
            paint(*sublayer, true, Mode::normal, orNull(around));
        restore();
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

    // Whether a layer painted first under this one (its first sublayer, or that one's first
    // sublayer where it paints nothing of its own before it) covers every device pixel of the
    // layer's bounds with an opaque colour, each at full coverage: a full-screen view over its
    // window's background. The layer's background fill would then be painted over whole, so it
    // is not painted. Whole device pixels and a clip that cuts none of them keep every pixel
    // exactly the colour the sublayer puts down either way.
    bool hiddenUnderFirstSublayer(const CALayer& model, const CALayer& p) const {
        if (ctx_.recordsCalls() || cairo_get_operator(cr_) != CAIRO_OPERATOR_OVER) return false;
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        CGAffineTransform toDevice = toTransform(ctm);
        const CGRect hidden = p.bounds().applying(toDevice);
        const CALayer* parentModel = &model;
        std::shared_ptr<const CALayer> parent;
        const CALayer* parentPresented = &p;
        for (int depth = 0; depth < 4 && !parentModel->sublayers().empty(); ++depth) {
            const CALayer* first = paintingOrder(*parentModel).front();
            const auto presented = first->presentationOrSelf();
            const CALayer& s = *presented;
            if (s.isHidden() || s.opacity() < 1 || first->mask() || s.activeTransition() ||
                s.cornerRadius() != 0 || shadowVisible(s))
                return false;
            const auto around = sublayerMap(*parentPresented);
            const CATransform3D placed = placement(s, orNull(around));
            if (projects(s, placed)) return false;
            toDevice = geometry(s, placed).concatenating(toDevice);
            if (toDevice.b != 0 || toDevice.c != 0) return false;
            const auto& colour = s.backgroundColor();
            if (colour && colour->alpha >= 1) {
                const CGRect covered = s.bounds().applying(toDevice);
                if (!onWholePixels(covered) || !contains(covered, hidden)) return false;
                const auto clip = clipOver(cr_, covered);
                return clip && onWholePixels(*clip);
            }
            // Passed through only where it paints nothing before its own first sublayer and
            // clips nothing.
            if (visibleColor(colour) || s.masksToBounds() || s.contents() ||
                first->drawnContent() || typeid(s) != typeid(CALayer))
                return false;
            parent = presented;
            parentPresented = parent.get();
            parentModel = first;
        }
        return false;
    }

    void drawContents(const CALayer& model, const CALayer& p) {
        const auto& image = *p.contents();
        const CGRect cr = p.contentsRect();
        if (cr.width() <= 0 || cr.height() <= 0 || image.width() == 0) return;
        const CGRect dest = contentsDestination(p);
        const CGRect full{dest.minX() - cr.minX() / cr.width() * dest.width(),
                          dest.minY() - cr.minY() / cr.height() * dest.height(),
                          dest.width() / cr.width(), dest.height() / cr.height()};
        drawImage(model, image, dest, full);
    }

    // The whole device pixels of `clip` (the layer's coordinates, under `ctm`) that the whole
    // picture's clip lets show, also while only the damage is drawn (empty when it shows none
    // of them); nothing when they are too many for a surface of their own.
    std::optional<CGRect> shownPixels(CGRect clip, const cairo_matrix_t& ctm) const {
        auto box = imageBox(clip, toTransform(ctm));
        if (!box) return box;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_t* picture = mirror_ ? mirror_ : cr_;
        cairo_save(picture);
        cairo_identity_matrix(picture);
        cairo_clip_extents(picture, &x0, &y0, &x1, &y1);
        cairo_restore(picture);
        return box->intersection(CGRect{x0, y0, x1 - x0, y1 - y0}.integral());
    }

    // The image clipped to `clip` and filling `rect` (the layer's coordinates), as
    // CGContext::draw draws it, but first onto whole device pixels of its own (see
    // paintOnOwnPixels). Images too large for that, and recorded calls, go straight in.
    void drawImage(const CALayer& model, const CGImage& image, CGRect clip,
                   CGRect rect) {
        const auto drawn = paintOnOwnPixels(model, LayerPixels::Part::image, clip,
                                            [&](CGContext& onto) {
            cairo_t* cr = cairoContext(onto);
            const CGRect cut = clip.standardized();
            cairo_rectangle(cr, cut.minX(), cut.minY(), cut.width(), cut.height());
            cairo_clip(cr);
            const CGRect r = rect.standardized();
            paintImage(cr, image, r.minX(), r.minY(), r.width(), r.height(), 1);
        });
        if (drawn) return;
        ctx_.saveGState();
        ctx_.clip(clip);
        ctx_.draw(image, rect);
        ctx_.restoreGState();
    }

    // What the layer draws itself (text, a shape, a ramp, a video frame), first onto whole
    // device pixels of its own (see paintOnOwnPixels): a ramp's pixels depend on the box it is
    // painted over, and a scaled frame's on how far the clip lets it be read, so painted straight
    // through the damage's clip they would differ from the whole picture's where the damage cuts
    // them; and text and shapes are not laid out and filled again while they stay. Content too
    // large for that, and recorded calls, go straight in.
    void drawOwnContent(const CALayer& model, const CALayer& p) {
        const CGRect area = extent(model, p, false, false);
        const auto drawn = paintOnOwnPixels(model, LayerPixels::Part::content, area,
                                            [&](CGContext& onto) {
            ownContentDraws().fetch_add(1, std::memory_order_relaxed);
            p.drawOwnContent(onto);
        });
        if (drawn) return;
        ctx_.saveGState();
        p.drawOwnContent(ctx_);
        ctx_.restoreGState();
    }

    // Draws through `draw` (into a context at the layer's coordinates under the current
    // transform) onto a surface over the device pixels of `area` that the whole picture's clip
    // lets show, without the damage's clip, then copies them in pixel for pixel: every pixel
    // comes out the same whatever part of the picture is drawn. The surface is kept as the
    // layer's `part` for its next frames while its version stays and it moves by whole pixels
    // with what it shows. True when it was painted so (or nothing of it shows); false, having
    // drawn nothing, when the area is too large for a surface of its own or calls are recorded.
    bool paintOnOwnPixels(const CALayer& model, LayerPixels::Part part,
                          CGRect area, const std::function<void(CGContext&)>& draw) {
        if (ctx_.recordsCalls()) return false;
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        // The part of a long column out of view is not drawn.
        const auto box = shownPixels(area, ctm);
        if (!box) return false;
        if (box->isEmpty()) return true;
        LayerPixels::Key key;
        key.part = part;
        // A move or a fade leaves what the layer drew itself as it was.
        key.version = model.drawingVersion();
        key.ctm = ctm;
        key.clip = *box;
        key.alpha = ctx_.alpha();
        // Presentation values (an animation running) are not what the version counts, nor is
        // what a kind drawn from outside its values draws itself.
        const bool keepable = !animates(model) &&
                              (part != LayerPixels::Part::content || drawsFromItsValues(model));
        if (keepable && paintKept(model, key)) return true;
        std::shared_ptr<CGContext> own;
        try {
            own = CGContext::makeBitmap(static_cast<std::size_t>(box->width()),
                                        static_cast<std::size_t>(box->height()));
        } catch (const CGContextError&) {
            return false;
        }
        cairo_matrix_t shifted = ctm;
        shifted.x0 -= box->minX();
        shifted.y0 -= box->minY();
        cairo_set_matrix(cairoContext(*own), &shifted);
        draw(*own);
        cairo_surface_t* pixels = cairo_get_target(cairoContext(*own));
        cairo_surface_flush(pixels);
        const PatternPtr drawn = holdPattern(cairo_pattern_create_for_surface(pixels));
        // From the layer's coordinates to the surface's pixels: the transform, then the box.
        cairo_matrix_t toPixels;
        cairo_matrix_t corner;
        cairo_matrix_init_translate(&corner, -box->minX(), -box->minY());
        cairo_matrix_multiply(&toPixels, &ctm, &corner);
        cairo_pattern_set_matrix(drawn.get(), &toPixels);
        cairo_pattern_set_filter(drawn.get(), CAIRO_FILTER_NEAREST);
        cairo_set_source(cr_, drawn.get());
        cairo_paint_with_alpha(cr_, key.alpha);
        if (keepable) LayerPixels::shared().keep(model, key, {{drawn, key.alpha}});
        return true;
    }

    void paintPathShadow(const CALayer& p) {
        const CGPath path = *p.shadowPath();
        paintShadow(p, path.boundingBox(), [&path](cairo_t* target) {
            cairo_new_path(target);
            appendPath(target, path);
            cairo_set_source_rgba(target, 0, 0, 0, 1);
            cairo_fill(target);
        });
    }

    // A shadow in device pixels at the current transform: the blur's sigma, the offset, the
    // shape's box moved by it, and how far the blur reaches past that box.
    struct ShadowGeometry {
        CGFloat deviceScale = 1, sigma = 0, grow = 0;
        double dx = 0, dy = 0;
        CGRect box;
    };
    ShadowGeometry shadowGeometry(const CALayer& p, CGRect shapeExtent) const {
        cairo_matrix_t ctm;
        cairo_get_matrix(cr_, &ctm);
        ShadowGeometry g;
        g.deviceScale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
        g.sigma = std::max(0.0, p.shadowRadius()) / 2 * g.deviceScale;
        g.grow = 3 * g.sigma + 2;
        g.dx = p.shadowOffset().width;
        g.dy = p.shadowOffset().height;
        cairo_user_to_device_distance(cr_, &g.dx, &g.dy);
        g.box = shapeExtent.applying(toTransform(ctm)).offsetBy(g.dx, g.dy);
        return g;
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
        const ShadowGeometry shadow = shadowGeometry(p, shapeExtent);
        const CGFloat sigma = shadow.sigma;
        const double dx = shadow.dx, dy = shadow.dy;
        double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
        // The clip of the whole picture, also while only the damage is drawn: the shadow's
        // mask is the same either way.
        syncMirror();
        cairo_clip_extents(mirror_ ? mirror_ : cr_, &cx0, &cy0, &cx1, &cy1);
        const CGRect clip =
            snappedToPixels(CGRect{cx0, cy0, cx1 - cx0, cy1 - cy0}.applying(toTransform(ctm)));
        // Wide blurs run on a coarser mask; the smoothing hides the coarser grid.
        const int step = sigma >= 24 ? 4 : sigma >= 12 ? 2 : 1;
        // The mask reaches past the clip as far as the blur reads, so the pixels in view come
        // out the same wherever the clip cuts the shape (a scroll by a part of a pixel moves
        // the cut against it).
        const CGFloat reads = (3 * boxRadius(sigma / step) + 1) * step;
        const CGRect area = shadow.box.insetBy(-shadow.grow, -shadow.grow)
                                .intersection(clip.insetBy(-reads, -reads))
                                .integral();
        if (area.isEmpty() || area.width() > 16384 || area.height() > 16384) return;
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
        shadowMasks().blur(surface, ink, coarseSigma);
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

    // Whether the layer and everything under it lie outside the damage being drawn (never
    // inside a group, which is drawn whole).
    bool culled(const CALayer& model) const {
        if (!damage_ || wholeDepth_ > 0 || !damage_->reach) return false;
        const auto it = damage_->reach->find(identity(model));
        return it != damage_->reach->end() && !it->second.intersects(damage_->box);
    }

    // The drawing state goes to the mirror too: it keeps the clip and the groups the whole
    // picture would have, without the damage's clip.
    void syncMirror() {
        if (!mirror_) return;
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        cairo_set_matrix(mirror_, &m);
    }
    void save() {
        cairo_save(cr_);
        if (mirror_) cairo_save(mirror_);
    }
    void restore() {
        cairo_restore(cr_);
        if (mirror_) cairo_restore(mirror_);
    }
    void pushGroup() {
        cairo_push_group(cr_);
        if (mirror_) {
            syncMirror();
            cairo_push_group(mirror_);
        }
    }
    cairo_pattern_t* popGroup() {
        if (mirror_) cairo_pattern_destroy(cairo_pop_group(mirror_));
        return cairo_pop_group(cr_);
    }
    void clipRect(CGRect r) {
        cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
        cairo_clip(cr_);
        if (!mirror_) return;
        syncMirror();
        cairo_new_path(mirror_);
        cairo_rectangle(mirror_, r.minX(), r.minY(), r.width(), r.height());
        cairo_clip(mirror_);
    }
    void clipPath(const CGPath& outline) {
        addPath(outline);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr_);
        if (!mirror_) return;
        syncMirror();
        cairo_new_path(mirror_);
        appendPath(mirror_, outline);
        cairo_set_fill_rule(mirror_, CAIRO_FILL_RULE_WINDING);
        cairo_clip(mirror_);
    }

    CGContext& ctx_;
    cairo_t* cr_;
    const DamagePass* damage_;
    cairo_t* mirror_;
    int wholeDepth_ = 0;
};

// The versions of a mask's tree, whether it animates and whether its look may change unseen.
void maskState(const CALayer& layer, std::uint64_t& version, bool& animates, bool& unseen) {
    version = std::max(version, layer.contentVersion());
    animates = animates || detail::animates(layer);
    unseen = unseen || !drawsFromItsValues(layer);
    for (const auto& sublayer : layer.sublayers())
        maskState(*sublayer, version, animates, unseen);
    if (layer.mask()) maskState(*layer.mask(), version, animates, unseen);
}

// Device pixels: the box grown to whole pixels and one more for antialiasing, inside `clip`.
CGRect devicePixels(CGRect box, const CGAffineTransform& toDevice, CGRect clip) {
    const CGRect b = box.applying(toDevice);
    if (!std::isfinite(b.minX()) || !std::isfinite(b.minY()) || !std::isfinite(b.width()) ||
        !std::isfinite(b.height()))
        return clip;
    return b.integral().insetBy(-1, -1).intersection(clip);
}

// The whole device pixels that lie inside the box, for a map that keeps axes apart; empty for
// one that turns or shears them.
CGRect wholePixelsInside(CGRect box, const CGAffineTransform& toDevice) {
    if (toDevice.b != 0 || toDevice.c != 0 || box.isEmpty()) return {};
    const CGRect b = box.applying(toDevice);
    const auto inward = [](CGFloat v, bool up) {
        // Edges within rounding of a whole pixel count as on it.
        if (const auto whole = onNearestWholePixel(v)) return *whole;
        return up ? std::ceil(v) : std::floor(v);
    };
    const CGFloat x0 = inward(b.minX(), true), y0 = inward(b.minY(), true);
    const CGFloat x1 = inward(b.maxX(), false), y1 = inward(b.maxY(), false);
    if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether what the layer draws reads pixels of a bitmap or mask through a filter (an image
// scaled or moved off the pixel grid, a shadow blurred on a coarser mask): cairo reads such a
// source only as far as the clip reaches, so the pixels near a clip's edge would differ.
bool samplesAcrossPixels(const CALayer& model, const CALayer& p, const CGAffineTransform& toDevice) {
    const CGFloat deviceScale = std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c));
    if (shadowVisible(p) && std::max(0.0, p.shadowRadius()) / 2 * deviceScale >= 12) return true;
    // Images go onto whole pixels of their own first (Painter::drawImage) unless too large.
    if (p.contents()) return !imageBox(contentsDestination(p), toDevice);
    if (!model.drawnContent()) return false;
    return !bitmapOnPixels(p, toDevice) && !imageBox(p.bounds(), toDevice);
}

// Visits the layers as the painter does, recording each one's footprint; returns the reach of
// the layer and everything under it.
CGRect collect(const CALayer& model, const CGAffineTransform& parentToDevice, bool withGeometry,
               CGRect clip, std::vector<LayerFootprint>& out,
               const CATransform3D* around = nullptr) {
    const auto presented = model.presentationOrSelf();
    const CALayer& p = *presented;
    if (p.isHidden() || p.opacity() <= 0) return {};
    const CATransform3D placed = placement(p, around);
    CGAffineTransform toDevice = parentToDevice;
    if (withGeometry) {
        const CGAffineTransform g = geometry(p, placed);
        if (!invertible(g)) return {};
        toDevice = g.concatenating(parentToDevice);
    }
    const bool shadow = shadowVisible(p);
    const bool group =
        p.opacity() < 1 || model.mask() || (shadow && !p.shadowPath()) || p.activeTransition();
    CGRect own = group || shadow ? extent(model, p) : extent(model, p, false, false);
    if (const auto* text = dynamic_cast<const CATextLayer*>(&p)) {
        // Text may run past its bounds by about a line.
        const CGFloat reach = std::max(0.0, text->fontSize()) * 2;
        own = own.unionWith(p.bounds().insetBy(-reach, -reach));
    }
    LayerFootprint print;
    print.layer = identity(model);
    print.alive = aliveOf(model);
    print.version = model.contentVersion();
    print.animates = animates(model);
    print.changesUnseen = !drawsFromItsValues(model);
    if (model.mask()) maskState(*model.mask(), print.version, print.animates, print.changesUnseen);
    print.drawnWhole = (shadow && !p.shadowPath()) || samplesAcrossPixels(model, p, toDevice);
    print.box = devicePixels(own, toDevice, clip);
    print.toDevice = toDevice;
    print.bounds = p.bounds();
    print.masksToBounds = p.masksToBounds();
    if (p.masksToBounds())
        print.inside = wholePixelsInside(p.bounds(), toDevice).intersection(clip);
    const bool border = p.borderWidth() > 0 && visibleColor(p.borderColor());
    const bool plain = !group && typeid(p) == typeid(CALayer) && !p.contents() &&
                       !model.drawnContent() && !border &&
                       !(p.masksToBounds() && p.cornerRadius() > 0);
    print.plainBackdrop = plain && !shadow;
    print.drawsItself = !plain || shadow || visibleColor(p.backgroundColor());
    // An image is scaled only as far as the picture's clip shows it.
    print.clipSensitive = shadow || print.drawnWhole || p.contents() ||
                          (model.drawnContent() && !bitmapOnPixels(p, toDevice));
    if (p.backdropBlurRadius() > 0) {
        const CGFloat sigma = backdropSigma(
            p, std::sqrt(std::abs(toDevice.a * toDevice.d - toDevice.b * toDevice.c)));
        if (sigma >= 0.5 && std::isfinite(sigma)) {
            // What it puts down depends on every pixel under it that the blur reaches.
            const CGFloat reach = std::ceil(backdropReach(sigma));
            print.backdrop = devicePixels(p.bounds(), toDevice, clip)
                                 .insetBy(-reach, -reach)
                                 .intersection(clip);
            print.drawsItself = true;
            print.plainBackdrop = false;
            print.clipSensitive = true;
        }
    }
    if (visibleColor(p.backgroundColor())) {
        print.background = p.backgroundColor();
        // A rounded rectangle covers its bounds narrowed by the radius, top to bottom.
        const CGFloat r = std::max(0.0, p.cornerRadius());
        print.filled = wholePixelsInside(p.bounds().insetBy(r, 0), toDevice).intersection(clip);
    }
    // A layer with perspective is warped whole (Painter::paintProjected): it and everything
    // under it count as drawn over the box around its warped extent, and nothing of them is
    // taken to cover the pixels below.
    std::optional<CGRect> warpedBox;
    if (withGeometry && projects(p, placed)) {
        const auto toParentDevice = Projection::toSuperlayer(p, placed).then(
            Projection::fromAffine(parentToDevice));
        const auto box = toParentDevice.boundingBox(extent(model, p));
        if (!box) return {};
        warpedBox = box->integral().insetBy(-1, -1).intersection(clip);
        print.box = *warpedBox;
        print.drawnWhole = true;
        print.clipSensitive = true;
        print.plainBackdrop = false;
        print.inside = {};
        print.filled = {};
    }
    const std::size_t index = out.size();
    out.push_back(print);
    CGRect reach = print.box;
    const CGRect inner = warpedBox           ? *warpedBox
                         : p.masksToBounds() ? devicePixels(p.bounds(), toDevice, clip)
                                             : clip;
    if (!inner.isEmpty()) {
        const auto sublayersAround = sublayerMap(p);
        for (const CALayer* sublayer : paintingOrder(model))
            reach = reach.unionWith(
                collect(*sublayer, toDevice, true, inner, out, orNull(sublayersAround)));
    }
    if (warpedBox) {
        reach = *warpedBox;
        for (std::size_t i = index + 1; i < out.size(); ++i) {
            out[i].box = out[i].reach = *warpedBox;
            out[i].plainBackdrop = false;
            out[i].inside = out[i].filled = {};
        }
    }
    out[index].reach = reach;
    out[index].end = out.size();
    return reach;
}

void passes(CALayer& layer) {
    layer.displayIfNeeded();
    if (auto* fed = dynamic_cast<CAFedLayer*>(&layer)) fed->refreshFeed();
    const auto sublayers = layer.sublayers();
    for (const auto& sublayer : sublayers)
        passes(*sublayer);
    if (layer.mask()) passes(*layer.mask());
}

} // namespace

bool hasVisiblePixels(CGContext& context) {
    // A bitmap nothing was drawn into is still transparent: no need to look.
    if (!mayHaveDrawn(context)) return false;
    const auto [data, stride] = context.bytes();
    if (!data) return false;
    const std::size_t width = context.width();
    const auto height = static_cast<int>(context.height());
    // ARGB32 keeps alpha in the top byte of each native word. Two pixels are looked at a time,
    // and a row is gathered before the one test, so the loop vectorises.
    constexpr std::uint64_t alphas = 0xff000000ff000000ull;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + std::size_t(y) * stride;
        std::uint64_t seen = 0;
        std::size_t x = 0;
        for (; x + 2 <= width; x += 2) {
            std::uint64_t pair = 0;
            std::memcpy(&pair, row + 4 * x, 8);
            seen |= pair;
        }
        if (x < width) {
            std::uint32_t last = 0;
            std::memcpy(&last, row + 4 * x, 4);
            if (last >> 24) return true;
        }
        if (seen & alphas) return true;
    }
    return false;
}

void renderTree(CALayer& layer, CGContext& context) {
    runPasses(layer);
    paintTree(layer, context);
}

void paintTree(const CALayer& layer, CGContext& context) {
    Painter(context).paint(layer, false);
}

void runPasses(CALayer& layer) {
    layer.layoutIfNeeded();
    passes(layer);
}

std::vector<LayerFootprint> footprints(const CALayer& root, const CGAffineTransform& toDevice,
                                       CGRect frame) {
    std::vector<LayerFootprint> out;
    collect(root, toDevice, false, frame, out);
    return out;
}

void renderDamage(const CALayer& root, CGContext& context, CGRect damage,
                  const std::vector<LayerFootprint>& prints) {
    std::unordered_map<const CALayer*, CGRect> reach;
    reach.reserve(prints.size());
    for (const auto& print : prints)
        reach.emplace(print.layer, print.reach);
    cairo_t* cr = cairoContext(context);
    cairo_surface_t* target = cairo_get_target(cr);
    const cairo_rectangle_t whole{0, 0, double(cairo_image_surface_get_width(target)),
                                  double(cairo_image_surface_get_height(target))};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &whole);
    cairo_t* mirror = cairo_create(recording);
    cairo_save(cr);
    clipAndClear(cr, damage);
    const DamagePass pass{damage, mirror, &reach};
    Painter(context, &pass).paint(root, false);
    cairo_restore(cr);
    cairo_destroy(mirror);
    cairo_surface_destroy(recording);
}

std::uint64_t ownContentDrawCount() { return ownContentDraws().load(std::memory_order_relaxed); }

std::size_t keptPixelBytes() { return LayerPixels::shared().bytes(); }

std::size_t keptPixelLimit() { return LayerPixels::limit(); }

void forgetKeptPixels(const CALayer* layer) { LayerPixels::shared().forget(layer); }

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
