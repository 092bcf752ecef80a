/*
 * Turns a class choice, a method name and arguments into a static Java call from whatever thread
 * asks. The three call methods share one path: report the name to the watcher, get an environment
 * for the current thread, look the method up, call it and clear any exception. A failed lookup
 * ends the call early with false or an empty optional. Nothing is cached, so class and method are
 * looked up afresh each time.
 */
#include "bridge/jni_side.h"

#include <utility>
#include <vector>

namespace bridge {
namespace {

/// Clears a pending Java exception; true when there was one.
bool cleared(JNIEnv* env) {
    // Most JNI functions must not run while an exception is pending, so this has to follow a
    // lookup or call that can throw before the next one is made.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// A static method found by class path, name and signature, holding its local class reference.
class StaticMethod {
public:
    StaticMethod(JNIEnv* env, const std::string& classPath, const char* name, const char* signature)
        : env_(env) {
        if (!env_) return;
        cls_ = env_->FindClass(classPath.c_str());
        // A missing class leaves an exception pending; once it is cleared, id_ stays null and the
        // object tests false.
        if (cleared(env_) || !cls_) return;
        id_ = env_->GetStaticMethodID(cls_, name, signature);
        if (cleared(env_)) id_ = nullptr;
    }
    ~StaticMethod() {
        // A native thread that was attached by hand has no return to Java that would free local
        // references, so they would pile up.
        if (cls_) env_->DeleteLocalRef(cls_);
    }
    // A copy would delete the same local reference twice.
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return id_ != nullptr; }
    JNIEnv* env() const { return env_; }
    jclass cls() const { return cls_; }
    jmethodID id() const { return id_; }

private:
    JNIEnv* env_;
    jclass cls_ = nullptr;
    jmethodID id_ = nullptr;
};

std::vector<jvalue> intArguments(std::initializer_list<int> ints) {
    std::vector<jvalue> values;
    for (const int i : ints) {
        jvalue v{};
        v.i = i;
        values.push_back(v);
    }
    return values;
}

}  // namespace

JniSide::JniSide(JavaVM* vm, std::string adsClass, std::string activityClass)
    : vm_(vm), ads_(std::move(adsClass)), activity_(std::move(activityClass)) {}

JNIEnv* JniSide::environment() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    // A thread the virtual machine has not seen yet (the game thread of a desktop test).
    JNIEnv* attached = nullptr;
    // The thread stays attached, so its next call gets the environment from GetEnv above.
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
    return attached;
}

bool JniSide::callVoid(JavaClass cls, const char* method, const char* signature,
                       std::initializer_list<int> ints) {
    reportPhoneCall(method);
    StaticMethod m(environment(), path(cls), method, signature);
    // This also covers a null environment: the lookup was then skipped, and env() must not be
    // used.
    if (!m) return false;
    const auto args = intArguments(ints);
    m.env()->CallStaticVoidMethodA(m.cls(), m.id(), args.data());
    return !cleared(m.env());
}

bool JniSide::callVoidWithText(JavaClass cls, const char* method, const char* signature,
                               std::string_view text) {
    reportPhoneCall(method);
    StaticMethod m(environment(), path(cls), method, signature);
    if (!m) return false;
    // A string_view need not end in a null character, which NewStringUTF relies on.
    const std::string owned(text);
    jstring argument = m.env()->NewStringUTF(owned.c_str());
    if (cleared(m.env()) || !argument) return false;
    jvalue v{};
    v.l = argument;
    m.env()->CallStaticVoidMethodA(m.cls(), m.id(), &v);
    const bool threw = cleared(m.env());
    m.env()->DeleteLocalRef(argument);
    return !threw;
}

std::optional<std::string> JniSide::callText(JavaClass cls, const char* method, const char* signature,
                                             std::initializer_list<int> ints) {
    reportPhoneCall(method);
    StaticMethod m(environment(), path(cls), method, signature);
    if (!m) return std::nullopt;
    const auto args = intArguments(ints);
    auto* answer = static_cast<jstring>(m.env()->CallStaticObjectMethodA(m.cls(), m.id(), args.data()));
    if (cleared(m.env())) return std::nullopt;
    // A Java null becomes an empty string, distinct from the empty optional for a method that is
    // missing or threw.
    if (!answer) return std::string{};
    std::string text;
    if (const char* utf = m.env()->GetStringUTFChars(answer, nullptr)) {
        // The copy comes before the release, after which utf is no longer valid.
        text = utf;
        m.env()->ReleaseStringUTFChars(answer, utf);
    }
    cleared(m.env());
    m.env()->DeleteLocalRef(answer);
    return text;
}

}  // namespace bridge
