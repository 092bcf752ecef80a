#pragma once
// The one narrow way to the phone's Java side: static methods looked up by class, name and
// signature. On a phone it is the Java native interface; on a desktop, a quiet stand-in.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace bridge {

/// The two Java classes the game calls.
enum class JavaClass { Ads, Activity };

/// Static calls to the phone side. A method that is not there, or throws, does no harm.
class PhoneSide {
public:
    virtual ~PhoneSide() = default;
    /// Calls a static method returning nothing with int arguments; false when it is not there.
    virtual bool callVoid(JavaClass cls, const char* method, const char* signature,
                          std::initializer_list<int> ints = {}) = 0;
    /// Calls a static method returning nothing with one string argument.
    virtual bool callVoidWithText(JavaClass cls, const char* method, const char* signature,
                                  std::string_view text) = 0;
    /// Calls a static method returning a string; nothing when it is not there, empty for null.
    virtual std::optional<std::string> callText(JavaClass cls, const char* method, const char* signature,
                                                std::initializer_list<int> ints = {}) = 0;
};

/// The phone side in use (the desktop's stand-in until another is installed).
PhoneSide& phoneSide();
/// Installs another phone side (not owned); null goes back to the desktop's.
void setPhoneSide(PhoneSide* side);

/// The desktop's stand-in: shows nothing and contacts no one. There is no banner, no icon ad and
/// no rewarded video; interstitials always report ready, so the splash does not wait for one.
class DesktopSide final : public PhoneSide {
public:
    bool callVoid(JavaClass cls, const char* method, const char* signature,
                  std::initializer_list<int> ints) override;
    bool callVoidWithText(JavaClass cls, const char* method, const char* signature,
                          std::string_view text) override;
    std::optional<std::string> callText(JavaClass cls, const char* method, const char* signature,
                                        std::initializer_list<int> ints) override;
};

/// Lets a tool watch every call that goes to the phone side, by Java method name.
void onPhoneCall(std::function<void(std::string_view method)> observer);
/// For phone sides: reports a call to the watcher.
void reportPhoneCall(std::string_view method);

}  // namespace bridge
