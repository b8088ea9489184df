// Frames kept between renders: each frame's pixels equal a full drawing of the tree at that
// moment, whatever changed; a frame where nothing changed draws nothing, and a change draws again
// only around the layers it touched.

#include "QuartzCore/CAFrameRenderer.hpp"

#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAFedLayer.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/CATextLayer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/CGPath.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace frame_renderer_test {

const CGColor white{1, 1, 1, 1};
const CGColor ink{0.1, 0.1, 0.2, 1};
const CGColor red{0.9, 0.2, 0.3, 1};
const CGColor blue{0.2, 0.3, 0.9, 1};

std::shared_ptr<CALayer> box(CGRect frame, std::optional<CGColor> color) {
    auto layer = Foundation::makeShared<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

// A 9 × 6 image of opaque colour steps, drawn scaled (its pixels blend into each other).
std::shared_ptr<CGImage> steps() {
    CGImage::Layout layout;
    layout.width = 9;
    layout.height = 6;
    layout.bytesPerRow = 4 * 9;
    std::vector<std::uint8_t> bytes;
    for (std::size_t y = 0; y < 6; ++y)
        for (std::size_t x = 0; x < 9; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(28 * x), std::uint8_t(40 * y),
                                       std::uint8_t(255 - 20 * x), 255});
    return Foundation::makeShared<CGImage>(layout, std::move(bytes));
}

// A screen of 200 × 300 points: a scrolling column of cards (soft shadows, one from a path,
// one from its content, a scaled picture cut by the column's edge), a translucent badge, a
// masked box, a scaled picture off the pixel grid with a spot over it, and a text line.
struct Screen {
    std::shared_ptr<CALayer> root;
    std::shared_ptr<CALayer> scroller;
    std::vector<std::shared_ptr<CALayer>> cards;
    std::shared_ptr<CALayer> badge;
    std::shared_ptr<CALayer> masked;
    std::shared_ptr<CATextLayer> text;
    std::shared_ptr<CAGradientLayer> header;
    std::shared_ptr<CALayer> picture;
    std::shared_ptr<CALayer> spot;
};

Screen makeScreen() {
    Screen s;
    s.root = box({0, 0, 200, 300}, CGColor{0.95, 0.95, 0.97, 1});
    s.header = Foundation::makeShared<CAGradientLayer>();
    s.header->setFrame({0, 0, 200, 50});
    s.header->setColors({red, blue});
    s.root->addSublayer(s.header);
    s.scroller = box({0, 50, 200, 200}, std::nullopt);
    s.scroller->setMasksToBounds(true);
    s.root->addSublayer(s.scroller);
    for (int i = 0; i < 8; ++i) {
        auto card = box({12, 8 + 46.0 * i, 176, 38}, white);
        card->setCornerRadius(9);
        card->setShadowOpacity(0.2);
        card->setShadowRadius(i % 2 ? 6 : 3);
        card->setShadowOffset({0, 2});
        if (i % 2 == 0) card->setShadowPath(CGPath::makeRoundedRect({0, 0, 176, 38}, 9, 9));
        auto dot = box({8, 9, 20, 20}, i % 3 ? red : blue);
        dot->setCornerRadius(10);
        card->addSublayer(dot);
        if (i == 4) {
            auto thumbnail = box({120, 4, 45, 30}, std::nullopt);
            thumbnail->setContents(steps());
            card->addSublayer(thumbnail);
        }
        s.scroller->addSublayer(card);
        s.cards.push_back(card);
    }
    s.badge = box({150, 60, 30, 30}, red);
    s.badge->setCornerRadius(15);
    s.badge->setOpacity(0.6);
    s.root->addSublayer(s.badge);
    s.masked = box({10, 255, 60, 40}, blue);
    s.masked->setMask(box({0, 0, 30, 40}, ink));
    s.root->addSublayer(s.masked);
    s.picture = box({100.2, 4.4, 45.5, 33.3}, std::nullopt);
    s.picture->setContents(steps());
    s.picture->setContentsGravity("resizeAspect");
    s.root->addSublayer(s.picture);
    s.spot = box({110, 10, 8, 8}, white);
    s.root->addSublayer(s.spot);
    s.text = Foundation::makeShared<CATextLayer>();
    s.text->setFrame({80, 262, 110, 30});
    s.text->setString("62 ms");
    s.text->setFontSize(18);
    s.text->setForegroundColor(ink);
    s.root->addSublayer(s.text);
    return s;
}

std::size_t differingPixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    const auto& x = a.dataProvider()->bytes();
    const auto& y = b.dataProvider()->bytes();
    std::size_t different = 0;
    for (std::size_t i = 0; i + 4 <= x.size(); i += 4)
        if (x[i] != y[i] || x[i + 1] != y[i + 1] || x[i + 2] != y[i + 2] || x[i + 3] != y[i + 3])
            ++different;
    return different;
}

// The pixels that differ inside `area` (device pixels).
std::size_t differingPixelsIn(const CGImage& a, const CGImage& b, CGRect area) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    std::size_t different = 0;
    for (auto y = static_cast<std::size_t>(area.minY()); y < static_cast<std::size_t>(area.maxY()); ++y)
        for (auto x = static_cast<std::size_t>(area.minX()); x < static_cast<std::size_t>(area.maxX());
             ++x)
            if (a.colorAt(x, y) != b.colorAt(x, y)) ++different;
    return different;
}

bool inside(CGRect outer, CGRect inner) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() &&
           inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

class CAFrameRendererTest : public LayerTest {};

TEST_F(CAFrameRendererTest, EveryFrameEqualsAFullDrawingWhateverChanged) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> change;
        // Points of the screen the damage must stay inside (null: anywhere).
        std::optional<CGRect> within;
    };
    const Case cases[] = {
        {"nothing", [](Screen&) {}, CGRect{}},
        {"scrolled by 10 points",
         [](Screen& s) { s.scroller->setBounds({0, 10, 200, 200}); }, CGRect{0, 50, 200, 200}},
        {"scrolled by a third of a pixel",
         [](Screen& s) { s.scroller->setBounds({0, 10.0 + 1.0 / 9, 200, 200}); },
         CGRect{0, 50, 200, 200}},
        {"scrolled back", [](Screen& s) { s.scroller->setBounds({0, 0, 200, 200}); },
         CGRect{0, 50, 200, 200}},
        {"a card fades", [](Screen& s) { s.cards[2]->setOpacity(0.4); },
         CGRect{0, 50, 200, 200}},
        {"a card with a content shadow moves",
         [](Screen& s) { s.cards[1]->setPosition({103, 78}); }, std::nullopt},
        {"a dot changes colour",
         [](Screen& s) { s.cards[3]->sublayers()[0]->setBackgroundColor(blue); },
         std::nullopt},
        {"the badge moves", [](Screen& s) { s.badge->setPosition({120, 120}); }, std::nullopt},
        {"the spot over the picture changes colour",
         [](Screen& s) { s.spot->setBackgroundColor(red); }, CGRect{110, 10, 8, 8}},
        {"the picture moves by a fraction of a point",
         [](Screen& s) { s.picture->setPosition({123.2, 21.4}); }, CGRect{100, 4, 47, 35}},
        {"the picture is cropped",
         [](Screen& s) { s.picture->setContentsRect({0.2, 0, 0.6, 1}); },
         CGRect{100, 4, 47, 35}},
        {"the mask widens", [](Screen& s) { s.masked->mask()->setFrame({0, 0, 50, 40}); },
         CGRect{0, 240, 90, 60}},
        {"the text changes", [](Screen& s) { s.text->setString("71 ms"); },
         CGRect{0, 180, 200, 120}},
        {"a card goes", [](Screen& s) { s.cards[4]->removeFromSuperlayer(); },
         CGRect{0, 50, 200, 200}},
        {"a card is hidden", [](Screen& s) { s.cards[0]->setHidden(true); },
         CGRect{0, 50, 200, 120}},
        {"the scroller stops clipping",
         [](Screen& s) { s.scroller->setMasksToBounds(false); }, std::nullopt},
        {"the header turns", [](Screen& s) {
             s.header->setAffineTransform(CGAffineTransform::rotation(0.05));
         }, std::nullopt},
        {"the scroller's cards turn in depth",
         [](Screen& s) {
             CATransform3D t = CATransform3DIdentity;
             t.m34 = -1.0 / 400;
             s.scroller->setSublayerTransform(CATransform3DRotate(t, 0.5, 0, 1, 0));
         },
         std::nullopt},
        {"the scroller's cards lie flat again",
         [](Screen& s) { s.scroller->setSublayerTransform(CATransform3DIdentity); },
         std::nullopt},
    };
    for (const CGFloat scale : {1.0, 3.0}) {
        auto screen = makeScreen();
        CAFrameRenderer frames(scale);
        EXPECT_EQ(frames.render(*screen.root),
                  (CGRect{0, 0, 200 * scale, 300 * scale}));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale) + "x");
            c.change(screen);
            const CGRect damage = frames.render(*screen.root);
            if (c.within) {
                // A pixel more for antialiasing.
                const CGRect allowed =
                    CGRect{c.within->minX() * scale, c.within->minY() * scale,
                           c.within->width() * scale, c.within->height() * scale}
                        .insetBy(-1, -1);
                if (c.within->isEmpty())
                    EXPECT_TRUE(damage.isEmpty()) << damage;
                else
                    EXPECT_TRUE(inside(allowed, damage)) << damage;
            }
            const auto full = CARenderer::makeImage(*screen.root, scale);
            EXPECT_EQ(differingPixels(*frames.makeImage(), *full), 0u);
        }
    }
}

// A change of most of the frame, with a fade under way, drawn from its snapshot on another
// thread while the main queue goes on changing the tree (colours, a text, a scroll, corners, a
// layer removed and released): the frame shows the tree as it was when the snapshot was taken,
// and the next frame shows it as it is then.
TEST_F(CAFrameRendererTest, AFrameDrawnFromASnapshotElsewhereShowsTheTreeAsItWasTaken) {
    const CGFloat scale = 3;
    auto screen = makeScreen();
    CAFrameRenderer frames(scale);
    frames.render(*screen.root);
    screen.scroller->setBounds({0, 40, 200, 200});
    screen.header->setColors({blue, red});
    screen.root->setBackgroundColor(white);
    auto fade = Foundation::makeShared<CABasicAnimation>("opacity");
    fade->setFromValue(CGFloat(1));
    fade->setToValue(CGFloat(0.2));
    fade->setDuration(1);
    screen.badge->add(fade, "fade");
    advance(0.4);

    const auto snapshot = CAFrameRenderer::snapshot(*screen.root);
    const auto taken = CARenderer::makeImage(*screen.root, scale);
    std::thread drawing([&] { frames.render(snapshot); });
    for (int i = 0; i < 40; ++i) {
        screen.spot->setBackgroundColor(i % 2 ? red : blue);
        screen.text->setString(std::to_string(60 + i) + " ms");
        screen.scroller->setBounds({0, 41.0 + i, 200, 200});
        screen.cards[static_cast<std::size_t>(i % 8)]->setCornerRadius(i % 12);
        screen.header->setColors({i % 2 ? red : ink, blue});
    }
    screen.masked->removeFromSuperlayer();
    screen.masked.reset();
    advance(0.3);
    drawing.join();
    EXPECT_EQ(differingPixels(*frames.makeImage(), *taken), 0u);

    frames.render(*screen.root);
    EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*screen.root, scale)),
              0u);
}

TEST_F(CAFrameRendererTest, AnAnimatedFadeDrawsOnlyAroundTheLayerAndMatchesEachMoment) {
    auto screen = makeScreen();
    CAFrameRenderer frames(2);
    frames.render(*screen.root);
    auto fade = Foundation::makeShared<CABasicAnimation>("opacity");
    fade->setFromValue(CGFloat(1));
    fade->setToValue(CGFloat(0.2));
    fade->setDuration(1);
    screen.cards[3]->add(fade, "fade");
    // The card sits at y 50 + 8 + 46 × 3 in the screen, 38 high, with a shadow of 6 points.
    const CGRect around{0, 2 * (50 + 146 - 20.0), 400, 2 * (38 + 40.0)};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        advance(0.2);
        const CGRect damage = frames.render(*screen.root);
        EXPECT_FALSE(damage.isEmpty());
        EXPECT_TRUE(inside(around.intersection({0, 0, 400, 2 * 250.0}), damage)) << damage;
        EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*screen.root, 2)),
                  0u);
    }
}

TEST_F(CAFrameRendererTest, AnUnchangedFrameDrawsNothingAndABoundsChangeDrawsAll) {
    auto screen = makeScreen();
    CAFrameRenderer frames(2);
    frames.render(*screen.root);
    EXPECT_TRUE(frames.render(*screen.root).isEmpty());
    EXPECT_TRUE(frames.render(*screen.root).isEmpty());
    EXPECT_EQ(frames.framesDrawn(), 1u);
    screen.root->setBounds({0, 0, 200, 320});
    EXPECT_EQ(frames.render(*screen.root), (CGRect{0, 0, 400, 640}));
    EXPECT_EQ(frames.wholeFramesDrawn(), 2u);
    EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*screen.root, 2)), 0u);
}

TEST_F(CAFrameRendererTest, KeptPixelsGoWithTheirLayerAndStayUnderTheLimit) {
    auto root = box({0, 0, 400, 800}, white);
    CAFrameRenderer frames(3);
    const auto addCard = [&root](CGRect frame) {
        auto card = box(frame, white);
        card->setShadowOpacity(0.3);
        card->setShadowRadius(8);
        card->setOpacity(0.9);
        root->addSublayer(card);
        return card;
    };
    // More than fit (each about 11 MB at 3x): the oldest go, the total stays under the limit.
    // Whatever layers drawn earlier in the process left is among the oldest, and goes first.
    std::vector<std::shared_ptr<CALayer>> large;
    for (int i = 0; i < 8; ++i)
        large.push_back(addCard({10 + i * 0.5, 10, 380, 780}));
    frames.render(*root);
    EXPECT_LE(CAFrameRenderer::keptPixelBytes(), CAFrameRenderer::keptPixelLimit());
    EXPECT_EQ(CAFrameRenderer::keptPixelLimit(), std::size_t{64} << 20);
    for (auto& card : large)
        card->removeFromSuperlayer();
    frames.render(*root);
    const std::size_t before = CAFrameRenderer::keptPixelBytes();
    EXPECT_LT(before, std::size_t{11} << 20) << "the large cards' pixels went with them";
    // Translucent cards with soft shadows keep their pixels between frames.
    std::vector<std::shared_ptr<CALayer>> cards;
    for (int i = 0; i < 12; ++i)
        cards.push_back(addCard({20, 10 + 60.0 * i, 360, 50}));
    frames.render(*root);
    const std::size_t withCards = CAFrameRenderer::keptPixelBytes();
    EXPECT_GT(withCards, before);
    for (auto& card : cards)
        card->removeFromSuperlayer();
    frames.render(*root);
    EXPECT_LE(CAFrameRenderer::keptPixelBytes(), before);
}

// A column scrolled over a plain backdrop keeps the frame before's pixels, moved, wherever
// nothing else changed: what comes into view, what is painted over the column (a translucent
// badge), shadows its edge cuts and layers that changed as it moved are drawn again.
// A change of the screen, named.
struct ScreenChange {
    const char* what;
    std::function<void(Screen&)> change;
};

// At each scale (1x and 3x unless given), the screen with its column clear of the header (so
// over the root's plain background alone) and `arrange`d, then each change in turn: every frame
// equals a full drawing.
void expectEachChangeOfTheColumnLooksAsDrawnAfresh(const std::vector<ScreenChange>& changes,
                                                   const std::function<void(Screen&)>& arrange,
                                                   const std::vector<CGFloat>& scales = {1, 3}) {
    for (const CGFloat scale : scales) {
        auto screen = makeScreen();
        screen.scroller->setFrame({0, 60, 200, 190});
        arrange(screen);
        CAFrameRenderer frames(scale);
        frames.render(*screen.root);
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale) + "x");
            c.change(screen);
            frames.render(*screen.root);
            EXPECT_EQ(
                differingPixels(*frames.makeImage(), *CARenderer::makeImage(*screen.root, scale)),
                0u);
        }
    }
}

// The window's scales, where a scroll by whole points moves by a part of a pixel: a phone 844
// points tall shrunk to fit a display of 1024 rows (less 80 for the window's frame), and the
// scale it usually has on a desktop.
constexpr CGFloat windowOn1024Rows = (1024.0 - 80) / 844;
constexpr CGFloat windowsUsualScale = 1.18;

TEST_F(CAFrameRendererTest, AScrolledColumnOverAPlainBackdropLooksAsDrawnAfresh) {
    const auto scrollTo = [](CGFloat y) {
        return [y](Screen& s) { s.scroller->setBounds({0, y, 200, 190}); };
    };
    expectEachChangeOfTheColumnLooksAsDrawnAfresh({
        {"down by 10 points", scrollTo(10)},
        {"down by a third of a point", scrollTo(10 + 1.0 / 3)},
        {"up by 25 points", scrollTo(10 + 1.0 / 3 - 25)},
        {"down with a dot changing colour",
         [](Screen& s) {
             s.scroller->setBounds({0, 40, 200, 190});
             s.cards[2]->sublayers()[0]->setBackgroundColor(ink);
         }},
        {"down with the badge moving",
         [](Screen& s) {
             s.scroller->setBounds({0, 60, 200, 190});
             s.badge->setPosition({60, 200});
         }},
        {"down with a card going",
         [](Screen& s) {
             s.scroller->setBounds({0, 70, 200, 190});
             s.cards[5]->removeFromSuperlayer();
         }},
        {"down by half a point", scrollTo(70.5)},
        {"back to the top", scrollTo(0)},
        {"sideways and down",
         [](Screen& s) {
             s.scroller->setBounds({6, 30, 200, 190});
         }},
    }, [](Screen&) {}, {1, windowOn1024Rows, windowsUsualScale, 3});
}

// Blurs over the scrolling column (a bar across its top, a strip below it that reaches it) and
// inside it (a band on a card): whatever moves or changes under them, what they blur is drawn
// again first, so each frame equals a full drawing.
TEST_F(CAFrameRendererTest, BlursOverAndInsideAScrolledColumnLookAsDrawnAfresh) {
    const auto scrollTo = [](CGFloat y) {
        return [y](Screen& s) { s.scroller->setBounds({0, y, 200, 190}); };
    };
    const auto bar = [](Screen& s) { return s.root->sublayers().back(); };
    const auto arrange = [](Screen& screen) {
        const auto band = box({0, 24, 176, 14}, CGColor{0, 0, 0, 0.2});
        band->setBackdropBlurRadius(8);
        screen.cards[5]->addSublayer(band);
        const auto strip = box({0, 252, 200, 10}, std::nullopt);
        strip->setBackdropBlurRadius(20);
        screen.root->addSublayer(strip);
        const auto top = box({0, 0, 200, 80}, CGColor{1, 1, 1, 0.3});
        top->setBackdropBlurRadius(20);
        screen.root->addSublayer(top);
    };
    // At the window's usual scale, over changes that move nothing by a part of a pixel.
    expectEachChangeOfTheColumnLooksAsDrawnAfresh(
        {{"a dot under the bar changes colour",
          [](Screen& s) { s.cards[0]->sublayers()[0]->setBackgroundColor(ink); }},
         {"the bar fades to half", [bar](Screen& s) { bar(s)->setOpacity(0.5); }},
         {"the band's card fades", [](Screen& s) { s.cards[5]->setOpacity(0.6); }},
         {"the spot beside the bar changes colour",
          [](Screen& s) { s.spot->setBackgroundColor(blue); }}},
        arrange, {1.18});
    expectEachChangeOfTheColumnLooksAsDrawnAfresh({
        {"down by 10 points", scrollTo(10)},
        {"down by a third of a point", scrollTo(10 + 1.0 / 3)},
        {"up by 25 points", scrollTo(10 + 1.0 / 3 - 25)},
        {"the band's card at the column's bottom edge", scrollTo(66)},
        {"the band's card under the bar", scrollTo(230)},
        {"a dot under the bar changes colour",
         [](Screen& s) { s.cards[5]->sublayers()[0]->setBackgroundColor(ink); }},
        {"the spot beside the bar changes colour",
         [](Screen& s) { s.spot->setBackgroundColor(blue); }},
        {"the bar fades to half", [bar](Screen& s) { bar(s)->setOpacity(0.5); }},
        {"the band's card fades", [](Screen& s) { s.cards[5]->setOpacity(0.6); }},
        {"back to the top", scrollTo(0)},
        {"the badge moves under the strip", [](Screen& s) { s.badge->setPosition({60, 240}); }},
        {"the bar goes", [bar](Screen& s) { bar(s)->removeFromSuperlayer(); }},
    }, arrange);
}

} // namespace frame_renderer_test

namespace frame_renderer_test {

// Six rounded marks over `root`, from `first` on by `step`.
std::vector<std::shared_ptr<CALayer>> addMarks(CALayer& root, CGRect first, CGPoint step) {
    std::vector<std::shared_ptr<CALayer>> marks;
    for (int i = 0; i < 6; ++i) {
        auto mark = box(first.offsetBy(step.x * i, step.y * i), red);
        mark->setCornerRadius(4);
        root.addSublayer(mark);
        marks.push_back(mark);
    }
    return marks;
}

// Renders the tree, then changes the marks' colours one by one (and `also`, with each mark's
// index), each frame drawing again only around what changed and equal to a full drawing.
void expectEachChangeLooksAsDrawnAfresh(CALayer& root,
                                        const std::vector<std::shared_ptr<CALayer>>& marks,
                                        const std::function<void(std::size_t)>& also = {}) {
    CAFrameRenderer frames(3);
    frames.render(root);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        marks[i]->setBackgroundColor(i % 2 ? ink : white);
        if (also) also(i);
        EXPECT_FALSE(frames.render(root).isEmpty());
        EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(root, 3)), 0u);
    }
}

// A gradient fading to clear over a backdrop, its edge off the pixel grid, under boxes that
// change: however the damage cuts the ramp, the frame equals a full drawing.
TEST_F(CAFrameRendererTest, AGradientToClearCutByTheDamageLooksAsDrawnAfresh) {
    const CGColor backdrop{0.96, 0.95, 0.93, 1};
    auto root = box({0, 0, 390, 300}, backdrop);
    auto fade = Foundation::makeShared<CAGradientLayer>();
    fade->setFrame({0, 141.33, 390, 158.67});
    fade->setColors({CGColor{0.96, 0.95, 0.93, 0}, backdrop});
    fade->setLocations(std::vector<CGFloat>{0, CGFloat(0.2f)});
    root->addSublayer(fade);
    const auto marks = addMarks(*root, {20, 120, 22.3, 21.7}, {60, 13.7});
    auto button = box({32, 230.5, 326, 56}, blue);
    button->setOpacity(0.3);
    root->addSublayer(button);
    expectEachChangeLooksAsDrawnAfresh(*root, marks, [&](std::size_t i) {
        if (i == marks.size() - 1) button->setOpacity(1);
    });
}

// A layer fed a glow: a radial ramp from a colour to clear around a centre off the pixel grid,
// as a video layer is fed its frames.
class Glow : public CAFedLayer {
public:
    void drawOwnContent(CGContext& context) const override {
        const CGRect b = bounds();
        const CGGradient ramp({CGColor{0.9, 0.4, 0.1, 1}, CGColor{0.9, 0.4, 0.1, 0}});
        const CGPoint centre{b.midX() + 0.37, b.midY() - 0.21};
        context.drawRadialGradient(ramp, centre, 0, centre, b.width() * 0.45,
                                   CGGradientDrawingOptions::none);
    }

protected:
    [[nodiscard]] std::shared_ptr<CALayer> makeCopy() const override {
        auto copy = Foundation::makeShared<Glow>();
        copy->copyStateFrom(*this);
        return copy;
    }
    [[nodiscard]] std::shared_ptr<const void> currentFeed() const override { return feed_; }

private:
    std::shared_ptr<const int> feed_ = Foundation::makeShared<const int>(1);
};

// A radial ramp fading to clear over a backdrop, under boxes that change around and over it:
// however the damage cuts the ramp, the frame equals a full drawing.
TEST_F(CAFrameRendererTest, ARadialGradientCutByTheDamageLooksAsDrawnAfresh) {
    auto root = box({0, 0, 390, 300}, CGColor{0.96, 0.95, 0.93, 1});
    auto glow = Foundation::makeShared<Glow>();
    glow->setFrame({40.33, 30.67, 310.5, 240.25});
    root->addSublayer(glow);
    expectEachChangeLooksAsDrawnAfresh(*root, addMarks(*root, {50, 40, 21.7, 23.3}, {47.3, 37.1}));
}

// Text, shapes and ramps keep what they drew: a frame that only draws around them again, or
// moves them, copies their pixels, and one where their content changed draws them anew, each
// frame equal to a full drawing.
TEST_F(CAFrameRendererTest, TextShapesAndRampsAreDrawnAgainOnlyWhenTheyChange) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CALayer>()> make;
        std::function<void(CALayer&)> change;
    };
    const Case cases[] = {
        {"text",
         [] {
             auto text = Foundation::makeShared<CATextLayer>();
             text->setString("Heart rate 62 bpm");
             text->setFontSize(17);
             text->setForegroundColor(ink);
             return text;
         },
         [](CALayer& layer) { static_cast<CATextLayer&>(layer).setString("Heart rate 64 bpm"); }},
        {"shape",
         [] {
             auto shape = Foundation::makeShared<CAShapeLayer>();
             shape->setPath(CGPath::makeEllipse({4.5, 3.25, 120, 40}));
             shape->setFillColor(blue);
             shape->setStrokeColor(ink);
             shape->setLineWidth(2.5);
             return shape;
         },
         [](CALayer& layer) { static_cast<CAShapeLayer&>(layer).setFillColor(red); }},
        {"ramp",
         [] {
             auto ramp = Foundation::makeShared<CAGradientLayer>();
             ramp->setColors({red, CGColor{0.2, 0.3, 0.9, 0}});
             return ramp;
         },
         [](CALayer& layer) {
             static_cast<CAGradientLayer&>(layer).setColors({blue, white});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = box({0, 0, 200, 120}, white);
        auto content = c.make();
        content->setFrame({30.33, 30, 150, 50});
        root->addSublayer(content);
        auto over = box({60, 20, 30, 30}, red);
        root->addSublayer(over);
        CAFrameRenderer frames(3);
        frames.render(*root);
        EXPECT_EQ(frames.contentsDrawnLastFrame(), 1u);

        over->setBackgroundColor(blue);
        EXPECT_FALSE(frames.render(*root).isEmpty());
        EXPECT_EQ(frames.contentsDrawnLastFrame(), 0u) << "a box over it changed";
        EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*root, 3)), 0u);

        content->setPosition({content->position().x + 1, content->position().y + 2});
        EXPECT_FALSE(frames.render(*root).isEmpty());
        EXPECT_EQ(frames.contentsDrawnLastFrame(), 0u) << "moved by whole pixels";
        EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*root, 3)), 0u);

        c.change(*content);
        EXPECT_FALSE(frames.render(*root).isEmpty());
        EXPECT_EQ(frames.contentsDrawnLastFrame(), 1u) << "its content changed";
        EXPECT_EQ(differingPixels(*frames.makeImage(), *CARenderer::makeImage(*root, 3)), 0u);
    }
}

} // namespace frame_renderer_test
