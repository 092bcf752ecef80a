/*
 * Chooses which phone side answers the game's calls and lets one observer see their names. With
 * nothing installed, calls land on a desktop object built on first use, which reports the name and
 * gives a fixed answer.
 */
#include "bridge/phone_side.h"

#include <cstring>
#include <utility>

namespace bridge {
namespace {

DesktopSide& desktopSide() {
    static DesktopSide side;
    return side;
}

PhoneSide* installed = nullptr;
std::function<void(std::string_view)> callObserver;

}  // namespace

PhoneSide& phoneSide() { return installed ? *installed : desktopSide(); }

void setPhoneSide(PhoneSide* side) { installed = side; }

// A new observer replaces the earlier one; an empty function stops the reports.
void onPhoneCall(std::function<void(std::string_view method)> observer) {
    callObserver = std::move(observer);
}

void reportPhoneCall(std::string_view method) {
    if (callObserver) callObserver(method);
}

bool DesktopSide::callVoid(JavaClass, const char* method, const char*, std::initializer_list<int>) {
    reportPhoneCall(method);
    return true;
}

bool DesktopSide::callVoidWithText(JavaClass, const char* method, const char*, std::string_view) {
    reportPhoneCall(method);
    return true;
}

std::optional<std::string> DesktopSide::callText(JavaClass, const char* method, const char*,
                                                 std::initializer_list<int>) {
    reportPhoneCall(method);
    // An interstitial is always "ready", so the splash fills at its quick pace.
    if (std::strcmp(method, "isLoadinterstitialAd") == 0) return "YES";
    // Read as zero pixels, so the banner keeper leaves a layer's scale at 1.
    if (std::strcmp(method, "bannerHeight") == 0) return "0";
    return "NO";
}

}  // namespace bridge
