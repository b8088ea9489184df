#pragma once
// The dashboard's comparison panel: the comparison card in a press-to-zoom container, fed with
// the user's recent measurements and age. The user's value is the mean health balance of the
// given measurements, compared within the user's age band of the "ComparisonScoreAll" table; no
// measurements show the card's take-a-measurement note without reading the table. The content
// views observe taps on `comparisonCard`. Made with make<ComparisonView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DashboardView {

class ComparisonView : public AppSubView {
public:
    ComparisonView();
    explicit ComparisonView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonView"; }

    const std::shared_ptr<ZoomInOutView> containerView;
    const std::shared_ptr<ComparisonCardView> comparisonCard;

    // The table's age band of `age`: (lower age, upper age or none for 80 and above).
    [[nodiscard]] static std::pair<std::int64_t, std::optional<std::int64_t>> ageRange(std::int64_t age);
    // Shows the arrow, the template icon and the upper-cased caption.
    static void styleComparisonCard(ComparisonCardView& card);
    // The mean health balance of the measurements (0 for none).
    [[nodiscard]] static double userValue(const std::vector<HealthVariability>& healthVariabilities);

    void configure(const std::vector<HealthVariability>& healthVariabilities, std::int64_t age);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
