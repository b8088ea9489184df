#pragma once
// The course page's root view, in its least form: the course picture, title and key figures, the
// action button (start, resume or replay), one row per lesson, and the favourite and close
// buttons above. Filled by configure(course:lessons:favorites:); the owner listens to its taps
// and reads `favorites` back when the page closes. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Course.hpp"
#include "Vitalune/Services/Course/LessonReport.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <string>
#include <vector>

class NukeImageView;
class UIButton;
class UILabel;
class UIScrollView;
class UIStackView;

namespace InsightsView {

class CourseView : public AppView {
public:
    // The action button: what it offers, read from the reports.
    class ActionView : public AppSubView {
    public:
        enum class State { start, resume, replay };

        using AppSubView::AppSubView;

        // "resume" when a report is last opened, else "replay" when one is viewed, else "start".
        [[nodiscard]] static State state(const std::vector<LessonReport>& lessons);
        // The button's fixed English title of each state.
        [[nodiscard]] static const char* title(State state);
        // The analytics text of each state: "start", "resume", "replay".
        [[nodiscard]] static const char* text(State state);

        void configure(const std::vector<LessonReport>& lessons);
        [[nodiscard]] State currentState() const { return state_; }
        // The state at each tap of the button.
        [[nodiscard]] Rx::Observable<State> stateTapped();

        std::shared_ptr<UIButton> button;

    protected:
        void setup() override;

    private:
        State state_ = State::start;
    };

    using AppView::AppView;

    void configure(const Course& course, const std::vector<LessonReport>& lessons,
                   std::vector<std::string> favorites);

    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UIButton> favoritesButton;
    std::shared_ptr<UIScrollView> scrollView;
    std::shared_ptr<NukeImageView> headerImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> infoLabel;
    std::shared_ptr<ActionView> actionView;
    std::shared_ptr<UIStackView> lessonStack;
    // One button per shown lesson, in display order.
    std::vector<std::shared_ptr<UIButton>> lessonButtons;
    // Each tapped lesson row's report.
    Rx::PublishSubject<LessonReport> itemTappedSubject;

    std::string courseId;
    // Favourite ids: handed in by the owner, edited by the favourite button, read back by it.
    std::vector<std::string> favorites;

protected:
    void setup() override;
    void layoutSubviews() override;

private:
    void toggleFavorite();
    std::vector<LessonReport> lessons_;
    std::weak_ptr<UIView> content_; // the scrolling column, owned by the scroll view
};

} // namespace InsightsView
