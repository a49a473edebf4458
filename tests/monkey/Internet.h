#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/online/HostPage.h"
#include "progression/online/SocialSdk.h"
#include "support/FakeHttp.h"

namespace korvath::test {

class Dice;

/// Everyone the game talks to, on a bad day: the game server, the picture hosts, and the social network as a web
/// page and as a phone's library. Answers come late and in any order, and some are mangled or never come.
class Internet final : public HostPage, public SocialSdk {
public:
    explicit Internet(Dice& dice) : dice_(dice) {}

    /// Answers one of the questions that are open, if there is one. Tells which.
    std::string answerSomething(FakeHttp& http);

    void addCallback(Receiver JS_Call) override { toGame_ = std::move(JS_Call); }
    void AS_Call(std::string_view command, std::string_view parameter) override;

    void enableLog() override {}
    void init(const std::string&) override {}
    bool isSessionOpen() const override { return isSessionOpen_; }
    void openSession(const std::vector<std::string>&, std::function<void(const SessionResult&)> onResult) override;
    std::string accessToken() const override { return "token"; }
    void graphRequest(const std::string& path, std::function<void(const std::string&)> onAnswer) override;
    void webDialog(const std::string& method, const DialogParameters&,
                   std::function<void(const DialogResult&)> onResult) override;

private:
    struct Question {
        std::string subject;
        std::function<void()> answer;
    };

    void takeRequests(FakeHttp& http);
    void tellFromPage(std::string_view subject, std::string message);
    std::string properReplyTo(const FakeHttp::Pending& asked);
    std::string graphReplyTo(std::string_view path);
    /// Up to `most` people in a row. `pattern` places a person's number as {0} and a score as {1}.
    std::string people(std::string_view pattern, int most);
    std::string perhapsMangled(std::string text);

    Dice& dice_;
    Receiver toGame_;
    std::vector<Question> open_;
    bool isSessionOpen_ = false;
};

}  // namespace korvath::test
