#pragma once
// The bar at the bottom of the post explorer in which the user writes a comment: the growing
// text-input bar inside a rounded outline, a send button that is enabled only while the text holds
// something other than white space, and a separator along the top. It rises with the keyboard and
// grows with the input bar (its height is the input bar's plus 50 points on a notch device, else
// plus 20). Each send emits the text without its trailing white space and empties the bar. Made
// with make<WriteCommentView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/ZTTextInputBar.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"

#include <memory>
#include <string>

namespace CommunityView::PostExplorerView {

class WriteCommentView : public AppSubView, public ZTTextInputBarDelegate {
public:
    WriteCommentView();
    [[nodiscard]] std::string className() const override { return "WriteCommentView"; }

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<ZTTextInputBar>& textInputBar();
    const std::shared_ptr<UIButton> sendButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<UIImageView> borderView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separatorImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<ZTKeyboardObservingView> keyboardObserver =
        Foundation::makeShared<ZTKeyboardObservingView>();

    // The texts to send, one per send tap whose text is not empty once its trailing white space
    // ("\s+$") is cut; leading and inner white space stay as typed.
    [[nodiscard]] Rx::Observable<std::string> commentSubmitted() const {
        return submitted_.asObservable();
    }

    void textViewDidChange(ZTTextView& textView) override;
    void textViewDidEndEditing(ZTTextView& textView) override;

    // Runs of white space made one space, then the trailing white space cut.
    [[nodiscard]] static std::string normalizedText(const std::string& text);
    [[nodiscard]] static std::string trimmedText(const std::string& text);

protected:
    void setupViews() override;
    void setup() override;

private:
    void send();
    void clear();

    std::shared_ptr<ZTTextInputBar> textInputBar_;
    Rx::PublishSubject<std::string> submitted_;
};

} // namespace CommunityView::PostExplorerView
