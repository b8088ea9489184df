#pragma once
// The profile editor's page: a back button, a white strip under the status bar and a scroll view
// holding the header, the unit switch and the gender, age, race, weight and height rows. At most
// one row is open; an opened row is scrolled into view; the unit switch re-lists the weight and
// height rows. Owned by the profile editor's controller; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/User/ProfileUnits.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsView.hpp"

#include <memory>

class OneTouchScrollView;
class UIButton;
class UIImageView;
class UIStackView;

class SettingsView::ProfileView : public AppView {
public:
    using ItemType = ProfileItemType;

    class HeaderView;
    class MetricsView;
    class BaseRowPicker;
    class RowPicker;
    class HeightRowPicker;
    class WeightRowPicker;

    ProfileView();
    explicit ProfileView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ProfileView"; }

    // Fills every row and the switch from `user` in its effective unit system.
    void configure(const VitaluneUser& user);
    // Fills the gender and age rows from `user` where they are still empty.
    void refresh(const VitaluneUser& user);
    // Closes the other open rows and scrolls `row` into the visible band.
    void handleExpansion(const std::shared_ptr<AppSubView>& row, bool isExpanded);
    void layoutSubviews() override;

    // The sections, built on first use.
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();

    const std::shared_ptr<UIButton> backButton;
    const std::shared_ptr<UIImageView> statusBarImageView;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<RowPicker> genderView;
    const std::shared_ptr<RowPicker> ageView;
    const std::shared_ptr<RowPicker> raceView;
    const std::shared_ptr<MetricsView> metricsView;
    const std::shared_ptr<WeightRowPicker> weightView;
    const std::shared_ptr<HeightRowPicker> heightView;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIStackView> stackView_;
};
