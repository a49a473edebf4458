#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::server {

/// The request is malformed; the message says how.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The form of one request, read with suspicion.
///
/// Replies are plain text cut up by separators, so nothing that a reader returns can hold a separator or make
/// one together with its neighbour. A field that is missing, repeated or out of shape throws BadRequest.
class Fields {
public:
    using Form = std::multimap<std::string, std::string>;

    struct Info {
        std::string name;
        std::string picture;
    };

    struct Event {
        std::string name;
        std::int64_t count = 0;
    };

    explicit Fields(const Form& form) : form_(form) {}

    /// As it was sent: fit for comparing, not for replies.
    const std::string& text(const std::string& key) const;
    const std::string& playerId(const std::string& key) const;
    std::int64_t score(const std::string& key) const;
    /// A mission's number, or the global list for an empty field.
    int list(const std::string& key) const;
    /// People may be called anything, so a name is tidied rather than refused; an unfit picture is left out.
    Info info(const std::string& key) const;
    const std::string& day(const std::string& key) const;
    std::vector<Event> events(const std::string& key) const;

private:
    const Form& form_;
};

}  // namespace korvath::server
