#pragma once
// The old last-measurement card: the invitation to take a first measurement or the summary of
// the last one, with the view-all tile under either. Configure shows one of the two; a hidden
// summary keeps its record. Made with make<OldLastMeasurementView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace DashboardView {

class OldLastMeasurementView : public AppSubView {
public:
    class EmptyView;
    class InfoView;
    class ViewAll;

    OldLastMeasurementView();
    explicit OldLastMeasurementView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OldLastMeasurementView"; }

    // One empty value per tap on the empty view's button.
    Rx::PublishSubject<std::monostate> takeMeasurementSubject;
    // The summary's record, once per recognised tap on it.
    Rx::PublishSubject<HealthVariability> openLastMeasurementSubject;

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<EmptyView> emptyView;
    const std::shared_ptr<InfoView> infoView;
    const std::shared_ptr<ViewAll> viewAll;

    void configure(const std::optional<HealthVariability>& measurement);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
