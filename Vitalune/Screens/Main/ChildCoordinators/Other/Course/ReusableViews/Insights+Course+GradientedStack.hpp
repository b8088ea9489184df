#pragma once
// A small view of the course page's family: a horizontal stack (spacing 10, centred) filling it,
// with a dispose bag and the font its content would use. The course page does not place it.
// Main queue only.

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <memory>
#include <string>

class UIStackView;

namespace InsightsView::CourseViewParts {

class GradientedStackView : public UIView {
public:
    using TwoPhaseRoot = GradientedStackView;

    explicit GradientedStackView(const CGRect& frame = CGRect::zero());
    [[nodiscard]] std::string className() const override { return "GradientedStackView"; }

    std::shared_ptr<UIStackView> stackView;
    Rx::DisposeBag disposeBag;
    // "Poppins-Regular", 11 pt on small devices, 14 pt on other devices.
    UIFont font;

protected:
    // Lays the parts out once the view is owned.
    virtual void didConstruct();

private:
    friend struct ::TwoPhaseConstruction;
};

} // namespace InsightsView::CourseViewParts
