/*
 * Wires the view to the model and lifts the content over the keyboard. `bind` puts the model's
 * date into the view, then sends both exits, the close button and the first complete entry, to the
 * model's `closeSubject`. Keyboard events take their own path to `adjustForKeyboard`, which builds
 * on the inset it set the time before.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewController.hpp"

#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+DateSelector.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Header.hpp"

void AddBloodPressureViewController::bind() {
    const auto model = viewModel();
    const auto root = rootView();
    root->setSelectedDate(model->date);
    const std::weak_ptr<AddBloodPressureViewModel> weakModel = model;
    tap(root->headerView->closeButton).bind(model->closeSubject).disposed(disposeBag);
    // Every save closes the screen, so a second tap while it goes stores nothing more.
    root->saveObservable()
        .take(1)
        .subscribe([weakModel](const AddBloodPressureView::Entry& entry) {
            const auto m = weakModel.lock();
            if (!m) return;
            // Saving comes first, so a saved signal goes out before the close.
            m->save(std::get<0>(entry), std::get<1>(entry), std::get<2>(entry));
            m->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    const std::weak_ptr<AddBloodPressureViewController> weak =
        std::static_pointer_cast<AddBloodPressureViewController>(shared_from_this());
    auto& keyboard = KeyboardNotificationCenter::shared();
    // Hiding uses the same path: a frame below the screen overlaps nothing, so the inset returns
    // to 0.
    Rx::Observable<KeyboardNotificationCenter::Event>::merge(
        {keyboard.keyboardWillShow(), keyboard.keyboardWillHide()})
        .subscribe([weak](const KeyboardNotificationCenter::Event& event) {
            if (const auto self = weak.lock())
                self->adjustForKeyboard(event.frame, event.duration, event.options);
        })
        .disposed(disposeBag);
}

void AddBloodPressureViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    rootView()->systolicTextField->becomeFirstResponder();
}

void AddBloodPressureViewController::adjustForKeyboard(const CGRect& frame, double duration,
                                                       UIViewAnimationOptions options) {
    const auto root = rootView();
    const auto keyboard = root->convertFrom(frame, nullptr);
    auto safe = root->safeAreaLayoutGuide()->layoutFrame();
    // The layout frame already leaves out the inset set last time, so that is added back before
    // measuring. Say the safe area ends at 766 and the keyboard starts at 500: the overlap is 266
    // and the bottom moves to 500. The next event adds 266, reaches 766 and finds 266 again;
    // without this it would find 0 and drop the inset.
    const auto extra = additionalSafeAreaInsets().bottom;
    safe.origin.y -= extra;
    safe.size.height += 2 * extra;
    const CGFloat height = safe.intersection(keyboard).size.height;
    const std::weak_ptr<AddBloodPressureViewController> weak =
        std::static_pointer_cast<AddBloodPressureViewController>(shared_from_this());
    UIView::animate(duration, 0, options, [weak, height] {
        const auto self = weak.lock();
        if (!self) return;
        auto insets = self->additionalSafeAreaInsets();
        insets.bottom = height;
        self->setAdditionalSafeAreaInsets(insets);
        // Laying out inside the block makes the button's move part of the animation.
        self->view()->layoutIfNeeded();
    });
}
