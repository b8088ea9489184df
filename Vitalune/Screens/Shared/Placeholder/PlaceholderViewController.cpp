/*
 * Lays out a title and a button on a white view, then connects both to the view model. setup()
 * builds the fixed look and the constraints; bind() copies the title in and sends the button's
 * taps to continueSubject. The title is read once, so a later change of it in the view model does
 * not reach the label.
 */
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILayoutGuide.hpp"

void PlaceholderView::setup() {
    setBackgroundColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(UIFont::systemFont(24, UIFont::Weight::semibold));
    continueButton->setTitle(
        Foundation::Bundle::main()->localizedString("placeholder_continue", "", "Localization"));
    continueButton->setTitleColor(UIColor::whiteColor());
    continueButton->setBackgroundColor(UIColor::named("primary_blue").value_or(UIColor::blueColor()));
    continueButton->layer()->setCornerRadius(12);
    addSubview(titleLabel);
    addSubview(continueButton);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(24);
        make.centerY().equalToSuperview().offset(-40);
    });
    continueButton->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(24);
        make.height().equalTo(56);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-24);
    });
}

void PlaceholderViewController::bind() {
    const auto view = rootView();
    view->titleLabel->setText(viewModel()->title);
    // The subscription lives as long as disposeBag holds it. A second bind() without emptying the
    // bag would add another and send each tap twice.
    tap(view->continueButton).bind(viewModel()->continueSubject.asObserver()).disposed(disposeBag);
}
