#pragma once
/// The device services answered by the Java side of the application: every query is a static
/// method of the Java utility class (or of the expansion-file classes), looked up by name and
/// signature. A method that is missing or throws answers nothing, and the caller takes its
/// fallback. The library's load entry installs one of these.
#include "core/DeviceServices.h"

namespace pq {

class JniDevice : public DeviceServices {
public:
    static constexpr const char* kExpansionHelpers = "com/jov/obb/Helpers";
    static constexpr const char* kExpansionDownloader = "com/jov/obb/SampleDownloaderService";

    std::optional<std::u16string> deviceId() override;
    std::optional<std::u16string> oldDeviceId() override;
    std::optional<std::string> packageName() override;
    std::optional<std::string> appLabel() override;
    std::optional<std::string> macAddress() override;
    std::optional<std::string> deviceInfo() override;
    std::optional<int64_t> xDpi() override;
    std::optional<int64_t> yDpi() override;
    std::optional<int64_t> densityDpi() override;

    std::optional<std::string> writeablePath() override;
    std::optional<std::string> externalFilesDir() override;
    std::optional<std::string> externalFilesRootDir() override;
    std::optional<bool> isExistSDCard() override;

    std::optional<std::string> expansionFileName() override;
    ExpansionDownload expansionDownload() override;

    bool openUrl(const std::string& url) override;
    void exitGame() override;
};

} // namespace pq
