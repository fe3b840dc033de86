#include "core/JniDevice.h"

#include "core/JniCalls.h"
#include "core/WGameCmUtil.h"

namespace pq {

namespace {

constexpr const char* kChars = "()[C";
constexpr const char* kObject = "()Ljava/lang/Object;";
constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kLong = "()J";

const char* utilityClass() {
    return WGameCmUtil::sm_strAppClassName.c_str();
}

std::optional<std::string> text(const char* method) {
    return jni::callStaticText(utilityClass(), method, kObject);
}

std::optional<std::string> downloaderText(const char* method) {
    return jni::callStaticText(JniDevice::kExpansionDownloader, method, kString);
}

} // namespace

std::optional<std::u16string> JniDevice::deviceId() {
    return jni::callStaticChars(utilityClass(), "getUUID", kChars);
}

std::optional<std::u16string> JniDevice::oldDeviceId() {
    return jni::callStaticChars(utilityClass(), "GetOldUDID", kChars);
}

std::optional<std::string> JniDevice::packageName() {
    return text("getPackName");
}
std::optional<std::string> JniDevice::appLabel() {
    return text("getAppLabel");
}
std::optional<std::string> JniDevice::macAddress() {
    return text("getMacAddr");
}
std::optional<std::string> JniDevice::deviceInfo() {
    return text("getDevice");
}

std::optional<int64_t> JniDevice::xDpi() {
    return jni::callStaticLong(utilityClass(), "getXDpi", kLong);
}
std::optional<int64_t> JniDevice::yDpi() {
    return jni::callStaticLong(utilityClass(), "getYDpi", kLong);
}
std::optional<int64_t> JniDevice::densityDpi() {
    return jni::callStaticLong(utilityClass(), "getDensityDpi", kLong);
}

std::optional<std::string> JniDevice::writeablePath() {
    return text("GetWriteablePath");
}
std::optional<std::string> JniDevice::externalFilesDir() {
    return text("GetExternalFilesDir");
}
std::optional<std::string> JniDevice::externalFilesRootDir() {
    return text("GetExternalFilesRootDir");
}

std::optional<bool> JniDevice::isExistSDCard() {
    return jni::callStaticBool(utilityClass(), "IsExistSDCard", "()Z");
}

std::optional<std::string> JniDevice::expansionFileName() {
    return jni::callStaticText(kExpansionHelpers, "generateSaveFileName", kString);
}

DeviceServices::ExpansionDownload JniDevice::expansionDownload() {
    return {downloaderText("getDownloadStatus"), downloaderText("getTotalSize"),
            downloaderText("getCurrentSize"), downloaderText("getDownloadSpeed")};
}

bool JniDevice::openUrl(const std::string& url) {
    jni::callStaticVoid(utilityClass(), "ASynBrowUrl", "(Ljava/lang/String;)V", {url});
    return true;
}

void JniDevice::exitGame() {
    jni::callStaticVoid(utilityClass(), "ExitGame", "()V");
}

} // namespace pq
