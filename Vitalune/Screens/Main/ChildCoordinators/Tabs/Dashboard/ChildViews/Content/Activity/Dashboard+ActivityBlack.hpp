#pragma once
// The dashboard's activity card of the dark design: a title, a view-all button and, stacked, the
// newest night of sleep above the newest workout, each hidden while it has nothing to show. A tap
// on either part is sent on its subject; the dashboard reads the view-all button itself. Made with
// make<ActivityBlackView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <variant>

class UIImage;

namespace DashboardView {

class ActivityBlackView : public AppSubView {
public:
    class SleepView;
    class WorkoutView;

    ActivityBlackView();
    explicit ActivityBlackView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ActivityBlackView"; }

    // One empty value per recognised tap on the sleep part, or on the workout part.
    Rx::PublishSubject<std::monostate> openLastSleepSubject;
    Rx::PublishSubject<std::monostate> openLastWorkoutSubject;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> viewAllButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<SleepView> sleepView;
    const std::shared_ptr<WorkoutView> workoutView;

    // The dark design's view-all button: "new_dashboard_cards.view_all" in "primary_medium_black",
    // right-aligned, semibold 17/22.
    static void styleViewAllButton(UIButton& button);

protected:
    void setupViews() override;
    void setup() override;

private:
    // A dark part of the card: hidden until filled, clipping, corner radius 12, a 1-pt border of
    // white at alpha 0.05.
    static void styleDarkPart(UIView& part);

    // A part's row of two figures: horizontal, equal centring, 60 pt apart, covering `owner`
    // exactly.
    static void layoutReportStack(AppSubView& owner, const std::shared_ptr<UIStackView>& stack);
    // Replaces the stack's items by a figure for each (icon, value, title key), left to right,
    // each made by `makeItem` from the icon image, the value and the title text.
    struct Figure {
        const char* icon;
        std::string value;
        const char* titleKey;
    };
    using MakeItem = std::shared_ptr<UIView> (*)(std::shared_ptr<UIImage> icon,
                                                 const std::string& value,
                                                 const std::string& title);
    static void showFigures(UIStackView& stack, const Figure& left, const Figure& right,
                            MakeItem makeItem);
};

} // namespace DashboardView
