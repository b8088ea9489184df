/*
 * Checks images as bitmaps with a scale: reading pixels, PNG round trips, drawing, tinting, and
 * lookup by name in a bundle. The first group renders a small two-coloured image and compares what
 * comes back, with a temporary folder for its files. The second group writes PNG files into bundle
 * folders and asks for them by name. Those lookups share a cache of decoded images per resource
 * folder, so what a test writes, removes and asks for must happen in the order shown.
 */
#include "UIKit/UIImage.hpp"

#include "GraphicsTestSupport.hpp"
#include "UIKit/UIGraphicsImageRenderer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <latch>
#include <thread>
#include <vector>

namespace {

class UIImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so different tests do not touch each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("uiimage-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that ended before TearDown may have left files here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A 4 × 2 point image at scale 2: the left half red, the right half half-transparent blue.
    static std::shared_ptr<UIImage> twoTone() {
        // The bitmap is 8 × 4 pixels, and the colours meet at pixel column 4, a whole pixel edge,
        // so no column mixes the two.
        const UIGraphicsImageRenderer renderer({4, 2}, {.scale = 2});
        return renderer.image([](UIGraphicsImageRendererContext& context) {
            UIColor::redColor().setFill();
            context.fill({0, 0, 2, 2});
            UIColor(0, 0, 1, 0.5).setFill();
            context.fill({2, 0, 2, 2});
        });
    }

    std::filesystem::path dir_;
};

// The tolerance leaves room for rounding when a half-transparent colour is stored in a bitmap.
// ASSERT_TRUE leaves only this helper, which protects the dereferences below it; the calling test
// goes on.
void expectColor(const std::optional<UIColor>& actual, const UIColor& expected) {
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->red(), expected.red(), 0.01) << *actual;
    EXPECT_NEAR(actual->green(), expected.green(), 0.01) << *actual;
    EXPECT_NEAR(actual->blue(), expected.blue(), 0.01) << *actual;
    EXPECT_NEAR(actual->alpha(), expected.alpha(), 0.01) << *actual;
}

TEST_F(UIImageTest, PixelColorReadsThePointAtTheImagesScale) {
    const auto image = twoTone();
    EXPECT_EQ(image->size(), (CGSize{4, 2}));
    EXPECT_EQ(image->scale(), 2);
    // 1.9 × 2 = 3.8 falls in pixel 3, the last red column, and 2.0 × 2 = 4 is the first blue one.
    expectColor(image->pixelColor({1.9, 1.9}), UIColor::redColor());
    expectColor(image->pixelColor({2.0, 0}), UIColor(0, 0, 1, 0.5));
    // The far edge is exclusive: x = 4 would be pixel 8 of columns 0 to 7.
    EXPECT_FALSE(image->pixelColor({4, 0}));
    // -0.2 in pixels would become 0 if it were cut off towards zero, and 1e300 does not fit an
    // integer index, so both must be refused by range.
    EXPECT_FALSE(image->pixelColor({-0.1, 0}));
    EXPECT_FALSE(image->pixelColor({1e300, 0}));
}

TEST_F(UIImageTest, PNGFileRoundTripKeepsPixelsAndTakesTheScaleFromTheName) {
    const auto image = twoTone();
    const auto png = image->pngData();
    ASSERT_TRUE(png);
    const auto path = dir_ / "two-tone@2x.png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()),
               static_cast<std::streamsize>(png->size()));
    const auto loaded = UIImage::make(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->scale(), 2);
    EXPECT_EQ(loaded->size(), image->size());
    // The bytes must match exactly, also in the half-transparent part.
    EXPECT_EQ(loaded->cgImage()->dataProvider()->bytes(),
              image->cgImage()->dataProvider()->bytes());

    // Bytes have no file name to take a scale from, so the caller gives it: 8 × 4 pixels at scale
    // 3.
    const auto fromData = UIImage::make(*png, 3);
    ASSERT_TRUE(fromData);
    EXPECT_EQ(fromData->size(), (CGSize{8.0 / 3, 4.0 / 3}));
}

TEST_F(UIImageTest, UnreadableSourcesGiveNoImage) {
    EXPECT_EQ(UIImage::make(dir_ / "missing.png"), nullptr);
    const auto notPNG = dir_ / "notes.png";
    std::ofstream(notPNG) << "not a picture";
    EXPECT_EQ(UIImage::make(notPNG), nullptr);
    // Only the first four bytes of the PNG signature: a file cut short must give null as well.
    EXPECT_EQ(UIImage::make(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}), nullptr);
    // An image may exist without a bitmap; its size is then zero, and it has neither pixels nor
    // PNG data.
    const UIImage empty(nullptr);
    EXPECT_FALSE(empty.pngData());
    EXPECT_FALSE(empty.pixelColor({0, 0}));
    EXPECT_EQ(empty.size(), CGSize::zero());
}

TEST_F(UIImageTest, RenderingModeIsRecordedOnACopySharingTheBitmap) {
    const auto image = twoTone();
    EXPECT_EQ(image->renderingMode(), UIImage::RenderingMode::automatic);
    const auto glyph = image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(glyph->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    // Compares pointers: the copy must not duplicate the pixels.
    EXPECT_EQ(glyph->cgImage(), image->cgImage());
    EXPECT_EQ(glyph->scale(), image->scale());
    EXPECT_EQ(image->renderingMode(), UIImage::RenderingMode::automatic);
}

TEST_F(UIImageTest, DrawsIntoTheCurrentContextInPoints) {
    const auto image = twoTone();
    // At scale 1 two image pixels shrink into one. The colours still meet on a whole pixel, at x =
    // 6, so the results stay unmixed.
    const UIGraphicsImageRenderer renderer({8, 4}, {.scale = 1});
    const auto drawn = renderer.image([&](UIGraphicsImageRendererContext&) {
        image->draw(CGPoint{4, 2});
    });
    // A 4 × 2 point image lands on points 4..7 × 2..3.
    expectColor(drawn->pixelColor({4, 2}), UIColor::redColor());
    expectColor(drawn->pixelColor({7, 3}), UIColor(0, 0, 1, 0.5));
    expectColor(drawn->pixelColor({3, 2}), UIColor::clearColor());
    // Without a current context nothing happens.
    image->draw(CGRect(0, 0, 4, 2));
}

TEST_F(UIImageTest, TintColorMakesASilhouetteOfTheImagesAlpha) {
    // Only the alpha of the source counts: opaque red becomes opaque green, and half-transparent
    // blue becomes green at 0.5.
    const auto tinted = twoTone()->withTintColor(UIColor(0, 1, 0, 1));
    EXPECT_EQ(tinted->renderingMode(), UIImage::RenderingMode::alwaysOriginal);
    EXPECT_EQ(tinted->scale(), 2);
    expectColor(tinted->pixelColor({0.5, 0.5}), UIColor(0, 1, 0, 1));
    expectColor(tinted->pixelColor({3.5, 1.5}), UIColor(0, 1, 0, 0.5));
}

// Works in the fixture's main bundle, whose folder is bundleDir_, so files written there can be
// found by name.
class UIImageNamedTest : public GraphicsTest {};

// PNG bytes of a one-colour image of `size` pixels.
std::string solidPNG(CGSize size, const UIColor& color) {
    const auto png = UIGraphicsImageRenderer(size).pngData([&](UIGraphicsImageRendererContext& c) {
        color.setFill();
        c.fill({0, 0, size.width, size.height});
    });
    // The bytes are copied into a string, the form in which the tests hand file contents to
    // write().
    return {png.begin(), png.end()};
}

TEST_F(UIImageNamedTest, NamedImagesComeFromTheBundleWithTheirScale) {
    // 8 × 4 pixels.
    const auto png = solidPNG({8, 4}, UIColor::redColor());
    write("Measure/EKG/img_peak_0.png", png);
    write("Icons/ico_back@2x.png", png);
    write("Icons/broken.png", "not a png");

    const auto peak = UIImage::named("Measure/EKG/img_peak_0");
    ASSERT_TRUE(peak);
    EXPECT_EQ(peak->scale(), 1);
    EXPECT_EQ(peak->size(), (CGSize{8, 4}));
    // The name is given without @2x; the suffix only sets the scale, so 8 × 4 pixels become 4 × 2
    // points.
    const auto back = UIImage::named("Icons/ico_back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->scale(), 2);
    EXPECT_EQ(back->size(), (CGSize{4, 2}));

    EXPECT_FALSE(UIImage::named("Icons/broken"));
    EXPECT_FALSE(UIImage::named("Icons/missing"));
    EXPECT_FALSE(UIImage::named(""));
}

TEST_F(UIImageNamedTest, ANameIsDecodedOncePerResourceFolder) {
    write("Icons/dot.png", solidPNG({8, 4}, UIColor::redColor()));
    // A sibling of the main bundle's folder, so its files are not part of the main bundle. The two
    // dot.png files differ in size, which tells them apart later.
    const auto otherDir = bundleDir_.parent_path() / "Other";
    std::filesystem::create_directories(otherDir / "Icons");
    std::ofstream(otherDir / "Icons/dot.png", std::ios::binary)
        << solidPNG({2, 6}, UIColor::blueColor());
    const auto other = Foundation::Bundle::make(otherDir);
    ASSERT_TRUE(other);

    const auto first = UIImage::named("Icons/dot");
    ASSERT_TRUE(first);
    // Gone from the disk, the name still gives the image decoded before: the very same one.
    std::filesystem::remove(bundleDir_ / "Icons/dot.png");
    EXPECT_EQ(UIImage::named("Icons/dot"), first);
    // Naming the main bundle explicitly must reach the same cache entry as leaving it out.
    EXPECT_EQ(UIImage::named("Icons/dot", *Foundation::Bundle::main()), first);

    // The same name in another folder is that folder's own image, kept just as well.
    const auto fromOther = UIImage::named("Icons/dot", *other);
    ASSERT_TRUE(fromOther);
    // The folder is part of the key; with the name alone, the second bundle would get the first
    // one's image.
    EXPECT_NE(fromOther, first);
    EXPECT_EQ(fromOther->size(), (CGSize{2, 6}));
    EXPECT_EQ(first->size(), (CGSize{8, 4}));
    EXPECT_EQ(UIImage::named("Icons/dot", *other), fromOther);
}

TEST_F(UIImageNamedTest, ANameThatFoundNoImageIsLookedForAgain) {
    struct Case {
        const char* name;
        const char* before; // the file's contents first; null for no file
    };
    const Case cases[] = {{"Icons/later", nullptr}, {"Icons/mended", "not a png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) write(std::string(c.name) + ".png", c.before);
        EXPECT_FALSE(UIImage::named(c.name));
        // Asked twice, since a remembered failure would show only from the second call on, and
        // then also hide the file written next.
        EXPECT_FALSE(UIImage::named(c.name));
        // For "Icons/mended" the broken .png is still there, so the lookup must get past it to the
        // @2x file: 6 pixels at scale 2 give 3 points.
        write(std::string(c.name) + "@2x.png", solidPNG({6, 6}, UIColor::greenColor()));
        const auto found = UIImage::named(c.name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->scale(), 2);
        EXPECT_EQ(found->size(), (CGSize{3, 3}));
    }
}

TEST_F(UIImageNamedTest, ThreadsAskingForOneNameShareOneImage) {
    write("Icons/shared.png", solidPNG({16, 16}, UIColor::redColor()));
    constexpr int threads = 8;
    std::vector<std::shared_ptr<UIImage>> images(threads);
    // Holds the threads until all eight have arrived, so that their first lookups overlap as far
    // as possible.
    std::latch start(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        // The index is captured by value because the loop goes on changing i. Each thread writes
        // only its own slot of a vector that is already full size, so the slots need no lock.
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            images[static_cast<std::size_t>(i)] = UIImage::named("Icons/shared");
        });
    }
    for (auto& worker : workers)
        worker.join();
    // Checked first because eight null pointers would also be equal to one another.
    ASSERT_TRUE(images[0]);
    for (const auto& image : images)
        EXPECT_EQ(image, images[0]);
    EXPECT_EQ(UIImage::named("Icons/shared"), images[0]);
}

} // namespace
