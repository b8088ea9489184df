#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILongPressGestureRecognizer.hpp"
#include "UIKit/UIView.hpp"

namespace {
constexpr double duration = 0.15;
constexpr CGFloat pressedScale = 0.95;

struct AlongsideEveryone : UIGestureRecognizerDelegate {
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }
};

} // namespace

void animatePressScale(UIView& view, bool pressed) {
    const auto curve =
        pressed ? UIViewAnimationOptions::curveEaseOut : UIViewAnimationOptions::curveEaseIn;
    UIView::animate(duration, 0, curve, [&view, pressed] {
        view.setTransform(pressed ? CGAffineTransform::scale(pressedScale, pressedScale)
                                  : CGAffineTransform::identity());
    });
}

std::shared_ptr<UIGestureRecognizerDelegate> makeAlongsideEveryoneDelegate() {
    return Foundation::makeShared<AlongsideEveryone>();
}

Rx::Observable<std::monostate> addPressScaleAnimation(const std::shared_ptr<UIView>& view) {
    std::weak_ptr<UIView> weakView = view;
    return Rx::Observable<std::monostate>::create(
        [weakView](const Rx::AnyObserver<std::monostate>& observer) {
            const auto view = weakView.lock();
            if (!view) return Rx::Disposable();
            auto recognizer = Foundation::makeShared<UILongPressGestureRecognizer>();
            auto delegate = Foundation::makeShared<AlongsideEveryone>();
            recognizer->setMinimumPressDuration(0);
            recognizer->setCancelsTouchesInView(false);
            recognizer->setDelegate(delegate);
            // The recogniser keeps its delegate through its own target.
            recognizer->addTarget([weakView, observer, delegate](UIGestureRecognizer& r) {
                using State = UIGestureRecognizer::State;
                const auto state = r.state();
                if (state != State::began && state != State::ended && state != State::failed &&
                    state != State::cancelled)
                    return;
                const auto target = weakView.lock();
                if (!target) return;
                animatePressScale(*target, state == State::began);
                observer.onNext(std::monostate{});
            });
            view->addGestureRecognizer(recognizer);
            std::weak_ptr<UILongPressGestureRecognizer> weakRecognizer = recognizer;
            return Rx::Disposable([weakView, weakRecognizer] {
                const auto view = weakView.lock();
                const auto recognizer = weakRecognizer.lock();
                if (view && recognizer) view->removeGestureRecognizer(recognizer);
            });
        });
}

Rx::Observable<std::monostate>
addHighlightScaleAnimation(const std::shared_ptr<UICollectionViewCell>& cell) {
    std::weak_ptr<UICollectionViewCell> weakCell = cell;
    return cell->highlightedSetterInvoked()
        .filter([weakCell](bool) { return !weakCell.expired(); })
        .map([weakCell](bool) {
            if (const auto target = weakCell.lock()) {
                animatePressScale(*target->contentView(), target->isHighlighted());
            }
            return std::monostate{};
        });
}
