/*
 * Builds the course page's header from a picture and a gradient of the same size laid over it. The
 * picture view is left empty apart from a placeholder colour, and the header fixes its own height,
 * so the page has to supply only its position and width.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Header.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"

namespace InsightsView::CourseViewParts {

double HeaderView::height() {
    return Device::hasNotch() ? 340 : 200;
}

void HeaderView::setup() {
    AppSubView::setup();
    imageView = Foundation::makeShared<NukeImageView>();
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setBackgroundColor(UIColor::make("#AAB7C2"));
    gradientImageView = make<GradientView>();
    // The overlay runs from fully transparent to 68 percent opaque; black stands in if a colour
    // string cannot be parsed.
    gradientImageView->setColors(
        {UIColor::make("#1F242B").value_or(UIColor::blackColor()).withAlphaComponent(0),
         UIColor::make("#214852").value_or(UIColor::blackColor()).withAlphaComponent(0.68)});
    gradientImageView->updateGradient();
    setBackgroundColor(UIColor::clearColor());
    // An aspect-fill picture can extend beyond its frame, so the header cuts off the excess.
    setClipsToBounds(true);
    addSubview(imageView);
    addSubview(gradientImageView);
    imageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    gradientImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height()); });
}

} // namespace InsightsView::CourseViewParts
