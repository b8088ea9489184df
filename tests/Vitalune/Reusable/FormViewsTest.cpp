// The legal-links row and the text field with an error line.

#include "Rx/DisposeBag.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Reusable/ErrorableTextFieldView.hpp"
#include "Vitalune/Reusable/TermsPrivacyView.hpp"
#include "ToolkitTestSupport.hpp"

namespace {

// Both views are laid out by constraints that leave one dimension open, so their own contents must
// supply it. The tests then drive them from outside, by touches on the legal buttons and by
// setValid() on the field, and read back frames, colours and emitted pages.
class FormViewsTest : public ToolkitViewTest {};

TEST_F(FormViewsTest, LegalLinksEmitTheirPageOnCompletedTaps) {
    auto row = make<TermsPrivacyView>();
    row->termsOfUseButton->setTitle("Terms of Use");
    row->privacyPolicyButton->setTitle("Privacy Policy");
    window->addSubview(row);
    // No width is given, so the row takes it from its titles and the separator.
    row->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(20);
        make.height().equalTo(30);
    });
    show();
    const double titles = row->termsOfUseButton->intrinsicContentSize().width +
                          row->privacyPolicyButton->intrinsicContentSize().width;
    // The 22 points are the separator's 2 and 20 of spacing.
    EXPECT_NEAR(row->frame().size.width, titles + 22, 1e-9);
    EXPECT_EQ(row->separatorImageView->frame().size, (CGSize{2, 16}));
    // The separator stands on the foot of the 30-point row, from 14 to 30.
    EXPECT_EQ(row->separatorImageView->frame().maxY(), 30);

    Rx::DisposeBag bag;
    std::vector<ConsentURLType> opened;
    row->openURLSubject.subscribe([&](ConsentURLType page) { opened.push_back(page); }).disposed(bag);
    UIInput::tap(row->termsOfUseButton);
    UIInput::tap(row->privacyPolicyButton);
    EXPECT_EQ(opened, (std::vector<ConsentURLType>{ConsentURLType::terms, ConsentURLType::privacy}));

    // The touch begins on the button but is lifted far outside it, so the tap is not completed.
    auto finger = UIInput::touchDown(row->termsOfUseButton);
    finger.moveTo({300, 600}, 0.1);
    finger.lift();
    EXPECT_EQ(opened.size(), 2u) << "a touch that leaves the button before release opens nothing";
}

TEST_F(FormViewsTest, TextFieldShowsAndHidesItsError) {
    auto field = make<ErrorableTextFieldView>();
    window->addSubview(field);
    // Its height comes from its parts.
    field->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.top().equalToSuperview().offset(100);
        make.width().equalTo(300);
    });
    show();
    EXPECT_EQ(field->textField->frame().size.height, 64);
    // The underline follows the 64-point text field directly.
    EXPECT_EQ(field->separatorView->frame(), (CGRect{0, 64, 300, 1}));
    EXPECT_TRUE(field->errorLabel->isHidden());
    EXPECT_FALSE(field->rightButton->superview()) << "placed only by an owner";
    EXPECT_EQ(field->separatorView->backgroundColor(), field->passiveUnderlineStateColor);

    field->setValid(false);
    // Gives the change time to finish before the label's visibility is read.
    advance(0.3);
    EXPECT_FALSE(field->errorLabel->isHidden());
    EXPECT_EQ(field->separatorView->backgroundColor(), field->errorLabel->textColor());
    field->errorLabel->setText("Enter a valid e-mail address");
    show();
    // The underline ends at 64 + 1 = 65, and 5 more make 70.
    EXPECT_EQ(field->errorLabel->frame().minY(), 70) << "5 points below the underline";

    field->setValid(true);
    advance(0.3);
    EXPECT_TRUE(field->errorLabel->isHidden());
    // Going back to valid hides the message but leaves the error colour on the underline. An owner
    // has to set passiveUnderlineStateColor itself.
    EXPECT_EQ(field->separatorView->backgroundColor(), field->errorLabel->textColor())
        << "the owner restores the underline";
}

} // namespace
