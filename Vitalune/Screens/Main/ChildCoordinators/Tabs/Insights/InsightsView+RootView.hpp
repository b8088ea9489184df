#pragma once
// The insights tab's root view: the content (topic chips over the category rows or one tag's
// grid) under the three placeholders that stand in for it while a loading state is shown. The
// content view forwards the sections' requests and the chip choices as its own streams. Made by
// the tab's controller; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Category/Insights+ContentView+CategoryView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Header/Insights+ContentView+HeaderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Tag/Insights+ContentView+TagView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Placeholder/Insights+Placeholders.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsViewModel.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>
#include <optional>

namespace InsightsView {

class ContentView : public AppSubView,
                    public StoryRequests,
                    public InsightsContentHeaderViewDelegate {
public:
    using HeaderView = ContentViewParts::HeaderView;
    using CategoryView = ContentViewParts::CategoryView;
    using TagView = ContentViewParts::TagView;

    ContentView();
    [[nodiscard]] std::string className() const override { return "InsightsContentView"; }

    // A chip was chosen; none: back to the first chip.
    Rx::PublishSubject<std::optional<InstaTag>> selectedTopicTagSubject;
    bool isLoading = false;
    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    // Made on first use, hidden.
    [[nodiscard]] const std::shared_ptr<HeaderView>& headerView();
    const std::shared_ptr<CategoryView> categoryView;
    const std::shared_ptr<TagView> tagView;

    void headerView(HeaderView& header, const InstaTag& tag) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<HeaderView> headerView_;
};

class RootView : public AppSubView {
public:
    RootView();
    explicit RootView(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "InsightsView"; }

    const std::shared_ptr<ContentView> contentView;
    // Removed for good by the first category content.
    const std::shared_ptr<HeaderPlaceholderView> headerPlaceholderView;
    const std::shared_ptr<CategoryPlaceholderView> categoryPlaceholderView;
    const std::shared_ptr<TagPlaceholderView> tagPlaceholderView;

    // Seconds the placeholders take to fade when content arrives.
    static constexpr double fadeDuration = 0.35;

    // Loading states show their placeholder at once (the other transparent) and hide both
    // sections; content shows its section and fades its placeholder.
    void configure(const InsightsViewModel::ContentState& state);

protected:
    void setupViews() override;
    void setup() override;

private:
    // Fades the category and header skeletons of the first load; the header one then goes.
    void hideFirstLoadPlaceholders();
};

} // namespace InsightsView
