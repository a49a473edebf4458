#pragma once

#include <any>
#include <string>

namespace korvath {

/// A record that an IdableObjectList can find by its id.
struct IdableObject {
    std::string id;
    int stuff = -1;  ///< a spare number for the record's owner
    std::any data;   ///< a free slot for the record's owner
};

}  // namespace korvath
