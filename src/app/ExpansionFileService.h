#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvath {

/// The Android store's service that downloads and unpacks a program's main expansion archive.
class ExpansionFileService {
public:
    struct Request {
        std::string_view version;
        std::string_view size;  ///< bytes
        std::function<void(const std::string& directory)> onDelivered;
        std::function<void(const std::string& cause)> onFailed;
    };

    virtual ~ExpansionFileService() = default;

    /// Calls one of the request's two functions, on the frame thread.
    virtual void deliver(Request request) = 0;
};

}  // namespace korvath
