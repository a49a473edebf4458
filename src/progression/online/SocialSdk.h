#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvath {

/// The social network's own library on a phone. A port supplies it; completions arrive between frames.
class SocialSdk {
public:
    struct SessionResult {
        bool success = false;
        bool userCancelled = false;
        std::string error;
    };

    struct DialogResult {
        std::optional<std::string> params;
        bool cancel = false;
    };

    using DialogParameters = std::map<std::string, std::string>;

    virtual ~SocialSdk() = default;

    virtual void enableLog() = 0;
    virtual void init(const std::string& applicationId) = 0;

    virtual bool isSessionOpen() const = 0;
    virtual void openSession(const std::vector<std::string>& readPermissions,
                             std::function<void(const SessionResult&)> onResult) = 0;
    virtual std::string accessToken() const = 0;

    /// GETs `path`, query included, and completes with the answer as JSON text.
    virtual void graphRequest(const std::string& path, std::function<void(const std::string& json)> onAnswer) = 0;
    virtual void webDialog(const std::string& method, const DialogParameters& parameters,
                           std::function<void(const DialogResult&)> onResult) = 0;
};

}  // namespace korvath
