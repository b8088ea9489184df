/*
 * Draws paths, images and gradients into a cairo image surface. Graphics state is split: cairo
 * holds the transform, clip, line settings and blend operator, while `states` holds fill colour,
 * stroke colour and alpha, so saveGState and restoreGState push and pop both together.
 * Impl::cairo() makes the surface at the first call that needs it; transforms set before that
 * gather in `pending`. Path calls build cairo's current path, which drawPath and clip use up;
 * convenience calls such as fill(rect) set it aside first. Painting calls mark mayHaveDrawn and,
 * when recording is on, log a CGDrawingCall.
 */
#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/detail/CairoPath.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/detail/CairoImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// The part of the graphics state that cairo does not keep for us.
struct State {
    // Two colours are kept because cairo has a single source for filling and stroking;
    // Impl::source loads the right one just before each paint.
    CGColor fill = CGColor::black();
    CGColor stroke = CGColor::black();
    // Cairo has no overall alpha in its state, so this is multiplied into colours or passed along
    // when an image or gradient is painted.
    CGFloat alpha = 1;
};

cairo_operator_t cairoOperator(CGBlendMode mode) {
    switch (mode) {
    case CGBlendMode::normal:
        return CAIRO_OPERATOR_OVER;
    case CGBlendMode::multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case CGBlendMode::screen:
        return CAIRO_OPERATOR_SCREEN;
    case CGBlendMode::clear:
        return CAIRO_OPERATOR_CLEAR;
    case CGBlendMode::copy:
        return CAIRO_OPERATOR_SOURCE;
    // Cairo treats IN and DEST_IN as unbounded: they also affect pixels outside the drawn shape,
    // as far as the clip reaches. A clip is what confines them.
    case CGBlendMode::sourceIn:
        return CAIRO_OPERATOR_IN;
    case CGBlendMode::sourceAtop:
        return CAIRO_OPERATOR_ATOP;
    case CGBlendMode::destinationIn:
        return CAIRO_OPERATOR_DEST_IN;
    case CGBlendMode::destinationOut:
        return CAIRO_OPERATOR_DEST_OUT;
    }
    return CAIRO_OPERATOR_OVER;
}

cairo_fill_rule_t cairoFillRule(CGPathFillRule rule) {
    // With two nested circles drawn in the same direction, even-odd leaves the inner one as a hole
    // and winding fills it.
    return rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

// True when every point the path's elements use is finite (no NaN, no infinity).
bool hasOnlyFinitePoints(const CGPath& path) {
    for (const auto& e : path.elements()) {
        std::size_t used = 0;
        switch (e.type) {
        case CGPathElementType::moveToPoint:
        case CGPathElementType::addLineToPoint:
            used = 1;
            break;
        case CGPathElementType::addQuadCurveToPoint:
            used = 2;
            break;
        case CGPathElementType::addCurveToPoint:
            used = 3;
            break;
        case CGPathElementType::closeSubpath:
            break;
        }
        // Looks at just the points that belong to this element type; a closeSubpath uses none.
        for (std::size_t i = 0; i < used; ++i) {
            if (!std::isfinite(e.points[i].x) || !std::isfinite(e.points[i].y)) return false;
        }
    }
    return true;
}

// A path with a point that is not finite is left out whole: cairo would otherwise go into an
// error state and draw nothing more for the rest of the context's life.
void appendPath(cairo_t* cr, const CGPath& path) {
    // The whole path is tested before anything is added, so a bad point near the end cannot leave
    // the first half behind in cairo's path.
    if (!hasOnlyFinitePoints(path)) return;
    for (const auto& e : path.elements()) {
        const auto& p = e.points;
        switch (e.type) {
        case CGPathElementType::moveToPoint:
            cairo_move_to(cr, p[0].x, p[0].y);
            break;
        case CGPathElementType::addLineToPoint:
            cairo_line_to(cr, p[0].x, p[0].y);
            break;
        case CGPathElementType::addQuadCurveToPoint: {
            double x0 = p[1].x, y0 = p[1].y;
            cairo_get_current_point(cr, &x0, &y0);
            // Cairo has cubic curves only, so the quadratic is raised: each control lies two
            // thirds of the way from an end to the quadratic's control. From (0, 0) over (3, 6) to
            // (6, 0) the controls become (2, 4) and (4, 4).
            cairo_curve_to(cr, x0 + 2.0 / 3 * (p[0].x - x0), y0 + 2.0 / 3 * (p[0].y - y0),
                           p[1].x + 2.0 / 3 * (p[0].x - p[1].x),
                           p[1].y + 2.0 / 3 * (p[0].y - p[1].y), p[1].x, p[1].y);
            break;
        }
        case CGPathElementType::addCurveToPoint:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case CGPathElementType::closeSubpath:
            cairo_close_path(cr);
            break;
        }
    }
}

// Keeps the caller's current path aside while a convenience call draws with its own.
class PathAside {
public:
    // The copy must be taken before the path is emptied, which the initialiser order ensures.
    explicit PathAside(cairo_t* cr) : cr_(cr), saved_(cairo_copy_path(cr)) { cairo_new_path(cr); }
    // Points are saved in user coordinates, so the transform must be the same here as at
    // construction; callers that change it restore it before this object goes out of scope. If the
    // copy failed, the path is just left empty.
    ~PathAside() {
        cairo_new_path(cr_);
        if (saved_->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, saved_);
        cairo_path_destroy(saved_);
    }
    // A copy would destroy the same saved path twice.
    PathAside(const PathAside&) = delete;
    PathAside& operator=(const PathAside&) = delete;

private:
    cairo_t* cr_;
    cairo_path_t* saved_;
};

// The path's bounds in user coordinates, without the stroke's width; zeros for an empty path.
CGRect pathExtents(cairo_t* cr) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The current clip's bounds in user coordinates; with a rotation this box can be larger than the
// clip itself.
CGRect clipExtents(cairo_t* cr) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Indexed by the numeric value of CGDrawingCall::Kind in the stream operator, so a new kind needs
// its name at the matching position.
constexpr const char* kindNames[] = {
    "saveGState", "restoreGState", "fillPath",           "strokePath",        "clip",
    "clear",      "drawImage",     "drawLinearGradient", "drawRadialGradient"};

void addStops(cairo_pattern_t* pattern, const CGGradient& gradient) {
    for (std::size_t i = 0; i < gradient.colors().size(); ++i) {
        const auto& c = gradient.colors()[i];
        // Colours and locations are read with the same index, so there must be a location for each
        // colour. A location of 1.2 is treated as 1.
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(gradient.locations()[i], 0.0, 1.0),
                                          c.red, c.green, c.blue, c.alpha);
    }
}

} // namespace

// A linear gradient as painted in device pixels: the ramp, the map from its coordinates to the
// pixels of the box it covers, and that box's size. Two paints with equal keys at whole-pixel
// offsets from each other put the same pixels down.
struct GradientKey {
    std::vector<CGColor> colors;
    std::vector<CGFloat> locations;
    CGPoint start, end;
    cairo_extend_t extend = CAIRO_EXTEND_NONE;
    // The transform with the box's whole-pixel corner subtracted. A box whose corner is at pixel
    // 30 with an offset of 30 gives 0, and so does the same box moved to 130; a shift of half a
    // pixel gives a different key.
    double xx = 0, yx = 0, xy = 0, yy = 0, x0 = 0, y0 = 0;
    int width = 0, height = 0;

    // Compares doubles exactly: a tiny rounding difference makes a separate key, which costs a
    // slot but cannot bring up the wrong tile.
    bool operator==(const GradientKey& o) const {
        return colors == o.colors && locations == o.locations && start == o.start &&
               end == o.end && extend == o.extend && xx == o.xx && yx == o.yx && xy == o.xy &&
               yy == o.yy && x0 == o.x0 && y0 == o.y0 && width == o.width &&
               height == o.height;
    }
};

// The gradients one context paints more than once (the same icon background on every card of a
// screen): the first paint of a key draws the ramp directly and remembers the key; the second
// renders it once into a tile that it and later paints copy pixel for pixel.
class GradientTiles {
public:
    struct Tile {
        GradientKey key;
        detail::SurfacePtr surface; // null until the key has been painted twice
    };
    // The tile for `key`, made by `render` on the key's second use; null on the first.
    template <class Render>
    cairo_surface_t* find(const GradientKey& key, Render render) {
        for (Tile& tile : tiles_) {
            if (!(tile.key == key)) continue;
            if (!tile.surface) {
                const auto bytes = std::size_t(key.width) * std::size_t(key.height) * 4;
                // Once the budget is used up the caller gets null and paints the ramp directly.
                // The key stays listed, so a later call tests again, but tiles are not evicted to
                // make room.
                if (bytes_ + bytes > maxBytes) return nullptr;
                bytes_ += bytes;
                tile.surface.reset(render());
            }
            // The tile keeps ownership; the caller must not destroy the surface. Growth of the
            // vector moves the owning pointer, not the surface.
            return tile.surface.get();
        }
        // With 64 keys listed, further gradients are not remembered and get painted directly each
        // time.
        if (tiles_.size() < maxTiles) tiles_.push_back({key, nullptr});
        return nullptr;
    }

private:
    static constexpr std::size_t maxTiles = 64;
    // 16 MiB of pixels. The largest tile drawLinearGradient asks for is 2^20 pixels at 4 bytes, or
    // 4 MiB, so four of those fill the budget.
    static constexpr std::size_t maxBytes = 16u << 20;
    std::vector<Tile> tiles_;
    std::size_t bytes_ = 0;
};

struct CGContext::Impl {
    std::size_t width = 0;
    std::size_t height = 0;
    // Made by cairo() on first use; until then the transform is kept in `pending`.
    detail::SurfacePtr surface;
    // Null until cairo() has succeeded; owned here and destroyed with the Impl.
    cairo_t* cr = nullptr;
    // Not updated once `cr` exists, so read the transform through ctm().
    CGAffineTransform pending;
    // Holds at least one state at all times, because restoreGState refuses to pop the last;
    // state() relies on that.
    std::vector<State> states{State{}};
    bool recordsCalls = false;
    // Set by painting calls and when the raw cairo context is handed out. It means pixels may have
    // changed, not that they did.
    bool mayHaveDrawn = false;
    std::vector<CGDrawingCall> calls;
    GradientTiles gradientTiles;

    ~Impl() {
        if (cr) cairo_destroy(cr);
    }
    // The cairo context, and the bitmap under it made on the first call. Throws CGContextError
    // when the bitmap cannot be made.
    cairo_t* cairo() {
        if (cr) return cr;
        // Held by a smart pointer from the start, so the surface is released if a check below
        // throws.
        detail::SurfacePtr made(cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
        detail::check(cairo_surface_status(made.get()), "bitmap context");
        cairo_t* context = cairo_create(made.get());
        if (const auto status = cairo_status(context); status != CAIRO_STATUS_SUCCESS) {
            // The context has to be destroyed before check throws, since no owner holds it yet.
            cairo_destroy(context);
            detail::check(status, "bitmap context");
        }
        // Cairo would start with a width of 2.
        cairo_set_line_width(context, 1);
        // Carries over the transforms made before the bitmap existed. Cairo orders the matrix
        // fields xx, yx, xy, yy, x0, y0, which matches a, b, c, d, tx, ty.
        const cairo_matrix_t m{pending.a, pending.b, pending.c, pending.d, pending.tx, pending.ty};
        cairo_set_matrix(context, &m);
        // The members are set last, so a failure leaves the Impl as it was and the next call tries
        // again.
        surface = std::move(made);
        cr = context;
        return cr;
    }
    // Applies `t` before the current transform.
    void transform(const CGAffineTransform& t) {
        if (!cr) {
            // The same order that cairo_transform uses below, so results do not depend on whether
            // the bitmap exists. After scaleBy(2, 2), translateBy(10, 0) moves the origin by 20
            // pixels.
            pending = t.concatenating(pending);
            return;
        }
        const cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(cr, &m);
    }
    State& state() { return states.back(); }
    void source(const CGColor& c) {
        // The colour's alpha and the state's alpha multiply: 0.5 and 0.5 paint at 0.25.
        cairo_set_source_rgba(cairo(), c.red, c.green, c.blue, c.alpha * state().alpha);
    }
};

// Creates the bitmap right away, so a failure is thrown here and not at the first drawing call.
std::shared_ptr<CGContext> CGContext::makeBitmap(std::size_t width, std::size_t height) {
    auto context = makeBitmapOnFirstUse(width, height);
    (void)context->impl_->cairo();
    return context;
}

std::shared_ptr<CGContext> CGContext::makeBitmapOnFirstUse(std::size_t width,
                                                           std::size_t height) {
    constexpr std::size_t limit = 32767; // cairo's largest image side
    // Checked here because cairo() later narrows both sides to int.
    if (width > limit || height > limit) {
        throw CGContextError("bitmap context of " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels is too large");
    }
    auto impl = std::make_unique<Impl>();
    impl->width = width;
    impl->height = height;
    return std::make_shared<CGContext>(Passkey{}, std::move(impl));
}

CGContext::CGContext(Passkey, std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The leading :: picks the file's own helper; without it the name would also find this function.
void detail::appendPath(cairo_t* cr, const CGPath& path) {
    ::appendPath(cr, path);
}

// `rect` is in device pixels, since the transform is set to identity for the call. The operator
// and transform are put back, but the clip stays in force: a caller that wants it gone brackets
// the call with cairo_save and cairo_restore. The current path should be empty on entry, because
// its contents would join the clip, and it is empty on return.
void detail::clipAndClear(cairo_t* cr, const CGRect& rect) {
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const cairo_operator_t op = cairo_get_operator(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, op);
    cairo_set_matrix(cr, &ctm);
}

cairo_t* detail::cairoContext(CGContext& context) {
    // What the caller does with the raw context cannot be seen here, so it counts as drawing.
    context.impl_->mayHaveDrawn = true;
    return context.impl_->cairo();
}

bool detail::mayHaveDrawn(const CGContext& context) {
    return context.impl_->mayHaveDrawn;
}

CGContext::~CGContext() = default;

std::size_t CGContext::width() const {
    return impl_->width;
}

std::size_t CGContext::height() const {
    return impl_->height;
}

CGContext::Bytes CGContext::bytes() const {
    (void)impl_->cairo();
    cairo_surface_t* surface = impl_->surface.get();
    // Cairo may hold pending drawing, so it must be flushed before the memory is read. The pointer
    // belongs to the surface, and rows are to be stepped by the stride returned with it.
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface),
            static_cast<std::size_t>(cairo_image_surface_get_stride(surface))};
}

void CGContext::saveGState() {
    record(CGDrawingCall::Kind::saveGState, {});
    // Cairo does not save the current path with the state, so a path begun before the save is
    // still there after it and after the restore.
    cairo_save(impl_->cairo());
    impl_->states.push_back(impl_->state());
}

void CGContext::restoreGState() {
    // An unmatched restore is ignored. Passing it on would put cairo into a lasting error state
    // and leave `states` empty.
    if (impl_->states.size() < 2) return;
    impl_->states.pop_back();
    cairo_restore(impl_->cairo());
    record(CGDrawingCall::Kind::restoreGState, {});
}

void CGContext::record(CGDrawingCall::Kind kind, CGRect userBounds, CGColor color,
                       std::vector<CGColor> colors, CGFloat lineWidth) {
    if (!impl_->recordsCalls) return;
    const bool hasBounds =
        kind != CGDrawingCall::Kind::saveGState && kind != CGDrawingCall::Kind::restoreGState;
    // Bounds are stored in device coordinates under the transform in force now, so later
    // transforms do not alter them. Save and restore entries get an empty rectangle.
    impl_->calls.push_back({kind, hasBounds ? userBounds.applying(ctm()) : CGRect{}, color,
                            std::move(colors), lineWidth, impl_->state().alpha});
}

void CGContext::setRecordsCalls(bool records) {
    // Switching recording off keeps the calls gathered so far; clearRecordedCalls drops them.
    impl_->recordsCalls = records;
}

bool CGContext::recordsCalls() const {
    return impl_->recordsCalls;
}

const std::vector<CGDrawingCall>& CGContext::recordedCalls() const {
    // A reference to the live list: it changes with further recorded calls and is emptied by
    // clearRecordedCalls.
    return impl_->calls;
}

void CGContext::clearRecordedCalls() {
    impl_->calls.clear();
}

void CGContext::translateBy(CGFloat x, CGFloat y) {
    // Does not force the bitmap to be made; before that it just updates `pending`.
    impl_->transform(CGAffineTransform::translation(x, y));
}

void CGContext::scaleBy(CGFloat x, CGFloat y) {
    impl_->transform(CGAffineTransform::scale(x, y));
}

void CGContext::rotate(CGFloat angle) {
    impl_->transform(CGAffineTransform::rotation(angle));
}

void CGContext::concatenate(const CGAffineTransform& t) {
    impl_->transform(t);
}

CGAffineTransform CGContext::ctm() const {
    if (!impl_->cr) return impl_->pending;
    cairo_matrix_t m;
    cairo_get_matrix(impl_->cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CGContext::setFillColor(const CGColor& color) {
    // Nothing reaches cairo yet. The colour is loaded when a shape is painted, so an alpha set
    // after the colour still counts.
    impl_->state().fill = color;
}

void CGContext::setStrokeColor(const CGColor& color) {
    impl_->state().stroke = color;
}

CGColor CGContext::fillColor() const {
    return impl_->state().fill;
}

CGColor CGContext::strokeColor() const {
    return impl_->state().stroke;
}

void CGContext::setLineWidth(CGFloat width) {
    // A negative width becomes 0, and so does NaN, because the comparison with it is false and max
    // then returns its first argument.
    cairo_set_line_width(impl_->cairo(), std::max(0.0, width));
}

CGFloat CGContext::lineWidth() const {
    return cairo_get_line_width(impl_->cairo());
}

void CGContext::setLineCap(CGLineCap cap) {
    // Indexed by the enum's numeric value, so the table must keep the order of CGLineCap.
    constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                         CAIRO_LINE_CAP_SQUARE};
    cairo_set_line_cap(impl_->cairo(), caps[static_cast<int>(cap)]);
}

void CGContext::setLineJoin(CGLineJoin join) {
    // As with the caps, the table must keep the order of CGLineJoin.
    constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                           CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_join(impl_->cairo(), joins[static_cast<int>(join)]);
}

void CGContext::setMiterLimit(CGFloat limit) {
    cairo_set_miter_limit(impl_->cairo(), limit);
}

void CGContext::setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths) {
    // Cairo refuses (and stays broken after) a pattern with a negative length or nothing on.
    const bool usable =
        std::none_of(lengths.begin(), lengths.end(), [](CGFloat v) { return !(v >= 0); }) &&
        std::any_of(lengths.begin(), lengths.end(), [](CGFloat v) { return v > 0; });
    // An empty list, {0, 0}, a negative length or NaN all end in a solid line; {4, 0} is passed
    // on.
    if (!usable) {
        cairo_set_dash(impl_->cairo(), nullptr, 0, 0);
        return;
    }
    // Lengths alternate between on and off, and a single one serves for both: {3} draws 3 and
    // skips 3.
    cairo_set_dash(impl_->cairo(), lengths.data(), static_cast<int>(lengths.size()), phase);
}

void CGContext::setAlpha(CGFloat alpha) {
    // Replaces the state's alpha and does not multiply with an earlier one: 0.5 set inside a saved
    // state of 0.5 stays 0.5. Values are held to 0..1, so 1.5 becomes 1.
    impl_->state().alpha = std::clamp(alpha, 0.0, 1.0);
}

CGFloat CGContext::alpha() const {
    return impl_->state().alpha;
}

void CGContext::setBlendMode(CGBlendMode mode) {
    cairo_set_operator(impl_->cairo(), cairoOperator(mode));
}

void CGContext::setShouldAntialias(bool antialias) {
    cairo_set_antialias(impl_->cairo(), antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContext::beginPath() {
    cairo_new_path(impl_->cairo());
}

void CGContext::addPath(const CGPath& path) {
    appendPath(impl_->cairo(), path);
}

void CGContext::move(CGPoint to) {
    cairo_move_to(impl_->cairo(), to.x, to.y);
}

void CGContext::addLine(CGPoint to) {
    // Without a current point there is nothing to draw from, so the first line just sets the
    // starting point.
    if (!cairo_has_current_point(impl_->cairo())) {
        cairo_move_to(impl_->cairo(), to.x, to.y);
        return;
    }
    cairo_line_to(impl_->cairo(), to.x, to.y);
}

void CGContext::addCurve(CGPoint to, CGPoint control1, CGPoint control2) {
    // Left to itself, cairo would start such a curve at control1; the move makes it start at `to`.
    if (!cairo_has_current_point(impl_->cairo())) cairo_move_to(impl_->cairo(), to.x, to.y);
    cairo_curve_to(impl_->cairo(), control1.x, control1.y, control2.x, control2.y, to.x, to.y);
}

void CGContext::addRect(CGRect rect) {
    appendPath(impl_->cairo(), CGPath::make(rect));
}

void CGContext::addEllipse(CGRect rect) {
    appendPath(impl_->cairo(), CGPath::makeEllipse(rect));
}

void CGContext::closePath() {
    cairo_close_path(impl_->cairo());
}

bool CGContext::isPathEmpty() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(impl_->cairo(), &x0, &y0, &x1, &y1);
    // A path that is just a move has zero extents but does have a current point, so it does not
    // count as empty.
    return !cairo_has_current_point(impl_->cairo()) && x0 == x1 && y0 == y1;
}

void CGContext::fillPath(CGPathFillRule rule) {
    drawPath(rule == CGPathFillRule::evenOdd ? CGPathDrawingMode::eoFill : CGPathDrawingMode::fill);
}

void CGContext::strokePath() {
    drawPath(CGPathDrawingMode::stroke);
}

void CGContext::drawPath(CGPathDrawingMode mode) {
    cairo_t* cr = impl_->cairo();
    const bool fills = mode != CGPathDrawingMode::stroke;
    const bool strokes = mode == CGPathDrawingMode::stroke ||
                         mode == CGPathDrawingMode::fillStroke ||
                         mode == CGPathDrawingMode::eoFillStroke;
    impl_->mayHaveDrawn = true;
    // Fill comes before stroke, so the inner half of the stroke lies over the fill's edge. The
    // preserve variants keep the path for the second step.
    if (fills) {
        const bool evenOdd =
            mode == CGPathDrawingMode::eoFill || mode == CGPathDrawingMode::eoFillStroke;
        // Set on every fill because cairo remembers the rule from an earlier fill or clip.
        cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        impl_->source(impl_->state().fill);
        // Tested here as well as in record, so the extents are not computed when nobody records.
        if (impl_->recordsCalls)
            record(CGDrawingCall::Kind::fillPath, pathExtents(cr), impl_->state().fill);
        cairo_fill_preserve(cr);
    }
    if (strokes) {
        impl_->source(impl_->state().stroke);
        if (impl_->recordsCalls) {
            record(CGDrawingCall::Kind::strokePath, pathExtents(cr), impl_->state().stroke, {},
                   lineWidth());
        }
        cairo_stroke_preserve(cr);
    }
    // Painting uses up the path: the next shape starts from nothing, and a second fillPath paints
    // nothing.
    cairo_new_path(cr);
}

void CGContext::clip(CGPathFillRule rule) {
    if (impl_->recordsCalls) record(CGDrawingCall::Kind::clip, pathExtents(impl_->cairo()));
    cairo_set_fill_rule(impl_->cairo(), cairoFillRule(rule));
    // Intersects with the clip already set, so clips can only shrink until restoreGState, and it
    // empties the path. The bounds are recorded first for that reason.
    cairo_clip(impl_->cairo());
}

void CGContext::clip(CGRect rect) {
    // The rectangle must be the sole content of the path when clipping, and cairo_clip empties the
    // path, so the caller's path is kept aside and comes back on return.
    const PathAside aside(impl_->cairo());
    addRect(rect);
    record(CGDrawingCall::Kind::clip, rect.standardized());
    cairo_set_fill_rule(impl_->cairo(), CAIRO_FILL_RULE_WINDING);
    cairo_clip(impl_->cairo());
}

void CGContext::withPath(const CGPath& path, CGPathDrawingMode mode) {
    const PathAside aside(impl_->cairo());
    appendPath(impl_->cairo(), path);
    // drawPath clears the temporary path; after that the caller's path is put back as `aside` goes
    // out of scope.
    drawPath(mode);
}

void CGContext::fill(CGRect rect) {
    withPath(CGPath::make(rect), CGPathDrawingMode::fill);
}

void CGContext::stroke(CGRect rect) {
    withPath(CGPath::make(rect), CGPathDrawingMode::stroke);
}

void CGContext::fillEllipse(CGRect rect) {
    withPath(CGPath::makeEllipse(rect), CGPathDrawingMode::fill);
}

void CGContext::strokeEllipse(CGRect rect) {
    withPath(CGPath::makeEllipse(rect), CGPathDrawingMode::stroke);
}

void CGContext::clear(CGRect rect) {
    cairo_t* cr = impl_->cairo();
    impl_->mayHaveDrawn = true;
    record(CGDrawingCall::Kind::clear, rect.standardized());
    const PathAside aside(cr);
    cairo_save(cr);
    // The clear operator ignores colour, alpha and the blend mode in force, but the clip still
    // limits it. The save and restore around it bring the caller's operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    appendPath(cr, CGPath::make(rect));
    cairo_fill(cr);
    cairo_restore(cr);
}

void CGContext::draw(const CGImage& image, CGRect rect) {
    if (rect.isEmpty() || image.width() == 0 || image.height() == 0) return;
    // An image drawn again (a layer's bitmap on every frame) reuses its converted pixels.
    if (!detail::keptSurface(image)) return;
    // Set after the early returns, so a skipped image does not mark the context as drawn on.
    impl_->mayHaveDrawn = true;
    cairo_t* cr = impl_->cairo();
    const PathAside aside(cr);
    // Turns a rectangle with negative sides into the same area with positive ones.
    const CGRect r = rect.standardized();
    record(CGDrawingCall::Kind::drawImage, r);
    detail::paintImage(cr, image, r.minX(), r.minY(), r.width(), r.height(), impl_->state().alpha);
}

void CGContext::drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end,
                                   CGGradientDrawingOptions options) {
    const CGFloat length = std::hypot(end.x - start.x, end.y - start.y);
    // Two equal points give the ramp no direction, and the unit vector below would divide by zero.
    if (gradient.colors().empty() || length == 0) return;
    cairo_t* cr = impl_->cairo();
    impl_->mayHaveDrawn = true;
    const bool before = contains(options, CGGradientDrawingOptions::drawsBeforeStartLocation);
    const bool after = contains(options, CGGradientDrawingOptions::drawsAfterEndLocation);
    const PathAside aside(cr);
    cairo_save(cr);
    // Cairo can pad both ends or neither. When just one option is set, padding is used for both
    // and a clip removes the unwanted end.
    if (before != after) {
        // Padding goes both ways: clip away the half-plane past the end that must stay bare.
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        // By the triangle inequality no point of the clip box is further than this from start or
        // end, so a quadrilateral of this size covers its whole side of the box.
        const CGFloat reach = std::hypot(x1 - x0, y1 - y0) +
                              std::hypot(start.x - x0, start.y - y0) +
                              std::hypot(end.x - x0, end.y - y0);
        // u is the unit vector along the ramp and n is perpendicular to it.
        const CGPoint u{(end.x - start.x) / length, (end.y - start.y) / length};
        const CGPoint n{-u.y, u.x};
        // With padding before the start, the kept side ends at `end` and runs backwards; otherwise
        // it begins at `start` and runs forwards. For a ramp from x 0 to 10 with padding before, x
        // up to 10 is kept.
        const CGPoint edge = before ? end : start;
        const CGFloat toward = before ? -reach : reach;
        CGMutablePath half;
        half.addLines({{edge.x + n.x * reach, edge.y + n.y * reach},
                       {edge.x + n.x * reach + u.x * toward, edge.y + n.y * reach + u.y * toward},
                       {edge.x - n.x * reach + u.x * toward, edge.y - n.y * reach + u.y * toward},
                       {edge.x - n.x * reach, edge.y - n.y * reach}});
        half.closeSubpath();
        appendPath(cr, half);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
    }
    if (impl_->recordsCalls)
        record(CGDrawingCall::Kind::drawLinearGradient, clipExtents(cr), CGColor::clear(),
               gradient.colors());
    cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    addStops(pattern, gradient);
    const cairo_extend_t extend = before || after ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE;
    cairo_pattern_set_extend(pattern, extend);
    // The clip's box in whole device pixels, and the ramp's map into it.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    cairo_clip_extents(cr, &bx0, &by0, &bx1, &by1);
    // All four corners are mapped, since under a rotation any of them can be the outermost in
    // device space.
    double xs[4] = {bx0, bx1, bx0, bx1}, ys[4] = {by0, by0, by1, by1};
    double dx0 = HUGE_VAL, dy0 = HUGE_VAL, dx1 = -HUGE_VAL, dy1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        dx0 = std::min(dx0, xs[i]);
        dy0 = std::min(dy0, ys[i]);
        dx1 = std::max(dx1, xs[i]);
        dy1 = std::max(dy1, ys[i]);
    }
    // Rounded outwards to whole pixels: a box from 10.3 to 20.6 starts at 10 and is 11 wide.
    const double ox = std::floor(dx0), oy = std::floor(dy0);
    const double tw = std::ceil(dx1) - ox, th = std::ceil(dy1) - oy;
    cairo_surface_t* tile = nullptr;
    // An empty clip needs no tile, and a box above 2^20 pixels, such as more than 1024 by 1024, is
    // painted directly.
    if (tw > 0 && th > 0 && tw * th <= 1 << 20) {
        GradientKey key{gradient.colors(), gradient.locations(), start, end, extend,
                        ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0 - ox, ctm.y0 - oy,
                        static_cast<int>(tw), static_cast<int>(th)};
        // The lambda runs during this call, if at all, so capturing locals by reference works; the
        // tile takes ownership of the surface it returns.
        tile = impl_->gradientTiles.find(key, [&] {
            cairo_surface_t* surface =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height);
            cairo_t* t = cairo_create(surface);
            cairo_matrix_t shifted = ctm;
            // Moves the ramp so that the box's corner lands on the tile's pixel (0, 0).
            shifted.x0 = key.x0;
            shifted.y0 = key.y0;
            cairo_set_matrix(t, &shifted);
            cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
            cairo_set_source(t, pattern);
            cairo_paint(t);
            cairo_destroy(t);
            return surface;
        });
    }
    if (tile) {
        // The tile holds the ramp over the clip's pixel box; copied pixel for pixel through the
        // clip, it puts down what painting the ramp would.
        cairo_identity_matrix(cr);
        // With the identity matrix in place, the offset is in device pixels and puts the tile back
        // over the box; the clip is unaffected by the matrix change.
        cairo_set_source_surface(cr, tile, ox, oy);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        cairo_set_source(cr, pattern);
    }
    // The state's alpha is applied here and not stored in the tile, so one tile serves every
    // alpha.
    cairo_paint_with_alpha(cr, impl_->state().alpha);
    cairo_pattern_destroy(pattern);
    // Brings back the transform, source and extra clip. It has to run before `aside` re-adds the
    // caller's path in user coordinates.
    cairo_restore(cr);
}

void CGContext::drawRadialGradient(const CGGradient& gradient, CGPoint startCenter,
                                   CGFloat startRadius, CGPoint endCenter, CGFloat endRadius,
                                   CGGradientDrawingOptions options) {
    if (gradient.colors().empty()) return;
    cairo_t* cr = impl_->cairo();
    impl_->mayHaveDrawn = true;
    if (impl_->recordsCalls)
        record(CGDrawingCall::Kind::drawRadialGradient, clipExtents(cr), CGColor::clear(),
               gradient.colors());
    // The path needs no setting aside here, because painting through the clip does not touch it.
    cairo_save(cr);
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(startCenter.x, startCenter.y, std::max(0.0, startRadius),
                                    endCenter.x, endCenter.y, std::max(0.0, endRadius));
    addStops(pattern, gradient);
    // A radial ramp pads both ways or neither: either option pads.
    const bool pads = options != CGGradientDrawingOptions::none;
    cairo_pattern_set_extend(pattern, pads ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, impl_->state().alpha);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

std::shared_ptr<CGImage> CGContext::makeImage() const {
    (void)impl_->cairo();
    // A context nothing was drawn on gets its bitmap first, so the result is a fully transparent
    // image.
    return detail::imageFromSurface(impl_->surface.get());
}

std::ostream& operator<<(std::ostream& out, const CGDrawingCall& call) {
    out << kindNames[static_cast<int>(call.kind)];
    if (call.kind == CGDrawingCall::Kind::saveGState ||
        call.kind == CGDrawingCall::Kind::restoreGState)
        return out;
    out << " " << call.bounds;
    // A clear colour, a zero width and an alpha of 1 are left out of the text, so a fill made with
    // the clear colour prints without a colour.
    if (call.color != CGColor::clear()) out << " " << call.color;
    for (const auto& color : call.colors)
        out << " " << color;
    if (call.lineWidth != 0) out << " width " << call.lineWidth;
    if (call.alpha != 1) out << " alpha " << call.alpha;
    return out;
}
