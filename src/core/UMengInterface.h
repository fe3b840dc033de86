#pragma once
/// The first analytics bridge: named events with a label and timed events, passed to the
/// Java side's analytics class. Nothing is read back. Every call is recorded in the log; where
/// no Java side answers, as on the desktop, nothing is sent anywhere.
#include <string>

class IUMengInterfaceDelegate {
public:
    virtual ~IUMengInterfaceDelegate() = default;
    virtual void event(const std::string& name, const std::string& label) {
        (void)name;
        (void)label;
    }
    virtual void beginEvent(const std::string& name) { (void)name; }
    virtual void endEvent(const std::string& name) { (void)name; }
};

class UMengInterface : public IUMengInterfaceDelegate {
public:
    /// The Java class that receives the events.
    static constexpr const char* kJavaClass = "com/jov/common/UMeng";

    /// The one instance, made on first use.
    static UMengInterface* shareUMengInterface();

    void event(const std::string& name, const std::string& label) override;
    void beginEvent(const std::string& name) override;
    void endEvent(const std::string& name) override;
};
