#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Typed access to the fields of a library description.
///
/// A required field that holds null reads as 0, "" or an empty list; an optional one takes its default.
/// A value of any other wrong type is an error that names the field.
namespace reel {

/// The value stored under `key`. Throws if there is none.
const nlohmann::json& require(const nlohmann::json& object, const char* key);

double requireReal(const nlohmann::json& object, const char* key);
/// A fraction is cut toward zero.
int requireWhole(const nlohmann::json& object, const char* key);
std::string requireText(const nlohmann::json& object, const char* key);
std::vector<const nlohmann::json*> requireList(const nlohmann::json& object, const char* key);
/// Reads the first elements of a list of numbers into `targets`.
void requireReals(const nlohmann::json& object, const char* key, std::initializer_list<double*> targets);

template <class Mold>
std::vector<Mold> requireMolds(const nlohmann::json& object, const char* key) {
    std::vector<Mold> molds;
    for (const auto* element : requireList(object, key)) molds.push_back(Mold::fromJSON(*element));
    return molds;
}

/// These leave their targets as they are when the field is absent.
void readOptional(const nlohmann::json& object, const char* key, double& target);
void readOptional(const nlohmann::json& object, const char* key, bool& target);
void readOptional(const nlohmann::json& object, const char* key, std::optional<std::string>& target);
void readOptional(const nlohmann::json& object, const char* key, double& first, double& second);

template <class Mold, class Json = nlohmann::json>
Json listToJSON(const std::vector<Mold>& molds) {
    auto list = Json::array();
    for (const auto& mold : molds) list.push_back(mold.toJSON());
    return list;
}

/// A value as the text of an XML attribute: numbers in their shortest form, lists joined by commas.
std::string attributeText(const nlohmann::json& value);

}  // namespace reel
