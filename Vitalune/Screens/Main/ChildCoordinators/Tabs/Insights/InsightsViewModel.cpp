/*
 * Turns a chosen tag into the ContentState the tab shows and keeps that state in step with the
 * stored favourites. selectTag publishes a loading state and starts a timer; when it fires,
 * loadContent picks category rows, the favourites or one tag's sorted stories and publishes them
 * on contentSubject. loadContent also records whether favourites are in force, which
 * updateFavorites reads to decide if the list on show must be rebuilt. Nothing here locks, so
 * calls have to stay on the main queue, where the timer fires too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Rx/MainScheduler.hpp"

#include <algorithm>
#include <ostream>

namespace {

using ContentState = InsightsViewModel::ContentState;

// The stories of `id`'s list stable-sorted by their position in it (none: 0).
template <class Membership>
std::vector<InstaStory> sortedByPosition(std::vector<InstaStory> stories,
                                         std::vector<Membership> InstaStory::*memberships,
                                         const std::string& id) {
    // Takes the index from the story's entry for `id`. The member pointer lets one function serve
    // both InstaStory::tags and InstaStory::categories.
    const auto position = [&](const InstaStory& story) {
        const auto& entries = story.*memberships;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const Membership& m) { return m.id == id; });
        return entry == entries.end() ? std::int64_t{0} : entry->index;
    };
    // Stories at indices 2, none and 1 come out as none, 1, 2, since a missing entry counts as 0.
    // Stability keeps stories with equal positions in the order they came in.
    std::stable_sort(stories.begin(), stories.end(), [&](const InstaStory& a, const InstaStory& b) {
        return position(a) < position(b);
    });
    return stories;
}

} // namespace

// The factories fill only the payload that belongs to their case. The defaulted equality compares
// every member, so a leftover payload would make equal states differ.
ContentState ContentState::categories(CategoryRows rows) {
    ContentState state(Case::categories);
    state.rows_ = std::move(rows);
    return state;
}

ContentState ContentState::tag(std::vector<InstaStory> stories) {
    ContentState state(Case::tag);
    state.stories_ = std::move(stories);
    return state;
}

std::shared_ptr<InsightsViewModel>
InsightsViewModel::make(std::shared_ptr<InstaContentService> instaContentService,
                        std::shared_ptr<CourseService> courseService,
                        Rx::Observable<std::monostate> childScreenDisappearedSubject) {
    // bind can't move into the constructor: weak_from_this gives an empty pointer until a
    // shared_ptr owns the model, and the prefetch subscription would then never do anything.
    auto model = Foundation::makeShared<InsightsViewModel>(
        Passkey{}, std::move(instaContentService), std::move(courseService),
        std::move(childScreenDisappearedSubject));
    model->bind();
    return model;
}

InsightsViewModel::InsightsViewModel(Passkey, std::shared_ptr<InstaContentService> content,
                                     std::shared_ptr<CourseService> courses,
                                     Rx::Observable<std::monostate> childScreenDisappeared)
    : courseService(std::move(courses)),
      childScreenDisappearedSubject(std::move(childScreenDisappeared)),
      instaContentService(std::move(content)) {}

void InsightsViewModel::bind() {
    // The model owns both the subject and the bag, so a strong capture would be a cycle that keeps
    // it alive.
    const auto weak = weak_from_this();
    requestDownloadStory.asObservable()
        .subscribe([weak](const InstaStory::Item& item) {
            const auto self = weak.lock();
            if (!self || !self->instaContentService) return;
            self->instaContentService->prefetchImages(item);
            self->instaContentService->prefetchVideos(item);
        })
        .disposed(disposeBag);
}

// A given tag is returned as it is, without checking that it is still available. Empty comes back
// only when no tag was given and there are no available tags.
std::optional<InstaTag> InsightsViewModel::effectiveTag(const std::optional<InstaTag>& tag) const {
    if (tag) return tag;
    const auto tags = instaContentService->availableTags();
    if (tags.empty()) return std::nullopt;
    return tags.front();
}

void InsightsViewModel::selectTag(const std::optional<InstaTag>& tag) {
    // Replacing the bag disposes the timer of the previous selection. With A chosen at 0 ms and B
    // at 100 ms, A's load due at 250 ms never runs and B's runs at 350 ms.
    timerDisposeBag = Rx::DisposeBag();
    const auto weak = weak_from_this();
    // The timer keeps the tag as given, not the resolved one, so an empty choice is resolved again
    // when it fires and picks up tags that have become available meanwhile. Until then
    // isFavoritesTabActive_ still describes the previous content.
    Rx::Observable<int>::timer(0.25, Rx::MainScheduler::instance())
        .subscribe([weak, tag](const int&) {
            if (const auto self = weak.lock()) self->loadContent(tag);
        })
        .disposed(timerDisposeBag);
    const auto effective = effectiveTag(tag);
    // Picks the loading state that fits the coming layout: rows for the all tag, a grid for
    // others. With no tag at all it also shows the category one.
    if (!effective || effective->id == InstaTag::allId) {
        contentSubject.onNext(ContentState::categoryLoading());
        return;
    }
    contentSubject.onNext(ContentState::tagLoading());
}

// Each branch sets isFavoritesTabActive_ before it publishes, because observers run inside onNext
// and may read the flag there.
void InsightsViewModel::loadContent(const std::optional<InstaTag>& tag) {
    const auto effective = effectiveTag(tag);
    if (!effective) {
        // Nothing to show (no catalogue, or none yet): the loading ends in the empty list, whose
        // button asks again.
        isFavoritesTabActive_ = false;
        contentSubject.onNext(ContentState::tag({}));
        return;
    }
    if (effective->id == InstaTag::allId) {
        isFavoritesTabActive_ = false;
        contentSubject.onNext(ContentState::categories(categoryRows()));
        return;
    }
    if (effective->id == InstaTag::favoritesId) {
        isFavoritesTabActive_ = true;
        // The favourites keep the order the service returns; the sort by position applies to
        // ordinary tags only.
        contentSubject.onNext(ContentState::tag(instaContentService->favoriteStories()));
        return;
    }
    isFavoritesTabActive_ = false;
    auto stories = matchingStoryItems(instaContentService->storyService->stories(), *effective);
    contentSubject.onNext(
        ContentState::tag(sortedByPosition(std::move(stories), &InstaStory::tags, effective->id)));
}

// Builds the rows from the category list, then orders them by category index. Given A with index
// 2, B with index 1 but no stories, and C with index 1, the result is C, A.
ContentState::CategoryRows InsightsViewModel::categoryRows() const {
    const auto& stories = instaContentService->storyService->stories();
    ContentState::CategoryRows rows;
    for (const auto& category : instaContentService->categoryService->categories()) {
        // One row per category id, at its first place.
        if (std::any_of(rows.begin(), rows.end(),
                        [&](const auto& row) { return row.first == category; }))
            continue;
        auto listed = sortedByPosition(matchingStoryItems(stories, category),
                                       &InstaStory::categories, category.id);
        // A category without matching stories gets no row, so the view never receives an empty
        // one.
        if (!listed.empty()) rows.emplace_back(category, std::move(listed));
    }
    // Equal indices keep the category list's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first.index() < b.first.index();
    });
    return rows;
}

// Only the stored side is sorted, so callers should pass sorted ids. With b, a in the store, a, b
// counts as unchanged, whereas b, a would be saved again.
void InsightsViewModel::updateFavorites(const std::vector<std::string>& favorites) {
    auto stored = instaContentService->favoriteStoryIds();
    std::sort(stored.begin(), stored.end());
    if (stored == favorites) return;
    // Once this loading state is out, the content below has to follow even if the save fails;
    // otherwise the placeholder would stay up.
    if (isFavoritesTabActive_) contentSubject.onNext(ContentState::tagLoading());
    // A failed save is logged; the list shown is read back from the store.
    (void)instaContentService->saveFavorites(favorites);
    if (isFavoritesTabActive_)
        contentSubject.onNext(ContentState::tag(instaContentService->favoriteStories()));
}

void InsightsViewModel::openCourse(const std::string& id) {
    const auto& courses = instaContentService->courses;
    const auto course =
        std::find_if(courses.begin(), courses.end(), [&](const Course& c) { return c.id == id; });
    if (course == courses.end()) return;
    // Publishes the course instead of presenting it, as the model has no screen. A PublishSubject
    // doesn't replay, so the request is lost if nobody is subscribed at that moment.
    openCourseFromStory.onNext({*course, CGRect{}, nullptr});
}

// Writes ids only, for example "categories(c1: s1 s2; )" or "tag(s1 s2 )"; an empty tag list gives
// "tag()".
std::ostream& operator<<(std::ostream& out, const ContentState& state) {
    switch (state.kind()) {
    case ContentState::Case::categories:
        out << "categories(";
        for (const auto& [category, stories] : state.categoryRows()) {
            out << category.id << ":";
            for (const auto& story : stories)
                out << ' ' << story.item.id;
            out << "; ";
        }
        return out << ")";
    case ContentState::Case::tag:
        out << "tag(";
        for (const auto& story : state.tagStories())
            out << story.item.id << ' ';
        return out << ")";
    case ContentState::Case::categoryLoading:
        return out << "categoryLoading";
    case ContentState::Case::tagLoading:
        return out << "tagLoading";
    }
    // Reached only for a value that matches none of the cases, and then writes nothing.
    return out;
}
