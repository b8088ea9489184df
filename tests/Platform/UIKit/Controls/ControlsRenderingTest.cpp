/*
 * Renders controls into a picture and checks their pixels. The tests place a control in the
 * window, draw the window at scale 1 so that picture and window coordinates agree, and then sample
 * single points or search an area for ink. Searches serve for text, whose exact glyph pixels are
 * not fixed, and single points for flat shapes. Where a test loops over cases, it ends each with
 * removeAdded(), so the next picture shows one control alone.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UISwitch.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <cmath>

namespace {

class ControlsRenderingTest : public ControlsTest {};

// A missing colour matches nothing. The tolerance of 0.02 a channel is about 5 steps of 255,
// enough for rounding but not for a different shade.
bool near(const std::optional<UIColor>& a, const UIColor& b) {
    return a && std::abs(a->red() - b.red()) < 0.02 && std::abs(a->green() - b.green()) < 0.02 &&
           std::abs(a->blue() - b.blue()) < 0.02 && std::abs(a->alpha() - b.alpha()) < 0.02;
}

TEST_F(ControlsRenderingTest, ControlsDrawTheirOwnContent) {
    const UIColor white(1, 1, 1, 1);
    window->setBackgroundColor(white);
    window->rootView()->setBackgroundColor(white);
    auto toggle = add<UISwitch>(CGRect{20, 20, 51, 31});
    toggle->setOnTintColor(UIColor(0, 0, 1, 1));
    toggle->setOn(true);
    auto field = add<UITextField>(CGRect{20, 80, 200, 40});
    field->setText("Hello");
    field->setTextColor(UIColor(1, 0, 0, 1));
    auto dots = add<UIPageControl>(CGRect{20, 140, 200, 26});
    dots->setNumberOfPages(3);
    dots->setCurrentPageIndicatorTintColor(UIColor(0, 0.5, 0, 1));

    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_TRUE(picture);
    // The switch covers x 20 to 71 and y 20 to 51, so both samples lie inside it, near its middle
    // line. White at x = 58 therefore means that the thumb covers the blue track there, not that
    // the background shows.
    EXPECT_TRUE(near(picture->pixelColor({28, 35}), UIColor(0, 0, 1, 1))) << "the track when on";
    EXPECT_TRUE(near(picture->pixelColor({58, 35}), white)) << "the thumb at the right";

    // Looks for one clearly red pixel in the left half of the field and stops at the first. The
    // limits are loose because the edges of glyphs blend with the background.
    bool red = false;
    for (int x = 20; x < 120 && !red; ++x)
        for (int y = 85; y < 115 && !red; ++y)
            if (const auto c = picture->pixelColor({x + 0.5, y + 0.5}); c && c->red() > 0.8 && c->green() < 0.4)
                red = true;
    EXPECT_TRUE(red) << "the field's text";

    // Dots 16 points apart, centred: the first (current) at x = 120 - 16.
    EXPECT_TRUE(near(picture->pixelColor({104, 153}), UIColor(0, 0.5, 0, 1)));
}

// Pixels of the picture in `area` darker than mid-grey.
int darkPixels(const UIImage& picture, const CGRect& area) {
    // The sum of the three channels is below 1.5 when their average is below 0.5. The far edges
    // are left out, so an area from y 196 to 220 covers 24 rows of pixels, and pixels without a
    // colour are not counted.
    int dark = 0;
    for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y)
            if (const auto c = picture.pixelColor({x + 0.5, y + 0.5});
                c && c->red() + c->green() + c->blue() < 1.5)
                ++dark;
    return dark;
}

TEST_F(ControlsRenderingTest, DateWheelsDrawTheirRowsInTheEffectiveAppearance) {
    struct Case {
        const char* name;
        UIUserInterfaceStyle system;
        UIUserInterfaceStyle override_;
        bool darkText;
        std::optional<UIColor> textColor = std::nullopt;
    };
    // The picker's own style wins over the system's, and an explicit text colour wins over both.
    // The window stays white throughout, so light text leaves hardly any dark pixels and dark text
    // leaves many.
    const Case cases[] = {
        {"light system", UIUserInterfaceStyle::light, UIUserInterfaceStyle::unspecified, true},
        {"dark system: light text", UIUserInterfaceStyle::dark, UIUserInterfaceStyle::unspecified,
         false},
        {"dark system, light asked for", UIUserInterfaceStyle::dark, UIUserInterfaceStyle::light,
         true},
        {"dark system, black text asked for", UIUserInterfaceStyle::dark,
         UIUserInterfaceStyle::unspecified, true, UIColor::blackColor()},
    };
    const UIColor white(1, 1, 1, 1);
    window->setBackgroundColor(white);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = UIDevice::current()->profile();
        // The profile is copied, changed and set again, so the rest of the device stays as it was.
        // Each case sets its own style and does not depend on the one before.
        profile.userInterfaceStyle = c.system;
        UIDevice::current()->setProfile(profile);
        auto picker = add<UIDatePicker>(CGRect{0, 100, 390, 216});
        picker->setDatePickerMode(UIDatePicker::Mode::date);
        picker->setOverrideUserInterfaceStyle(c.override_);
        picker->setTextColor(c.textColor);
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture);
        // The wheel's frame is in the picker's coordinates, and converting to nullptr gives window
        // coordinates, which are the picture's. The band then takes the 24 points around the
        // wheel's middle, where the selected month stands.
        const auto month = picker->convert(picker->wheelFrame(UIDatePicker::Wheel::month), nullptr);
        const CGRect band{month.minX(), month.midY() - 12, month.width(), 24};
        EXPECT_EQ(darkPixels(*picture, band) > 20, c.darkText);
        removeAdded();
    }
}

// The horizontal extent of the pixels in `area` whose colour passes `inked`: none when none does.
template <class Inked>
std::optional<std::pair<int, int>> inkedColumns(const UIImage& picture, const CGRect& area,
                                                Inked inked) {
    std::optional<std::pair<int, int>> extent;
    for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            // Adding 0.5 samples the middle of a pixel rather than its corner.
            const auto c = picture.pixelColor({x + 0.5, y + 0.5});
            if (!c || !inked(*c)) continue;
            // Both ends are columns that hold ink, so the far one counts as part of the extent:
            // ink in columns 190 to 199 gives {190, 199}, which is ten columns wide.
            if (!extent) extent = std::pair{x, x};
            extent->first = std::min(extent->first, x);
            extent->second = std::max(extent->second, x);
        }
    return extent;
}

// One column of rows given by title alone, plainly or styled in red.
struct TitledRows : UIPickerViewDataSource, UIPickerViewDelegate {
    bool styled = false;
    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override { return 12; }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override {
        // Exactly one of the two title methods answers at a time. A styled picker has no plain
        // title to fall back on, so red ink proves that the attributed one was drawn.
        return styled ? std::nullopt : std::optional<std::string>("Row " + std::to_string(row));
    }
    std::shared_ptr<NSAttributedString> attributedTitleForRow(UIPickerView&, int row,
                                                              int) override {
        if (!styled) return nullptr;
        return NSAttributedString::make(
            "Row " + std::to_string(row),
            {{NSAttributedString::Key::foregroundColor, UIColor(1, 0, 0, 1)},
             {NSAttributedString::Key::font, UIFont::systemFont(18)}});
    }
};

TEST_F(ControlsRenderingTest, PickerRowsGivenByTitleDrawCentredOverTheSelectionBand) {
    struct Case {
        const char* name;
        bool styled;
        bool (*inked)(const UIColor&);
    };
    const Case cases[] = {
        {"plain titles: dark text", false,
         [](const UIColor& c) { return c.red() + c.green() + c.blue() < 1.5; }},
        {"styled titles: in their own colour", true,
         [](const UIColor& c) { return c.red() > 0.8 && c.green() < 0.5 && c.blue() < 0.5; }},
    };
    const UIColor white(1, 1, 1, 1);
    window->setBackgroundColor(white);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picker = add<UIPickerView>(CGRect{0, 100, 390, 216});
        picker->setBackgroundColor(white);
        auto rows = Foundation::makeShared<TitledRows>();
        rows->styled = c.styled;
        picker->setDataSource(rows);
        picker->setDelegate(rows);
        // Row 5 of 12 leaves rows on both sides of the band. The data source is set first, so the
        // row exists when it is selected.
        picker->selectRow(5, 0);
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture);
        // The selected row sits in the middle of the wheel (y 208), 32 points high.
        const auto selected = inkedColumns(*picture, CGRect{0, 196, 390, 24}, c.inked);
        ASSERT_TRUE(selected) << "the selected row's title";
        // The extra 1 accounts for the width of the last column: ink in columns 180 to 209 has its
        // middle at 195, half of the picker's 390 points.
        EXPECT_NEAR((selected->first + selected->second + 1) / 2.0, 195, 3) << "centred";
        EXPECT_LT(selected->second - selected->first, 120) << "a short title, not a smear";
        // Rows above and below show too, fainter towards the edges.
        EXPECT_TRUE(inkedColumns(*picture, CGRect{0, 132, 390, 24}, [](const UIColor& p) {
            // Two rows up is centred at 208 - 64 = 144. Faded text may be very light, so anything
            // short of nearly pure white (a sum of 3) counts as ink.
            return p.red() + p.green() + p.blue() < 2.9;
        })) << "two rows up";
        // The band: a faint grey strip across the middle, inset from the sides.
        const auto band = picture->pixelColor({20.5, 208.5});
        // The sample at x = 20.5 is left of the centred title, so it shows the band and no glyph.
        // The white sample at y = 240.5 is 32 points lower, one row down and outside the band.
        ASSERT_TRUE(band);
        EXPECT_LT(band->red(), 0.97) << "the band shows beside the title";
        EXPECT_GT(band->red(), 0.85) << "the band is faint";
        EXPECT_TRUE(near(picture->pixelColor({4.5, 208.5}), white)) << "the band is inset";
        EXPECT_TRUE(near(picture->pixelColor({20.5, 240.5}), white)) << "one row high";
        removeAdded();
    }
}

// One column of twelve rows 30 points high, each shown as a view whose label is right-aligned
// in it, or given by its title alone.
struct RowViews : UIPickerViewDataSource, UIPickerViewDelegate {
    bool views = true;
    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override { return 12; }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override {
        // Adding 40 gives the twelve rows the two-digit texts 40 to 51, so their widths are close
        // and their edges can be compared between rows.
        return std::to_string(row + 40);
    }
    CGFloat rowHeightForComponent(UIPickerView&, int) override { return 30; }
    std::shared_ptr<UIView> viewForRow(UIPickerView&, int row, int,
                                       const std::shared_ptr<UIView>& reusing) override {
        if (!views) return nullptr;
        // The cast gives null both when there is no view to reuse and when it is not a label; a
        // new label is made then. The text and style are set in either case, so a reused label
        // shows nothing of its former row.
        auto label = std::dynamic_pointer_cast<UILabel>(reusing);
        if (!label) label = Foundation::makeShared<UILabel>();
        label->setText(std::to_string(row + 40));
        label->setFont(UIFont::systemFont(20));
        label->setTextColor(UIColor(0, 0, 0, 1));
        label->setTextAlignment(NSTextAlignment::right);
        return label;
    }
};

// The wheel is 216 high with its band in the middle (y 208 in the window): rows at 30, 60 and 90
// points from it show, each fainter than the one nearer the band, in their column (views at
// their own alignment), and nothing of a row is drawn past the wheel's edges.
TEST_F(ControlsRenderingTest, PickerRowsFadeWithTheirDistanceFromTheBandAndStayInTheirColumn) {
    const UIColor white(1, 1, 1, 1);
    window->setBackgroundColor(white);
    // Darker than the band's faint grey.
    const auto dark = [](const UIColor& c) { return c.red() + c.green() + c.blue() < 2.5; };
    for (const bool views : {true, false}) {
        SCOPED_TRACE(views ? "rows as views" : "rows as titles");
        auto picker = add<UIPickerView>(CGRect{0, 100, 390, 216});
        picker->setBackgroundColor(white);
        auto rows = Foundation::makeShared<RowViews>();
        rows->views = views;
        picker->setDataSource(rows);
        picker->setDelegate(rows);
        // With row 6 in the band, rows 2 to 10 are the ones that matter here, and they exist on
        // both sides.
        picker->selectRow(6, 0);
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture);
        // The darkest pixel (the lowest channel sum) of a row's 24 middle points.
        const auto darkest = [&](CGFloat centreY) {
            // Starts at 3, the sum for pure white, so an empty strip gives 3. The strip takes 24
            // of a row's 30 points, which keeps the ink of neighbouring rows out.
            double least = 3;
            for (int x = 0; x < 390; ++x)
                for (CGFloat y = centreY - 12; y < centreY + 12; ++y)
                    if (const auto c = picture->pixelColor({x + 0.5, y + 0.5}))
                        least = std::min(least, c->red() + c->green() + c->blue());
            return least;
        };
        for (const int side : {-1, 1}) {
            SCOPED_TRACE(side < 0 ? "above the band" : "below the band");
            // Walks outwards from the selected row. Above the band the centres are 178, 148 and
            // 118, below it 238, 268 and 298, and each row must be lighter than the last by more
            // than 0.1 in the channel sum.
            double nearer = darkest(208);
            for (int distance = 1; distance <= 3; ++distance) {
                const double ink = darkest(208 + side * distance * 30);
                EXPECT_LT(ink, 2.5) << "row " << distance << " out is drawn";
                EXPECT_GT(ink, nearer + 0.1) << "row " << distance << " out is fainter";
                nearer = ink;
            }
        }
        const auto selected = inkedColumns(*picture, CGRect{0, 196, 390, 24}, dark);
        // Centred at 298, which is three rows below the band: row 9, the outermost one fully
        // inside the wheel.
        const auto outer = inkedColumns(*picture, CGRect{0, 286, 390, 24}, dark);
        ASSERT_TRUE(selected && outer);
        if (views) {
            // Right-aligned texts share their last column, whatever their widths. Ink starting
            // past 300 of 390 points also shows that the label fills the column instead of being
            // centred in it.
            EXPECT_NEAR(outer->second, selected->second, 2) << "right-aligned as the selected row";
            EXPECT_GT(selected->first, 300) << "at the column's right";
            // Row 2 is centred at 208 - 120 = 88 and covers 73 to 103, while the wheel starts at
            // 100. It must therefore have a view, though just 3 of its points can show.
            EXPECT_TRUE(picker->viewForRow(2, 0)) << "the row whose top lies 3 points in";
        } else {
            // First plus last column is twice the middle, so a difference of 4 allows the centres
            // to lie 2 points apart.
            EXPECT_NEAR(outer->first + outer->second, selected->first + selected->second, 4)
                << "centred as the selected row";
        }
        // The row four out reaches 3 points into the wheel; nothing of it past the edges.
        EXPECT_FALSE(inkedColumns(*picture, CGRect{0, 316, 390, 20}, dark)) << "below the wheel";
        EXPECT_FALSE(inkedColumns(*picture, CGRect{0, 80, 390, 20}, dark)) << "above the wheel";
        removeAdded();
    }
}

} // namespace
