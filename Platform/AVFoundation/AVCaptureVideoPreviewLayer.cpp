#include "AVFoundation/AVCaptureVideoPreviewLayer.hpp"
