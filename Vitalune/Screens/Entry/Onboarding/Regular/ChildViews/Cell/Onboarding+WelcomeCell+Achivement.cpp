/*
 * Fills three labels from texts() and stacks them so that the badge takes its size from its own
 * content: the chain of labels gives the height, and the middle line, which is not set to shrink,
 * gives the width. setupViews() handles texts, fonts and images, setup() the hierarchy and the
 * constraints. A subclass can change the wording through texts() and keep the rest.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell+Achivement.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "Foundation/Characters.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

std::array<std::string, 3> OnboardingViewWelcomeCellAchivementView::texts() const {
    return {localized("welcome_achivement_first"), localized("welcome_achivement_second"),
            localized("welcome_achivement_third")};
}

void OnboardingViewWelcomeCellAchivementView::setupViews() {
    // The rows below hold references into this array, so it has to be a local that outlives the
    // loop.
    const auto lines = texts();
    const struct {
        const std::shared_ptr<UILabel>& label;
        const std::string& text;
        const char* font;
        CGFloat size;
        bool shrinks;
    } rows[] = {{firstLabel, lines[0], "SFProText-Bold", 12, true},
                {secondLabel, lines[1], "SFProDisplay-Heavy", 17, false},
                {thirdLabel, lines[2], "SFProText-Bold", 9, true}};
    for (const auto& row : rows) {
        row.label->setNumberOfLines(1);
        row.label->setTextAlignment(NSTextAlignment::center);
        row.label->setTextColor(EntryStyle::color("primary_gray"));
        row.label->setFont(EntryStyle::font(row.font, row.size));
        // The outer lines may shrink to half their size, 12 to 6 points and 9 to 4.5, when the
        // badge is too narrow for them.
        if (row.shrinks) {
            row.label->setAdjustsFontSizeToFitWidth(true);
            row.label->setMinimumScaleFactor(0.5);
        }
        row.label->setText(row.text);
    }
    // Has to follow the loop, which puts the text in as it came. A text from an override is
    // upper-cased here too.
    secondLabel->setText(Foundation::uppercased(secondLabel->text()));
    imageLaurelLeftImageView->setImage(UIImage::named("OnboardingWelcome/img_laurel_left"));
    imageLaurelRightImageView->setImage(UIImage::named("OnboardingWelcome/img_laurel_right"));
}

void OnboardingViewWelcomeCellAchivementView::setup() {
    AppSubView::setup();
    // The constraints below tie these views to each other and to the badge, so they must share its
    // hierarchy first.
    for (const auto& view :
         std::initializer_list<std::shared_ptr<UIView>>{firstLabel, secondLabel, thirdLabel,
                                                        imageLaurelLeftImageView,
                                                        imageLaurelRightImageView})
        addSubview(view);
    makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(secondLabel->rightAnchor());
        make.bottom().equalTo(thirdLabel->bottomAnchor());
    });
    firstLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    secondLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(firstLabel->bottomAnchor());
        make.left().right().equalToSuperview();
    });
    thirdLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(secondLabel->bottomAnchor());
        make.left().right().equalToSuperview();
    });
    imageLaurelLeftImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 54});
        make.centerY().equalToSuperview().offset(1);
        // With a width of 28 and a gap of 3 the branch covers x -31 to -3 of the badge. It can be
        // seen only while neither the badge nor a view around it clips there, and the badge's own
        // width does not count it.
        make.right().equalTo(leftAnchor()).offset(-3);
    });
    imageLaurelRightImageView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 54});
        make.centerY().equalToSuperview().offset(1);
        make.left().equalTo(rightAnchor()).offset(3);
    });
}
