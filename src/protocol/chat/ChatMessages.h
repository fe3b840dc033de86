#pragma once
/// Messages of chat: sending a line, the lines the server pushes, telling the server which
/// screen the player is on, and the counts of speaker items.
#include "protocol/Message.h"

/// Sends a chat line. A private line names its target either by id (with an empty name) or by a
/// typed name (with the id -1).
struct ChatSendMessage : Message<ChatSendMessage, Family::Chat, 1> {
    static constexpr int32_t kPrivateChannel = 4;
    static constexpr int32_t kTargetByName = -1;
    int32_t channel = 0;
    std::string targetName;
    std::string text;
    int32_t targetId = 0;
    void sendFields(auto& io) { io(channel, targetName, text, targetId); }
    void receiveFields(auto&) {}
};

/// A chat line pushed by the server: channel, sender, receiver (private lines), text and two
/// further texts.
struct ChatReceiveMessage : Message<ChatReceiveMessage, Family::Chat, 2> {
    int32_t channel = 0;
    int32_t senderId = 0;
    std::string senderName;
    int32_t receiverId = 0;
    std::string receiverName;
    std::string text;
    std::string value7;
    std::string value8;
    void receiveFields(auto& io) {
        io(channel, senderId, senderName, receiverId, receiverName, text, value7, value8);
    }
    void sendFields(auto&) {}
};

/// Tells the server which screen the player is on; every screen sends it when it opens.
struct ChatChangeChannel : Message<ChatChangeChannel, Family::Chat, 3> {
    /// The locations, by screen.
    enum Location : int32_t {
        kIsland = 1,
        kRoomHall = 2,
        kRoom = 3,
        kEnteringBattle = 5,
        kCommunityHall = 8,
        kCommunityRoom = 9,
        kCommunityPresident = 10,
        kCommunityMembers = 11,
        kShop = 13,
        kMail = 14,
        kBag = 15,
        kRankedSeason = 16,
        kEquipmentHall = 17,
        kGrowthFund = 18,
        kLottery = 19,
        kDailyRewards = 20,
    };
    int32_t location = 0;
    void sendFields(auto& io) { io(location); }
    void receiveFields(auto&) {}
};

/// Asks for the logged-in player's speaker counts.
struct ChatGetSpeakerNum : Message<ChatGetSpeakerNum, Family::Chat, 5> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// The counts of plain and coloured speaker items. Its constructor stores no pair.
struct ChatGetSpeakerNumOk : UnpairedMessage<ChatGetSpeakerNumOk> {
    static constexpr Family kFamily = Family::Chat;
    int32_t suona = 0;
    int32_t colorsuona = 0;
    void fields(auto& io) { io(suona, colorsuona); }
};

/// Two ints about speakers; no screen subscribes to it.
struct ChatGetSpeakerExpOk : Message<ChatGetSpeakerExpOk, Family::Chat, 7> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(value1, value2); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Chat> {
    using type =
        pq::MessageList<ChatSendMessage, ChatReceiveMessage, ChatChangeChannel, ChatGetSpeakerNum,
                        pq::At<ChatGetSpeakerNumOk, 6>, ChatGetSpeakerExpOk>;
};
