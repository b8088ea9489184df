// What the screens' libraries include in most of their files beyond the standard headers: every
// header of the layers below the screens (the platform's views, layout and streams; the app's
// core views, extensions and services) that a tenth or more of the screens' sources include. The screens' unity files are small, so that a changed screen
// compiles its file again in seconds; parsed once here, these headers cost each file a load of
// the compiled form instead of a second of parsing.
#pragma once

#include "Standard.hpp"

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
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
