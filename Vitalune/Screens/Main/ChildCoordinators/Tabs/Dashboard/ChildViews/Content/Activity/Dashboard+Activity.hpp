#pragma once
// The dashboard's activity panel of the older design: the title "Activity", a view-all button and,
// below them, the last sleep and last workout cards, or a "No data for today" card over their
// place, or, until the user was asked for access, an invitation to connect Apple Health. Each
// state operation fixes the panel's height. Taps on the two item cards are sent on their subjects;
// the dashboard reads the two buttons itself. Made with make<ActivityView>(); main queue only.
//
// While the invitation shows, the no-data card stays hidden, whichever of the two state operations
// came last: the no-data card would otherwise lie over it.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <variant>

class UIImageView;

namespace DashboardView {

class ActivityView : public AppSubView {
public:
    class InfoView;
    class NoDataView;
    class PermissionView;

    ActivityView();
    explicit ActivityView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ActivityView"; }

    // One empty value per recognised tap on the sleep card, or on the workout card.
    Rx::PublishSubject<std::monostate> openLastSleepSubject;
    Rx::PublishSubject<std::monostate> openLastWorkoutSubject;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> viewAllButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<PermissionView> permissionView;
    const std::shared_ptr<InfoView> infoView;
    const std::shared_ptr<NoDataView> noTodayDataView;

    // The data state: 180 pt with both cards, 115 with one, 155 and the no-data card with none.
    void configure(bool hasSleep, bool hasWorkout);
    // The invitation alone under the title, 250 pt, without the view-all button.
    void showPermission();

protected:
    void setupViews() override;
    void setup() override;

private:
    void setHeight(CGFloat height);

    // The grey rounded card and its picture, which the no-data card and the invitation share.
    static void styleCard(UIView& card, UIImageView& image);
    // The picture 15 pt from the card's top and the title 5 pt under it, both centred.
    static void layoutPicture(const std::shared_ptr<UIImageView>& image,
                              const std::shared_ptr<UILabel>& title);
};

} // namespace DashboardView
