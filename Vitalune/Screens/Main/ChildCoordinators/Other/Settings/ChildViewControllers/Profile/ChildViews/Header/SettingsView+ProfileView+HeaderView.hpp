#pragma once
// The profile editor's header: the user picture, "Profile" and a line asking about the person.
// Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsView+ProfileView.hpp"

class UILabel;

class SettingsView::ProfileView::HeaderView : public AppSubView {
public:
    HeaderView();

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UIImageView> userImageView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UILabel> descriptionLabel;

protected:
    void setupViews() override;
    void setup() override;
};
