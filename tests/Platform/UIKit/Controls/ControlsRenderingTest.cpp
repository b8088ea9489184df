#include "ControlsFixture.hpp"

#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UISwitch.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <cmath>

namespace {

class ControlsRenderingTest : public ControlsTest {};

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
    EXPECT_TRUE(near(picture->pixelColor({28, 35}), UIColor(0, 0, 1, 1))) << "the track when on";
    EXPECT_TRUE(near(picture->pixelColor({58, 35}), white)) << "the thumb at the right";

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
        profile.userInterfaceStyle = c.system;
        UIDevice::current()->setProfile(profile);
        auto picker = add<UIDatePicker>(CGRect{0, 100, 390, 216});
        picker->setDatePickerMode(UIDatePicker::Mode::date);
        picker->setOverrideUserInterfaceStyle(c.override_);
        picker->setTextColor(c.textColor);
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture);
        const auto month = picker->convert(picker->wheelFrame(UIDatePicker::Wheel::month), nullptr);
        const CGRect band{month.minX(), month.midY() - 12, month.width(), 24};
        EXPECT_EQ(darkPixels(*picture, band) > 20, c.darkText);
        removeAdded();
    }
}

} // namespace
