#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

/// Reading the plain texts that the game server and the social bridge send, which may hold anything.
namespace korvath::protocol {

/// A text cut at every separator.
class Pieces : public std::vector<std::string> {
public:
    Pieces(std::string_view text, std::string_view separator) {
        for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
            emplace_back(text.substr(0, end));
            text.remove_prefix(end + separator.size());
        }
        emplace_back(text);
    }

    /// "" for a piece that the text does not have.
    std::string operator[](std::size_t index) const { return index < size() ? at(index) : ""; }
};

/// The whole part of a decimal number, with or without blanks around it; 0 for anything else.
template <class Integer>
Integer toInteger(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);

    Integer value = 0;
    const char* end = text.data() + text.size();
    const char* stop = std::from_chars(text.data(), end, value).ptr;
    return stop == end || *stop == '.' ? value : 0;
}

// The social bridge's commands.
inline constexpr std::string_view CHECK_LOGIN = "check_login";
inline constexpr std::string_view DO_LOGIN = "do_login";
inline constexpr std::string_view GET_FRIENDS = "tr";
inline constexpr std::string_view TELL_FRIENDS = "tell_friends";
inline constexpr std::string_view SHARE = "share";

// Its messages, or how they begin.
inline constexpr std::string_view LOGIN_CONNECTED = "LOGIN_CONNECTED";
inline constexpr std::string_view LOGIN_REFUSED = "LOGIN_NOT_AUTHORIZED_APP";
inline constexpr std::string_view LOGIN_REFUSED_BY_NETWORK = "LOGIN_NOT_AUTHORIZED_APP_FACEBOOK";
inline constexpr std::string_view INVITE_OK = "INVITE_OK";
inline constexpr std::string_view SHARE_PASSED = "SHARE_PASSED";
inline constexpr std::string_view BORDER = "<border>";
inline constexpr std::string_view ME = "<me>";
inline constexpr std::string_view FRIEND_LIST = "<fl>";

}  // namespace korvath::protocol
