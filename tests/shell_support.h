#pragma once
// What the shell's tests share: a scripted phone side that answers as told and remembers every
// call, the globals put back as a fresh run has them, and a harness on the baked resources.

#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/phone_side.h"
#include "bridge/promolance.h"
#include "tests/kit/harness.h"

namespace shelltest {

/// A phone side that answers text queries from a table and records each method called.
class ScriptedPhone final : public bridge::PhoneSide {
public:
    ScriptedPhone() { bridge::setPhoneSide(this); }
    ~ScriptedPhone() override { bridge::setPhoneSide(nullptr); }
    ScriptedPhone(const ScriptedPhone&) = delete;
    ScriptedPhone& operator=(const ScriptedPhone&) = delete;

    bool callVoid(bridge::JavaClass, const char* method, const char*,
                  std::initializer_list<int> ints) override {
        calls.emplace_back(method);
        lastInts[method] = std::vector<int>(ints);
        bridge::reportPhoneCall(method);
        return true;
    }
    bool callVoidWithText(bridge::JavaClass, const char* method, const char*, std::string_view) override {
        calls.emplace_back(method);
        bridge::reportPhoneCall(method);
        return true;
    }
    std::optional<std::string> callText(bridge::JavaClass, const char* method, const char*,
                                        std::initializer_list<int>) override {
        calls.emplace_back(method);
        bridge::reportPhoneCall(method);
        const auto found = answers.find(method);
        return found == answers.end() ? std::string() : found->second;
    }
    /// How often `method` was called.
    [[nodiscard]] int count(std::string_view method) const {
        int n = 0;
        for (const auto& c : calls) n += c == method ? 1 : 0;
        return n;
    }

    std::map<std::string, std::string, std::less<>> answers;
    std::vector<std::string> calls;
    std::map<std::string, std::vector<int>, std::less<>> lastInts;
};

/// Puts every shared global back to its value at the start of a run.
inline void freshGlobals() {
    game::LEVELNO = 0;
    game::StoryManage = 1;
    game::open_check = 0;
    game::FullAdIn2Min = 0;
    game::RateUsManage = false;
    game::LockManage = false;
    game::is_level_lock.fill(false);
    game::fulladmanage1.fill(0);
    game::LockButton.fill(nullptr);
    game::app_cnt = 0;
    game::Device_Resosultion_Height = 1024;  // as the start-up leaves it on a desktop window
    game::Promolance::removePromolanceRewardListener();
}

/// A harness on the baked resources.
inline testkit::HarnessOptions baked() {
    return {.resources = BRACKENWOLD_RESOURCES, .seed = 1, .drawing = false};
}

/// Times at which `kind` events named `name` happened.
inline std::vector<double> timesOf(const testkit::Harness& h, std::string_view kind, std::string_view name) {
    std::vector<double> t;
    for (const auto& e : h.events())
        if (e.kind == kind && e.name == name) t.push_back(e.seconds);
    return t;
}

}  // namespace shelltest
