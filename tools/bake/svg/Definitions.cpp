/*
 * Keeps the SVG text of each definition once, under an id made from a digest of that text, and
 * puts before a body those that it reaches, directly or through other definitions. complete()
 * finds them by scanning for ids, so add() must form ids just as collect() cuts them out.
 */
#include "bake/svg/Definitions.h"

#include "bake/base/Digest.h"

namespace bake {

namespace {

constexpr std::string_view REFERENCE_START = "#_";
constexpr std::size_t ID_LENGTH = 17;  // the underscore and a digest

}  // namespace

std::string Definitions::add(Element definition) {
    // Worked out before the new id is set, so that the id has no part in its own digest.
    const auto id = "_" + digestOf(definition.toSvg());
    definition.attributes["id"] = id;
    if (!svgById_.contains(id)) svgById_[id] = definition.toSvg();
    return "#" + id;
}

std::string Definitions::complete(const std::string& body) const {
    std::map<std::string_view, std::string_view> needed;
    collect(body, needed);
    std::string svg = "<defs>";
    for (const auto& [id, definition] : needed) svg += definition;
    return svg + "</defs>" + body;
}

void Definitions::collect(std::string_view svg, std::map<std::string_view, std::string_view>& needed) const {
    for (auto at = svg.find(REFERENCE_START); at != svg.npos; at = svg.find(REFERENCE_START, at + 1)) {
        const auto found = svgById_.find(svg.substr(at + 1, ID_LENGTH));
        // Only the first emplace of an id succeeds, so a shared definition is written once and
        // followed once.
        if (found != svgById_.end() && needed.emplace(found->first, found->second).second) {
            collect(found->second, needed);
        }
    }
}

}  // namespace bake
