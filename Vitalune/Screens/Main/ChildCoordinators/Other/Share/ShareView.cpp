/*
 * Puts a dim layer and the sheet over a clear root view and animates both in and out. configure()
 * builds the sheet and binds its buttons, and the first draw after that starts the entrance. Share
 * taps go straight to the view's subjects, while a close tap runs the exit animation first and is
 * reported when that ends.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+ShareButton.hpp"

HMHealthMonitor::Interpretation ShareView::emptyInterpretation() {
    return {"", "", "", "", {"", UIColor::grayColor()}, ""};
}

ShareView::ShareView() : ShareView(CGRect{}) {}

ShareView::ShareView(const CGRect& frame) : AppView(frame) {
    setBackgroundColor(UIColor::clearColor());
    // The darkness sits in the colour's alpha, which leaves the view's own alpha free to run from
    // 0 to 1 in the animations.
    visualEffectView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.82));
}

void ShareView::configure(std::optional<HealthVariability> healthVariability,
                          std::vector<std::int64_t> heartScores, Interpretation interpretation,
                          bool isFromResultCard, std::string instagramAccount,
                          std::string instagramPage) {
    infoView = make<InfoView>(std::move(healthVariability), std::move(heartScores),
                              std::move(interpretation), isFromResultCard,
                              std::move(instagramAccount), std::move(instagramPage));
    // The dim layer goes in first so that it lies under the sheet, and both are in the hierarchy
    // before the constraints that relate them to the superview and to each other.
    addSubview(visualEffectView);
    addSubview(infoView);
    visualEffectView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    infoView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        // The dim layer fills the view, so in a view 800 points high the sheet is 680 high and
        // starts 120 below the top.
        make.height().equalTo(visualEffectView->heightAnchor()).multipliedBy(0.85);
    });
    bindButtons();
}

void ShareView::bindButtons() {
    const auto weak =
        std::weak_ptr<ShareView>(std::static_pointer_cast<ShareView>(shared_from_this()));
    tap(infoView->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    const auto forward = [this](const std::shared_ptr<InfoView::ShareButton>& button,
                                Rx::PublishSubject<std::monostate>& subject) {
        tap(button).bind(subject).disposed(disposeBag);
    };
    forward(infoView->instagramButton, instagramButtonTapped);
    forward(infoView->facebookButton, facebookButtonTapped);
    forward(infoView->moreButton, moreButtonTapped);
}

void ShareView::draw(const CGRect& rect) {
    AppView::draw(rect);
    // A draw before configure() leaves didOnce false, so the entrance still runs on a later draw;
    // once it has run, redraws must not restart it.
    if (didOnce || !infoView) return;
    didOnce = true;
    visualEffectView->setAlpha(0);
    // Moving by the full height takes the sheet wholly out of sight: with a height of 800 its top
    // goes from 120 to 920. The identity transform then brings it back to its laid-out place.
    infoView->setTransform(CGAffineTransform::translation(0, bounds().size.height));
    const auto weak =
        std::weak_ptr<ShareView>(std::static_pointer_cast<ShareView>(shared_from_this()));
    UIView::animate(appearanceDuration, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->visualEffectView->setAlpha(1);
        self->infoView->setTransform(CGAffineTransform::identity());
    });
}

void ShareView::close() {
    const auto weak =
        std::weak_ptr<ShareView>(std::static_pointer_cast<ShareView>(shared_from_this()));
    UIView::animate(
        closingDuration,
        [weak] {
            const auto self = weak.lock();
            if (!self) return;
            self->visualEffectView->setAlpha(0);
            self->infoView->setTransform(
                CGAffineTransform::translation(0, self->bounds().size.height));
        },
        [weak](bool) {
            // Emitted from the completion, because the subscriber dismisses the screen and an
            // earlier signal would cut the slide short.
            if (const auto self = weak.lock()) self->closeButtonTapped.onNext({});
        });
}
