#pragma once
// The course page's lesson list: one row per lesson report, in the order given, rebuilt at each
// configuration. A tap on a row publishes that row's report as it was when the rows were built.
// Made by the course page; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson+Item.hpp"
#include "Vitalune/Services/Course/LessonReport.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <vector>

class UIStackView;

namespace InsightsView::CourseViewParts {

class LessonView : public AppSubView {
public:
    using ItemView = LessonItemView;

    [[nodiscard]] std::string className() const override { return "CourseLessonView"; }

    void configure(const std::vector<LessonReport>& lessons);
    // The rows on show, in order.
    [[nodiscard]] std::vector<std::shared_ptr<ItemView>> items() const;

    Rx::PublishSubject<LessonReport> itemTappedSubject;
    std::shared_ptr<UIStackView> stackView;

protected:
    void setup() override;

private:
    // The subscriptions to the current rows' taps; replaced at each configuration.
    Rx::DisposeBag itemDisposeBag;
};

} // namespace InsightsView::CourseViewParts
