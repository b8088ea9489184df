#pragma once
// The first HealthKit tutorial page, shown over the whole main screen: a copy of the dashboard's
// bar items (the HealthKit indicator beside the settings icon) under a pointer, and an orange card
// explaining the indicator's two looks. From its first drawing on, the page runs the indicator's
// cycle for as long as it lives: the refresh animation once, the sync icon for a second, again.
// The host subscribes to `nextButton` and fades the page. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include <memory>
#include <string>

class HealthKitTutorialScreen1View : public AppSubView {
public:
    // The pause between two plays of the refresh animation, in seconds.
    static constexpr double syncPause = 1;

    HealthKitTutorialScreen1View();
    explicit HealthKitTutorialScreen1View(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitTutorialScreen1View"; }

    // The looks both tutorial pages share.
    static void styleOrangeCard(UIView& card);
    static void styleOrangeButton(BouncingButton& button);
    static void styleContinueLabel(UILabel& label);
    // The dimmed cover under a page.
    static void styleDimmedBackground(UIView& view);

    void draw(const CGRect& rect) override;

    const std::shared_ptr<UIView> bgView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> navContentView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> navSettingsIconView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<VectorAnimation::AnimationView> navRefreshIconView;
    const std::shared_ptr<UIImageView> navSyncIconView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> pickerImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> refreshIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> refreshTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> refreshDescriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> syncIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> syncTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> syncDescriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BouncingButton> nextButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UILabel> nextTitleLabel = Foundation::makeShared<UILabel>();
    // Set by the first drawing, which starts the cycle.
    bool didOnce = false;

protected:
    void setupViews() override;

private:
    void layoutParts();
    // Shows the refresh animation and plays it once; when it ends, the sync icon for a while.
    void playRefresh();
    void showSync();
};
