#pragma once

#include <nlohmann/json_fwd.hpp>

/// Molds are the plain records into which a library's description is read. Each has `fromJSON()`, which throws
/// on a bad description, and `toJSON()`; `toXML()` appends the mold to `parent` and returns the new element.
namespace pugi {
class xml_node;
}
