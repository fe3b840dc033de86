/*
 * Checks the memory, data, file and socket streams against bytes worked out by hand. Typed values
 * go through a data stream wrapped around a byte stream, or straight into the socket stream, and
 * are big-endian in both. The tests also fix what callers rely on at the edges: a single-byte read
 * gives -1 at the end, files that cannot be opened read as empty, and a socket with nothing to
 * deliver returns at once. Who deletes a wrapped stream depends on the constructor used, so the
 * order of copying, closing and resetting matters here.
 */
#include "net/ByteArrayInputStream.h"
#include "net/ByteArrayOutputStream.h"
#include "net/DataInputStream.h"
#include "net/DataOutputStream.h"
#include "net/FileStreams.h"
#include "net/SocketStreams.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

// Runs `fill` on a fresh memory stream and returns what it wrote. The bytes are copied out before
// close(), because closing the writer deletes the sink.
Bytes written(void (*fill)(DataOutputStream&)) {
    auto* sink = new ByteArrayOutputStream();
    DataOutputStream out(sink);
    fill(out);
    Bytes bytes = sink->toByteArray();
    out.close();
    return bytes;
}

TEST(DataStreams, BigEndianValuesByHand) {
    EXPECT_EQ(written([](DataOutputStream& o) { o.writeInt(258); }), (Bytes{0, 0, 1, 2}));
    EXPECT_EQ(written([](DataOutputStream& o) { o.writeLong(-2); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(written([](DataOutputStream& o) { o.writeUTF("abc"); }),
              (Bytes{0, 3, 'a', 'b', 'c'}));
    // Only the low 16 bits are written, so 0x12345 leaves 0x23 and 0x45.
    EXPECT_EQ(written([](DataOutputStream& o) { o.writeShort(0x12345); }), (Bytes{0x23, 0x45}));
    EXPECT_EQ(written([](DataOutputStream& o) { o.writeFloat(1.0f); }),
              (Bytes{0x3F, 0x80, 0x00, 0x00}));

    // Four bytes of int (0x0102 is 258), eight of long, then a text length of 0, which reads as an
    // empty text.
    Bytes in{0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0};
    ByteArrayInputStream source(in.data(), 0, static_cast<int64_t>(in.size()));
    DataInputStream data(&source);
    EXPECT_EQ(data.readInt(), 258);
    EXPECT_EQ(data.readLong(), -2);
    EXPECT_EQ(data.readUTF(), "");
}

TEST(DataStreams, MissingBytesReadAsMinusOne) {
    Bytes one{7};
    ByteArrayInputStream source(one.data(), 0, 1);
    DataInputStream data(&source);
    EXPECT_EQ(data.readByte(), 7);
    // With the data used up, the missing bytes count as all ones: -1 as an int, 255 as a byte,
    // 65535 as an unsigned short, and true as a boolean because it is not zero.
    EXPECT_EQ(data.readInt(), -1);
    EXPECT_EQ(data.readByte(), 255);
    EXPECT_TRUE(data.readBoolean());
    EXPECT_EQ(data.readUnsignedShort(), 65535);
    EXPECT_EQ(data.readUTF(), "");
}

TEST(DataStreams, TextLengthBeyondTheDataGivesWhatIsThere) {
    // The prefix 0xFFF0 announces 65,520 bytes, but four follow.
    Bytes in{0xFF, 0xF0, 'h', 'i', 0, 'x'};
    ByteArrayInputStream source(in.data(), 0, static_cast<int64_t>(in.size()));
    DataInputStream data(&source);
    EXPECT_EQ(data.readUTF(), "hi"); // ends at the first zero byte
}

TEST(DataStreams, BlockReadsGivePartsButAFullReadNeedsAll) {
    Bytes in{1, 2, 3};
    uint8_t out[5] = {};
    ByteArrayInputStream a(in.data(), 0, 3);
    EXPECT_EQ(DataInputStream(&a).read(out, 0, 5), 3);
    // A new source for each case, since the read before has used up the three bytes.
    ByteArrayInputStream b(in.data(), 0, 3);
    EXPECT_EQ(DataInputStream(&b).readFully(out, 0, 5), -1) << "the stream ended first";
    ByteArrayInputStream c(in.data(), 0, 3);
    // Offset 1 puts the three bytes at out[1] to out[3], so the last one, 3, is at index 3.
    EXPECT_EQ(DataInputStream(&c).readFully(out, 1, 3), 3);
    EXPECT_EQ(out[3], 3);
}

TEST(DataStreams, ATextLongerThanItsPrefixCanSayIsRefused) {
    ByteArrayOutputStream sink;
    // The false leaves the sink with the test. It lives on the stack, so the writer must not
    // delete it.
    DataOutputStream out(&sink, false);
    // 65,535 is the largest length that the two prefix bytes can hold; one more is refused.
    out.writeUTF(std::string(65535, 'a'));
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(sink.size(), 2 + 65535);
    out.writeUTF(std::string(65536, 'b'));
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(sink.size(), 2 + 65535) << "nothing of the refused text is written";
}

TEST(ByteArrayStreams, SkipRewindAndGrowth) {
    Bytes three{1, 2, 3};
    ByteArrayInputStream in(three.data(), 0, 3);
    // Returns the number of bytes really skipped, 3 and not the 10 asked for.
    EXPECT_EQ(in.skip(10), 3);
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.SeekStart(), 1);
    EXPECT_EQ(in.available(), 3);

    ByteArrayOutputStream out(32);
    Bytes hundred(100, 9);
    out.write(hundred.data(), 0, 100);
    // Doubling 32 gives 64, which is too small for 100 bytes, so the buffer grows to exactly 100.
    // The next byte doubles it to 200.
    EXPECT_EQ(out.capacity(), 100);
    out.write(1);
    EXPECT_EQ(out.capacity(), 200);
    EXPECT_EQ(out.size(), 101);
}

TEST(DataStreams, OwnershipOfTheWrappedStream) {
    // A one-argument reader leaves its stream alive; a one-argument writer deletes its own.
    Bytes b{1};
    ByteArrayInputStream in(b.data(), 0, 1);
    {
        DataInputStream reader(&in);
        reader.close();
    }
    EXPECT_EQ(in.read(), 1);
    auto* sink = new ByteArrayOutputStream();
    DataOutputStream writer(sink);
    writer.writeByte(1);
    writer.close(); // deletes `sink`; the address sanitizer would see a leak otherwise
}

TEST(FileStreams, EmptyPathAndMissingFilesAreEmpty) {
    FileInputStream empty("");
    EXPECT_EQ(empty.available(), 0);
    EXPECT_EQ(empty.read(), -1);
    FileInputStream missing("/nonexistent/dir/file.bin");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.read(), -1);
    FileOutputStream cannot("/nonexistent/dir/file.bin");
    EXPECT_TRUE(cannot.failed());
}

TEST(FileStreams, WritesAndReadsBackAFile) {
    // The process id keeps test runs at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() /
                ("pq_filestream_" + std::to_string(::getpid()) + ".bin");
    {
        FileOutputStream out(path.string());
        Bytes b{5, 6, 7};
        out.write(b.data(), 0, 3);
        out.close();
        EXPECT_FALSE(out.failed());
    }
    FileInputStream in(path.string());
    EXPECT_EQ(in.available(), 3);
    EXPECT_EQ(in.skip(1), 1);
    EXPECT_EQ(in.read(), 6);
    EXPECT_EQ(in.SeekStart(), 1);
    EXPECT_EQ(in.read(), 5);
    std::filesystem::remove(path);
}

TEST(FileStreams, ResourceNamesGoThroughTheInstalledReader) {
    // The reader is installed for the whole process, so it is removed again at the end. A nullopt
    // from it gives an empty stream, like a missing file.
    pq::setResourceReader([](const std::string& name) -> std::optional<Bytes> {
        if (name == "gameResources/a.bin") return Bytes{42};
        return std::nullopt;
    });
    FileInputStream found("gameResources/a.bin");
    EXPECT_EQ(found.read(), 42);
    FileInputStream absent("gameResources/b.bin");
    EXPECT_EQ(absent.available(), 0);
    pq::setResourceReader(nullptr);
}

TEST(SocketStreams, TypedWritesGoOutBigEndianOnFlushAndReadsNeverBlock) {
    int ends[2];
    // Two connected sockets inside one process: bytes written to ends[0] come out at ends[1].
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    auto out = std::make_unique<SocketOutputStream>(new SocketOutputStreamHelp(ends[0]));
    auto in = std::make_unique<SocketInputStream>(new SocketInputStreamHelp(ends[1]));
    uint8_t got[32] = {};
    // Here 0 means that nothing has arrived yet, and ended() stays false. The end of the stream is
    // a different state, reached below once the peer has shut its side.
    EXPECT_EQ(in->read(got, 0, 4), 0) << "nothing there yet";
    EXPECT_FALSE(in->ended());
    out->writeByte(0x101);
    out->writeShort(-2);
    out->writeInt(258);
    out->writeLong(-2);
    out->writeFloat(1.0f);
    // 1 + 2 + 4 + 8 + 4 bytes. writeByte(0x101) adds one byte only, its low one, 0x01.
    EXPECT_EQ(out->pending(), 19u) << "buffered until the flush";
    EXPECT_TRUE(out->flush());
    EXPECT_EQ(in->read(got, 0, 32), 19);
    EXPECT_EQ(Bytes(got, got + 19), (Bytes{0x01, 0xFF, 0xFE, 0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0x80, 0, 0}));
    out.reset(); // shuts the sending side down; the descriptor stays open
    EXPECT_EQ(in->read(), -1);
    EXPECT_TRUE(in->ended()) << "the peer's side is shut";
    // Both streams go before the test closes the descriptors, so neither is left holding a closed
    // one.
    in.reset();
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
