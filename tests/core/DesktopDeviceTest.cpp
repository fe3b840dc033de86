// The desktop's device id: each data directory is a device of its own, so two players on one
// machine log in as two guests, and one directory keeps its id across launches and moves.
#include "core/DeviceServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string idOf(const fs::path& dir) {
    pq::DesktopDevice device(dir.string());
    auto id = device.deviceId();
    return id ? std::string(id->begin(), id->end()) : std::string();
}

class DesktopDeviceId : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("pq-device-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(DesktopDeviceId, EachDirectoryIsADeviceThatKeepsItsId) {
    const std::string a = idOf(root / "a");
    const std::string b = idOf(root / "b");
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b) << "two data directories on one machine are two devices";
    EXPECT_EQ(idOf(root / "a"), a) << "a second launch is the same device";
    EXPECT_EQ(idOf(root / "a/"), a) << "a trailing slash names the same directory";

    fs::rename(root / "a", root / "moved");
    EXPECT_EQ(idOf(root / "moved"), a) << "the id travels with the directory";
}

TEST_F(DesktopDeviceId, ABrokenKeptIdIsReplacedAndAnUnwritableDirectoryStillAnswers) {
    std::ofstream(root / "a" / "device-id") << "../../etc/passwd\n";
    const std::string fresh = idOf(root / "a");
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(fresh.find('/'), std::string::npos);
    EXPECT_EQ(idOf(root / "a"), fresh);

    const fs::path missing = root / "nowhere";
    EXPECT_EQ(idOf(missing), idOf(missing)) << "the same path gives the same id unkept";
    EXPECT_EQ(pq::DesktopDevice::makeDeviceId("m", "/x"),
              pq::DesktopDevice::makeDeviceId("m", "/x"));
    EXPECT_NE(pq::DesktopDevice::makeDeviceId("m", "/x"),
              pq::DesktopDevice::makeDeviceId("n", "/x"));
}

// A moved directory is the same device only through its kept id: a changed digit is found by
// the id's check and the second copy answers; a file of the id alone is still taken.
TEST_F(DesktopDeviceId, AChangedDigitIsFoundAndTheSecondCopyKeepsTheDevice) {
    const std::string a = idOf(root / "a");
    fs::rename(root / "a", root / "moved");
    const fs::path kept = root / "moved" / "device-id";
    std::string text;
    std::getline(std::ifstream(kept), text, '\0');
    text[5] = text[5] == '0' ? '1' : '0';
    std::ofstream(kept, std::ios::trunc) << text;
    EXPECT_EQ(idOf(root / "moved"), a);
    EXPECT_EQ(idOf(root / "moved"), a) << "the good copy is back in place";

    std::ofstream(root / "b" / "device-id") << a << "\n";
    EXPECT_EQ(idOf(root / "b"), a);
}

} // namespace
