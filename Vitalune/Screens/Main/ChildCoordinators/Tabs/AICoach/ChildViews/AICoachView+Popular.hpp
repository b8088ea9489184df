#pragma once
// The suggested questions under the coach's welcome block: the heading "Popular questions:" and
// a column of outlined chips, as many as the device has room for. A tapped chip's question goes
// out on itemTappedSubject. Made with make<PopularView>(); configure(items:) once; main queue
// only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace AICoachView {

class PopularView : public AppSubView {
public:
    class ItemView;

    PopularView();

    [[nodiscard]] std::string className() const override { return "AICoachView.PopularView"; }

    Rx::PublishSubject<std::string> itemTappedSubject;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    // Chips the device shows at most: 6 on a screen taller than 812 points, 2 on a compact
    // device or a 4.7-inch iPhone, else 4.
    [[nodiscard]] static std::size_t deviceLimit();
    // Shows the first questions, up to the device limit, in order; with none the view hides.
    void configure(const std::vector<std::string>& items);

protected:
    void setupViews() override;
    void setup() override;

private:
    void layoutStack();
};

} // namespace AICoachView
