// The game connection over a loopback socket: the bytes of sent packets, received packets in
// any pieces, broken frames, a closing, stalling or silent peer, the send queue, the heartbeat,
// and dispatch by pair.
#include "GamePeer.h"
#include "base/Clock.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "net/ProtocolWriter.h"
#include "net/Scrambler.h"

#include <gtest/gtest.h>

#include <thread>

using pqtest::CountingServices;
using pqtest::GamePeer;
using pqtest::IntMessage;
using Bytes = std::vector<uint8_t>;

namespace {

// Runs a NetSocketConnection against a GamePeer on a loopback port and checks both the bytes on
// the wire and the notices raised. Messages queued with send() go out through sendListener() or
// the threads of startThreads(); bytes from the peer come in through receiveListener(), which
// hands whole messages to Recorder::handle. Tests that start no threads pump by hand, so each step
// can be checked before the next. CountingServices counts the notices, which shows that a fault is
// reported once. A ManualClock is installed for the whole process, so a test that uses one has to
// take it out again before it leaves scope.
struct Empty : AbstractData {
    Empty() : AbstractData(80, 5) {}
};

// Received messages as (main, sub, first int), in dispatch order.
struct Recorder {
    std::vector<std::tuple<int, int, int>> seen;
    // The recorder travels as the user pointer. The head is read first because that leaves the
    // reader at the first field.
    static void handle(ProtocolReader* reader, void* user) {
        AbstractData head;
        reader->readProtocolHead(&head);
        // A message that declares no fields is recorded as -1, since there is no int to read.
        int value = head.valueCount > 0 ? reader->readInt() : -1;
        static_cast<Recorder*>(user)->seen.emplace_back(head.main, head.sub, value);
    }
};

// Builds the 13 plain bytes of a message with one int: seven bytes ending in the length, a field
// count of 1, the tag 4 and the value, high byte first. The length covers the whole message, 7 + 1
// + 1 + 4 = 13, so adding a field means changing both the length and the count.
Bytes plainIntMessage(uint8_t main, uint8_t sub, int32_t v) {
    return {0,
            main,
            sub,
            0,
            0,
            0,
            13,
            1,
            4,
            uint8_t(v >> 24),
            uint8_t(v >> 16),
            uint8_t(v >> 8),
            uint8_t(v)};
}

// Puts an 18-byte header before the messages and one byte after them. The messages go in
// unscrambled, unlike those the client sends.
Bytes serverPacket(const std::vector<Bytes>& messages, int32_t ack = 0) {
    Bytes body;
    for (const auto& m : messages)
        body.insert(body.end(), m.begin(), m.end());
    // The total leaves out the trailing checksum byte: one int message gives 18 + 13 = 31 here,
    // while 32 bytes go on the wire.
    int32_t total = 18 + static_cast<int32_t>(body.size());
    auto n = static_cast<int16_t>(messages.size());
    Bytes p = {'Q',
               'Z',
               'M',
               'T',
               uint8_t(ack >> 24),
               uint8_t(ack >> 16),
               uint8_t(ack >> 8),
               uint8_t(ack),
               0,
               0,
               0,
               0,
               uint8_t(total >> 24),
               uint8_t(total >> 16),
               uint8_t(total >> 8),
               uint8_t(total),
               uint8_t(n >> 8),
               uint8_t(n)};
    p.insert(p.end(), body.begin(), body.end());
    p.push_back(0x5A); // checksum byte, ignored
    return p;
}

// Pumps until the recorder holds `n` messages or a second passes.
void pumpUntil(NetSocketConnection& c, Recorder& r, size_t n) {
    // The sleep gives the peer's bytes time to arrive. Running out of tries is not a failure in
    // itself, so callers have to check what was recorded.
    for (int i = 0; i < 500 && r.seen.size() < n; ++i) {
        c.receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class ConnectionTest : public ::testing::Test {
protected:
    // The peer already listens when the client connects, so one thread can play both ends: connect
    // first, accept afterwards. A fatal failure here keeps the test body from running.
    void SetUp() override {
        connection =
            std::make_unique<NetSocketConnection>("127.0.0.1", peer.port(), 0, 0, &services);
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(connection->getIsConnectionEnable());
    }
    /// Sends a message without fields and reads its 29-byte packet at the peer.
    Bytes sendEmpty() {
        connection->send(new Empty);
        connection->sendListener();
        // 29 is the 18-byte header, the 8 plain bytes grown to 10 by scrambling, and the checksum.
        return peer.read(29);
    }
    // Members are destroyed in reverse order, so the connection goes first, while the services it
    // points to still exist. Keep it declared last.
    GamePeer peer;
    CountingServices services;
    std::unique_ptr<NetSocketConnection> connection;
};

} // namespace

// The first packets of a connection, worked out by hand: the checksum XORs the magic
// (51^5A^4D^54 = 12), the acknowledgement, the sequence plus one, the total and the count as
// an int, and keeps running across packets.
TEST_F(ConnectionTest, SentPacketsAreByteExact) {
    Bytes first = sendEmpty();
    ASSERT_EQ(first.size(), 29u);
    Bytes head(first.begin(), first.begin() + 18);
    // The acknowledgement and the sequence both start at 0. The total is 18 + 10 = 28, again
    // without the checksum.
    EXPECT_EQ(head, (Bytes{'Q', 'Z', 'M', 'T', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0, 1}));
    EXPECT_EQ(first[28], 0x0E); // 12 ^ 0 ^ 1 ^ 1C ^ 01
    Bytes plain = pq::unscramble(std::span(first.data() + 18, 10), pq::scramblerKey());
    EXPECT_EQ(plain, (Bytes{0, 80, 5, 0, 0, 0, 8, 0}));

    Bytes second = sendEmpty();
    ASSERT_EQ(second.size(), 29u);
    // The sequence went from 0 to 1, so the checksum takes in 2 this time.
    EXPECT_EQ(Bytes(second.begin() + 8, second.begin() + 12), (Bytes{0, 0, 0, 1}));
    EXPECT_EQ(second[28], 0x03); // 0E ^ 12 ^ 0 ^ 2 ^ 1C ^ 01

    // The acknowledgement echoes offset 4 of the last packet received, one without messages too.
    peer.send(serverPacket({}, 0x01020304));
    // A packet without messages reaches no handler, so the received total is the sign that it has
    // been read.
    for (int i = 0; i < 100 && connection->getReceiveTotal() == 0; ++i) {
        connection->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Bytes third = sendEmpty();
    ASSERT_EQ(third.size(), 29u);
    EXPECT_EQ(Bytes(third.begin() + 4, third.begin() + 8), (Bytes{1, 2, 3, 4}));
    // Continues from the second checksum: 03 ^ 12 = 11, the acknowledgement bytes make it 15,
    // sequence plus one 16, the total 0A and the count 0B.
    EXPECT_EQ(third[28], 0x03 ^ 0x12 ^ 1 ^ 2 ^ 3 ^ 4 ^ 3 ^ 0x1C ^ 1);
    // Three scrambled bodies of 10 bytes, counted in thousands. Whole packets would give 0.087.
    EXPECT_NEAR(connection->getSendTotal(), 0.030f, 1e-6);
}

// The acknowledgement is taken from the header alone, before the packet's body is complete, so a
// send in between already carries it.
TEST_F(ConnectionTest, TheAcknowledgementIsEchoedOnceItsHeaderIsWhole) {
    Bytes packet = serverPacket({plainIntMessage(10, 1, 5)}, 0x0A0B0C0D);
    peer.send(Bytes(packet.begin(), packet.begin() + 20)); // the header and 2 body bytes
    // The unfinished packet gives no message to wait for, so the loop pumps a fixed number of
    // times.
    for (int i = 0; i < 20; ++i) {
        connection->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Bytes sent = sendEmpty();
    ASSERT_EQ(sent.size(), 29u);
    EXPECT_EQ(Bytes(sent.begin() + 4, sent.begin() + 8), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
}

// Partial input has to be kept between pumps, and several packets in one read have to be taken
// apart again. Both are checked on the same connection, so leftovers of the first part would upset
// the second.
TEST_F(ConnectionTest, ReceivesPacketsInAnyPiecesInOrder) {
    Recorder r;
    for (int sub : {1, 2, 3})
        connection->registerProtocolProcesser(&Recorder::handle, &r, 10, sub);
    // A header arriving one byte per pump, then the rest of the packet a pump later.
    Bytes one = serverPacket({plainIntMessage(10, 1, 11)});
    for (size_t i = 0; i < 18; ++i) {
        peer.send({one[i]});
        // The pause lets the single byte reach the client before the pump, so the header really
        // comes in 18 reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        connection->receiveListener();
    }
    EXPECT_TRUE(r.seen.empty());
    // Everything but the checksum byte, which belongs to the packet although the total does not
    // count it.
    peer.send(Bytes(one.begin() + 18, one.end() - 1));
    pumpUntil(*connection, r, 0);
    EXPECT_TRUE(r.seen.empty()) << "the checksum byte has not come yet";
    peer.send({one.back()});
    pumpUntil(*connection, r, 1);
    // Then many packets, one with three messages, in a single write.
    Bytes many = serverPacket(
        {plainIntMessage(10, 2, 21), plainIntMessage(10, 3, 22), plainIntMessage(10, 1, 23)});
    Bytes more = serverPacket({plainIntMessage(10, 2, 24)});
    many.insert(many.end(), more.begin(), more.end());
    peer.send(many);
    pumpUntil(*connection, r, 5);
    // Messages of one packet come in the order they were written, 2, 3, 1, not sorted by sub.
    std::vector<std::tuple<int, int, int>> want = {
        {10, 1, 11}, {10, 2, 21}, {10, 3, 22}, {10, 1, 23}, {10, 2, 24}};
    EXPECT_EQ(r.seen, want);
    EXPECT_EQ(services.unavailable.load(), 0);
}

// A wrong first magic byte in the second packet ends the connection with the unavailable notice,
// not the lost one. Both packets go out in one write, so the good one can be waiting in the same
// input as the fault.
TEST_F(ConnectionTest, ABrokenFrameIsAConnectError) {
    Recorder r;
    connection->registerProtocolProcesser(&Recorder::handle, &r, 10, 1);
    Bytes good = serverPacket({plainIntMessage(10, 1, 5)});
    Bytes bad = serverPacket({plainIntMessage(10, 1, 6)});
    bad[0] = 'X';
    good.insert(good.end(), bad.begin(), bad.end());
    peer.send(good);
    for (int i = 0; i < 200 && services.unavailable.load() == 0; ++i) {
        connection->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(services.unavailable.load(), 1);
    EXPECT_FALSE(connection->getIsConnectionEnable());
    EXPECT_EQ(r.seen, (std::vector<std::tuple<int, int, int>>{{10, 1, 5}}))
        << "what came whole before the fault is still delivered";
    connection->receiveListener();
    EXPECT_EQ(services.unavailable.load(), 1) << "one notice";
}

TEST_F(ConnectionTest, APeerThatClosesEndsInTheConnectionLostNoticeWithoutASignal) {
    peer.send(serverPacket({plainIntMessage(10, 1, 1)}));
    peer.closeClient();
    Recorder r;
    // Registering after the peer has sent loses nothing, because dispatch happens inside
    // receiveListener(), which has not run yet.
    connection->registerProtocolProcesser(&Recorder::handle, &r, 10, 1);
    for (int i = 0; i < 200 && services.lost.load() == 0; ++i) {
        // Receiving comes before sending in each pass, so the waiting message is read before a
        // write can draw a reset from the closed peer.
        connection->receiveListener();
        // Writing to a closed peer must not raise a broken-pipe signal.
        connection->send(new Empty);
        connection->sendListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(r.seen.size(), 1u) << "data sent before the close arrives";
    EXPECT_EQ(services.lost.load(), 1) << "a dead connection, not a missing network";
    EXPECT_EQ(services.unavailable.load(), 0);
    EXPECT_FALSE(connection->getIsConnectionEnable());
    connection->send(new Empty); // queued; no socket to write to
    connection->sendListener();
    connection->receiveListener();
    EXPECT_EQ(services.lost.load(), 1) << "one notice";
    EXPECT_EQ(services.unavailable.load(), 0);
}

TEST_F(ConnectionTest, ASilentServerTimesOutOnceOnTheInjectedClock) {
    pq::ManualClock clock(1000000);
    pq::setClock(&clock);
    // The connection was made before this clock was installed, so the last receive time has to be
    // set again on the new time base. The clock stands at second 1000; 1045 is still within the
    // limit and 1046 is past it.
    connection->setLastReceiveTime(WNetSocketConnection::nowSeconds());
    connection->setTimeoutSecond(45);
    clock.advance(45000);
    connection->receiveListener();
    EXPECT_EQ(services.lost.load(), 0) << "45 whole seconds are not more than 45";
    clock.advance(1000);
    connection->receiveListener();
    EXPECT_EQ(services.lost.load(), 1);
    EXPECT_FALSE(connection->getIsConnectionEnable());
    clock.advance(100000);
    connection->receiveListener();
    EXPECT_EQ(services.lost.load(), 1);
    EXPECT_EQ(services.unavailable.load(), 0);
    pq::setClock(nullptr);
}

// The queue holds 30 messages. The 31st send() writes the oldest itself, on the calling thread,
// and the size stays at 30; neither a sender thread nor sendListener() is involved here.
TEST_F(ConnectionTest, AFullQueueWritesTheOldestOnTheSendingThread) {
    for (int i = 0; i < 29; ++i)
        connection->send(new IntMessage(10, 9, i));
    EXPECT_EQ(connection->framed().sendQueueSize(), 29u);
    connection->send(new IntMessage(10, 9, 29));
    EXPECT_TRUE(peer.quiet(50)) << "30 queued: nothing written yet";
    connection->send(new IntMessage(10, 9, 30));
    EXPECT_EQ(connection->framed().sendQueueSize(), 30u);
    Bytes packet = peer.read(18 + 15 + 1);
    ASSERT_EQ(packet.size(), 34u);
    Bytes plain = pq::unscramble(std::span(packet.data() + 18, 15), pq::scramblerKey());
    EXPECT_EQ(plain, (Bytes{0, 10, 9, 0, 0, 0, 13, 1, 4, 0, 0, 0, 0})) << "the oldest went first";
}

// A peer that stops reading while packets far larger than the socket buffers go out: the
// sender keeps each unsent tail and finishes it first once the peer reads again, so every
// packet arrives whole and in order.
TEST_F(ConnectionTest, AStalledPeerLosesNothingOnceItReadsAgain) {
    const int kMessages = 4;
    // Each text takes a two-byte length, so 60000 fits only as an unsigned value. One message
    // comes to about 6 MB.
    const std::vector<std::string> texts(100, std::string(60000, 't'));
    // Keeps a reference to the texts instead of a copy, so they have to outlive the writing of
    // every message.
    struct Big : AbstractData {
        Big(int n, const std::vector<std::string>& t) : AbstractData(10, 7), n(n), t(t) {}
        void writeProtocolData(ProtocolWriter* w) override {
            w->writeInt(n);
            w->writeStrings(t);
        }
        int n;
        const std::vector<std::string>& t;
    };
    connection->startThreads();
    for (int i = 0; i < kMessages; ++i)
        connection->send(new Big(i, texts));
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the peer is stalled
    // Head 8, int 5 with its tag, array tag and count 3, then 100 texts of 2 + 60000 bytes:
    // 6000216. Scrambling adds 2, and header and checksum bring the packet to 6000237.
    const size_t plainSize = 8 + 5 + 3 + texts.size() * (2 + texts[0].size());
    const size_t packetSize = 18 + plainSize + 2 + 1;
    for (int i = 0; i < kMessages; ++i) {
        Bytes packet = peer.read(packetSize, 10000);
        ASSERT_EQ(packet.size(), packetSize) << "packet " << i;
        ASSERT_EQ(Bytes(packet.begin(), packet.begin() + 4), (Bytes{'Q', 'Z', 'M', 'T'}));
        // Taking off 19 removes the 18-byte header and the checksum, which are not scrambled.
        Bytes plain =
            pq::unscramble(std::span(packet.data() + 18, packetSize - 19), pq::scramblerKey());
        ASSERT_EQ(plain.size(), plainSize);
        ProtocolReader reader(plain);
        AbstractData head;
        reader.readProtocolHead(&head);
        ASSERT_EQ(reader.readInt(), i) << "in order";
        std::vector<std::string> got;
        reader.readStrings(got);
        ASSERT_EQ(got, texts);
    }
    connection->closeSocket();
}

// Idle time counts in whole seconds: 5999 ms is still 5, and 6000 ms is the first moment above it.
// The quiet() calls wait in real time, which gives the threads a chance to send too early.
TEST_F(ConnectionTest, HeartbeatsGoOutOnlyAfterMoreThanFiveIdleSeconds) {
    pq::ManualClock clock(0);
    pq::setClock(&clock);
    connection->setLastSendTime(0);
    connection->startThreads(1);
    clock.advance(5999);
    EXPECT_TRUE(peer.quiet(60));
    clock.advance(1);
    Bytes packet = peer.read(18 + 15 + 1);
    ASSERT_EQ(packet.size(), 34u);
    Bytes plain = pq::unscramble(std::span(packet.data() + 18, 15), pq::scramblerKey());
    EXPECT_EQ(plain, (Bytes{0, 80, 4, 0, 0, 0, 13, 1, 4, 0, 0, 0, 1}));
    // Any send restarts the idle time.
    clock.advance(4000);
    connection->send(new Empty);
    // Reading the packet shows that it went out at second 10, before the clock moves on, and
    // leaves the next read at the start of a packet.
    peer.read(29);
    clock.advance(5000);
    // Second 15 is 9 seconds after the heartbeat but 5 after the empty message, so silence shows
    // that the latter counted.
    EXPECT_TRUE(peer.quiet(60));
    // Set before the clock moves, so that the next heartbeat is made with the new code.
    HeartBeatThread::setCode(0);
    clock.advance(1000);
    packet = peer.read(34);
    ASSERT_EQ(packet.size(), 34u);
    plain = pq::unscramble(std::span(packet.data() + 18, 15), pq::scramblerKey());
    EXPECT_EQ(plain.back(), 0);
    connection->closeSocket();
    pq::setClock(nullptr);
    EXPECT_EQ(services.heartbeats.load(), 2);
}

// There is nothing to expect at the end: the test fails by crashing or hanging. Forty messages can
// exceed the queue's 30, so this thread may write alongside the sender.
TEST_F(ConnectionTest, ClosingWhileTheSenderWritesIsSafe) {
    connection->startThreads();
    for (int i = 0; i < 40; ++i)
        connection->send(new IntMessage(10, 9, i));
    std::this_thread::sleep_for(std::chrono::milliseconds(45));
    connection->framed().closeSocket(); // as a time-out does: the threads keep running
    for (int i = 0; i < 5; ++i)
        connection->send(new IntMessage(10, 9, i));
    std::this_thread::sleep_for(std::chrono::milliseconds(70));
    connection.reset();
}

// Destroying the peer closes its listener, so the port refuses the connection. The constructor
// raises no notice itself; the first receiveListener() does, and the second adds none.
TEST(Connection, AFailedConnectShowsTheNoticeOnTheFirstPump) {
    int port;
    {
        GamePeer gone;
        port = gone.port();
    }
    CountingServices services;
    NetSocketConnection c("127.0.0.1", port, 0, 0, &services);
    EXPECT_FALSE(c.getIsConnectionEnable());
    EXPECT_EQ(services.unavailable.load(), 0);
    c.receiveListener();
    EXPECT_EQ(services.unavailable.load(), 1);
    c.receiveListener();
    EXPECT_EQ(services.unavailable.load(), 1);
}
