#pragma once
// The personalisation block's user-info page: the page's title and subtitle, the age and gender
// menu and a footer. It reports each valid age on ageRelay, each chosen gender on genderRelay and
// whether the page is complete on isNextViewAvailable: at configure, 500 ms after Cancel or Done,
// and after every gender choice. Before it reports the page complete it reports the field's age
// too, so an age confirmed before the gender is chosen still reaches the block. The subviews go
// in when the cell first moves into a superview. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+Page.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UICollectionReusableView.hpp"

#include <memory>
#include <optional>

class UILabel;
class UIStackView;

class PersonalizationBlockViewPersonalizationCell : public UICollectionViewCell {
public:
    using MenuView = PersonalizationCellMenuView;

    PersonalizationBlockViewPersonalizationCell();
    explicit PersonalizationBlockViewPersonalizationCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PersonalizationCell"; }

    Rx::PublishRelay<bool> isNextViewAvailable;
    Rx::PublishRelay<int> ageRelay;
    Rx::PublishRelay<Gender> genderRelay;
    const std::shared_ptr<UIStackView> titleStackView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> subtitleLabel;
    const std::shared_ptr<MenuView> menuView;
    const std::shared_ptr<UILabel> footerLabel;

    // Reports whether the profile has both an age and a gender, sets the page's texts (the footer
    // only on the user-info page) and fills the menu from the profile.
    void configure(PersonalizationBlockViewPage page, const std::optional<VitaluneUser>& user);

    void willMoveToSuperview(UIView* newSuperview) override;

private:
    void build();
    void bind();
    // The menu's validity on isNextViewAvailable, after its age on ageRelay when valid.
    void reportAvailability();

    bool built_ = false;
    std::optional<Rx::DisposeBag> disposeBag;
};
