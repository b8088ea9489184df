/*
 * Lays out two link buttons around a thin separator and turns their taps into page values on one
 * subject. setupViews() sets the looks, while setup() adds the views, chains them from left to
 * right and subscribes to both buttons. The view opens nothing itself; whoever subscribes to
 * openURLSubject acts on the page.
 */
#include "Vitalune/Reusable/TermsPrivacyView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

namespace {

void styleLink(UIButton& button, UIControlContentHorizontalAlignment alignment) {
    button.setTitleColor(UIColor::make("#214852", 0.6), UIControlState::normal);
    if (const auto font = UIFont::make("Poppins-SemiBold", 12)) {
        button.titleLabel()->setFont(*font);
    }
    // A long title shrinks before it is cut off, down to 0.7 of its size: 12 points can become
    // 8.4.
    button.titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button.titleLabel()->setMinimumScaleFactor(0.7);
    button.setContentHorizontalAlignment(alignment);
}

} // namespace

TermsPrivacyView::TermsPrivacyView() : TermsPrivacyView(CGRect::zero()) {}

TermsPrivacyView::TermsPrivacyView(const CGRect& frame) : AppSubView(frame) {}

void TermsPrivacyView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // The left link is aligned right and the right link left, so both texts sit close to the
    // separator.
    styleLink(*termsOfUseButton, UIControlContentHorizontalAlignment::right);
    styleLink(*privacyPolicyButton, UIControlContentHorizontalAlignment::left);
    separatorImageView->setBackgroundColor(UIColor::make("#607988", 0.2));
}

void TermsPrivacyView::setup() {
    AppSubView::setup();
    addSubview(termsOfUseButton);
    addSubview(privacyPolicyButton);
    addSubview(separatorImageView);
    // All three views must already share this parent, because the constraints refer to one
    // another. The chain leaves 22 points between the buttons: 10, the separator's 2, and 10.
    termsOfUseButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalToSuperview();
        make.left().equalToSuperview();
        make.centerY().equalTo(separatorImageView);
    });
    privacyPolicyButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalToSuperview();
        make.left().equalTo(separatorImageView->rightAnchor()).offset(10);
        make.right().equalToSuperview();
        make.centerY().equalTo(separatorImageView);
    });
    separatorImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(CGSize{2, 16});
        make.left().equalTo(termsOfUseButton->rightAnchor()).offset(10);
        // The separator alone is tied to the bottom; its centre, 8 points above that edge, also
        // sets the centre of both buttons.
        make.bottom().equalToSuperview();
    });
    std::weak_ptr<TermsPrivacyView> weak =
        std::static_pointer_cast<TermsPrivacyView>(shared_from_this());
    for (const auto& [button, page] : {std::pair{termsOfUseButton, ConsentURLType::terms},
                                       std::pair{privacyPolicyButton, ConsentURLType::privacy}}) {
        // The weak capture avoids a cycle through the bag that the view owns. The page is copied
        // into each closure, as the loop's binding ends with its iteration.
        tap(button)
            .subscribe([weak, page = page](const std::monostate&) {
                if (const auto self = weak.lock()) self->openURLSubject.onNext(page);
            })
            .disposed(disposeBag);
    }
}
