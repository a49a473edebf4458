#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "progression/online/IdableObject.h"
#include "progression/online/ObjectList.h"

namespace korvath {

/// A list of shared records with lookup by id.
template <std::derived_from<IdableObject> T>
class IdableObjectList : public ObjectList<std::shared_ptr<T>> {
public:
    /// The first record with exactly this id, or null.
    std::shared_ptr<T> getItemById(std::string_view id) const {
        for (const auto& item : *this) {
            if (item && item->id == id) return item;
        }
        return nullptr;
    }
};

}  // namespace korvath
