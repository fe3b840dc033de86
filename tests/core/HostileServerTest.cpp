// A hostile game server on loopback, speaking the real framing: every malformed packet, a
// truncation, a reset, silence, random messages and a flood of large messages. The client must
// refuse each with a logged reason and the notice it shows for a broken or lost link, never
// crash, and hold a bounded amount of memory. Every attack ends within a few seconds.
#include "LogCapture.h"
#include "base/Clock.h"
#include "core/GameConnectionServices.h"
#include "core/WNotifyManager.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/MessageFactory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

using pqtest::GamePeer;
using Bytes = std::vector<uint8_t>;

namespace {

void putI32(Bytes& b, int32_t v) {
    for (int shift : {24, 16, 8, 0})
        b.push_back(uint8_t(uint32_t(v) >> shift));
}

/// A packet header: magic, acknowledgement, sequence, total and message count.
Bytes header(int32_t total, int16_t count) {
    Bytes b = {'Q', 'Z', 'M', 'T'};
    putI32(b, 0);
    putI32(b, 0);
    putI32(b, total);
    b.push_back(uint8_t(uint16_t(count) >> 8));
    b.push_back(uint8_t(count));
    return b;
}

/// A whole packet around `body`, with the header's count and the checksum byte.
Bytes packet(const Bytes& body, int16_t count) {
    Bytes b = header(18 + static_cast<int32_t>(body.size()), count);
    b.insert(b.end(), body.begin(), body.end());
    b.push_back(0);
    return b;
}

/// A message head (status 0) whose length field says `length`, then `values` value bytes.
Bytes message(uint8_t main, uint8_t sub, int32_t length, uint8_t valueCount, const Bytes& values) {
    Bytes b = {0, main, sub};
    putI32(b, length);
    b.push_back(valueCount);
    b.insert(b.end(), values.begin(), values.end());
    return b;
}

/// One text value of `size` bytes: tag 7, u16 length, the bytes.
Bytes bigText(size_t size) {
    Bytes b = {7, uint8_t(size >> 8), uint8_t(size)};
    b.resize(3 + size, 'x');
    return b;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

enum class Notice { Unavailable, Lost };

struct Attack {
    const char* name;
    std::function<void(GamePeer&)> play;
    Notice notice;
    const char* logged;
};

class HostileServerTest : public ::testing::Test {
protected:
    void TearDown() override { WNotifyManager::shareNotifyManager()->clearAllNotify(); }

    /// Connects, lets the peer play the attack on its own thread and pumps as a screen does,
    /// until a notice is queued or `ms` pass.
    void run(const std::function<void(GamePeer&)>& play, int ms = 8000) {
        GamePeer peer;
        connection =
            std::make_unique<NetSocketConnection>("127.0.0.1", peer.port(), 0, 0, &services);
        ASSERT_TRUE(peer.accept());
        std::atomic<bool> done{false};
        std::thread server([&] {
            play(peer);
            done.store(true);
        });
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end &&
               WNotifyManager::shareNotifyManager()->queuedCount() == 0) {
            connection->receiveListener();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A client that stays connected ends an attack that would go on sending.
        if (connection->getIsConnectionEnable()) connection->framed().closeSocket();
        server.join();
    }

    /// The one queued notice: the message box with the restart button and the notice's text.
    void expectOneNotice(Notice notice) {
        auto* notices = WNotifyManager::shareNotifyManager();
        ASSERT_EQ(notices->queuedCount(), 1u);
        std::unique_ptr<NOTIFY_MSG> shown = notices->popMsg();
        EXPECT_EQ(shown->kind, WNotifyManager::kMessageBox);
        EXPECT_EQ(shown->callback, &pq::GameConnectionServices::reconnect);
        EXPECT_EQ(shown->text,
                  WNotify::GetNotifyString(notice == Notice::Lost ? WNotify::kLostNet
                                                                  : WNotify::kNetUnavailable));
        EXPECT_FALSE(connection->getIsConnectionEnable());
        // Later pumps add nothing.
        connection->receiveListener();
        EXPECT_EQ(notices->queuedCount(), 0u);
    }

    pq::GameConnectionServices services;
    std::unique_ptr<NetSocketConnection> connection;
};

void sendThenWait(GamePeer& peer, const Bytes& bytes) {
    peer.send(bytes);
    peer.quiet(3000); // holds the link open until the client has gone
}

} // namespace

TEST_F(HostileServerTest, EveryMalformedFrameIsRefusedWithAReasonAndTheNotice) {
    const std::vector<Attack> attacks = {
        {"bad magic",
         [](GamePeer& p) {
             Bytes b = packet({}, 0);
             b[0] = 'X';
             sendThenWait(p, b);
         },
         Notice::Unavailable, "bad magic"},
        {"huge total", [](GamePeer& p) { sendThenWait(p, header(0x7FFFFFFF, 1)); },
         Notice::Unavailable, "total length 2147483647"},
        {"negative total", [](GamePeer& p) { sendThenWait(p, header(-18, 1)); },
         Notice::Unavailable, "total length -18"},
        {"total shorter than a header", [](GamePeer& p) { sendThenWait(p, header(17, 0)); },
         Notice::Unavailable, "total length 17"},
        {"negative count", [](GamePeer& p) { sendThenWait(p, packet({}, -1)); },
         Notice::Unavailable, "negative message count"},
        {"huge count",
         [](GamePeer& p) { sendThenWait(p, packet(message(10, 1, 8, 0, {}), 0x7FFF)); },
         Notice::Unavailable, "is cut"},
        {"huge message length",
         [](GamePeer& p) { sendThenWait(p, packet(message(10, 1, 0x7FFFFFF0, 0, {}), 1)); },
         Notice::Unavailable, "has length 2147483632"},
        {"negative message length",
         [](GamePeer& p) { sendThenWait(p, packet(message(10, 1, -5, 0, {}), 1)); },
         Notice::Unavailable, "has length -5"},
        {"message length inside its head",
         [](GamePeer& p) { sendThenWait(p, packet(message(10, 1, 3, 0, {}), 1)); },
         Notice::Unavailable, "has length 3"},
        {"truncated packet, then close",
         [](GamePeer& p) {
             Bytes b = packet(message(10, 1, 8, 0, {}), 1);
             b.resize(b.size() - 4);
             p.send(b);
             p.closeClient();
         },
         Notice::Lost, "closed the connection"},
        {"reset",
         [](GamePeer& p) {
             p.send(header(100, 1));
             p.quiet(50); // the header is read, then the reset comes
             p.reset();
         },
         Notice::Lost, "game connection failed"},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        LogCapture log("net");
        run(attack.play);
        expectOneNotice(attack.notice);
        EXPECT_TRUE(log.contains(attack.logged)) << "the reason is logged";
    }
}

TEST_F(HostileServerTest, ASilentServerEndsInTheLostNoticeAfterTheTimeOut) {
    pq::ManualClock clock(1000000);
    pq::setClock(&clock);
    LogCapture log("net");
    run([&](GamePeer& p) {
        clock.advance(46000);
        p.quiet(3000);
    });
    pq::setClock(nullptr);
    expectOneNotice(Notice::Lost);
    EXPECT_TRUE(log.contains("nothing received for 45 s"));
}

// Well-framed messages of every pair a class carries, with random values: each is decoded by
// its own class, none crashes or ends the link.
TEST_F(HostileServerTest, RandomMessagesAreDecodedWithoutHarm) {
    std::vector<std::pair<uint8_t, uint8_t>> pairs;
    for (int main = 0; main < 256; ++main)
        for (int sub = 0; sub < 256; ++sub)
            if (MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub)))
                pairs.emplace_back(uint8_t(main), uint8_t(sub));
    ASSERT_GT(pairs.size(), 100u);
    int decoded = 0;
    struct Decode {
        static void handle(ProtocolReader* reader, void* user) {
            auto made = MessageFactory::CreateProtocol(uint8_t(reader->main), uint8_t(reader->sub));
            made->protocolReaderToAbstractData(reader);
            ++*static_cast<int*>(user);
        }
    };
    GamePeer peer;
    connection = std::make_unique<NetSocketConnection>("127.0.0.1", peer.port(), 0, 0, &services);
    ASSERT_TRUE(peer.accept());
    for (auto [main, sub] : pairs)
        connection->registerProtocolProcesser(&Decode::handle, &decoded, main, sub);
    std::mt19937 random(15);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const int kMessages = 4000;
    for (int i = 0; i < kMessages; ++i) {
        auto [main, sub] = pairs[size_t(below(int(pairs.size())))];
        Bytes values(size_t(below(64)));
        for (uint8_t& v : values)
            v = uint8_t(below(256));
        // Small tags and counts come up often, so the readers take their paths past the head.
        for (size_t k = 0; k < values.size(); k += 5)
            values[k] = uint8_t(below(9));
        peer.send(
            packet(message(main, sub, 8 + int32_t(values.size()), uint8_t(below(256)), values), 1));
        if (i % 200 == 0) connection->receiveListener();
    }
    for (int i = 0; i < 2000 && decoded < kMessages; ++i) {
        connection->receiveListener();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(decoded, kMessages);
    EXPECT_TRUE(connection->getIsConnectionEnable());
    EXPECT_EQ(WNotifyManager::shareNotifyManager()->queuedCount(), 0u);
}

// Large messages as fast as loopback takes them: the client holds at most its bound, then
// drops the link with the lost notice, instead of growing without end.
TEST_F(HostileServerTest, AFloodOfLargeMessagesDropsTheLinkWithBoundedMemory) {
    LogCapture log("net");
    const long before = peakKilobytes();
    // One packet of 60 messages of 60000 bytes each, about 3.6 MB, sent again and again.
    Bytes body;
    for (int i = 0; i < 60; ++i) {
        Bytes m = message(10, 1, 8 + 3 + 60000, 1, bigText(60000));
        body.insert(body.end(), m.begin(), m.end());
    }
    const Bytes big = packet(body, 60);
    std::atomic<size_t> sent{0};
    run(
        [&](GamePeer& p) {
            // Bounded: 4 GB at most, and the client's leaving ends it much earlier.
            for (int i = 0; i < 1200 && p.sendOrFail(big); ++i)
                sent.fetch_add(big.size());
        },
        30000); // the flood's 50 MB take long on a loaded machine; the notice ends the wait
    expectOneNotice(Notice::Lost);
    EXPECT_TRUE(log.contains("more than the client holds at once"));
    const long grownMb = (peakKilobytes() - before) / 1024;
    std::printf("flood: %zu MB sent, peak grew by %ld MB\n", sent.load() >> 20, grownMb);
    EXPECT_LT(grownMb, 400) << "memory stays bounded";
}
