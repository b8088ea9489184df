#pragma once
// The explorer's one toolbar, at its bottom edge: the favourite button at the left, the share
// button at the right, and in the middle the learn-more button (slides with a swipe action) or
// the source button (the story's source link). The content view configures it for every shown
// slide and hears its buttons. A press of a volume button while a slide with sound is shown asks
// for sound (false on muteSubject). Owned by the content view; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Insights+InstaStoryExplorer+Content+Card.hpp"

#include "Foundation/ObservationToken.hpp"
#include "Foundation/URL.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>

class UIButton;
class UIImageView;
class UILabel;

namespace InsightsView::InstaStoryExplorerParts {

class ToolbarView : public AppSubView {
public:
    ToolbarView();
    explicit ToolbarView(const CGRect& frame);
    ~ToolbarView() override;

    [[nodiscard]] std::string className() const override { return "ToolbarView"; }

    // Sets what the shown slide needs: learn-more for a swipe action, else the source button when
    // the story has a link; share only for a picture.
    void configure(CardView::SlideType type, InstaStory::Item::Slide::MediaKind mediaKind,
                   bool isFavorite, const std::optional<Foundation::URL>& sourceUrl);
    [[nodiscard]] CardView::SlideType type() const { return type_; }

    // false: the user asks for sound.
    Rx::PublishSubject<bool> muteSubject;
    // The favourite state after each tap.
    Rx::PublishSubject<bool> favoritesSubject;

    const std::shared_ptr<UIImageView> shadowBackgroundImageView;
    const std::shared_ptr<UIButton> favoritesButton;
    const std::shared_ptr<UIButton> shareButton;
    const std::shared_ptr<UIButton> learnMoreButton;
    const std::shared_ptr<UIButton> sourceButton;
    const std::shared_ptr<UILabel> learnMoreTitleLabel;
    const std::shared_ptr<UILabel> sourceButtonTitleLabel;

protected:
    void setupViews() override;
    void setup() override;

private:
    void applyBackground();
    void volumeChanged();

    CardView::SlideType type_ = CardView::SlideType::regular;
    Foundation::ObservationToken volumeObservation_;
    bool sawFirstVolume_ = false;
};

} // namespace InsightsView::InstaStoryExplorerParts
