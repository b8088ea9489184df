#pragma once
// The settings page: a vertical scroll page on light grey with, from the top, the signed-in
// e-mail row or the sign-in banner, the account and application sections as one rounded card,
// the logo and the version line. It reports row taps on itemTappedSubject; the haptics row stores
// its switch itself. Owned by SettingsViewController; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>

class ImageLabelView;
class OneTouchScrollView;
class UIImageView;
class UILabel;
class UIStackView;
struct VitaluneUser;

class SettingsView : public AppView {
public:
    // The rows of the page, in their order.
    enum class ItemType {
        email,
        profile,
        healthkit,
        reminder,
        haptic,
        aboutUs,
        faq,
        requestFeature,
        support,
        privacy,
        terms
    };
    enum class SectionType { account, application };

    class SectionView;
    class ProfileView;

    SettingsView();
    explicit SettingsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SettingsView"; }

    // Shows the e-mail row with the profile's address while it has a user id, the sign-in banner
    // otherwise.
    void configure(const std::optional<VitaluneUser>& user);
    void layoutSubviews() override;

    Rx::PublishSubject<ItemType> itemTappedSubject;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIView> contentView;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<ImageLabelView> signInView;
    const std::shared_ptr<UIView> emailView; // a SectionView::ItemView of type email
    const std::shared_ptr<SectionView> accountView;
    const std::shared_ptr<SectionView> applicationView;
    const std::shared_ptr<UIImageView> logoImageView;
    const std::shared_ptr<UILabel> versionLabel;

protected:
    void setupViews() override;
    void setup() override;
};
