#pragma once
// A device for the hub's tests: its writable folder is a test's temporary folder, and it keeps
// the links it was asked to open.
#include "core/DeviceServices.h"

#include <string>
#include <vector>

namespace hubtest {

class Device : public pq::DeviceServices {
public:
    std::string root;
    std::optional<std::string> writeablePath() override { return root; }
    std::optional<std::u16string> deviceId() override { return u"dev"; }
    std::optional<std::u16string> oldDeviceId() override { return u"dev"; }
    std::optional<std::string> macAddress() override { return "00:11"; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    /// The links it was asked to open.
    std::vector<std::string> opened;
};

} // namespace hubtest
