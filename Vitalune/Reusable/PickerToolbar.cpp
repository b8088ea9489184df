#include "Vitalune/Reusable/PickerToolbar.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

void layOutPickerToolbar(const std::shared_ptr<UIView>& toolbar,
                         const std::shared_ptr<UIView>& cancel,
                         const std::shared_ptr<UIView>& title, const std::shared_ptr<UIView>& done,
                         const std::shared_ptr<UIView>& picker, CGFloat height,
                         CGFloat hairlineAlpha) {
    const auto line = Foundation::makeShared<UIView>();
    line->setBackgroundColor(UIColor(0, 0, 0, hairlineAlpha));
    toolbar->addSubview(line);
    line->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
    toolbar->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(height);
        make.left().right().equalToSuperview();
        make.bottom().equalTo(picker->topAnchor());
    });
    cancel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
    });
    title->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    done->makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
}
