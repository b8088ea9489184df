#pragma once
// A consent statement row: a check box at the left and the statement beside it, whose link words
// (the terms, the privacy policy) emit their page on `openURLSubject` without ticking the box.
// Each tap of the box flips it and shows the ticked or unticked image; owners subscribe to the
// box's taps after construction and read the new state. The two consent screens use it with
// their own look (Style). Made with make<>(text, style); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KXHyperLabel;

class ConsentCheckBoxItemView : public AppSubView {
public:
    struct Link {
        const char* key; // the localised link text
        ConsentURLType page;
    };
    struct Style {
        CGFloat boxSize;
        CGFloat gap; // from the box to the statement
        std::vector<Link> links;
        UIColor linkHighlightColor;
        bool underlinesLinks;
        // A clear underline colour and a left-aligned paragraph on the statement.
        bool alignsLeft;
    };
    // The first consent screen's rows and the updated consent screen's row.
    [[nodiscard]] static Style consentStyle();
    [[nodiscard]] static Style newConsentStyle();

    ConsentCheckBoxItemView(std::string text, Style style);

    [[nodiscard]] std::string className() const override { return "CheckBoxItemView"; }

    std::optional<Rx::PublishSubject<ConsentURLType>> openURLSubject;
    const std::string text;
    [[nodiscard]] const std::shared_ptr<KXHyperLabel>& infoLabel();
    const std::shared_ptr<UIButton> checkboxButton = Foundation::makeShared<UIButton>();

    // Registers the style's links on the statement; a link text the statement lacks makes none.
    void setupLinks();

protected:
    void setup() override;

private:
    Style style_;
    std::shared_ptr<KXHyperLabel> infoLabel_;
};
