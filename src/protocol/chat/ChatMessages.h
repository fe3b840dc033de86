#pragma once
/// Messages of chat channels and speakers.
#include "protocol/Message.h"

/// ChatSendMessage 16/1, sent by client.
struct ChatSendMessage : Message<ChatSendMessage, Family::Chat, 1> {
    int32_t channel = 0;
    std::string targetName;
    std::string text;
    int32_t targetId = 0;
    void fields(auto& io) { io(channel, targetName, text, targetId); }
};

/// ChatReceiveMessage 16/2, sent by server.
struct ChatReceiveMessage : Message<ChatReceiveMessage, Family::Chat, 2> {
    int32_t channel = 0;
    int32_t senderId = 0;
    std::string senderName;
    int32_t receiverId = 0;
    std::string receiverName;
    std::string text;
    std::string value7;
    std::string value8;
    void fields(auto& io) {
        io(channel, senderId, senderName, receiverId, receiverName, text, value7, value8);
    }
};

/// ChatChangeChannel 16/3, sent by client.
struct ChatChangeChannel : Message<ChatChangeChannel, Family::Chat, 3> {
    int32_t location = 0;
    void fields(auto& io) { io(location); }
};

/// ChatGetSpeakerNum 16/5, sent by client.
struct ChatGetSpeakerNum : Message<ChatGetSpeakerNum, Family::Chat, 5> {
    int32_t playerId = 0;
    void fields(auto& io) { io(playerId); }
};

/// ChatGetSpeakerNumOk 16/6, sent by server.
struct ChatGetSpeakerNumOk : Message<ChatGetSpeakerNumOk, Family::Chat, 6> {
    int32_t suona = 0;
    int32_t colorsuona = 0;
    void fields(auto& io) { io(suona, colorsuona); }
};

/// ChatGetSpeakerExpOk 16/7, sent by server.
struct ChatGetSpeakerExpOk : Message<ChatGetSpeakerExpOk, Family::Chat, 7> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    void fields(auto& io) { io(value1, value2); }
};
