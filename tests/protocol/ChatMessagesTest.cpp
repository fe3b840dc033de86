/*
 * Checks the chat messages of main code 16, and Pressure under 1/90. The shape table fixes the
 * field types in each direction; the other tests use literal bytes, decoding what the client
 * receives and comparing what it sends. Together they pin both the order of the fields and the
 * values behind the named channel and target constants.
 */
#include "MessageTestSupport.h"

#include "protocol/Pressure.h"
#include "protocol/chat/ChatMessages.h"

namespace {

using namespace pqtest;

TEST(ChatMessages, FieldsInEachDirection) {
    // Fields read come first, fields written second, with i for int32 and s for string. 16/1 is
    // thus only written, as channel, name, text and id.
    expectShapes({
        byPair(16, 1, "", "issi"),
        byPair(16, 2, "iisissss", ""),
        byPair(16, 3, "", "i"),
        byPair(16, 5, "i", "i"),
        {[] { return MessageFactory::CreateProtocol(16, 6); }, 255, 255, "ii", "ii"},
        byPair(16, 7, "ii", "ii"),
        ofClass<Pressure>(1, 90, "i", "i"),
    });
}

TEST(ChatMessages, ReceivedLineFromTheWire) {
    // Six fields of five bytes, an empty string of three and a one-letter string of four make 8 +
    // 30 + 3 + 4 = 45 bytes.
    const Bytes wire = {0, 16, 2, 0,   0,   0, 45, 8, // head, 8 values
                        4, 0,  0, 0,   4,             // channel
                        4, 0,  0, 0,   9,             // sender id
                        6, 0,  2, 'A', 'l',           // sender name
                        4, 0,  0, 0,   3,             // receiver id
                        6, 0,  2, 'B', 'o',           // receiver name
                        6, 0,  2, 'h', 'i',           // text
                        6, 0,  0,                     // value 7
                        6, 0,  1, 'x'};               // value 8
    auto line = decode<ChatReceiveMessage>(wire);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->channel, ChatSendMessage::kPrivateChannel);
    EXPECT_EQ(line->senderId, 9);
    EXPECT_EQ(line->senderName, "Al");
    EXPECT_EQ(line->receiverId, 3);
    EXPECT_EQ(line->receiverName, "Bo");
    EXPECT_EQ(line->text, "hi");
    EXPECT_EQ(line->value7, "");
    EXPECT_EQ(line->value8, "x");
}

TEST(ChatMessages, SpeakerCountsTakeTheReceivedPair) {
    const Bytes wire = {0, 16, 6, 0, 0, 0, 18, 2, 4, 0, 0, 0, 5, 4, 0, 0, 1, 0};
    auto counts = decode<ChatGetSpeakerNumOk>(wire);
    ASSERT_TRUE(counts);
    // The head replaces the initial 255/255 with the pair received.
    EXPECT_EQ(counts->main, 16);
    EXPECT_EQ(counts->sub, 6);
    EXPECT_EQ(counts->suona, 5);
    // The bytes 0, 0, 1, 0 are big-endian: 1 * 256 + 0.
    EXPECT_EQ(counts->colorsuona, 256);
}

TEST(ChatMessages, RequestsOnTheWire) {
    ChatSendMessage line;
    line.channel = ChatSendMessage::kPrivateChannel;
    line.targetName = "Bo";
    line.text = "yo";
    line.targetId = ChatSendMessage::kTargetByName;
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    // kTargetByName goes out as four 255 bytes, so it is -1.
    EXPECT_EQ(sent(line), (Bytes{0, 16, 1,   0,   0, 0, 28, 4,   4,   0, 0,   0,   4,   6,
                                 0, 2,  'B', 'o', 6, 0, 2,  'y', 'o', 4, 255, 255, 255, 255}));
    ChatChangeChannel where;
    where.location = ChatChangeChannel::kEquipmentHall;
    EXPECT_EQ(sent(where), (Bytes{0, 16, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0, 17}));
}

} // namespace
