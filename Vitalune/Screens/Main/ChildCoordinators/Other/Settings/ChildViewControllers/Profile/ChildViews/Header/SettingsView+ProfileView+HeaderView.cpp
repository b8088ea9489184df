/*
 * Lays out the profile header as a centred column of picture, title and description. setupViews
 * puts the views into the hierarchy and styles them, and setup ties them to each other and to the
 * header, which works only once they share that hierarchy.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Header/SettingsView+ProfileView+HeaderView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

using HeaderView = SettingsView::ProfileView::HeaderView;

// The pointers are const, so the views are made here and stay the same for the header's lifetime.
HeaderView::HeaderView()
    : userImageView(Foundation::makeShared<UIImageView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      descriptionLabel(Foundation::makeShared<UILabel>()) {}

void HeaderView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(userImageView);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
    userImageView->setImage(UIImage::named("Settings/Profile/img_user"));
    titleLabel->setText(localized("common_words_profile"));
    titleLabel->setFont(EntryStyle::font("Poppins-Bold", 18));
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setText(localized("profile_tell_about_youself"));
    descriptionLabel->setFont(EntryStyle::font("Poppins-Regular", 16));
    descriptionLabel->setTextColor(EntryStyle::color("primary_gray"));
    // Zero means no line limit, so a long translation wraps instead of being cut off.
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
}

void HeaderView::setup() {
    AppSubView::setup();
    userImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{60, 60});
        make.centerX().top().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(userImageView->bottomAnchor()).offset(25);
        make.left().right().equalToSuperview();
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        // This closes the vertical chain, so the content sets the header's height. With a title 27
        // high and a description 24 high it is 60 + 25 + 27 + 10 + 24 + 20 = 166.
        make.bottom().equalToSuperview().offset(-20);
    });
}
