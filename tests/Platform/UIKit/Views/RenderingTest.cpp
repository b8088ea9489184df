// A composed view tree rendered to pixels, at rest and mid-animation, and the text dump.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Debug.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIView.hpp"

#include "SolidImage.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/CGPath.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Launches a process and builds a fresh view tree for each test, so a test may change the card or
// the label without affecting the next one.
class RenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        build();
    }
    void TearDown() override {
        root.reset();
        Foundation::Process::terminate();
    }

    // A 200 × 200 white screen: a rounded vertical red-to-blue gradient card with a shadow, a
    // green image, a black stroked square drawn by a shape layer and a red attributed label.
    void build() {
        root = Foundation::makeShared<UIView>(CGRect(0, 0, 200, 200));
        root->setBackgroundColor(UIColor(1, 1, 1, 1));

        auto gradient = Foundation::makeShared<CAGradientLayer>();
        // The gradient layer is handed in as the card's own layer, so what is set on it below
        // shows through the card, and fading or moving the card in the animation test takes the
        // gradient and its shadow along.
        card = Foundation::makeShared<UIView>(CGRect(20, 20, 120, 80), gradient);
        gradient->setColors({CGColor{1, 0, 0, 1}, CGColor{0, 0, 1, 1}});
        // Start and end are fractions of the layer's bounds. The card is 80 points high from y =
        // 20, so y = 22 is about 3% down the ramp and y = 97 about 97%; both lie within the 0.08
        // tolerance of pure red and pure blue.
        gradient->setStartPoint({0.5, 0});
        gradient->setEndPoint({0.5, 1});
        gradient->setCornerRadius(20);
        gradient->setShadowOpacity(1);
        // Moved down by 6, the shadow covers y from 26 to 106 while the card ends at 100. That
        // leaves a strip where y = 103 is black, and keeps the shadow away from the top left
        // corner, which is checked to be white.
        gradient->setShadowOffset({0, 6});
        gradient->setShadowRadius(1);
        gradient->setShadowPath(CGPath::make(CGRect(0, 0, 120, 80)));
        root->addSubview(card);

        // A square picture in a square frame: aspect fit fills it without empty bands, so its
        // centre at (170, 40) is green.
        auto image = Foundation::makeShared<UIImageView>(solidImage(4, 0, 255, 0));
        image->setFrame(CGRect(150, 20, 40, 40));
        image->setContentMode(UIViewContentMode::scaleAspectFit);
        root->addSubview(image);

        auto shapeHost = Foundation::makeShared<UIView>(CGRect(150, 120, 40, 40));
        auto shape = Foundation::makeShared<CAShapeLayer>();
        shape->setFrame(CGRect(0, 0, 40, 40));
        shape->setPath(CGPath::make(CGRect(5, 5, 30, 30)));
        // Without a fill the middle of the square shows the white root behind it.
        shape->setFillColor(std::nullopt);
        shape->setStrokeColor(CGColor{0, 0, 0, 1});
        // The stroke is centred on the path. The left edge lies at x = 150 + 5 = 155, so 4 points
        // of width cover 153 to 157.
        shape->setLineWidth(4);
        shapeHost->layer()->addSublayer(shape);
        root->addSubview(shapeHost);

        label = Foundation::makeShared<UILabel>(CGRect(10, 150, 130, 40));
        auto text = NSMutableAttributedString::make("HRV 42");
        text->addAttribute(NSAttributedString::Key::font, UIFont::boldSystemFont(28),
                           {0, text->length()});
        text->addAttribute(NSAttributedString::Key::foregroundColor, UIColor(1, 0, 0, 1),
                           {0, text->length()});
        label->setAttributedText(text);
        root->addSubview(label);
    }

    std::shared_ptr<UIView> root;
    std::shared_ptr<UIView> card;
    std::shared_ptr<UILabel> label;
};

// Compares red, green and blue, each strictly within the tolerance; alpha is not looked at. The
// default 0.08 is about 20 steps of 255.
bool near(const UIColor& c, double r, double g, double b, double tolerance = 0.08) {
    return std::abs(c.red() - r) < tolerance && std::abs(c.green() - g) < tolerance &&
           std::abs(c.blue() - b) < tolerance;
}

::testing::AssertionResult pixelIs(const UIImage& image, CGPoint at, double r, double g, double b) {
    // The position is in points, not pixels, which is why the same checks serve images made at
    // scale 1 and at scale 2.
    const auto color = image.pixelColor(at);
    if (!color) return ::testing::AssertionFailure() << "no pixel at " << at;
    if (near(*color, r, g, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel at " << at << " is " << *color;
}

// One matching sample is enough, as the exact glyph shapes are not under test. Samples are taken
// one point apart, and the wider tolerance of 0.15 accepts pixels slightly mixed with the white
// behind. An empty rectangle gives false.
bool labelInkIsRed(const UIImage& image, const CGRect& rect) {
    for (double y = rect.minY(); y < rect.maxY(); ++y)
        for (double x = rect.minX(); x < rect.maxX(); ++x)
            if (const auto c = image.pixelColor({x, y}); c && near(*c, 1, 0, 0, 0.15)) return true;
    return false;
}

// The composed tree's colours at known points of a 200 × 200 point image.
void expectComposedPixels(const UIImage& image, const CGRect& labelFrame) {
    // The size is in points, so it is 200 × 200 at either scale. A failure here leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(image.size(), (CGSize{200, 200}));
    // Gradient: red at the top, blue at the bottom, the rounded corner left white.
    EXPECT_TRUE(pixelIs(image, {80, 22}, 1, 0, 0));
    EXPECT_TRUE(pixelIs(image, {80, 97}, 0, 0, 1));
    EXPECT_TRUE(pixelIs(image, {21, 21}, 1, 1, 1));
    // The shadow shows below the card.
    EXPECT_TRUE(pixelIs(image, {80, 103}, 0, 0, 0));
    EXPECT_TRUE(pixelIs(image, {170, 40}, 0, 1, 0));
    // The stroke runs along the square 5 points in; inside and outside stay white.
    EXPECT_TRUE(pixelIs(image, {155, 140}, 0, 0, 0));
    EXPECT_TRUE(pixelIs(image, {170, 140}, 1, 1, 1));
    EXPECT_TRUE(pixelIs(image, {151, 121}, 1, 1, 1));
    EXPECT_TRUE(labelInkIsRed(image, labelFrame));
}

TEST_F(RenderingTest, ComposedTreeHasTheRightPixels) {
    expectComposedPixels(*UIViewRendering::image(*root, 1), label->frame());
}

TEST_F(RenderingTest, WrittenPNGReadsBackWithTheSamePixels) {
    // The file goes under the sandbox of the running process, so the process must be launched
    // before the path is asked for.
    const auto path = Foundation::Process::current().sandboxRoot() / "composed.png";
    UIViewRendering::writePNG(*root, path, 2);

    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Stream buffer iterators read the raw bytes and skip no whitespace.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // The scale is passed again here: 400 pixels at 2 a point make the 200 points that the shared
    // checks expect.
    const auto image = UIImage::make(bytes, 2);
    ASSERT_NE(image, nullptr) << path << " is not a PNG";
    ASSERT_NE(image->cgImage(), nullptr);
    // Written at scale 2: twice the points in pixels.
    EXPECT_EQ(image->cgImage()->width(), 400u);
    EXPECT_EQ(image->cgImage()->height(), 400u);
    expectComposedPixels(*image, label->frame());
}

TEST_F(RenderingTest, MidAnimationStateIsRendered) {
    // One second, no delay and a linear curve, so the elapsed time is also the fraction done. The
    // centre moves from (80, 60) to (130, 60).
    UIView::animate(1, 0, UIViewAnimationOptions::curveLinear, [&] {
        card->setAlpha(0);
        card->setCenter({80 + 50, 60});
    });
    Foundation::RunLoop::main().advance(0.5);
    const auto image = UIViewRendering::image(*root, 1);
    // Half faded over white, and half way along: the card now spans x 45...165.
    EXPECT_TRUE(pixelIs(*image, {105, 22}, 1, 0.5, 0.5));
    // This point was inside the card at rest, which spanned x 20...140, so white here shows that
    // the card has moved and not only faded.
    EXPECT_TRUE(pixelIs(*image, {30, 60}, 1, 1, 1));
    // 1.1 seconds in total, past the end of the animation: the card has alpha 0 and only the white
    // root is left.
    Foundation::RunLoop::main().advance(0.6);
    const auto after = UIViewRendering::image(*root, 1);
    EXPECT_TRUE(pixelIs(*after, {105, 22}, 1, 1, 1));
}

TEST_F(RenderingTest, TreeDumpListsClassesFramesAndText) {
    card->setAlpha(0.5);
    label->setHidden(true);
    // Each level is indented by two spaces. The newline in the searched strings matters: it shows
    // that nothing follows the frame of a view with default alpha that is not hidden.
    const std::string dump = viewTreeDescription(*root);
    EXPECT_NE(dump.find("UIView (0, 0, 200, 200)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  UIView (20, 20, 120, 80) alpha=0.5\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  UIImageView (150, 20, 40, 40)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  UILabel (10, 150, 130, 40) hidden text=\"HRV 42\"\n"), std::string::npos)
        << dump;
}

} // namespace
