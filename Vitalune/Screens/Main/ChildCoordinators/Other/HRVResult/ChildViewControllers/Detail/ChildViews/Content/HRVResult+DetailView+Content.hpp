#pragma once
// The base of the detail page's content: a scroll view whose column, 0.9 of its width, holds
// `containerView`, plus what every kind of page reads: the measurement, the parameter, the
// interpreter and trend functions, the profile with its age group and the earlier measurements.
// Set-up runs once, in this order: the page's fill step, the scroll frame, the page's layout
// step. Built once from its inputs; nothing is observed afterwards. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace HealthMonitor {
class Service;
}

namespace HRVResult {

// The age group the comparisons use: 13-19 below 20, five-year groups up to 59, ten-year groups up
// to 79, and from 80 with no upper bound.
struct AgeRange {
    std::int64_t min = 0;
    std::optional<std::int64_t> max;
    bool operator==(const AgeRange&) const = default;
};
[[nodiscard]] AgeRange ageRange(std::int64_t age);

// The interpreter and trend functions a page reads its texts and trends from.
struct DetailBindings {
    Interpreter interpreter;
    Trend trend;
};
// The service's interpret and trend operations, holding the service weakly: empty texts and no
// change once it is gone.
[[nodiscard]] DetailBindings detailBindings(const std::shared_ptr<HealthMonitor::Service>& service);

class DetailView::ContentView : public AppSubView {
public:
    // `bindings` stands in for the service's own operations when given.
    ContentView(HealthVariability item, std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                HealthMonitor::InterpretationType type, HealthVariability::Profile profile,
                std::vector<HealthVariability> prevHealthVariabilityItems,
                std::optional<DetailBindings> bindings = std::nullopt);

    [[nodiscard]] std::string className() const override { return "DetailView.ContentView"; }

    // The scroll view's content is its column.
    void layoutSubviews() override;

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const HealthVariability item;
    const HealthMonitor::InterpretationType type;
    const Interpreter interpreter;
    const Trend trend;
    const HealthVariability::Profile profile;
    const std::vector<HealthVariability> prevHealthVariabilityItems;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const AgeRange ageRange;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();

protected:
    void setup() override;
    // Texts and values, before anything is laid out.
    virtual void fill() {}
    // Adds the page's elements to `containerView` and lays them out.
    virtual void layoutContent() {}
};

} // namespace HRVResult
