#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViews/Section/SettingsView+SectionView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIStackView.hpp"

using ItemView = SettingsView::SectionView::ItemView;

SettingsView::SettingsView() : SettingsView(CGRect::zero()) {}

SettingsView::SettingsView(const CGRect& frame)
    : AppView(frame), scrollView(Foundation::makeShared<OneTouchScrollView>()),
      contentView(Foundation::makeShared<UIView>()),
      stackView(Foundation::makeShared<UIStackView>()), signInView(make<ImageLabelView>()),
      emailView(make<ItemView>(ItemType::email)),
      accountView(make<SectionView>(SectionType::account)),
      applicationView(make<SectionView>(SectionType::application)),
      logoImageView(Foundation::makeShared<UIImageView>()),
      versionLabel(Foundation::makeShared<UILabel>()) {}

void SettingsView::setupViews() {
    setBackgroundColor(EntryStyle::color("#ECF1F4"));
    addSubview(scrollView);
    scrollView->addSubview(contentView);
    contentView->addSubview(stackView);
    contentView->addSubview(logoImageView);
    contentView->addSubview(versionLabel);

    scrollView->setLayoutMargins(UIEdgeInsets{});
    scrollView->setContentInset(UIEdgeInsets{20, 0, 0, 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    scrollView->setAlwaysBounceHorizontal(false);
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);

    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(16);
    for (const auto& view : {emailView, std::static_pointer_cast<UIView>(signInView),
                             std::static_pointer_cast<UIView>(accountView),
                             std::static_pointer_cast<UIView>(applicationView)})
        stackView->addArrangedSubview(view);
    stackView->setCustomSpacing(0, accountView);

    signInView->layer()->setCornerRadius(12);
    signInView->setBackgroundColor(EntryStyle::color("primary_black"));
    signInView->stackView->setSpacing(8);
    signInView->setImageSize(24);
    signInView->imageView->setImage(UIImage::named("Consent/ico_vitalune"));
    signInView->imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    const auto banner = NSMutableAttributedString::make(localized("registration_settings_title"));
    banner->addAttribute(NSAttributedString::Key::foregroundColor,
                         EntryStyle::color("secondary_white"), {0, banner->length()});
    applyLineHeight(*banner, TextStyle::semibold17, signInView->titleLabel->textAlignment(),
                    signInView->titleLabel->lineBreakMode());
    signInView->titleLabel->setAttributedText(banner);

    emailView->setBackgroundColor(EntryStyle::color("secondary_white"));
    emailView->layer()->setCornerRadius(12);

    logoImageView->setImage(UIImage::named("Dashboard/TotalMeasurements/ico_new_logo"));
    logoImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    versionLabel->setText("Version " + appVersion());
    versionLabel->setTextColor(EntryStyle::color("primary_gray"));
    versionLabel->setFont(EntryStyle::font("SFProDisplay-Regular", 15));
}

void SettingsView::setup() {
    AppView::setup();
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide());
        make.left().right().bottom().equalToSuperview();
    });
    // The scroll view's content size follows the content view's frame (layoutSubviews).
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scrollView);
        make.height().greaterThanOrEqualTo(scrollView).offset(-20);
        make.height().equalTo(scrollView).offset(-20).priority(250);
    });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(scrollView).multipliedBy(0.9);
    });
    signInView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    const CGFloat logoBottom = Device::hasNotch() ? 60 : 40;
    logoImageView->makeConstraints([this, logoBottom](ConstraintMaker& make) {
        make.size().equalTo(CGSize{130, 43});
        make.centerX().equalToSuperview();
        make.top().greaterThanOrEqualTo(stackView->bottomAnchor()).offset(16);
        make.bottom().equalToSuperview().offset(-logoBottom);
    });
    versionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(logoImageView->bottomAnchor()).offset(5);
    });

    const auto email = std::static_pointer_cast<ItemView>(emailView);
    Rx::Observable<ItemType>::merge(
        {accountView->itemTappedSubject.asObservable(),
         applicationView->itemTappedSubject.asObservable(),
         tap(email->button).map([](const std::monostate&) { return ItemType::email; })})
        .bind(itemTappedSubject.asObserver())
        .disposed(disposeBag);
}

void SettingsView::layoutSubviews() {
    AppView::layoutSubviews();
    if (scrollView->contentSize() != contentView->frame().size)
        scrollView->setContentSize(contentView->frame().size);
}

void SettingsView::configure(const std::optional<VitaluneUser>& user) {
    const bool signedIn = user && user->userId;
    signInView->setHidden(signedIn);
    emailView->setHidden(!signedIn);
    std::static_pointer_cast<ItemView>(emailView)->setTitle(user ? user->email.value_or("") : "");
}
