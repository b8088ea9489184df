/*
 * Converts chat lines to and from their stored form and prints them for logs and tests. The sender
 * travels as a number: senderIndex() writes it and make() reads it back, so the two must agree.
 */
#include "Vitalune/Services/AICoach/AICoachChatItem.hpp"

#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include <ostream>

// The number is the enumerator's position, so reordering Sender would change the meaning of lines
// already stored.
std::int64_t senderIndex(AICoachChatItem::Sender sender) {
    return static_cast<std::int64_t>(sender);
}

AICoachChatItem AICoachChatItem::make(const AICoachChatItemDB& stored) {
    // Starting from user gives an unknown number, such as 7, a defined sender instead of a
    // failure.
    auto sender = Sender::user;
    if (stored.senderIndex == 2) sender = Sender::thinking;
    if (stored.senderIndex == 1) sender = Sender::bot;
    return {stored.date, sender, stored.message};
}

AICoachChatItemDB AICoachChatItem::storageObject() const {
    AICoachChatItemDB object;
    object.date = date;
    object.message = message;
    object.senderIndex = senderIndex(sender);
    return object;
}

std::ostream& operator<<(std::ostream& out, AICoachChatItem::Sender sender) {
    switch (sender) {
    case AICoachChatItem::Sender::user: return out << "user";
    case AICoachChatItem::Sender::bot: return out << "bot";
    case AICoachChatItem::Sender::thinking: return out << "thinking";
    }
    // Reached only by a value outside the three enumerators.
    return out << "sender?";
}

std::ostream& operator<<(std::ostream& out, const AICoachChatItem& item) {
    return out << "{" << item.sender << " at " << item.date.timeIntervalSinceReferenceDate << " \""
               << item.message << "\"}";
}
