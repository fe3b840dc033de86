#pragma once
/// The one road from the client to the Java side of the application: the virtual machine kept
/// from load time, the JNI environment of the calling thread (attached on its first call and
/// detached again when the thread ends), class and method lookup, and text conversion. Without
/// a virtual machine, as on the desktop, every lookup fails quietly and each caller takes its
/// fixed fallback.
#include <jni.h>

#include <string>
#include <string_view>

namespace jovcommon {

/// A looked-up method. The caller calls it through `env` and then releases `classID`, a local
/// reference of the calling thread (`JniBridge::release` does both halves of the tidying).
struct JniBridgeMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniBridge {
public:
    /// The JNI version the library reports at load time, and the one it asks threads for.
    static constexpr jint kLoadVersion = JNI_VERSION_1_6;
    static constexpr jint kThreadVersion = JNI_VERSION_1_4;

    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    /// The calling thread's environment, attaching the thread when it is not attached yet;
    /// null without a virtual machine or when attaching fails.
    static JNIEnv* getEnv();

    /// The class of a slash-separated Java name, as a local reference; null when it cannot be
    /// found (the Java exception is cleared). A null `env` means the calling thread's.
    static jclass getClassID(const char* className, JNIEnv* env = nullptr);

    /// Fill `info` for a static or an instance method; false when the environment, the class
    /// or the method cannot be had (nothing is left to release then).
    static bool getStaticMethodInfo(JniBridgeMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);
    static bool getMethodInfo(JniBridgeMethodInfo& info, const char* className,
                              const char* methodName, const char* signature);

    /// A new Java string decoded from the text's UTF-8 bytes (any Unicode text survives, unlike
    /// the JNI's modified UTF-8); null when it cannot be made. The caller releases it.
    static jstring cStringToJString(JniBridgeMethodInfo& info, std::string_view text);
    /// The Java string as UTF-8 text; "" for a null string or without an environment.
    static std::string jstring2string(jstring javaString);

    /// After a call: clears and logs a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env, const char* what);
    /// Releases the class reference of a lookup.
    static void release(JniBridgeMethodInfo& info);

    /// Runs when the library is loaded, after the virtual machine is stored: the place where
    /// the engine registers its own native methods.
    using LoadHook = void (*)(JavaVM* vm);
    static void setLoadHook(LoadHook hook);
    static LoadHook loadHook();
};

} // namespace jovcommon

/// Whether the Java side edits text in a full-screen editor (the GL view's "isFullScreenEdit");
/// false when it cannot be asked.
bool isFullScreenEdit();

/// The soft keyboard, opened and closed by the GL view; nothing happens where it cannot be.
class Ime {
public:
    static void openSoftKeyboard();
    static void closeSoftKeyboard();
};
