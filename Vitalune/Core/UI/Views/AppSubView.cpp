#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Console.hpp"

AppSubView::AppSubView() : AppSubView(CGRect::zero()) {}

AppSubView::AppSubView(const CGRect& frame) : UIView(frame) {}

AppSubView::~AppSubView() {
    Foundation::print("deinit AppSubView: " + className_);
    disposeBag = Rx::DisposeBag();
}

void AppSubView::didConstruct() {
    className_ = className();
    setup();
}

void AppSubView::setup() {
    setupViews();
}
