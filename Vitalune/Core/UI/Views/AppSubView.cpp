/*
 * Sets a view up in a separate step after construction, since virtual calls from a constructor
 * cannot reach derived overrides.
 */
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Console.hpp"
#include "QuartzCore/CALayer.hpp"

#include <utility>

AppSubView::AppSubView() : AppSubView(CGRect::zero()) {}

AppSubView::AppSubView(const CGRect& frame) : UIView(frame) {}

AppSubView::AppSubView(const CGRect& frame, std::shared_ptr<CALayer> layer)
    : UIView(frame, std::move(layer)) {}

AppSubView::~AppSubView() {
    Foundation::print("deinit AppSubView: " + className_);
    disposeBag = Rx::DisposeBag();
}

void AppSubView::didConstruct() {
    // Saved now because the derived part is already gone when the base destructor runs.
    className_ = className();
    setup();
}

void AppSubView::setup() {
    setupViews();
}
