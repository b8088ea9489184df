#pragma once
// The user-info page's two gender selectors, laid over each other with one shown. The
// unselected one marks no segment (clear selector, the same text colour throughout) and reports
// a tap on either half through two plain buttons; the selected one marks the chosen segment in
// "primary_medium_black" and reports every change of segment the control tells it of. Both carry the index (0 male,
// 1 female) on a subject that replays the last value. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView.hpp"
#include "Vitalune/Reusable/GenderSegmentsDataSource.hpp"

#include "Rx/ReplaySubject.hpp"

class PersonalizationCellMenuView::SelectedGenderView : public AppSubView,
                                                       public GenderSegmentsDataSource,
                                                       public QWFluidSegmentedControlDelegate {
public:
    SelectedGenderView();

    [[nodiscard]] std::string className() const override { return "SelectedGenderView"; }

    Rx::ReplaySubject<int> changedSubject{1};
    // Set the first time the view draws itself.
    bool didOnce = false;
    const std::shared_ptr<QWFluidSegmentedControl> segmentedControl;

    // Shows segment `index` (0 for none). Before the first drawing the segment is set at once
    // and a given index is emitted; after it, the selector slides there and the control's change
    // notice at the end of the slide emits the index (nothing when it already rests there). With
    // no index the selector moves to 0 at once and nothing is emitted.
    void select(std::optional<int> index);

    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl& control, int fromIndex,
                                     int toIndex) override;
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
};

class PersonalizationCellMenuView::UnselectedGenderView : public AppSubView,
                                                         public GenderSegmentsDataSource {
public:
    UnselectedGenderView();

    [[nodiscard]] std::string className() const override { return "UnselectedGenderView"; }

    Rx::ReplaySubject<int> changedSubject{1};
    const std::shared_ptr<QWFluidSegmentedControl> segmentedControl;
    const std::shared_ptr<UIButton> maleButton;
    const std::shared_ptr<UIButton> femaleButton;

protected:
    void setupViews() override;
    void setup() override;
};
