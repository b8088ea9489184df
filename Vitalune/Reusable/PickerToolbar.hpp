#pragma once

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class UIView;

// The bar above a picker sheet's wheels: a cancel button 16 pt from the left, the title in the
// middle and a done button 16 pt from the right, over a black hairline of `hairlineAlpha` at its
// foot. The bar spans its superview and rests on `picker`'s top.
void layOutPickerToolbar(const std::shared_ptr<UIView>& toolbar,
                         const std::shared_ptr<UIView>& cancel,
                         const std::shared_ptr<UIView>& title, const std::shared_ptr<UIView>& done,
                         const std::shared_ptr<UIView>& picker, CGFloat height,
                         CGFloat hairlineAlpha);
