/*
 * Turns what the game asks into a list of open questions, each with a subject and a function that
 * delivers the answer. `answerSomething` first collects the waiting HTTP requests, while page
 * commands, logins, graph requests and dialogs join the list when they are made. It then delivers
 * one question drawn at random, so the caller decides when answers come and the dice decide which.
 */
#include "monkey/Internet.h"

#include <fmt/format.h>

#include "monkey/Dice.h"
#include "platform/render/Bitmap.h"
#include "progression/online/Protocol.h"
#include "vq/VQUtils.h"

namespace korvath::test {

namespace {

constexpr double SILENCE_CHANCE = 0.1;
constexpr double MANGLING_CHANCE = 0.25;
constexpr int MOST_FRIENDS = 40;
constexpr int MOST_LEADERS = 14;

/// Separators, and what tends to upset whoever parses numbers, formats or text.
constexpr std::string_view SPLINTERS[]{
    "::",   ";;", "||", "<<>>", "<<<<>>>>", "-",    "99999999999999999999999", "1e999",
    "{0}{", "%s", "\n", "\xFF", "\xE2\x82", "日本", "file:///etc/passwd"};

std::string anyPicture(Dice& dice) {
    // The width is drawn in its own statement because C++ leaves the evaluation order of function
    // arguments open, and one seed must give one picture.
    const int width = dice.oneOf({1, 50, 600});
    return platform::Bitmap(width, dice.oneOf({1, 50}), 0xFFC08040).toPng();
}

}  // namespace

std::string Internet::answerSomething(FakeHttp& http) {
    takeRequests(http);
    if (open_.empty()) return {};
    std::swap(open_.at(dice_.roll(0, static_cast<int>(open_.size()) - 1)), open_.back());
    const Question question = std::move(open_.back());
    // The question leaves the list before it is answered, since the answer runs the game's
    // callback, which may ask something new and make `open_` reallocate.
    open_.pop_back();
    question.answer();
    return question.subject;
}

void Internet::takeRequests(FakeHttp& http) {
    for (const auto& asked : std::exchange(http.pending, {})) {
        platform::HttpReply reply{dice_.oneOf({200, 200, 200, 200, 500}), perhapsMangled(properReplyTo(asked))};
        // Silence here is a default-made reply that still reaches `onReply`, whereas
        // `tellFromPage` drops its message altogether.
        if (dice_.chance(SILENCE_CHANCE)) reply = {};
        const auto subject = asked.request.form.empty() ? asked.request.url : asked.field("command");
        open_.push_back({subject, [asked, reply] { asked.onReply(reply); }});
    }
}

std::string Internet::properReplyTo(const FakeHttp::Pending& asked) {
    const std::string command = asked.field("command");
    if (command == "update_user") return dice_.oneOf({"INSERTED", "UPDATED"});
    if (command == "get_top") {
        return "OK<<<<>>>>" + people("{0}::Rival {0}||https://p.example/{0}::{1};;", MOST_LEADERS);
    }
    if (command == "get_my_place") return fmt::format("OK<<>>{}", dice_.oneOf({1, 3, 11, 1'000'000}));
    if (!command.empty()) return "OK";
    return vq::VQUtils::contains(asked.request.url, "access_token") ? graphReplyTo(asked.request.url)
                                                                    : anyPicture(dice_);
}

std::string Internet::graphReplyTo(std::string_view path) {
    if (!vq::VQUtils::contains(path, "invitable_friends")) return R"({"id":"2","name":"Monkey"})";
    const auto friends = people(
        R"({{"id":"{0}","name":"Friend {0}","picture":{{"data":{{"url":"https://p.example/{0}"}}}}}},)", MOST_FRIENDS);
    // A friend's entry ends in a comma, so the closing null keeps the list valid JSON: no friends
    // at all give {"data":[null]}.
    return fmt::format(R"({{"data":[{}null]}})", friends);
}

void Internet::AS_Call(std::string_view command, std::string_view /*parameter*/) {
    using namespace protocol;
    if (command == CHECK_LOGIN || command == DO_LOGIN) {
        // The three login messages are queued separately, so any of them can be lost or overtake
        // another.
        tellFromPage(command, std::string(dice_.oneOf({LOGIN_CONNECTED, LOGIN_CONNECTED, LOGIN_REFUSED})));
        tellFromPage(command, fmt::format("{}2::Monkey::https://p.example/2", ME));
        tellFromPage(command, fmt::format("{}{}", BORDER, dice_.roll(0, 170)));
    } else if (command == GET_FRIENDS) {
        tellFromPage(command,
                     std::string(FRIEND_LIST) + people("{0}<<>>Friend {0}<<>>https://p.example/{0}||||", MOST_FRIENDS));
    } else if (command == TELL_FRIENDS || command == SHARE) {
        tellFromPage(command, std::string(command == SHARE ? SHARE_PASSED : INVITE_OK));
    }
}

void Internet::tellFromPage(std::string_view subject, std::string message) {
    if (dice_.chance(SILENCE_CHANCE)) return;
    open_.push_back({std::string(subject), [this, message] { toGame_(perhapsMangled(message)); }});
}

void Internet::openSession(const std::vector<std::string>&, std::function<void(const SessionResult&)> onResult) {
    open_.push_back({"the login", [this, onResult] {
                         // Until this runs, `isSessionOpen` reports the former state. A refusal
                         // also closes a session that was open.
                         isSessionOpen_ = dice_.chance(0.7);
                         onResult({.success = isSessionOpen_, .error = isSessionOpen_ ? "" : "refused"});
                     }});
}

void Internet::graphRequest(const std::string& path, std::function<void(const std::string&)> onAnswer) {
    open_.push_back({path, [this, path, onAnswer] { onAnswer(perhapsMangled(graphReplyTo(path))); }});
}

void Internet::webDialog(const std::string& method, const DialogParameters&,
                         std::function<void(const DialogResult&)> onResult) {
    const auto result = dice_.oneOf<DialogResult>({{"id=1"}, {"id=1"}, {"error_message=no"}, {.cancel = true}});
    open_.push_back({method, [result, onResult] { onResult(result); }});
}

std::string Internet::people(std::string_view pattern, int most) {
    std::string text;
    // Counts down, so scores fall along the list: two people give number 2 with 400, then number 1
    // with 100.
    for (int person = dice_.roll(0, most); person > 0; --person) {
        text += fmt::format(fmt::runtime(pattern), person, person * person * 100);
    }
    return text;
}

std::string Internet::perhapsMangled(std::string text) {
    if (!dice_.chance(MANGLING_CHANCE)) return text;
    for (int cuts = dice_.roll(1, 8); cuts > 0; --cuts) {
        // A cut may start at the very end, which appends, and `replace` clips a length that goes
        // beyond the text. With "OK", a cut at 1 of length 1000 leaves "O" and the splinter.
        const int at = dice_.roll(0, static_cast<int>(text.size()));
        const int length = dice_.oneOf({0, 1, 5, 1000});
        text.replace(at, length, dice_.chance(0.1) ? std::string(3000, 'W') : std::string(dice_.oneOf(SPLINTERS)));
    }
    return text;
}

}  // namespace korvath::test
