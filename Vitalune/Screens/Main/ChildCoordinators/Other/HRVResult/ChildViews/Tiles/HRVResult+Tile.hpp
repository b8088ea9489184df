#pragma once
// The base of every result tile: a white rounded card with the parameter's icon, upper-cased
// title, arrow and separator, a content area (`containerView`) and a chart slot (`graphView`, a
// child of the tile above the card) for subclasses, the press effect, and a tap stream of the
// tile's parameter. The root view configures each tile once through `configure`. Also the tiles'
// description field: paragraphs with thin lines between them, or one label with a line limit.
// Made with make<T>(type); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HRVResult {

class TileView : public AppSubView {
public:
    class DescriptionField;

    explicit TileView(HealthMonitor::InterpretationType type);

    [[nodiscard]] std::string className() const override { return "TileView"; }

    // Every result tile's value label: "primary_medium_black", regular 40.
    static void styleValueLabel(UILabel& label);

    // A new stream with its own tap recogniser on the card: each tap gives `type`.
    [[nodiscard]] Rx::Observable<HealthMonitor::InterpretationType> tappedObservable();

    // The tile's share of the screen's data; the base does nothing.
    virtual void configure(const HealthVariability& item, const Interpreter& interpreter,
                           const Trend& trend, std::int64_t age, bool isMale,
                           const std::vector<HealthVariability>& prevHealthVariabilityItems,
                           bool isCompact);

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> graphView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const HealthMonitor::InterpretationType type;

protected:
    void setupViews() override;
    void setup() override;
};

class TileView::DescriptionField : public AppSubView {
public:
    DescriptionField();

    [[nodiscard]] std::string className() const override { return "DescriptionField"; }

    [[nodiscard]] const std::optional<std::string>& text() const { return text_; }
    // No text leaves the field as it is. A text replaces the labels laid out before.
    void setText(std::optional<std::string> text);
    // 0: a label per paragraph ("\n\n" apart) with 1-pt lines between them; otherwise one label
    // of at most that many lines. Lays a text already in place out anew.
    [[nodiscard]] std::size_t numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(std::size_t lines);

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setupViews() override;
    void setup() override;

private:
    void layOut();

    std::optional<std::string> text_;
    std::size_t numberOfLines_ = 1;
};

} // namespace HRVResult
