#pragma once
// The two gender selectors of the profile menu, laid over each other with exactly one shown. The
// neutral one marks no segment (its selector is clear) and reports a tap on either half through
// two plain buttons; the active one marks the chosen segment and reports every change of segment
// its control tells it of. Both carry the chosen index (0 male, 1 female) on a subject that replays the last
// value. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Reusable/GenderSegmentsDataSource.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Rx/ReplaySubject.hpp"

// The selectors' shared segments and look: male and female, the selector in one colour.
class HRVProfileGenderSegments : public GenderSegmentsDataSource {
public:
    using GenderSegmentsDataSource::GenderSegmentsDataSource;

    // The background, border, radius and text colours both selectors share; `selectedTextColor`
    // for the marked segment's title.
    static void style(QWFluidSegmentedControl& control, const UIColor& selectedTextColor);
};

class HRVProfileView::MenuView::ActiveGenderView : public AppSubView,
                                                   public HRVProfileGenderSegments,
                                                   public QWFluidSegmentedControlDelegate {
public:
    ActiveGenderView();

    Rx::ReplaySubject<int> changedSubject{1};
    // Set the first time the view draws itself.
    bool didOnce = false;
    const std::shared_ptr<QWFluidSegmentedControl> segmentedControl;

    // Shows segment `index` (0 when `isEmpty`). Before the first drawing it is set at once and,
    // unless `isEmpty`, emitted on changedSubject; after it, the selector slides there and the
    // control's change notice at the end of the slide emits it (nothing when it already rests
    // there). When `isEmpty` the selector moves at once and nothing is emitted.
    void configure(int index, bool isEmpty);

    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl& control, int fromIndex,
                                     int toIndex) override;
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
};

class HRVProfileView::MenuView::NotActiveGenderView : public AppSubView,
                                                      public HRVProfileGenderSegments {
public:
    NotActiveGenderView();

    Rx::ReplaySubject<int> changedSubject{1};
    const std::shared_ptr<QWFluidSegmentedControl> segmentedControl;
    const std::shared_ptr<UIButton> maleButton;
    const std::shared_ptr<UIButton> femaleButton;

protected:
    void setup() override;
    void setupViews() override;
};
