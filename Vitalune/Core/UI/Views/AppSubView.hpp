#pragma once
// AppSubView: the base of the app's own views. Made with make<T>(...): once the most-derived view
// is built, setup() runs once (the base setup() runs setupViews()). A view keeps its
// subscriptions in disposeBag; on destruction it logs "deinit AppSubView: <class>" and then
// disposes them. Main queue only.

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <string>

class AppSubView : public UIView {
public:
    using TwoPhaseRoot = AppSubView;

    AppSubView();
    explicit AppSubView(const CGRect& frame);
    // Backed by `layer` (a gradient layer, for example).
    AppSubView(const CGRect& frame, std::shared_ptr<CALayer> layer);
    ~AppSubView() override;

protected:
    // Runs once, right after construction; overrides call the base first.
    virtual void didConstruct();
    // Overrides call the base first (which runs setupViews()), then lay out and subscribe.
    virtual void setup();
    // Adds the subviews and sets colours, fonts, images and texts; empty here.
    virtual void setupViews() {}

private:
    friend struct TwoPhaseConstruction;

    std::string className_ = "AppSubView";

protected:
    Rx::DisposeBag disposeBag;
};

// Marks the root views of screens and a few large panels.
class AppView : public AppSubView {
public:
    using AppSubView::AppSubView;
};
