/*
 * Finds an action by comparing the text with each action's own word, so the words are written only
 * in the switch.
 */
#include "Vitalune/Application/DeepLinkAction.hpp"

std::optional<DeepLinkAction> deepLinkAction(std::string_view rawValue) {
    for (const auto action : {DeepLinkAction::login, DeepLinkAction::download,
                              DeepLinkAction::onelink}) {
        // The parameter hides the function of the same name, hence the global qualifier.
        if (::rawValue(action) == rawValue) return action;
    }
    return std::nullopt;
}

std::string_view rawValue(DeepLinkAction action) {
    switch (action) {
    case DeepLinkAction::login: return "login";
    case DeepLinkAction::download: return "download";
    case DeepLinkAction::onelink: return "smc80bn8";
    }
    return "";
}
