/*
 * Holds the coach's wording as inline compile-time strings, with one shared definition however
 * many files include the header. The title and message pairs feed the alerts.
 */
#pragma once
// The coach screen's fixed English texts, shown as they stand (they are not localisation keys).

namespace AICoachTexts {

// AICoachViewModel::handle() picks among the limit, pending and trouble pairs. The message is also
// added to the chat as a bubble, so it has to make sense without its title.
inline constexpr const char* limitTitle = "The AI Chat is unavailable";
inline constexpr const char* limitMessage =
    "The chat is over capacity and unavailable right now. Come back tomorrow for more health tips!";
inline constexpr const char* pendingTitle = "Waiting for the chat";
inline constexpr const char* pendingMessage =
    "It looks like AI Coach is already processing your question. Please wait.";
inline constexpr const char* troubleTitle = "Something went wrong";
inline constexpr const char* troubleMessage = "AI Coach is having a bit of trouble, please try again";

inline constexpr const char* newChatTitle = "Start New Chat?";
inline constexpr const char* newChatMessage =
    "Your chat history will be erased and the AI will start with a clean state";
inline constexpr const char* offlineTitle = "Can\u2019t reach AI Chat";
inline constexpr const char* offlineMessage = "Please check your internet connection and try again.";
inline constexpr const char* ok = "OK";
inline constexpr const char* cancel = "Cancel";
inline constexpr const char* tryAgain = "Try Again";

inline constexpr const char* headerTitle = "Vitalune AI Coach";
inline constexpr const char* placeholder = "Type a message...";
inline constexpr const char* popularTitle = "Popular questions:";
inline constexpr const char* thinking = "Thinking...";

inline constexpr const char* welcomeTitle = "Welcome to the AI Coach";
inline constexpr const char* welcomeSubtitle =
    "Ask me about health and wellness or choose one of the prompts below.";
// Ends in a space so that termsEnd can follow directly. termsEnd opens with the words of
// termsLink, so change those two together.
inline constexpr const char* termsNotice =
    "The AI Coach does not provide medical advice. Please do not input sensitive personal data "
    "into the chat and read the ";
inline constexpr const char* termsLink = "terms of use";
inline constexpr const char* termsEnd = "terms of use carefully before using\u00A0the AI Chat";
inline constexpr const char* poweredBy = "Powered\u00A0by";
inline constexpr const char* poweredByName = "ChatGPT.";

// The "type" of "Chat_limit_reached".
inline constexpr const char* limitType = "limit";

} // namespace AICoachTexts
