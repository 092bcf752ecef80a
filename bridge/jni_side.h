#pragma once
// The phone side reached through the Java native interface.

#include <jni.h>

#include <string>

#include "bridge/phone_side.h"

namespace bridge {

/// Calls static methods of the two Java classes through the virtual machine that loaded the
/// game. Every call attaches the calling thread when needed, clears any Java exception, and
/// releases its local references, so a missing class or method and a throwing method do no harm.
class JniSide final : public PhoneSide {
public:
    /// Uses `vm`, with the Java classes at these paths ("com/example/Ads").
    JniSide(JavaVM* vm, std::string adsClass, std::string activityClass);
    bool callVoid(JavaClass cls, const char* method, const char* signature,
                  std::initializer_list<int> ints) override;
    bool callVoidWithText(JavaClass cls, const char* method, const char* signature,
                          std::string_view text) override;
    std::optional<std::string> callText(JavaClass cls, const char* method, const char* signature,
                                        std::initializer_list<int> ints) override;

    /// The class paths the phone app uses.
    static constexpr const char* phoneAdsClass = "com/sdk/promolance/Promolance";
    static constexpr const char* phoneActivityClass = "org/brackenwold/hospital/AppActivity";

private:
    JNIEnv* environment() const;
    const std::string& path(JavaClass cls) const { return cls == JavaClass::Ads ? ads_ : activity_; }
    JavaVM* vm_;
    std::string ads_;
    std::string activity_;
};

}  // namespace bridge
