#pragma once
// A story card of the explorer: the story's slides one after another in a collection the user
// cannot scroll, the progress strip with its close button on top, and the progress timer that
// fills the shown slide's bar on a 16-ms tick and moves on when it is full. The explorer's content
// view sets its state (only the open card runs), forwards taps, mute changes and pauses to it, and
// hears which kind of slide is shown and when the user goes past either end. Made with
// make<CardView>(item, videoPrefetched); a page of the cube pager. Main queue only.
//
// States: prepare (not the open card; the start) → resume (starts the slides) ↔ pause (ticks
// count nothing); pause or resume → prepare (ends the activation, resets the card 0.5 s later, or
// at once when no cell is shown); prepare → pause does nothing.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"

#include "Foundation/URL.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class OneTouchCollectionView;

namespace InsightsView::InstaStoryExplorerParts {

class ControlView;
class SlideCell;

class CardView : public AppSubView,
                 public UICollectionViewDataSource,
                 public UICollectionViewDelegateFlowLayout {
public:
    enum class State { prepare, pause, resume };
    // How the shown slide is presented: without a swipe action, with one, with one and sound.
    enum class SlideType { regular, swipable, swipableWithSound };

    CardView(const InstaStory::Item& item,
             Rx::Observable<std::vector<Foundation::URL>> videoPrefetched);

    [[nodiscard]] std::string className() const override { return "CardView"; }

    // The type of the shown slide.
    Rx::PublishSubject<SlideType> slideTypeSubject;
    // The user went back past the first slide.
    Rx::PublishSubject<std::monostate> prevCardSubject;
    // The user went on past the last slide, or the last slide ran out.
    Rx::PublishSubject<std::monostate> nextCardSubject;
    const std::string id;
    const std::optional<Foundation::URL> shareUrl;
    const std::optional<Foundation::URL> sourceUrl;
    const std::shared_ptr<ControlView> controlView;
    const std::vector<InstaStory::Item::Slide> items;

    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    [[nodiscard]] State state() const { return state_; }
    void setState(State state);
    // The shown slide: the collection's offset over its width, 0 while it has no width.
    [[nodiscard]] int currentIndex() const;
    // The slide at currentIndex, none for a card without slides.
    [[nodiscard]] std::optional<InstaStory::Item::Slide> currentSlide() const;
    // The shown slide's cell, none when it is not on screen.
    [[nodiscard]] std::shared_ptr<SlideCell> currentCell() const;
    void previous();
    void next();
    void setMuted(bool muted);
    // All bars empty, the first slide shown, the timer stopped, the visible cells stopped.
    void reset();

    // Seconds the running slide's timer lasts (none without a timer), for tests.
    [[nodiscard]] std::optional<double> progressTimerDuration() const {
        return progressTimerDuration_;
    }
    [[nodiscard]] static SlideType slideType(const InstaStory::Item::Slide& slide);

    // ---- The slide collection.
    [[nodiscard]] int numberOfItemsInSection(UICollectionView& view, int section) override;
    [[nodiscard]] std::shared_ptr<UICollectionViewCell>
    cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override;
    [[nodiscard]] std::optional<CGSize> sizeForItemAt(UICollectionView& view,
                                                      UICollectionViewLayout& layout,
                                                      const IndexPath& indexPath) override;
    void willDisplay(UICollectionView& view, UICollectionViewCell& cell,
                     const IndexPath& indexPath) override;
    void didEndDisplaying(UICollectionView& view, UICollectionViewCell& cell,
                          const IndexPath& indexPath) override;

    ~CardView() override;

protected:
    void setup() override;

private:
    void bindSlides();
    void startProgressTimer(double duration);
    void stopProgressTimer();
    void tick();
    void scrollToSlide(int index);
    [[nodiscard]] std::weak_ptr<CardView> weakCard();

    Rx::Observable<std::vector<Foundation::URL>> videoPrefetched_;
    std::shared_ptr<OneTouchCollectionView> collectionView_;
    State state_ = State::prepare;
    Rx::Disposable readySlideDisposable_;
    Rx::BehaviorSubject<std::vector<int>> readySlidesSubject_{std::vector<int>{}};
    std::optional<Rx::DisposeBag> slideDisposeBag_;
    Rx::Disposable progressTimerDisposable_;
    std::optional<double> progressTimerDuration_;
    // Seconds since the reference date of the last counted tick.
    std::optional<double> progressTimerTickTimeStamp_;
    double elapsed_ = 0;
    std::optional<double> lastProgress_;
};

} // namespace InsightsView::InstaStoryExplorerParts
