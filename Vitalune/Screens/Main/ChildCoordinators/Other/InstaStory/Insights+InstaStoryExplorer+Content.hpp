#pragma once
// The working surface of the story explorer: the cube pager filled with one card per story and
// the toolbar at the bottom, wired together. Only the card of the current page runs; the content
// view steps slides and stories, pauses and resumes, handles sound, favourites and a slide's
// learn-more action, and publishes the opened story, the close request, the learn-more action
// and its pause state. The screen fills `items` and `favorites` and the pager, then calls
// bindCube() once. Owned by the explorer view; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Insights+InstaStoryExplorer+Content+Card.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Cube/Insights+InstaStoryExplorer+Content+Cube.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Toolbar/Insights+InstaStoryExplorer+Content+Toolbar.hpp"

#include "Foundation/URL.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class UIImage;

namespace InsightsView::InstaStoryExplorerParts {

class ContentView : public AppSubView {
public:
    ContentView();
    explicit ContentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ContentView"; }

    Rx::PublishSubject<int> openedStoryIndexSubject;
    Rx::PublishSubject<std::monostate> closeButtonTapped;
    Rx::PublishSubject<InstaStory::Item::Slide::SwipeAction> learnMoreButtonTapped;
    // "previous_tapped", "next_tapped", "previous_swiped", "next_swiped".
    Rx::PublishSubject<std::string> actionSubject;
    const std::shared_ptr<CubeView> cubeView;
    const std::shared_ptr<ToolbarView> toolbarView;
    // true asks to pause the current card, false to resume it.
    Rx::PublishSubject<bool> pauseSubject;
    Rx::PublishSubject<std::monostate> swipeUpSubject;
    // A swipe-up is being handled: the end of a press must not resume.
    bool isSwipedUp = false;
    // While false, every newly shown slide is unmuted 0.8 s after it is shown.
    bool isMuted = true;
    std::vector<std::shared_ptr<CardView>> items;
    std::vector<std::string> favorites;

    // The card at the pager's page clamped to the stories (0 without pages).
    [[nodiscard]] int currentIndex() const;
    [[nodiscard]] std::shared_ptr<CardView> currentCard() const;
    // (story id, slide id) of what is on screen; the slide id is empty when there is none.
    [[nodiscard]] std::pair<std::string, std::string> currentItem() const;
    // The current card's share link and the shown slide's picture (none when no slide is on
    // screen).
    [[nodiscard]] std::pair<std::optional<Foundation::URL>, std::shared_ptr<UIImage>>
    currentShareContent() const;

    void bindCube();
    // Ends a swipe-up or a child screen's interruption: the current card resumes.
    void resetSwipeState();
    void showPreviousSlide();
    void showNextSlide();
    void handleSwipeUp();
    // Resets every card while its cells still exist, before the explorer lets them go.
    void resetCards();

protected:
    void setup() override;

private:
    void request(const std::shared_ptr<CardView>& card, CardView::State state);
    void pauseCurrent();
    void resumeCurrent();
    [[nodiscard]] std::optional<InstaStory::Item::Slide::SwipeAction> currentSwipeAction() const;
    [[nodiscard]] std::weak_ptr<ContentView> weakContent();

    std::optional<int> lastPausedIndex_;
    // A release between pages waits for the pager to settle on the paused page.
    bool resumeOnSettle_ = false;
};

} // namespace InsightsView::InstaStoryExplorerParts
