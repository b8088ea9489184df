/*
 * Gives the activity cards one common look. The two lookups always yield a usable font or colour,
 * so layoutCardHeader and the cards can style their views without checking for a missing resource.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace ActivitySleepView {

UIFont cardFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

// The first character decides the route: a text starting with '#' is parsed as hex and never
// looked up by name, so a malformed one gives grey. The pointer must not be null.
UIColor cardColor(const char* nameOrHex) {
    if (nameOrHex[0] == '#') return UIColor::make(nameOrHex).value_or(UIColor::grayColor());
    return UIColor::named(nameOrHex).value_or(UIColor::grayColor());
}

void layoutCardHeader(const std::shared_ptr<UIView>& card, const std::shared_ptr<UIImageView>& icon,
                      const std::shared_ptr<UILabel>& title, const std::shared_ptr<UIView>& line,
                      const std::string& titleText, CGFloat iconTop) {
    title->setText(DashboardView::PanelText::uppercased(titleText));
    title->setTextColor(cardColor("primary_gray"));
    title->setFont(cardFont("SFProDisplay-Semibold", 14));
    line->setBackgroundColor(cardColor("#DBE1E9"));
    card->addSubview(icon);
    card->addSubview(title);
    card->addSubview(line);
    icon->makeConstraints([iconTop](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().equalToSuperview().offset(iconTop);
        make.left().equalToSuperview().offset(16);
    });
    title->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(icon->centerYAnchor());
        make.left().equalTo(icon->rightAnchor()).offset(10);
    });
    line->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(icon->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(1);
    });
}

} // namespace ActivitySleepView
