#pragma once
// The empty state of the detail page's lists: a centred title and description and, under them, a
// grey pill with a plus and a label, the list's call to action. The owning list sets the texts
// and may hide the pill; the detail screen takes the pill's taps (`takeMeasurementTaps`). Made
// with make<MeasurementEmptyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include <memory>
#include <string>
#include <variant>

namespace DashboardView::DetailView {

class MeasurementEmptyView : public AppSubView {
public:
    MeasurementEmptyView();
    explicit MeasurementEmptyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "MeasurementEmptyView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ImageLabelView> takeMeasurementView;

    // Recognised taps on the pill.
    [[nodiscard]] Rx::Observable<std::monostate> takeMeasurementTaps();
    // The three texts in their styles (4, 8 and 5).
    void setTexts(const std::string& title, const std::string& description,
                  const std::string& action);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
