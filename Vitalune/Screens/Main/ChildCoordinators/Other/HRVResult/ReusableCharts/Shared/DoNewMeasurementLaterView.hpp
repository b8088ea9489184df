#pragma once
// The "one measurement so far" banner of the result charts: a rounded translucent panel with an
// info icon over one centred text.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <memory>

class DoNewMeasurementLaterView : public UIView {
public:
    // Made with make<DoNewMeasurementLaterView>(): it builds itself once it is made.
    using TwoPhaseRoot = DoNewMeasurementLaterView;

    DoNewMeasurementLaterView();
    [[nodiscard]] std::string className() const override { return "DoNewMeasurementLaterView"; }

    std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();

private:
    friend struct TwoPhaseConstruction;
    void didConstruct();
};
