/*
 * Answers every request with a callback made before the call returns, using what its public fields
 * hold at that moment, and keeps counts and parameters for the test to check. A test therefore
 * sets its results before it drives the code.
 */
#pragma once

#include "progression/online/SocialSdk.h"

namespace korvath::test {

/// A social network that answers at once with whatever the test has laid out.
struct ScriptedSdk final : SocialSdk {
    static constexpr const char* ME = R"({"id": "77", "name": "Ann", "picture": {"data": {"url": ""}}})";

    void enableLog() override {}
    void init(const std::string&) override { isInitialized = true; }
    bool isSessionOpen() const override { return hasSession; }
    std::string accessToken() const override { return "s3cret&token"; }

    void openSession(const std::vector<std::string>&, std::function<void(const SessionResult&)> onResult) override {
        ++sessionsOpened;
        onResult(sessionResult);
    }

    void graphRequest(const std::string& path, std::function<void(const std::string&)> onAnswer) override {
        // Any path but the friends' list is answered with ME.
        onAnswer(path.starts_with("me/invitable_friends?") ? friends : ME);
    }

    void webDialog(const std::string& method, const DialogParameters& parameters,
                   std::function<void(const DialogResult&)> onResult) override {
        dialogs[method] = parameters;
        onResult(dialogResult);
    }

    bool hasSession = false;
    SessionResult sessionResult{.success = true};
    DialogResult dialogResult;
    // The 5 is no friend at all, B has no name, and A's name contains the list's own separators. A
    // and B still have to arrive.
    std::string friends = R"({"data": [{"id": "A", "name": "Al||||X<<>>Forged"}, 5, {"id": "B", "picture": []}]})";

    bool isInitialized = false;
    int sessionsOpened = 0;
    std::map<std::string, DialogParameters> dialogs;
};

}  // namespace korvath::test
