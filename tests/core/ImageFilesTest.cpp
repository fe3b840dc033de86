/*
 * Builds size tables and scrambled images byte by byte in memory and checks how the two resource
 * classes read them. The pool tests pack entries into the binary layout, hand the bytes to the one
 * shared pool and query it by path. The fixture takes the table away again after each test, since
 * the pool outlives them. The scrambling tests run a round trip: an image is scrambled under a
 * name and a payload order, then opened through a path while the build settings hold the order to
 * restore with.
 */
#include "CoreTestSupport.h"

#include "core/zrQoxCryptFileData.h"
#include "core/zrQoxPngResPool.h"

#include <gtest/gtest.h>

namespace {

struct TableEntry {
    std::string name;
    int32_t width, height;
    int32_t sum = -1; // computed unless given
};

// Writes the highest byte first, so 200 becomes 00 00 00 C8. The cast to unsigned keeps the shift
// well defined for negative values.
void putInt(std::string& out, int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
}

// Lays out a count, then 12 bytes per entry (name sum, name length, record offset), then the
// records (name, width, height). For one entry "a.png" the record starts at 4 + 12 = 16 and takes
// 5 + 8 bytes, so the table is 29 bytes long.
std::vector<uint8_t> table(const std::vector<TableEntry>& entries) {
    std::string head, records;
    putInt(head, static_cast<int32_t>(entries.size()));
    size_t recordsStart = 4 + 12 * entries.size();
    for (const auto& e : entries) {
        int32_t sum = 0;
        // The sum is over unsigned bytes; a plain char above 0x7F could count as negative.
        for (char c : e.name)
            sum += static_cast<uint8_t>(c);
        putInt(head, e.sum >= 0 ? e.sum : sum);
        putInt(head, static_cast<int32_t>(e.name.size()));
        // Offsets count from the start of the whole table, so the current length of the records is
        // added to where they begin.
        putInt(head, static_cast<int32_t>(recordsStart + records.size()));
        records += e.name;
        putInt(records, e.width);
        putInt(records, e.height);
    }
    std::string all = head + records;
    return {all.begin(), all.end()};
}

struct PoolFixture : testing::Test {
    zrQoxPngResPool& pool = zrQoxPngResPool::sharedPngResPool();
    // Without this the table of one test would still answer lookups in the next.
    ~PoolFixture() override { pool.setTable(std::nullopt); }
};

} // namespace

TEST_F(PoolFixture, EntriesWithTheSameSumAreToldApartByName) {
    // "ab.png" and "ba.png" share sum and length.
    pool.setTable(table({{"ui/ab.png", 10, 20}, {"ui/ba.png", 200, 100}, {"ui/bg.jpg", 64, 64}}));
    int w = 0, h = 0;
    // Names in the table are relative to the gameResources folder. Whatever stands before that
    // folder in the path is ignored, but a path without it, or with nothing after it, finds
    // nothing.
    EXPECT_TRUE(pool.findPng("gameResources/ui/ba.png", w, h));
    EXPECT_EQ(std::tie(w, h), std::make_tuple(200, 100));
    EXPECT_TRUE(pool.findPng("/dl/gameResources/ui/ab.png", w, h));
    EXPECT_EQ(std::tie(w, h), std::make_tuple(10, 20));
    // The odd value shows that a failed lookup leaves both outputs untouched.
    w = h = -5;
    EXPECT_FALSE(pool.findPng("gameResources/ui/cc.png", w, h));
    EXPECT_FALSE(pool.findPng("ui/ab.png", w, h));
    EXPECT_FALSE(pool.findPng("gameResources", w, h));
    EXPECT_EQ(std::tie(w, h), std::make_tuple(-5, -5));

    // A 100 x 50 file drawn at 200 x 100 reports twice its size.
    EXPECT_FLOAT_EQ(pool.scaleFactorFor("gameResources/ui/ba.png", 100).value(), 2.0f);
    // No factor comes back for a picture the table lacks, nor for a file width of 0, which could
    // not be divided by.
    EXPECT_FALSE(pool.scaleFactorFor("gameResources/ui/cc.png", 100));
    EXPECT_FALSE(pool.scaleFactorFor("gameResources/ui/ba.png", 0));
    // A JPEG picture keeps the factor in force even when the table names it.
    EXPECT_TRUE(pool.findPng("gameResources/ui/bg.jpg", w, h));
    EXPECT_FALSE(pool.scaleFactorFor("gameResources/ui/bg.jpg", 32));
}

TEST_F(PoolFixture, DamagedTablesFindNothingAndDoNotReadPastTheEnd) {
    auto good = table({{"a.png", 1, 2}});
    int w = 0, h = 0;
    // Width and height cut off after the name.
    auto cut = good;
    // 29 bytes become 24. The name at 16 to 20 is whole, while the width at 21 to 24 loses its
    // last byte and the height is gone.
    cut.resize(cut.size() - 5);
    pool.setTable(cut);
    EXPECT_FALSE(pool.findPng("gameResources/a.png", w, h));
    // A count far beyond the entries, an offset past the end, a negative offset.
    auto huge = good;
    // The count becomes 0x7F000001. The real first entry is still found, and the search for a
    // missing name has to stop where the data does.
    huge[0] = 0x7F;
    pool.setTable(huge);
    EXPECT_TRUE(pool.findPng("gameResources/a.png", w, h));
    EXPECT_FALSE(pool.findPng("gameResources/b.png", w, h));
    for (uint8_t offsetHigh : {0x00, 0x80}) {
        auto bad = good;
        // Bytes 12 to 15 hold the first entry's offset, normally 16. The two rounds turn it into
        // 0x007F0010, far past the end, and 0x807F0010, negative as a signed number.
        bad[12] = offsetHigh;
        bad[13] = 0x7F;
        pool.setTable(bad);
        EXPECT_FALSE(pool.findPng("gameResources/a.png", w, h));
    }
    // Two bytes are too short even for the count.
    pool.setTable(std::vector<uint8_t>{0, 0});
    EXPECT_FALSE(pool.findPng("gameResources/a.png", w, h));
}

TEST_F(PoolFixture, TableIsLoadedFromResourcesWhenItAppears) {
    coretest::CoreEnvironment env;
    pool.setTable(std::nullopt);
    int w = 0, h = 0;
    // With no table set, the pool looks in the resources. This miss must not be remembered, or the
    // package written next would go unseen.
    EXPECT_FALSE(pool.findPng("gameResources/ui/a.png", w, h));
    auto bytes = table({{"ui/a.png", 200, 100}});
    env.writePackage({{zrQoxPngResPool::kTableName, std::string(bytes.begin(), bytes.end())}});
    EXPECT_TRUE(pool.findPng("gameResources/ui/a.png", w, h));
    EXPECT_EQ(w, 200);
}

TEST(ScrambledImages, RestoredPayloadIsHandedToTheDecoder) {
    std::string png = "\x89PNG\r\n\x1a\npretend image data";
    std::vector<uint8_t> image(png.begin(), png.end());
    for (auto order : {pq::ImagePayloadOrder::Identity, pq::ImagePayloadOrder::Reversed}) {
        auto file = zrQoxCryptFileData::scramble(image, "ui/a.png", order);
        pq::BuildSettings settings;
        // The order is not passed to the constructor, so the settings must name the one used for
        // scrambling before the file is opened.
        settings.imagePayloadOrder = order;
        pq::setBuildSettings(settings);
        zrQoxCryptFileData data("/dl/gameResources/ui/a.png", file);
        EXPECT_TRUE(data.isCrypt());
        ASSERT_EQ(data.getSize(), image.size());
        EXPECT_TRUE(std::equal(image.begin(), image.end(), data.getBuffer()));
    }
    // The settings are global; the defaults go back for the tests that follow.
    pq::setBuildSettings({});
}

TEST(ScrambledImages, AnythingElseIsPlainOrFails) {
    std::vector<uint8_t> image(100, 0x42);
    auto file = zrQoxCryptFileData::scramble(image, "ui/a.png", pq::ImagePayloadOrder::Identity);

    // The header carries the name given to scramble. When the path does not match it, the file
    // counts as plain and its bytes come back whole, header included.
    zrQoxCryptFileData otherName("gameResources/ui/b.png", file);
    EXPECT_FALSE(otherName.isCrypt());
    EXPECT_EQ(otherName.getSize(), file.size());

    std::vector<uint8_t> shortFile(file.begin(), file.begin() + 67);
    zrQoxCryptFileData tooShort("gameResources/ui/a.png", shortFile);
    EXPECT_FALSE(tooShort.isCrypt());
    EXPECT_EQ(tooShort.getSize(), 67u);

    // The header claims more payload than the file holds.
    auto lying = file;
    // Byte 64 belongs to the payload length. Unlike a wrong name, a wrong length does not fall
    // back to plain data: the buffer is null and the size 0.
    lying[64] = 0x01;
    zrQoxCryptFileData claimsTooMuch("gameResources/ui/a.png", lying);
    EXPECT_FALSE(claimsTooMuch.isCrypt());
    EXPECT_EQ(claimsTooMuch.getBuffer(), nullptr);
    EXPECT_EQ(claimsTooMuch.getSize(), 0u);

    // A name filling all 32 bytes has no terminator and still ends at the field.
    std::string longName(40, 'n');
    // Only the first 32 of the 40 characters fit the field, so the path is built from those 32.
    auto full = zrQoxCryptFileData::scramble(image, longName, pq::ImagePayloadOrder::Identity);
    EXPECT_TRUE(zrQoxCryptFileData("x/" + longName.substr(0, 32), full).isCrypt());

    zrQoxCryptFileData missing(std::string("/no/such/image.png"));
    EXPECT_EQ(missing.getBuffer(), nullptr);
    EXPECT_EQ(missing.getSize(), 0u);
}
