#pragma once
// The parts of the heart-risk test's question tiles: the tile base (its answer and not-sure
// subjects, the shared continue button and its standard placement, the title and profile hooks),
// the selectable answer button with its pop, and the one-column wheel of texts whose pan and tap
// recognisers see every touch of the wheel. Owned by the step container; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPickerView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BounceBottomButton;
class UIPanGestureRecognizer;
class UITapGestureRecognizer;


namespace HeartRiskTest {

class TileView : public AppSubView {
public:
    TileView();

    Rx::PublishSubject<VitaluneRisk::StepUserParameters> stepDoneSubject;
    Rx::PublishSubject<VitaluneRisk::StepUserParameters> stepNotSureDoneSubject;
    const std::shared_ptr<BounceBottomButton> continueButton;

    // The question shown as the page title.
    [[nodiscard]] virtual std::string title() const { return {}; }
    // Called once by the container before the tile is bound and shown.
    virtual void configure(const std::optional<VitaluneUser>& userProfile) { (void)userProfile; }

protected:
    void setup() override;
    // Adds the continue button: 56 high, 12 from the sides, its bottom 32 (20 without a notch)
    // above the tile's at priority 500 and at least 6 (1) above it.
    void addContinueButton();
    template <class T> [[nodiscard]] std::weak_ptr<T> weakTile() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

// A stacked answer of the choice questions: dark with a white title when selected, grey with a
// grey title otherwise; turning selected pops it to 105 % and back over 0.33 s.
class AnswerButton : public UIControl {
public:
    AnswerButton();
    [[nodiscard]] std::string className() const override { return "AnswerButton"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const double selectionAnimationDuration = 0.33;

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void updateAppearance();
    // Only when the button is wider than 0: the additive "transform.scale" keyframes 0, 0.05, 0
    // under the key "pop".
    void playSelectionAnimation();

    // Adds the label and the height; call once after construction.
    void attach();
};

// A wheel of texts, 0.85 of the view's width; the view is the wheel's data source and delegate.
// Taps and pans on the view are seen by `tapGesture` and `panGesture` while the wheel turns.
class PickerView : public UIView,
                   public UIPickerViewDataSource,
                   public UIPickerViewDelegate,
                   public UIGestureRecognizerDelegate {
public:
    explicit PickerView(std::vector<std::string> items);
    // Wires the wheel and the recognisers to this view; call once after construction.
    void attach();

    const std::shared_ptr<UIPickerView> pickerView = Foundation::makeShared<UIPickerView>();
    const std::vector<std::string> items;
    std::shared_ptr<UIPanGestureRecognizer> panGesture;
    std::shared_ptr<UITapGestureRecognizer> tapGesture;

    // The item of the wheel's selected row; none without rows.
    [[nodiscard]] std::optional<std::string> selectedItem() const;
    // Selects the first row showing `text` (row 0 when none does), without animation.
    void selectItem(const std::string& text);

    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override {
        return static_cast<int>(items.size());
    }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override;
    CGFloat rowHeightForComponent(UIPickerView&, int) override;
    std::shared_ptr<UIView> viewForRow(UIPickerView&, int row, int component,
                                       const std::shared_ptr<UIView>& reusing) override;
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }
};

// A gesture of the wheel that counts as touching it: an ended pan or a recognised tap.
[[nodiscard]] Rx::Observable<std::monostate> wheelTouched(const std::shared_ptr<PickerView>& picker);

} // namespace HeartRiskTest
