#include "core/JniBridge.h"

#include "base/Log.h"

#include <atomic>
#include <vector>

namespace jovcommon {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};
std::atomic<JniBridge::LoadHook> engineLoadHook{nullptr};

// A thread that the bridge attached is detached again when it ends: a native thread that exits
// while attached leaks its Java thread object and keeps the virtual machine from shutting down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

constexpr const char* kUtf8 = "UTF-8";
constexpr char16_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Java strings are UTF-16; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::vector<jchar>& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

bool lookUp(JniBridgeMethodInfo& info, const char* className, const char* methodName,
            const char* signature, bool isStatic) {
    info = {};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = JniBridge::getEnv();
    if (!env) return false;
    jclass cls = JniBridge::getClassID(className, env);
    if (!cls) return false;
    jmethodID method = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                                : env->GetMethodID(cls, methodName, signature);
    if (!method) {
        JniBridge::clearException(env, methodName);
        pq::logDebug("jni", "no method ", className, ".", methodName, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    info = {env, cls, method};
    return true;
}

} // namespace

void JniBridge::setJavaVM(JavaVM* vm) {
    javaVM.store(vm);
}

JavaVM* JniBridge::getJavaVM() {
    return javaVM.load();
}

JNIEnv* JniBridge::getEnv() {
    JavaVM* vm = javaVM.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), kThreadVersion);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        pq::logWarn("jni", "cannot attach the thread");
        return nullptr;
    }
    attachedThread.vm = vm;
    return env;
}

jclass JniBridge::getClassID(const char* className, JNIEnv* env) {
    if (!className) return nullptr;
    if (!env) env = getEnv();
    if (!env) return nullptr;
    jclass cls = env->FindClass(className);
    if (!cls) {
        clearException(env, className);
        pq::logDebug("jni", "no class ", className);
    }
    return cls;
}

bool JniBridge::getStaticMethodInfo(JniBridgeMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JniBridge::getMethodInfo(JniBridgeMethodInfo& info, const char* className,
                              const char* methodName, const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

jstring JniBridge::cStringToJString(JniBridgeMethodInfo& info, std::string_view text) {
    JNIEnv* env = info.env ? info.env : getEnv();
    if (!env) return nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) {
        clearException(env, "java/lang/String");
        return nullptr;
    }
    jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jbyteArray bytes = construct ? env->NewByteArray(static_cast<jsize>(text.size())) : nullptr;
    jstring charset = bytes ? env->NewStringUTF(kUtf8) : nullptr;
    jstring result = nullptr;
    if (charset) {
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                reinterpret_cast<const jbyte*>(text.data()));
        result = static_cast<jstring>(env->NewObject(stringClass, construct, bytes, charset));
    }
    clearException(env, "new String");
    if (charset) env->DeleteLocalRef(charset);
    if (bytes) env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(stringClass);
    return result;
}

std::string JniBridge::jstring2string(jstring javaString) {
    if (!javaString) return "";
    JNIEnv* env = getEnv();
    if (!env) return "";
    jsize length = env->GetStringLength(javaString);
    std::vector<jchar> units(static_cast<size_t>(length > 0 ? length : 0));
    if (!units.empty()) env->GetStringRegion(javaString, 0, length, units.data());
    if (clearException(env, "string")) return "";
    return utf16ToUtf8(units);
}

bool JniBridge::clearException(JNIEnv* env, const char* what) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    pq::logDebug("jni", "Java exception cleared after ", what ? what : "a call");
    return true;
}

void JniBridge::release(JniBridgeMethodInfo& info) {
    if (info.env && info.classID) info.env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
}

void JniBridge::setLoadHook(LoadHook hook) {
    engineLoadHook.store(hook);
}

JniBridge::LoadHook JniBridge::loadHook() {
    return engineLoadHook.load();
}

} // namespace jovcommon

namespace {
// The Java side's GL view, which owns the soft keyboard and the full-screen editor.
constexpr const char* kGameViewClass = "com/jov/common/GameView";

void callViewMethod(const char* name) {
    jovcommon::JniBridgeMethodInfo info;
    if (!jovcommon::JniBridge::getStaticMethodInfo(info, kGameViewClass, name, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    jovcommon::JniBridge::clearException(info.env, name);
    jovcommon::JniBridge::release(info);
}
} // namespace

bool isFullScreenEdit() {
    jovcommon::JniBridgeMethodInfo info;
    if (!jovcommon::JniBridge::getStaticMethodInfo(info, kGameViewClass, "isFullScreenEdit", "()Z"))
        return false;
    jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    bool failed = jovcommon::JniBridge::clearException(info.env, "isFullScreenEdit");
    jovcommon::JniBridge::release(info);
    return !failed && answer == JNI_TRUE;
}

void Ime::openSoftKeyboard() {
    callViewMethod("openKeyboard");
}

void Ime::closeSoftKeyboard() {
    callViewMethod("closeKeyboard");
}
