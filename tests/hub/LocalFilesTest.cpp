/*
 * Checks the small files the client keeps in its document folder, and the stretch factors of the
 * start and login pictures. The fixture gives each test an empty folder of its own and puts a test
 * device in place, so that paths from IFileManager lead there. The tests save through
 * AccountConfig and FileHelper, then compare sizes and bytes on the disk, or cut a file short and
 * read it again. The picture tests are plain arithmetic and need neither folder nor device.
 */
#include "HubTestDevice.h"
#include "core/FileHelper.h"
#include "core/IFileManager.h"
#include "hub/AccountConfig.h"
#include "hub/StartPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using hubtest::Device;

class LocalFiles : public testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps test programs that run at the same time apart, the serial the tests
        // within one process.
        dir = std::filesystem::temp_directory_path() /
              ("pq-hub-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir / "document");
        device.root = dir.string();
        pq::setDeviceServices(&device);
        IFileManager::resetWriteablePath();
    }
    void TearDown() override {
        // The device is a member of the fixture, so the global pointer to it must go before the
        // fixture does.
        pq::setDeviceServices(nullptr);
        IFileManager::resetWriteablePath();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path document(const char* name) {
        return IFileManager::GetAllFilePathInDocument(name);
    }

    std::filesystem::path dir;
    hubtest::Device device;
};

} // namespace

TEST_F(LocalFiles, AccountConfigIsMadeOnFirstReadAndKeepsWhatWasSaved) {
    AccountConfig config(AccountConfig::kStartFlowFile);
    EXPECT_FALSE(std::filesystem::exists(document(AccountConfig::kStartFlowFile)));
    EXPECT_EQ(config.getID(), "");
    EXPECT_TRUE(std::filesystem::exists(document(AccountConfig::kStartFlowFile)));
    EXPECT_EQ(config.getLoginStatus(), 0);

    ASSERT_TRUE(config.SaveConfig("\xe5\xb0\x8f\xe6\x98\x8e", 3));
    std::string name;
    int count = -1;
    config.LoadConfig(name, count);
    EXPECT_EQ(name, "\xe5\xb0\x8f\xe6\x98\x8e");
    EXPECT_EQ(count, 3);
    // Two bytes of length, six for the name (two characters of three UTF-8 bytes), then twice a
    // single byte followed by a four-byte number.
    EXPECT_EQ(std::filesystem::file_size(document(AccountConfig::kStartFlowFile)),
              2u + 6u + 1u + 4u + 1u + 4u);
}

TEST_F(LocalFiles, AccountConfigBytesAndCutFiles) {
    const auto bytes = AccountConfig::build("ab", 2, 0x01020304);
    // Numbers stand high byte first: the length 2 is 0, 2 and the count 2 is 0, 0, 0, 2.
    const std::vector<uint8_t> expected{0, 2, 'a', 'b', 1, 0, 0, 0, 2, 1, 1, 2, 3, 4};
    EXPECT_EQ(bytes, expected);
    std::string name = "kept";
    int count = 9;
    // Each length from 0 to 13 of the 14 bytes is refused, and a refused parse leaves the caller's
    // name as it was.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_FALSE(AccountConfig::parse(std::span(bytes).first(cut), name, count)) << cut;
        EXPECT_EQ(name, "kept");
    }
    // A cut file on the disk reads as missing and is written anew.
    std::ofstream(document(AccountConfig::kStartFlowFile), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), 7);
    // Seven bytes end inside the count, which fills bytes 5 to 8. Unlike parse, LoadConfig then
    // overwrites both values with the defaults.
    AccountConfig config(AccountConfig::kStartFlowFile);
    config.LoadConfig(name, count);
    EXPECT_EQ(name, "");
    EXPECT_EQ(count, 0);
    // With a copy from before the last save, a cut file gives way to that copy.
    config.SaveConfig("first", 1);
    config.SaveConfig("second", 2);
    // Five bytes hold the length 6 and just "sec", so the name itself is cut.
    std::filesystem::resize_file(document(AccountConfig::kStartFlowFile), 5);
    config.LoadConfig(name, count);
    EXPECT_EQ(name, "first");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(AccountConfig().path(), document(AccountConfig::kDefaultFile).string());
}

TEST_F(LocalFiles, TeachData) {
    int value = 0;
    EXPECT_FALSE(FileHelper::readTeachData(value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(FileHelper::writeTeachData(FileHelper::kTeachFinished));
    EXPECT_EQ(std::filesystem::file_size(document(FileHelper::kTeachFile)), 4u);
    EXPECT_TRUE(FileHelper::readTeachData(value));
    EXPECT_EQ(value, 1);
    // Two bytes are half of the four needed. The length is passed because the text begins with a
    // zero byte.
    std::ofstream(document(FileHelper::kTeachFile), std::ios::binary).write("\x00\x00", 2);
    value = 5;
    EXPECT_FALSE(FileHelper::readTeachData(value));
    EXPECT_EQ(value, 5);
}

TEST(StartPicture, StretchOnlyBetweenTheDesignWidthAndTheWidestPhone) {
    EXPECT_FLOAT_EQ(pq::startPictureStretch(960), 1);
    EXPECT_FLOAT_EQ(pq::startPictureStretch(1136), 1136.0f / 960);
    EXPECT_FLOAT_EQ(pq::startPictureStretch(1024), 1024.0f / 960);
    // Past the widest phone the factor falls back to 1; it is not held at 1136 / 960.
    EXPECT_FLOAT_EQ(pq::startPictureStretch(1280), 1);
    EXPECT_FLOAT_EQ(pq::startPictureStretch(800), 1);
    // The login scene stretches only from 1025 whole pixels on.
    EXPECT_FLOAT_EQ(pq::loginPictureStretch(1024.9f), 1);
    EXPECT_FLOAT_EQ(pq::loginPictureStretch(1025), 1025.0f / 960);
    // The range check takes the whole part, 1136, but the factor keeps the fraction.
    EXPECT_FLOAT_EQ(pq::loginPictureStretch(1136.5f), 1136.5f / 960);
    EXPECT_FLOAT_EQ(pq::loginPictureStretch(1137), 1);
}
