// What the screens' test programs include in most of their files: the tests' set, the platform
// headers most screens include, and the platform's test hooks (taps, drawing, the run loop,
// windows). The app's own headers stay out: with them, the unity file of the dashboard's tests
// compiled in 17 s where it takes 13.
#pragma once

#include "Tests.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
