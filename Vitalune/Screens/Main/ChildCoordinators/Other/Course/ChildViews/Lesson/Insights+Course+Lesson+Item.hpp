#pragma once
// One lesson row of the course page, 100 pt high: the thumbnail (with a mark and a shade when
// the lesson was watched), the title, "Lesson 3 • 5 min, 20 sec" and how far the user got. The
// whole row is one button and shrinks while a finger is on it. Built for one report and never
// re-bound; made with make<LessonItemView>(lesson) by the lesson list; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson+Item+Progress.hpp"
#include "Vitalune/Services/Course/LessonReport.hpp"

#include "Foundation/DateComponentsFormatter.hpp"

#include <memory>
#include <optional>
#include <string>

class NukeImageView;
class UIButton;
class UIImageView;
class UILabel;

namespace InsightsView::CourseViewParts {

class LessonItemView : public AppSubView {
public:
    using ProgressView = LessonItemProgressView;

    explicit LessonItemView(LessonReport lesson);
    [[nodiscard]] std::string className() const override { return "CourseLessonItemView"; }

    // "Lesson <order> • " and the formatted duration (nothing after the bullet without one).
    [[nodiscard]] std::string descriptionText(const Course::Lesson& lesson) const;
    // The share of the lesson the bar shows, none when the bar is hidden: 1 when viewed; the
    // position over the duration, limited to 0…1, when there is a duration and a position above
    // 0 and the share is below 1; else none.
    [[nodiscard]] static std::optional<double> shownProgress(const LessonReport& report);

    void configure(const LessonReport& lesson);

    std::shared_ptr<NukeImageView> thumbnailImageView;
    std::shared_ptr<UIImageView> successOverlayView;
    std::shared_ptr<UIImageView> successIconImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> descriptionLabel;
    std::shared_ptr<ProgressView> progressView;
    std::shared_ptr<UIImageView> separateLineImageView;
    std::shared_ptr<UIButton> button;
    Foundation::DateComponentsFormatter durationFormatter;
    const LessonReport lesson;

protected:
    void setup() override;
};

} // namespace InsightsView::CourseViewParts
