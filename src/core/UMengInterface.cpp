/*
 * Passes each event to a static method of the Java analytics class, then logs it with the outcome,
 * so an event that never left still shows up marked as not sent.
 */
#include "core/UMengInterface.h"

#include "base/Log.h"
#include "core/JniCalls.h"

namespace {
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

void record(const char* call, const std::string& name, bool sent) {
    pq::logInfo("analytics", "UMeng ", call, " ", name, sent ? "" : " (not sent)");
}
} // namespace

UMengInterface* UMengInterface::shareUMengInterface() {
    static UMengInterface instance;
    return &instance;
}

void UMengInterface::event(const std::string& name, const std::string& label) {
    bool sent = pq::jni::callStaticVoid(kJavaClass, "event", kTwoTexts, {name, label});
    // Name "shop" with label "open" is logged as "shop [open]".
    record("event", name + " [" + label + "]", sent);
}

void UMengInterface::beginEvent(const std::string& name) {
    // The Java call is an argument, so it has finished before the log line is written.
    record("beginEvent", name, pq::jni::callStaticVoid(kJavaClass, "beginEvent", kOneText, {name}));
}

void UMengInterface::endEvent(const std::string& name) {
    record("endEvent", name, pq::jni::callStaticVoid(kJavaClass, "endEvent", kOneText, {name}));
}
