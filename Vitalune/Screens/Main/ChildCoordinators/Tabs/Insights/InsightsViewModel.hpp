#pragma once
// The state of the insights tab: which content it shows (the stories grouped by category, one
// tag's stories, or a loading state of either), whether the favourites chip is in force, and the
// requests the coordinator and the screen turn into navigation. A tag selection shows its loading
// state at once and its content 250 ms later; a newer selection drops the pending one. Made by
// the insights coordinator and living as long as it. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"

#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CourseService;
class InstaContentService;
class UIViewController;

class InsightsViewModel : public AppViewModelProtocol,
                          public std::enable_shared_from_this<InsightsViewModel> {
    struct Passkey {};

public:
    // What the tab shows.
    class ContentState {
    public:
        enum class Case { categories, tag, categoryLoading, tagLoading };
        // One row per category with stories, in display order.
        using CategoryRows = std::vector<std::pair<InstaCategory, std::vector<InstaStory>>>;

        [[nodiscard]] static ContentState categories(CategoryRows rows);
        [[nodiscard]] static ContentState tag(std::vector<InstaStory> stories);
        [[nodiscard]] static ContentState categoryLoading() {
            return ContentState(Case::categoryLoading);
        }
        [[nodiscard]] static ContentState tagLoading() { return ContentState(Case::tagLoading); }

        [[nodiscard]] Case kind() const { return case_; }
        // The rows of `categories`; empty for the other cases.
        [[nodiscard]] const CategoryRows& categoryRows() const { return rows_; }
        // The stories of `tag`; empty for the other cases.
        [[nodiscard]] const std::vector<InstaStory>& tagStories() const { return stories_; }
        bool operator==(const ContentState&) const = default;

    private:
        explicit ContentState(Case kind) : case_(kind) {}
        Case case_;
        CategoryRows rows_;
        std::vector<InstaStory> stories_;
    };

    [[nodiscard]] static std::shared_ptr<InsightsViewModel>
    make(std::shared_ptr<InstaContentService> instaContentService,
         std::shared_ptr<CourseService> courseService,
         Rx::Observable<std::monostate> childScreenDisappearedSubject);
    InsightsViewModel(Passkey, std::shared_ptr<InstaContentService> instaContentService,
                      std::shared_ptr<CourseService> courseService,
                      Rx::Observable<std::monostate> childScreenDisappearedSubject);
    InsightsViewModel(const InsightsViewModel&) = delete;
    InsightsViewModel& operator=(const InsightsViewModel&) = delete;

    // Starts with categoryLoading and replays the current state.
    Rx::BehaviorSubject<ContentState> contentSubject{ContentState::categoryLoading()};
    Rx::PublishSubject<std::monostate> storyClosed;
    Rx::PublishSubject<std::monostate> courseClosed;
    Rx::PublishSubject<std::monostate> courseLessonCompleted;
    // A story was opened; its pictures and videos get prefetched.
    Rx::PublishSubject<InstaStory::Item> requestDownloadStory;
    Rx::PublishSubject<InsightsView::CoursePage> openCourseFromStory;
    // The controller to present the heart-risk test (stress test) from.
    Rx::PublishSubject<std::shared_ptr<UIViewController>> highRiskTestScreenRequest;
    Rx::PublishSubject<std::shared_ptr<UIViewController>> stressTestScreenRequest;
    const std::shared_ptr<CourseService> courseService;
    // A screen opened from the tab has gone away (the coordinator feeds it).
    const Rx::Observable<std::monostate> childScreenDisappearedSubject;
    const std::shared_ptr<InstaContentService> instaContentService;
    // The app's store page, which the story explorer shares for a story without a link.
    std::string appStoreLink;

    // The loading state of `tag` (none: the first available tag) now, its content 250 ms later.
    void selectTag(const std::optional<InstaTag>& tag);
    // Stores `favorites` when they differ from the stored ids sorted (compared as given) and
    // shows the new favourites when that chip is in force.
    void updateFavorites(const std::vector<std::string>& favorites);
    // The course page of the first loaded course with that id; nothing when none has it.
    void openCourse(const std::string& id);

    // True while the content in force was built for the favourites tag.
    [[nodiscard]] bool isFavoritesTabActive() const { return isFavoritesTabActive_; }

private:
    void bind();
    void loadContent(const std::optional<InstaTag>& tag);
    [[nodiscard]] std::optional<InstaTag> effectiveTag(const std::optional<InstaTag>& tag) const;
    [[nodiscard]] ContentState::CategoryRows categoryRows() const;

    bool isFavoritesTabActive_ = false;
    Rx::DisposeBag disposeBag;
    // Holds the pending content timer; replaced on every selection.
    Rx::DisposeBag timerDisposeBag;
};

std::ostream& operator<<(std::ostream& out, const InsightsViewModel::ContentState& state);
