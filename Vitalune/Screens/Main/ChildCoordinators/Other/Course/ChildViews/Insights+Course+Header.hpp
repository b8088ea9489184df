#pragma once
// The course page's header: the course picture under a dark gradient, 340 pt high on a notched
// phone and 200 pt otherwise. It has no configuration: the page's controller or its transition
// puts the picture into `imageView`, and the page scales it while the content is pulled down.
// Made with make<HeaderView>() by the course page; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class GradientView;
class NukeImageView;

namespace InsightsView::CourseViewParts {

class HeaderView : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "CourseHeaderView"; }
    // The fixed height on this device, in points.
    [[nodiscard]] static double height();

    std::shared_ptr<NukeImageView> imageView;
    std::shared_ptr<GradientView> gradientImageView;

protected:
    void setup() override;
};

} // namespace InsightsView::CourseViewParts
