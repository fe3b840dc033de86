// The reply reader and the sinks, fed directly: split points, broken replies, file sinks and
// the verified pack sink.
#include "base/Crc32.h"
#include "net/HttpFileChecksumResponse.h"
#include "net/HttpRequestHelp.h"
#include "net/HttpResponseReader.h"
#include "net/IHttpDelegate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// total starts at -1 so that a size that was never reported differs from a reported 0. Byte counts
// are added up, because a body may arrive in several pieces.
struct Counting : IHttpDelegate {
    long long received = 0;
    int total = -1;
    void didReceiveBytes(long long n) override { received += n; }
    void downloadFileTotalSize(int n) override { total = n; }
};

// Feeds a reply in the given pieces, then ends it as a closed connection would.
void feedAll(pq::HttpResponseReader& reader, const std::string& reply, size_t split) {
    // split must not exceed the reply's length, or the second size would wrap round. When the
    // first feed returns false the rest is withheld, but finish is called either way.
    if (reader.feed(reply.data(), split)) reader.feed(reply.data() + split, reply.size() - split);
    reader.finish();
}

std::string tempPath(const char* name) {
    auto p = std::filesystem::temp_directory_path() /
             (std::string("pq_http_") + name + "_" + std::to_string(::getpid()));
    // A leftover file would change the outcome, since the pack sink resumes on a non-empty one.
    // The process id keeps simultaneous test runs apart.
    std::filesystem::remove(p);
    return p.string();
}

} // namespace

TEST(HttpReply, ASplitAtAnyByteGivesTheSameReply) {
    const std::string reply = "HTTP/1.0 200 OK\r\nContent-Length: 11\r\nX-A: b\r\n\r\nhello world";
    // The reply has 58 bytes, 47 of head and 11 of body, so there are 59 rounds. Splits 0 and 58
    // leave one piece empty.
    for (size_t split = 0; split <= reply.size(); ++split) {
        HttpRequestHelp sink;
        Counting counts;
        pq::HttpResponseReader reader(sink, &counts, false);
        feedAll(reader, reply, split);
        ASSERT_TRUE(sink.succeeded()) << "split at " << split;
        ASSERT_EQ(sink.body(), "hello world") << "split at " << split;
        // The status line counts as a head line, which makes three. ASSERT ends the test here so
        // that index 2 is not read from a shorter list.
        ASSERT_EQ(sink.headLines().size(), 3u);
        EXPECT_EQ(sink.headLines()[2], "X-A: b");
        EXPECT_EQ(counts.received, 11);
        EXPECT_EQ(counts.total, 11);
    }
}

TEST(HttpReply, StatusLinesAreParsedNotReadAtFixedOffsets) {
    // The code must be three digits after a single space, while the reason text may be missing:
    // 206 alone passes, but 2000, 20x and a double space give -1.
    struct {
        const char* line;
        int code;
    } cases[] = {{"HTTP/1.0 200 OK", 200}, {"HTTP/1.1 404 Not Found", 404},
                 {"HTTP/1.0 206", 206},    {"HTTP/1.0 2000 OK", -1},
                 {"HTTP/1.0 20x OK", -1},  {"HTTX/1.0 200 OK", -1},
                 {"HTTP/1.0  200 OK", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(pq::parseHttpStatusLine(c.line), c.code) << c.line;
}

TEST(HttpReply, BrokenRepliesFail) {
    struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"no status line", "garbage\r\n\r\nbody"},
        {"empty reply", ""},
        {"ends inside the head", "HTTP/1.0 200 OK\r\nContent-Le"},
        {"body shorter than Content-Length", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
        {"bad Content-Length", "HTTP/1.0 200 OK\r\nContent-Length: 1x\r\n\r\nabc"},
        {"two Content-Lengths",
         "HTTP/1.0 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabc"},
        {"huge Content-Length", "HTTP/1.0 200 OK\r\nContent-Length: 99999999999\r\n\r\n"},
        {"head too long", "HTTP/1.0 200 OK\r\nX: " + std::string(70000, 'a') + "\r\n\r\n"},
        {"too many lines", "HTTP/1.0 200 OK\r\n" +
                               [] {
                                   std::string s;
                                   // 200 lines of 6 bytes come to 1200 bytes, far below the 70000
                                   // of the case above, so this case turns on the number of lines
                                   // and not on their length.
                                   for (int i = 0; i < 200; ++i)
                                       s += "X: y\r\n";
                                   return s;
                               }() +
                               "\r\n"},
        {"server error", "HTTP/1.0 500 Oops\r\n\r\nsorry"},
        {"not found", "HTTP/1.0 404 Not Found\r\n\r\nmissing"},
    };
    for (const auto& c : cases) {
        HttpRequestHelp sink;
        pq::HttpResponseReader reader(sink, nullptr, false);
        // For the empty reply the half is 0, so no byte arrives and the sink must still end up
        // failed.
        feedAll(reader, c.reply, c.reply.size() / 2);
        EXPECT_FALSE(sink.succeeded()) << c.name;
        // The check is skipped just for the reply holding both " 200 " and "Length: 10": its head
        // is valid, and abc may have reached the sink before the end showed the body to be short.
        // "Length: 1x" does not match, so that case is checked.
        if (c.reply.find(" 200 ") == std::string::npos ||
            c.reply.find("Length: 10") == std::string::npos) {
            EXPECT_TRUE(sink.body().empty())
                << c.name << ": the body of a refused head is not kept";
        }
    }
}

TEST(HttpReply, OnlyTheBodyOf200Or206ReachesAFile) {
    std::string path = tempPath("only200");
    {
        HttpFileRequestHelp sink(path);
        pq::HttpResponseReader reader(sink, nullptr, false);
        // A redirect counts as success and its head can be looked up, here by a lower-case name,
        // yet its body must stay out of the file.
        feedAll(reader, "HTTP/1.0 302 Found\r\nLocation: http://x/y\r\n\r\n<html>moved</html>", 5);
        EXPECT_TRUE(sink.succeeded());
        EXPECT_EQ(sink.headValue("location"), "http://x/y");
        // The sink is reused after reset, but with a new reader, as the first one is finished. The
        // cut at 30 falls 4 bytes into the body, so head and body share a piece.
        sink.reset();
        pq::HttpResponseReader again(sink, nullptr, false);
        feedAll(again, "HTTP/1.0 404 Not Found\r\n\r\nnot here", 30);
        EXPECT_FALSE(sink.succeeded());
    }
    EXPECT_EQ(readFile(path), "");
    {
        HttpFileRequestHelp sink(path);
        pq::HttpResponseReader reader(sink, nullptr, true);
        feedAll(reader, "HTTP/1.0 206 Partial\r\n\r\nPART", 10);
        EXPECT_TRUE(sink.succeeded());
    }
    EXPECT_EQ(readFile(path), "PART");
    {
        // The server ignored the range and sent the whole file: it must not be appended.
        HttpFileRequestHelp sink(path);
        pq::HttpResponseReader reader(sink, nullptr, true);
        feedAll(reader, "HTTP/1.0 200 OK\r\n\r\nWHOLE", 10);
        EXPECT_TRUE(sink.succeeded());
    }
    // The file held PART from the block before, so an append would read PARTWHOLE.
    EXPECT_EQ(readFile(path), "WHOLE");
    std::filesystem::remove(path);

    HttpFileRequestHelp nowhere("/nonexistent-dir/x/y");
    EXPECT_TRUE(nowhere.hasError()) << "a file that cannot be opened is a visible failure";
}

TEST(HttpReply, TextBodyStopsAtAZeroByte) {
    HttpRequestHelp sink;
    pq::HttpResponseReader reader(sink, nullptr, false);
    // The explicit length, 19 bytes of head and 5 of body, carries the text past the zero byte,
    // where a plain C string would end.
    std::string reply("HTTP/1.0 200 OK\r\n\r\nab\0cd", 24);
    feedAll(reader, reply, reply.size());
    EXPECT_EQ(sink.body(), "ab");
}

namespace {

// Low byte first: 10241 is 0x2801 and becomes 01 28.
void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// Layout: 7 bytes of magic, two texts each behind a 16-bit length, a 32-bit number and 32 more
// bytes. With texts of 3 and 2 bytes that makes 52.
std::string packHead() {
    std::string h = "jovpack";
    put16(h, 3);
    h += "abc";
    put16(h, 2);
    h += "de";
    put32(h, 1234);
    h += std::string(32, 'z');
    return h;
}

// A chunk is the checksum of the data alone, the data's length, then the data. Flipping one bit of
// the checksum spoils it while the length stays right, so the chunk still arrives whole.
std::string chunk(const std::string& data, bool goodCrc = true) {
    std::string c;
    uint32_t crc = pq::crc32(0, data.data(), data.size());
    put32(c, goodCrc ? crc : crc ^ 1);
    put32(c, static_cast<uint32_t>(data.size()));
    return c + data;
}

} // namespace

TEST(HttpReply, PackSinkWritesOnlyVerifiedPieces) {
    std::string path = tempPath("pack");
    std::string head = packHead();
    ASSERT_EQ(head.size(), 3u + 2u + 47u);
    std::string first = chunk("first chunk"), second = chunk("second", false);
    std::string body = head + first + second + chunk("third");
    // Fed a few bytes at a time: pieces are written only once whole and verified.
    {
        HttpFileChecksumResponse sink(path);
        EXPECT_TRUE(sink.headExpected());
        for (size_t i = 0; i < body.size(); i += 5)
            sink.AppendBody(body.data() + i, std::min<size_t>(5, body.size() - i));
        EXPECT_TRUE(sink.hasError());
    }
    // That is 52 + 19 = 71 bytes. The third chunk has a correct checksum but follows the failed
    // one, so it is not written either.
    EXPECT_EQ(readFile(path), head + first);
    {
        HttpFileChecksumResponse resumed(path);
        EXPECT_FALSE(resumed.headExpected()) << "a non-empty file resumes after its last chunk";
        std::string rest = chunk("again");
        resumed.AppendBody(rest.data(), rest.size());
        EXPECT_FALSE(resumed.hasError());
        // The file is read below while this sink still exists, so Complete comes first.
        resumed.Complete();
        EXPECT_EQ(readFile(path), head + first + rest);
    }
    struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"magic", "jovpacX" + head.substr(7)},
        {"first text length",
         [] {
             std::string h = "jovpack";
             // No text follows the length, so the error has to come from the length itself and not
             // from waiting for 10241 bytes.
             put16(h, 10241);
             return h;
         }()},
        {"negative size",
         [&] {
             std::string h = head;
             // Index 19 is the last and so the highest byte of the 32-bit number at 16 to 19; 0x80
             // there sets its sign bit.
             h[7 + 2 + 3 + 2 + 2 + 3] = static_cast<char>(0x80);
             return h;
         }()},
        {"negative chunk length", head + std::string("\0\0\0\0\xff\xff\xff\xff", 8)},
    };
    for (const auto& c : bad) {
        // Each case needs an absent file, or the sink would resume and not look for a head.
        std::filesystem::remove(path);
        HttpFileChecksumResponse sink(path);
        sink.AppendBody(c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(sink.hasError()) << c.name;
    }
    std::filesystem::remove(path);
}
