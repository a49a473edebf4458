#pragma once

#include <string>

namespace vq {

/// Anything that a List can find by a text id.
class IIdable {
public:
    virtual ~IIdable() = default;

    virtual const std::string& id() const = 0;
    virtual void setId(std::string id) = 0;
};

}  // namespace vq
