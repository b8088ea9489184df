#pragma once
// A drawing destination over an RGBA bitmap. Coordinates are in user space, mapped to pixels by the
// current transform (CTM); the bitmap's origin is its top-left pixel and y grows downwards.
// Graphics state (colours, line settings, alpha, blend mode, clip, CTM) is saved and restored as a
// stack; the current path is not part of it and is consumed by each fill, stroke or clip.
// Reference type, shared as std::shared_ptr<CGContext>; used by one thread at a time.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "CoreGraphics/CGPath.hpp"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class CGImage;
class CGContext;
typedef struct _cairo cairo_t;

namespace detail {
// The cairo context behind a CGContext, for other kits that draw with cairo or pango directly
// (text, layer trees). Its state is the context's: a drawing made through it is clipped and
// transformed like any other, but the context's alpha is not applied and nothing is recorded.
[[nodiscard]] cairo_t* cairoContext(CGContext& context);
// Whether anything may have been drawn into the context yet: a drawing call was made or the cairo
// context was handed out (whose drawing the context does not see). False means the bitmap is
// still as made.
[[nodiscard]] bool mayHaveDrawn(const CGContext& context);
} // namespace detail

enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };
enum class CGPathDrawingMode { fill, eoFill, stroke, fillStroke, eoFillStroke };
enum class CGBlendMode {
    normal,
    multiply,
    screen,
    clear,
    copy,
    sourceIn,
    sourceAtop,
    destinationIn,
    destinationOut
};

// One drawing operation as a recording context keeps it, for tests of code that draws. Bounds are
// in pixels: the user-space box of what was drawn, mapped through the CTM of the moment.
struct CGDrawingCall {
    enum class Kind {
        saveGState,
        restoreGState,
        fillPath,
        strokePath,
        clip,
        clear,
        drawImage,
        drawLinearGradient,
        drawRadialGradient
    };

    Kind kind = Kind::fillPath;
    CGRect bounds;
    // The fill colour for fills, the stroke colour for strokes, else clear.
    CGColor color = CGColor::clear();
    // The ramp of a gradient, else empty.
    std::vector<CGColor> colors;
    // The stroke's line width in user space, else 0.
    CGFloat lineWidth = 0;
    // The context's alpha at the time.
    CGFloat alpha = 1;

    bool operator==(const CGDrawingCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CGDrawingCall& call);

// A bitmap that cannot be made or drawn into (a size too large, memory exhausted).
class CGContextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CGContext {
public:
    // A transparent bitmap context of width × height pixels. Throws CGContextError when the bitmap
    // cannot be made.
    [[nodiscard]] static std::shared_ptr<CGContext> makeBitmap(std::size_t width,
                                                               std::size_t height);
    // The same, but the bitmap is made on the context's first use other than a change of the
    // transform, so that a context nothing is drawn into costs no pixels. Throws CGContextError
    // for a size too large, and from that first use when the bitmap cannot be made.
    [[nodiscard]] static std::shared_ptr<CGContext> makeBitmapOnFirstUse(std::size_t width,
                                                                         std::size_t height);
    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    [[nodiscard]] std::size_t width() const;
    [[nodiscard]] std::size_t height() const;
    // The bitmap's pixels as drawn so far: premultiplied alpha, red, green, blue in native 32-bit
    // words, `bytesPerRow` bytes a row. Good until the next drawing call.
    struct Bytes {
        const std::uint8_t* data = nullptr;
        std::size_t bytesPerRow = 0;
    };
    [[nodiscard]] Bytes bytes() const;

    void saveGState();
    // Ignored when nothing is saved.
    void restoreGState();

    // Each change to the CTM applies before the current one (it acts in the current user space).
    void translateBy(CGFloat x, CGFloat y);
    void scaleBy(CGFloat x, CGFloat y);
    void rotate(CGFloat angle);
    void concatenate(const CGAffineTransform& transform);
    // User space to pixels.
    [[nodiscard]] CGAffineTransform ctm() const;

    void setFillColor(const CGColor& color);
    void setStrokeColor(const CGColor& color);
    [[nodiscard]] CGColor fillColor() const;
    [[nodiscard]] CGColor strokeColor() const;
    // Points in user space at the time of stroking; 1 to begin with.
    void setLineWidth(CGFloat width);
    [[nodiscard]] CGFloat lineWidth() const;
    void setLineCap(CGLineCap cap);
    void setLineJoin(CGLineJoin join);
    void setMiterLimit(CGFloat limit);
    // Dash lengths alternate on and off; an empty list draws solid lines.
    void setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths);
    // Multiplies the alpha of everything drawn.
    void setAlpha(CGFloat alpha);
    [[nodiscard]] CGFloat alpha() const;
    void setBlendMode(CGBlendMode mode);
    void setShouldAntialias(bool antialias);

    // Building the current path, in user space at the time of each call.
    void beginPath();
    void addPath(const CGPath& path);
    void move(CGPoint to);
    void addLine(CGPoint to);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    void addRect(CGRect rect);
    void addEllipse(CGRect rect);
    void closePath();
    [[nodiscard]] bool isPathEmpty() const;

    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void strokePath();
    void drawPath(CGPathDrawingMode mode);
    // Intersects the clip with the current path, then clears the path.
    void clip(CGPathFillRule rule = CGPathFillRule::winding);
    void clip(CGRect rect);

    // Conveniences over a fresh path; the current path is kept.
    void fill(CGRect rect);
    void stroke(CGRect rect);
    void fillEllipse(CGRect rect);
    void strokeEllipse(CGRect rect);
    // Makes the rectangle transparent, whatever the blend mode.
    void clear(CGRect rect);

    // The image scaled into the rectangle, its top row at the rectangle's top. Images with a layout
    // this kit does not read draw nothing.
    void draw(const CGImage& image, CGRect rect);
    // Gradients fill the clip area (the whole bitmap when there is no clip).
    void drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end,
                            CGGradientDrawingOptions options);
    void drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, CGFloat startRadius,
                            CGPoint endCenter, CGFloat endRadius, CGGradientDrawingOptions options);

    // A copy of the bitmap as 8-bit premultiplied red, green, blue, alpha.
    [[nodiscard]] std::shared_ptr<CGImage> makeImage() const;

    // While recording, every drawing operation and state save or restore is also kept as a call
    // (drawing still happens). Off to begin with; turning it off keeps what was recorded.
    void setRecordsCalls(bool records);
    [[nodiscard]] bool recordsCalls() const;
    [[nodiscard]] const std::vector<CGDrawingCall>& recordedCalls() const;
    void clearRecordedCalls();

private:
    friend cairo_t* detail::cairoContext(CGContext& context);
    friend bool detail::mayHaveDrawn(const CGContext& context);
    struct Impl;
    struct Passkey {};

public:
    CGContext(Passkey, std::unique_ptr<Impl> impl);

private:
    void withPath(const CGPath& path, CGPathDrawingMode mode);
    void record(CGDrawingCall::Kind kind, CGRect userBounds, CGColor color = CGColor::clear(),
                std::vector<CGColor> colors = {}, CGFloat lineWidth = 0);
    std::unique_ptr<Impl> impl_;
};
