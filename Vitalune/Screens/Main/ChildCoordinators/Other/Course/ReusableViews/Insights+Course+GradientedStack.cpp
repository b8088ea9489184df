/*
 * Builds a horizontal stack in the constructor and pins it to the view's edges in didConstruct,
 * the second construction phase.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ReusableViews/Insights+Course+GradientedStack.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

namespace InsightsView::CourseViewParts {

namespace {

UIFont stackFont() {
    const CGFloat size = Device::isSmallScreen() ? 11 : 14;
    // UIFont::make yields no value when the named font is not available; the system font of the
    // same size then takes its place, so font is set either way.
    return UIFont::make("Poppins-Regular", size).value_or(UIFont::systemFont(size));
}

} // namespace

GradientedStackView::GradientedStackView(const CGRect& frame) : UIView(frame), font(stackFont()) {
    stackView = Foundation::makeShared<UIStackView>();
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(10);
    stackView->setAlignment(UIStackView::Alignment::center);
}

void GradientedStackView::didConstruct() {
    addSubview(stackView);
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace InsightsView::CourseViewParts
