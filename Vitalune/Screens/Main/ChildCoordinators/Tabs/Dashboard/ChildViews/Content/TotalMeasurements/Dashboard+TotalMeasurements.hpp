#pragma once
// The dashboard's static closing card: a world map with the app's logo over it, a line of text and
// three buttons that open the app's pages on three social networks. It takes no data; the page
// addresses come from the app's settings through `pages`. Made with
// make<TotalMeasurementsView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

struct AppSettings;

namespace DashboardView {

class TotalMeasurementsView : public AppSubView {
public:
    // The three page addresses; text that is not a valid address opens nothing.
    struct Pages {
        std::string facebook;
        std::string instagram;
        std::string twitter;

        [[nodiscard]] static Pages from(const AppSettings& settings);
    };

    TotalMeasurementsView();
    explicit TotalMeasurementsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TotalMeasurementsView"; }

    Pages pages;

    const std::shared_ptr<UIImageView> mapImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> wrapperLogoView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> buttonsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIButton> facebookButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIButton> instagramButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIButton> twitterButton = Foundation::makeShared<UIButton>();

    void openFacebookPage();
    void openInstagramPage();
    void openTwitterPage();

protected:
    void setupViews() override;
    void setup() override;

private:
    void bindButtons();
};

} // namespace DashboardView
