/*
 * Styles the bar over a text field, pins its two buttons to the edges and connects their taps to
 * the field, one function for each job. The styling has to run before the layout, because the
 * constraints refer to the superview the buttons gain there. The binding depends on neither and
 * leaves its subscriptions in the caller's bag, so dropping the bag disconnects both buttons.
 */
#include "Vitalune/Reusable/AgeFieldToolbar.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UITextInput.hpp"
#include "UIKit/UIToolbar.hpp"

namespace {

// A font name that does not load falls back to the system font at the same 16 points, so the
// titles keep their size.
UIFont toolbarFont(std::string_view name) {
    return UIFont::make(name, 16).value_or(UIFont::systemFont(16));
}

} // namespace

void setUpAgeFieldToolbar(UIToolbar& toolbar, const std::shared_ptr<UIButton>& cancel,
                          const std::shared_ptr<UIButton>& done) {
    toolbar.setBackgroundColor(UIColor::whiteColor());
    toolbar.layer()->setShadowColor(UIColor::whiteColor().withAlphaComponent(0.05).cgColor());
    toolbar.layer()->setShadowOffset({0, -1});
    toolbar.layer()->setShadowRadius(0);
    toolbar.layer()->setShadowOpacity(1);
    cancel->setTitle("Cancel");
    cancel->setTitleColor(UIColor::make("#A7B0B8").value_or(UIColor::blackColor()));
    cancel->titleLabel()->setFont(toolbarFont("SFProDisplay-Regular"));
    done->setTitle("Done");
    done->setTitleColor(UIColor::named("primary_button_blue").value_or(UIColor::blackColor()));
    done->titleLabel()->setFont(toolbarFont("SFProDisplay-Semibold"));
    toolbar.addSubview(cancel);
    toolbar.addSubview(done);
    toolbar.setCancelControl(cancel);
    toolbar.setDefaultControl(done);
}

void layOutAgeFieldToolbar(UIButton& cancel, UIButton& done) {
    cancel.makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().inset(16);
        make.centerY().equalToSuperview();
    });
    done.makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview().inset(16);
        make.centerY().equalToSuperview();
    });
}

void bindAgeFieldToolbar(const std::shared_ptr<UITextField>& field,
                         const std::shared_ptr<UIButton>& cancel,
                         const std::shared_ptr<UIButton>& done, std::function<void()> afterDone,
                         Rx::DisposeBag& bag) {
    // The closures hold the field weakly, so a bag that outlives the field does not keep it alive;
    // a tap after that does nothing.
    const auto weak = std::weak_ptr<UITextField>(field);
    tap(done)
        .subscribe([weak, afterDone = std::move(afterDone)](const std::monostate&) {
            const auto input = weak.lock();
            if (!input) return;
            // Editing ends before the callback, so afterDone finds the field already closed. An
            // empty callback is skipped, as calling an empty std::function throws.
            endEditing(*input, true);
            if (afterDone) afterDone();
        })
        .disposed(bag);
    // Cancel gives the field back the text it held when the editing began, so a cancelled
    // change of an age of 42 keeps the 42.
    const auto before = Foundation::makeShared<std::string>();
    // Both closures share this one string: each start of editing overwrites it, and it is empty
    // until the first.
    controlEvent(field, UIControlEvents::editingDidBegin)
        .subscribe([weak, before](const std::monostate&) {
            if (const auto input = weak.lock()) *before = input->text();
        })
        .disposed(bag);
    tap(cancel)
        .subscribe([weak, before](const std::monostate&) {
            const auto input = weak.lock();
            if (!input) return;
            // The old text goes back first, so whatever reacts to the end of editing already finds
            // the restored value.
            input->setText(*before);
            endEditing(*input, true);
        })
        .disposed(bag);
}
