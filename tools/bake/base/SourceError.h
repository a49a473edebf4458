#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace bake {

/// A place in the sources. The path belongs to the Sources, which outlive everything made of them.
struct Location {
    std::string_view path;
    int line = 0;
};

/// A mistake in a source. Its message begins with the file and the line, as a compiler's does.
class SourceError : public std::runtime_error {
public:
    template <class... Args>
    SourceError(const Location& where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(
              fmt::format("{}:{}: {}", where.path, where.line, fmt::format(format, std::forward<Args>(args)...))) {}

    /// The same mistake, made in the body of something used at `where`. The use is added on a line of its own, once,
    /// since the mistake may lie in the arguments given there.
    SourceError calledFrom(const Location& where, std::string_view callee) const {
        const auto use = fmt::format("\n{}:{}: from this use of \"{}\"", where.path, where.line, callee);
        return SourceError(std::string_view(what()).ends_with(use) ? what() : what() + use);
    }

private:
    explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace bake
