#pragma once
// The picture at the bottom of the measure screen while no finger lies on the lens: the back of
// the user's phone model, pushed down so that its camera sits where the finger points, and a
// finger on that camera. Made with make<InstructionView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>
#include <string>

namespace MeasurePrepare {

class InstructionView : public AppSubView {
public:
    // The phone picture of a model: its image name, how far it is pushed down and how far the
    // finger sits right of the centre.
    struct Placement {
        std::string image;
        CGFloat phoneOffset;
        CGFloat fingerOffset;
    };
    // Models outside the table get the three-camera picture, pushed down 190 on a tablet
    // (`isPad`), 125 otherwise.
    [[nodiscard]] static Placement placement(Device::ModelType model, bool isPad);

    InstructionView();
    explicit InstructionView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InstructionView"; }

    // Of the device the app runs on.
    [[nodiscard]] static std::shared_ptr<UIImage> phoneImage();
    [[nodiscard]] static CGFloat phoneImageOffset();
    const CGFloat fingerOffset;

    [[nodiscard]] const std::shared_ptr<UIImageView>& iphoneImageView();
    const std::shared_ptr<UIImageView> fingerImageView = Foundation::makeShared<UIImageView>();

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIImageView> iphoneImageView_;
    bool didOnce_ = false;
};

} // namespace MeasurePrepare
