#pragma once
// A device for the start-flow tests: its writable folder is a test's temporary folder.
#include "core/DeviceServices.h"

#include <string>

namespace hubtest {

class Device : public pq::DeviceServices {
public:
    std::string root;
    std::optional<std::string> writeablePath() override { return root; }
    std::optional<std::u16string> deviceId() override { return u"dev"; }
    std::optional<std::u16string> oldDeviceId() override { return u"dev"; }
    std::optional<std::string> macAddress() override { return "00:11"; }
    bool openUrl(const std::string&) override { return true; }
};

} // namespace hubtest
