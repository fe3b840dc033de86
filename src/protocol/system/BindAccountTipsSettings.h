#pragma once
/// Where a decoded island state sends the bind-account reminder's two settings. The reminder
/// lives in the hub, above this layer, so it installs itself here; without a receiver (the local
/// server, most tests) the settings go nowhere.
namespace pq {

struct BindAccountTipsSettings {
    virtual ~BindAccountTipsSettings() = default;
    /// The least time between two reminders, in seconds.
    virtual void setDelta(float seconds) = 0;
    /// The least player level at which the reminder may show.
    virtual void setLevel(int level) = 0;
};

/// Installs the receiver (null removes it); the caller keeps it alive while it is installed.
void setBindAccountTipsSettings(BindAccountTipsSettings* receiver);
BindAccountTipsSettings* bindAccountTipsSettings();

} // namespace pq
