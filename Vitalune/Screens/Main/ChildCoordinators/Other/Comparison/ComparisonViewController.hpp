#pragma once
// The comparison screen's controller: a clear bar titled "comparison_title" with a close item,
// the engine's energy and stress functions installed on the view, the measurements handed to it
// and the user's age preselected in the picker. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewModel.hpp"

#include <memory>

class AppBarButtonItem;
class UILabel;

class ComparisonViewController : public AppViewController<ComparisonView, ComparisonViewModel> {
public:
    ComparisonViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UILabel>& titleLabel();

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    void viewDidLoad() override;
    void bind() override;
    // Pops the screen with animation.
    void didTapBack();

    // The engine's energy of a total power, with the remote power limit read at every call
    // (15000 when none is set).
    [[nodiscard]] double calculateEnergy(double totalPower) const;
    [[nodiscard]] double calculateStress(double stressIndex) const;

private:
    [[nodiscard]] static std::shared_ptr<UILabel> makeTitleLabel();

    std::shared_ptr<UILabel> titleLabel_;
};
