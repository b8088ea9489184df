// The stress test's start view on the phones and the pad: the picture behind the title and the
// description gives them an even, light ground, so that each reads in its own colour.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"

#include "StressTestWindowTest.hpp"

#include "Support/Contrast.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class StressTestStartViewTest : public StressTestWindowTest {};

TEST_F(StressTestStartViewTest, TheTitleAndTheDescriptionStandOnAnEvenLightPartOfThePicture) {
    const std::pair<const char*, UIDeviceProfile> devices[] = {
        {"iPhone13Pro", UIDeviceProfile::iPhone13Pro()},
        {"iPhoneSE2", UIDeviceProfile::iPhoneSE2()},
        {"iPhoneSE1", UIDeviceProfile::iPhoneSE1()},
        {"iPad9", UIDeviceProfile::iPad9()}};
    for (const auto& [name, device] : devices) {
        SCOPED_TRACE(name);
        relaunchOn(device);
        const auto view = make<StressTestView>();
        show(view);
        window->layoutIfNeeded();
        ASSERT_TRUE(view->imageView->image());
        // The picture alone under the texts: hidden, their frames show what lies beneath them.
        const std::vector<std::shared_ptr<UILabel>> labels{view->titleLabel, view->subtitleLabel};
        for (const auto& label : labels) label->setHidden(true);
        window->displayIfNeeded();
        const double scale = 1;
        const auto picture = UIViewRendering::image(*window, scale);
        ASSERT_TRUE(picture && picture->cgImage());
        for (const auto& label : labels) {
            SCOPED_TRACE(label->text());
            const auto frame = label->convert(label->bounds(), nullptr);
            ASSERT_GT(frame.height(), 0);
            const auto ink = label->textColor();
            const double text = Contrast::luminance(ink.red(), ink.green(), ink.blue());
            double lightest = 0, darkest = 1;
            for (auto x = std::size_t(frame.minX() * scale); x < std::size_t(frame.maxX() * scale); ++x)
                for (auto y = std::size_t(frame.minY() * scale); y < std::size_t(frame.maxY() * scale); ++y) {
                    const auto c = picture->cgImage()->colorAt(x, y);
                    ASSERT_TRUE(c);
                    const double ground = Contrast::luminance(c->red, c->green, c->blue);
                    lightest = std::max(lightest, ground);
                    darkest = std::min(darkest, ground);
                }
            // Against its darkest point the text keeps the 3:1 of large text; the ground under
            // one text changes by no more than a faint shade.
            EXPECT_GE(Contrast::ratio(text, darkest), 3.0);
            EXPECT_LE(Contrast::ratio(lightest, darkest), 1.15) << "the ground under the text is uneven";
        }
        for (const auto& label : labels) label->setHidden(false);
        UIViewRendering::writePNG(*window, std::string("StressTestStart-") + name + ".png", 1);
    }
}

} // namespace
