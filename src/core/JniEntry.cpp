// The library's load entry, called by the Java virtual machine when it loads the library.
#include "base/Log.h"
#include "core/DeviceServices.h"
#include "core/JniBridge.h"
#include "core/JniDevice.h"
#include "core/WGameCmUtil.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    pq::logDebug("jni", "library loaded");
    jovcommon::JniBridge::setJavaVM(vm);
    WGameCmUtil::sm_strAppClassName = "com/jov/common/util";
    // The Java side answers the device queries from now on.
    static pq::JniDevice javaDevice;
    pq::setDeviceServices(&javaDevice);
    if (auto hook = jovcommon::JniBridge::loadHook()) hook(vm);
    return jovcommon::JniBridge::kLoadVersion;
}
