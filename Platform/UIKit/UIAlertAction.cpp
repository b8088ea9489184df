/*
 * Title, style and callback are fixed at construction; actions start enabled.
 */
#include "UIKit/UIAlertAction.hpp"

UIAlertAction::UIAlertAction(std::optional<std::string> title, UIAlertActionStyle style,
                             Handler handler)
    : title_(std::move(title)), handler_(std::move(handler)), style_(style) {}
