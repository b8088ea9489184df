#pragma once
// The course page's root view: the header picture (stretching while the content is pulled down),
// the info block, the action bar and the lesson list in one scrolling column, with the favourite
// and close buttons floating above. Filled by configure(course:lessons:favorites:); the owner
// listens to its taps and reads `favorites` back when the page closes. The info block, action bar
// and lessons slide and fade in once, at the first draw. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Course.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Action.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ReusableViews/Insights+Course+GradientedStack.hpp"
#include "Vitalune/Services/Course/LessonReport.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"

#include <memory>
#include <string>
#include <vector>

class OneTouchScrollView;
class UIButton;
class UIStackView;
class UIViewPropertyAnimator;

namespace InsightsView {

class CourseView : public AppView {
public:
    using HeaderView = CourseViewParts::HeaderView;
    using InfoView = CourseViewParts::InfoView;
    using ActionView = CourseViewParts::ActionView;
    using LessonView = CourseViewParts::LessonView;
    using GradientedStackView = CourseViewParts::GradientedStackView;

    using AppView::AppView;
    [[nodiscard]] std::string className() const override { return "CourseView"; }

    // The header's transform for a vertical content offset `y` and header height `height`:
    // pulled down (y < 0) it scales by (H + |y|) / H about its centre and moves by y + |y| / 2,
    // so it grows while its top stays put; otherwise the identity.
    [[nodiscard]] static CGAffineTransform headerTransform(double y, double height);

    void configure(const Course& course, const std::vector<LessonReport>& lessons,
                   std::vector<std::string> favorites);

    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UIButton> favoritesButton;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> stackView;
    std::shared_ptr<HeaderView> headerView;
    std::shared_ptr<InfoView> infoView;
    std::shared_ptr<LessonView> lessonView;
    std::shared_ptr<ActionView> actionView;
    // The appearance animation has run.
    bool didOnce = false;
    std::string courseId;
    // Favourite ids: handed in by the owner, edited by the favourite button, read back by it.
    std::vector<std::string> favorites;

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    void setup() override;

private:
    void bindHeaderStretch();
    void toggleFavorite();
    void runAppearance();

    std::shared_ptr<UIViewPropertyAnimator> appearance_;
};

} // namespace InsightsView
