#pragma once
// The overlay between the last answer and the result: "#ECF1F4" with the beating heart 68 × 68
// points, 40 above the centre. show() fades it in over 0.5 s and starts the heart 0.35 s later;
// hide() fades it out over 0.5 s and stops the heart when the fade has ended. At alpha 0 it lets
// every touch through. Owned by the test's root view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>

namespace HeartRiskTest {

class ProcessingView : public AppSubView {
public:
    ProcessingView();

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

    void show();
    void hide();

protected:
    void setup() override;
};

} // namespace HeartRiskTest
