#pragma once
// Every header of the layer kit.

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CADisplayLink.hpp"
#include "QuartzCore/CAFedLayer.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/CATextLayer.hpp"
#include "QuartzCore/CATransaction.hpp"
#include "QuartzCore/CATransform3D.hpp"
#include "QuartzCore/CAValue.hpp"
