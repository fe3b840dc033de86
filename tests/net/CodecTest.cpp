/*
 * Checks the way of a message to wire bytes and back. The writer leaves 8 bytes for the head and
 * appends tagged values; the reader takes the head first and then the values in the order they
 * were written. abstractDataToBytes() also scrambles the result, which adds one drawn byte and one
 * position byte. Scrambling uses a random generator and a key shared by the whole process, so
 * tests seed the one and put back the other. Damaged or oversized input must end in fallback
 * values, empty results or a failed writer.
 */
#include "base/Random.h"
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"
#include "net/ProtocolWriter.h"
#include "net/Scrambler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes plain(ProtocolWriter& w) {
    return w.toByteArray();
}

// Every value type against bytes worked out by hand: tag, then big-endian encoding.
TEST(Codec, ValueEncodingsByHand) {
    struct Case {
        const char* what;
        void (*write)(ProtocolWriter&);
        Bytes expected; // after the 8 placeholder bytes
    };
    // An array's tag is its element's tag plus 128: int is 4 and int[] is 132. A byte array has a
    // four-byte count, the other arrays a two-byte one. Elements carry no tags of their own, so in
    // string[] each text is just its two-byte length and its characters.
    const Case cases[] = {
        {"byte", [](ProtocolWriter& w) { w.writeByte(0xAB); }, {1, 0xAB}},
        {"bool", [](ProtocolWriter& w) { w.writeBoolean(true); }, {2, 1}},
        {"short", [](ProtocolWriter& w) { w.writeShort(-2); }, {3, 0xFF, 0xFE}},
        {"int", [](ProtocolWriter& w) { w.writeInt(0x01020304); }, {4, 1, 2, 3, 4}},
        {"long", [](ProtocolWriter& w) { w.writeLong(1); }, {5, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"string", [](ProtocolWriter& w) { w.writeString("ok"); }, {6, 0, 2, 'o', 'k'}},
        {"empty string", [](ProtocolWriter& w) { w.writeString(""); }, {6, 0, 0}},
        {"float", [](ProtocolWriter& w) { w.writeFloat(-2.0f); }, {7, 0xC0, 0, 0, 0}},
        {"bytes",
         [](ProtocolWriter& w) {
             w.writeBytes({9, 8});
         },
         {129, 0, 0, 0, 2, 9, 8}},
        {"bool[]",
         [](ProtocolWriter& w) {
             w.writeBooleans({true, false});
         },
         {130, 0, 2, 1, 0}},
        {"empty bool[]", [](ProtocolWriter& w) { w.writeBooleans({}); }, {130, 0, 0}},
        {"short[]", [](ProtocolWriter& w) { w.writeShorts({1}); }, {131, 0, 1, 0, 1}},
        {"int[]",
         [](ProtocolWriter& w) { w.writeInts({-1}); },
         {132, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"long[]",
         [](ProtocolWriter& w) { w.writeLongs({-1}); },
         {133, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"string[]",
         [](ProtocolWriter& w) {
             w.writeStrings({"a", ""});
         },
         {134, 0, 2, 0, 1, 'a', 0, 0}},
        {"float[]",
         [](ProtocolWriter& w) { w.writeFloats({1.0f}); },
         {135, 0, 1, 0x3F, 0x80, 0, 0}},
    };
    for (const Case& c : cases) {
        ProtocolWriter w;
        c.write(w);
        // The head is not filled in at this stage, so the values follow eight zero bytes.
        Bytes expected(8, 0);
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(plain(w), expected) << c.what;
        // An array counts as one value, however many elements it has.
        EXPECT_EQ(w.count(), 1) << c.what;
    }
}

TEST(Codec, ReadsBackEveryTypeAndLongKeepsLow32Bits) {
    ProtocolWriter w;
    w.writeByte(200);
    w.writeBoolean(false);
    w.writeShort(-300);
    w.writeInt(-5);
    w.writeLong(-7);
    w.writeFloat(0.25f);
    w.writeString("中文");
    w.writeBytes({1, 2, 3});
    w.writeBooleans({true});
    w.writeShorts({-1, 2});
    w.writeInts({7, 8});
    w.writeLongs({-1});
    w.writeStrings({"x", "yz"});
    w.writeFloats({1.5f});
    ProtocolReader r(w.toByteArray());
    AbstractData head;
    // Moves past the 8 head bytes. Without it the first readByte() would start in the head instead
    // of at the first tag.
    r.readProtocolHead(&head);
    EXPECT_EQ(r.readByte(), 200);
    EXPECT_FALSE(r.readBoolean());
    EXPECT_EQ(r.readShort(), -300);
    EXPECT_EQ(r.readInt(), -5);
    EXPECT_EQ(r.readLong(), -7);
    EXPECT_EQ(r.readFloat(), 0.25f);
    EXPECT_EQ(r.readString(), "中文");
    std::vector<uint8_t> bytes{0};
    r.readBytes(bytes); // appends
    EXPECT_EQ(bytes, (Bytes{0, 1, 2, 3}));
    std::vector<bool> bools;
    r.readBooleans(bools);
    EXPECT_EQ(bools, std::vector<bool>{true});
    std::vector<int16_t> shorts;
    r.readShorts(shorts);
    EXPECT_EQ(shorts, (std::vector<int16_t>{-1, 2}));
    std::vector<int32_t> ints;
    r.readInts(ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{7, 8}));
    // Longs take 8 bytes in the message but come back as 32-bit elements. -1 survives because its
    // low half is all ones.
    std::vector<int32_t> longs;
    r.readLongs(longs);
    EXPECT_EQ(longs, std::vector<int32_t>{-1});
    std::vector<std::string> strings;
    r.readStrings(strings);
    EXPECT_EQ(strings, (std::vector<std::string>{"x", "yz"}));
    std::vector<float> floats;
    r.readFloats(floats);
    EXPECT_EQ(floats, std::vector<float>{1.5f});
    // Nothing is left over, so the reads used up exactly what the writes produced.
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Codec, ReadingPastTheEndGivesEndValues) {
    // A head and nothing else: main at index 1, sub at index 2 and the length, 8, as a big-endian
    // int at indexes 3 to 6. The reads after it find no data and give fallback values.
    ProtocolReader r(Bytes{0, 10, 20, 0, 0, 0, 8, 0});
    AbstractData head;
    r.readProtocolHead(&head);
    EXPECT_EQ(head.main, 10);
    EXPECT_EQ(head.sub, 20);
    EXPECT_EQ(head.length, 8);
    EXPECT_EQ(r.readInt(), -1);
    EXPECT_EQ(r.readByte(), 255);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.readString(), "");
    std::vector<int32_t> none;
    r.readInts(none);
    EXPECT_TRUE(none.empty());
    // A bool is true for any non-zero byte.
    ProtocolReader two(Bytes{2, 2});
    EXPECT_TRUE(two.readBoolean());
}

TEST(Codec, ForgedCountsCostNothingBeyondTheMessage) {
    // bytes with an i32 count of 2 GiB, int[] with 32,767 elements announced: only what the
    // message holds is read.
    ProtocolReader r(Bytes{129, 0x7F, 0xFF, 0xFF, 0xFF, 1, 2});
    std::vector<uint8_t> bytes;
    r.readBytes(bytes);
    EXPECT_EQ(bytes, (Bytes{1, 2}));
    // Two bytes follow the first element's four at no point here: after the count come just 0, 0,
    // 0, 5, so one element, 5, is read out of the 32,767 announced.
    ProtocolReader s(Bytes{132, 0x7F, 0xFF, 0, 0, 0, 5});
    std::vector<int32_t> ints;
    s.readInts(ints);
    EXPECT_EQ(ints, std::vector<int32_t>{5});
    // Announces 32,767 strings, the first of them 65,535 bytes long, and then ends. Whether that
    // first one is kept as an entry is left open, so a list of up to one passes.
    ProtocolReader t(Bytes{134, 0x7F, 0xFF, 0xFF, 0xFF});
    std::vector<std::string> strings;
    t.readStrings(strings);
    EXPECT_LE(strings.size(), 1u);
}

TEST(Codec, LimitsOfTheFormatRefuseToEncode) {
    ProtocolWriter longText;
    longText.writeString(std::string(65536, 'a'));
    EXPECT_TRUE(longText.failed());
    ProtocolWriter bigArray;
    // Array counts stop at 32,767, although two bytes could hold more; text lengths use the full
    // range up to 65,535. The writer `fits` below takes both limits exactly.
    bigArray.writeInts(std::vector<int32_t>(32768, 1));
    EXPECT_TRUE(bigArray.failed());
    // The values are tiny, so it is their number, 256, that is refused and not the size of the
    // message.
    ProtocolWriter manyValues;
    for (int i = 0; i < 256; ++i)
        manyValues.writeByte(1);
    EXPECT_TRUE(manyValues.failed());
    ProtocolWriter fits;
    fits.writeString(std::string(65535, 'a'));
    fits.writeInts(std::vector<int32_t>(32767, 1));
    EXPECT_FALSE(fits.failed());
}

TEST(Codec, AMessageWithoutFieldsIsTenBytesOnTheWire) {
    AbstractData m(10, 12);
    Bytes wire = m.abstractDataToBytes();
    ASSERT_EQ(wire.size(), 10u);
    EXPECT_EQ(m.length, 8); // the plain size; scrambling adds two bytes
    Bytes back = pq::unscramble(wire, pq::scramblerKey());
    EXPECT_EQ(back, (Bytes{0, 10, 12, 0, 0, 0, 8, 0}));
}

TEST(Codec, ReaderRewindsForTheNextHandler) {
    ProtocolWriter w;
    w.writeInt(77);
    Bytes bytes = w.toByteArray();
    ProtocolReader r(bytes);
    for (int handler = 0; handler < 2; ++handler) {
        AbstractData head;
        r.readProtocolHead(&head);
        EXPECT_EQ(r.readInt(), 77);
        // Goes back to the very start, so the next pass must read the head again before it gets to
        // 77.
        r.reset();
    }
}

// The scrambler by hand: key "abcdefghij", input {10 20 30}, the generator seeded with 5.
// From the C library's recurrence (state 0x5330E, x' = 0x5DEECE66D x + 0xB mod 2^48, result
// x' >> 17) the first draw modulo 3 gives the position 2 and the second the byte C7. So:
// 10^C7^61 = B6, 20^C7^62 = 85, then C7 itself at position 2, 30^C7^63 = 94, and 02 last.
TEST(Scrambler, LayoutByHand) {
    const std::string key = "abcdefghij";
    // The seed has to come directly before scramble(). Another draw in between, or no seed, would
    // change both the position and the drawn byte.
    pq::random().srand48(5);
    Bytes in{0x10, 0x20, 0x30};
    Bytes out = pq::scramble(in, key);
    EXPECT_EQ(out, (Bytes{0xB6, 0x85, 0xC7, 0x94, 0x02}));
    EXPECT_EQ(pq::unscramble(out, key), in);
}

TEST(Scrambler, FixedVectorDecodes) {
    // Worked out by hand: key "abcdefghij", r = 0x55 at position 1, input "AB".
    // 'A' ^ 0x55 ^ 'a' = 0x41 ^ 0x55 ^ 0x61 = 0x75; 'B' ^ 0x55 ^ 'b' = 0x42 ^ 0x55 ^ 0x62 = 0x75.
    Bytes wire{0x75, 0x55, 0x75, 0x01};
    EXPECT_EQ(pq::unscramble(wire, "abcdefghij"), (Bytes{'A', 'B'}));
}

TEST(Scrambler, ShortOrBrokenInputsGiveNothing) {
    EXPECT_TRUE(pq::unscramble(Bytes{}, "abcdefghij").empty());
    EXPECT_TRUE(pq::unscramble(Bytes{1}, "abcdefghij").empty());
    // The last byte is the position of the drawn byte. 9 lies outside a two-byte message, as 200
    // does in the four-byte one below, so there is nothing to decode with.
    EXPECT_TRUE(pq::unscramble(Bytes{0, 9}, "abcdefghij").empty());
    EXPECT_TRUE(pq::unscramble(Bytes{1, 2, 3, 200}, "abcdefghij").empty());
    Bytes empty = pq::scramble(Bytes{}, "abcdefghij");
    // An empty text still gets the drawn byte and its position. Only the position, 0, is known in
    // advance.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0], 0);
    for (int i = 0; i < 50; ++i) {
        // Lengths run from 1 to 344, so the ten-letter key has to repeat, and the position still
        // has to fit in one byte when the text is longer than 256.
        Bytes text(static_cast<size_t>(i * 7 + 1), static_cast<uint8_t>(i));
        EXPECT_EQ(pq::unscramble(pq::scramble(text, "abcdefghij"), "abcdefghij"), text);
    }
}

TEST(Scrambler, KeyIsASettingOfTenLowerCaseLetters) {
    // The key is a setting for the whole process, so it is remembered here and put back at the end
    // for the other tests.
    std::string before = pq::scramblerKey();
    EXPECT_FALSE(pq::setScramblerKey("short"));
    EXPECT_FALSE(pq::setScramblerKey("ABCDEFGHIJ"));
    EXPECT_TRUE(pq::setScramblerKey("zyxwvutsrq"));
    EXPECT_EQ(pq::scramblerKey(), "zyxwvutsrq");
    pq::setScramblerKey(before);
}

} // namespace
