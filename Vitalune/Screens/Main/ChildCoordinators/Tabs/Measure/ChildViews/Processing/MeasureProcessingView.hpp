#pragma once
// The overlay that covers the measure screen while a finished measurement is saved and the next
// screen is prepared: a beating heart on a light background, nothing else. The heart starts with
// the first draw. Made with make<MeasureProcessingView>() for each display; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>
#include <string>

class MeasureProcessingView : public AppSubView {
public:
    static constexpr CGFloat heartSide = 68;

    MeasureProcessingView();
    explicit MeasureProcessingView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "MeasureProcessingView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;
};
