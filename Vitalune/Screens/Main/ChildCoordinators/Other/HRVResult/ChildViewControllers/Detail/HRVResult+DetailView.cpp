/*
 * Creates the header with the view itself, adds it to the white background and pins it to the top
 * and both sides.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"

namespace HRVResult {

DetailView::DetailView(const CGRect& frame)
    : AppView(frame), headerView(make<HeaderView>()) {}

void DetailView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(headerView);
}

void DetailView::setup() {
    AppView::setup();
    // No height is given here because the header constrains its own in its setup.
    headerView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
}

} // namespace HRVResult
