#pragma once
// The course page's action bar: one wide button that starts, resumes or replays the course, with
// a thin line under it (100 pt high on small devices, 104 pt otherwise). What it offers is read
// from the lesson reports at each configuration; a tap publishes the offer. Made by the course
// page; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/Course/LessonReport.hpp"

#include "Rx/Observable.hpp"

#include <memory>
#include <vector>

class BounceBottomButton;
class UIImageView;

namespace InsightsView::CourseViewParts {

class ActionView : public AppSubView {
public:
    enum class State { start, resume, replay };

    [[nodiscard]] std::string className() const override { return "CourseActionView"; }

    // "resume" when a report is last opened, else "replay" when one is viewed, else "start".
    [[nodiscard]] static State state(const std::vector<LessonReport>& lessons);
    // The button's fixed English title of each state.
    [[nodiscard]] static const char* title(State state);
    // The analytics text of each state: "start", "resume", "replay".
    [[nodiscard]] static const char* text(State state);

    void configure(const std::vector<LessonReport>& lessons);
    [[nodiscard]] State currentState() const { return state_; }
    // The bar's state at each tap of the button; nothing once the bar is gone.
    [[nodiscard]] Rx::Observable<State> stateTapped();

    std::shared_ptr<BounceBottomButton> button;
    std::shared_ptr<UIImageView> separateLineImageView;

protected:
    void setup() override;

private:
    State state_ = State::start;
};

} // namespace InsightsView::CourseViewParts
