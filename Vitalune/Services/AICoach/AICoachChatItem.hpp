#pragma once
// One line of the coach chat as the screen shows it and the store keeps it, and its conversion to
// and from the stored object of the "AICoach" store. A value.

#include "Foundation/Date.hpp"

#include <cstdint>
#include <iosfwd>
#include <string>

struct AICoachChatItemDB;

struct AICoachChatItem {
    // Stored as the case's position: user 0, bot 1, thinking 2.
    enum class Sender { user, bot, thinking };

    Foundation::Date date;
    Sender sender = Sender::user;
    // Empty for a thinking line.
    std::string message;

    // 2 reads as thinking, 1 as bot, every other number as user.
    [[nodiscard]] static AICoachChatItem make(const AICoachChatItemDB& stored);
    // A new stored object (a fresh id) with this line's date, message and sender number.
    [[nodiscard]] AICoachChatItemDB storageObject() const;

    bool operator==(const AICoachChatItem&) const = default;
};

[[nodiscard]] std::int64_t senderIndex(AICoachChatItem::Sender sender);

std::ostream& operator<<(std::ostream& out, AICoachChatItem::Sender sender);
std::ostream& operator<<(std::ostream& out, const AICoachChatItem& item);
