/*
 * Reads XML through pugixml into a tree of Element values and writes such a tree back as SVG text.
 * Reader walks the parsed nodes recursively and turns their byte offsets into line numbers for
 * error messages. Attributes meant for the baker stay in the tree and are left out only on
 * writing.
 */
#include "bake/svg/Element.h"

#include <algorithm>
#include <set>

#include <pugixml.hpp>

#include "bake/base/Text.h"

namespace bake {

namespace {

const std::set<std::string_view> BAKER_ATTRIBUTES = {"alpha", "frame", "hits",  "name",   "parent",
                                                     "pivot", "res",   "skins", "states", "visible"};

class Reader {
public:
    Reader(std::string_view xml, std::string_view path) : path_(path) {
        // Filled from front to back, so the offsets are in ascending order, as the binary search
        // in at() needs.
        for (auto end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) lineEnds_.push_back(end);
    }

    Location at(std::size_t offset) const {
        return {path_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    Element read(const pugi::xml_node& node) const {
        Element element{.tag = node.name(), .text = node.value(), .where = at(node.offset_debug())};
        for (const auto& attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name.starts_with("xmlns")) continue;
            // Both spellings of href share one key, so an element that has the two is refused like
            // any other repeated attribute.
            if (!element.attributes.emplace(name == "xlink:href" ? "href" : name, attribute.value()).second) {
                throw SourceError(element.where, "\"{}\" is given twice", name);
            }
        }
        // Blanks directly inside these two can show in the picture. Elsewhere a run of nothing but
        // blanks is mere indentation and is dropped.
        const bool blanksCount = element.isAnyOf({"text", "tspan"});
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element || blanksCount || !trim(child.value()).empty()) {
                element.children.push_back(read(child));
            }
        }
        return element;
    }

private:
    std::string_view path_;
    std::vector<std::size_t> lineEnds_;
};

std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '<': result += "&lt;"; break;
            case '&': result += "&amp;"; break;
            case '"': result += "&quot;"; break;
            default: result += character;
        }
    }
    return result;
}

}  // namespace

Element Element::parse(std::string_view xml, std::string_view path) {
    const Reader reader(xml, path);
    pugi::xml_document document;
    // Without parse_ws_pcdata pugixml would drop blank runs itself, and read() could not keep
    // those inside text.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw SourceError(reader.at(result.offset), "{}", result.description());
    return reader.read(document.document_element());
}

bool Element::isDefinition() const {
    return isAnyOf({"defs", "palette", "linearGradient", "radialGradient", "filter", "clipPath", "mask", "pattern",
                    "marker", "title", "desc"});
}

bool Element::isAnyOf(std::initializer_list<std::string_view> tags) const {
    return std::ranges::find(tags, tag) != tags.end();
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

double Element::getNumber(std::string_view attribute, double fallback) const {
    return has(attribute) ? number(get(attribute), where) : fallback;
}

std::string Element::require(std::string_view attribute) const {
    if (!has(attribute)) throw SourceError(where, "<{}> needs \"{}\"", tag, attribute);
    return get(attribute);
}

std::string Element::take(const std::string& attribute, std::string_view fallback) {
    // Copied out before the erase. If the attribute is absent, the fallback comes back and nothing
    // is erased.
    auto value = get(attribute, fallback);
    attributes.erase(attribute);
    return value;
}

std::string Element::toSvg() const {
    if (isText()) return escaped(text);
    auto svg = openingTag();
    for (const auto& child : children) svg += child.toSvg();
    return svg + "</" + tag + ">";
}

std::string Element::openingTag() const {
    auto svg = "<" + tag;
    for (const auto& [name, value] : attributes) {
        // Two elements that differ only in the baker's attributes therefore give the same SVG, and
        // as definitions the same id.
        if (!BAKER_ATTRIBUTES.contains(name)) svg += fmt::format(" {}=\"{}\"", name, escaped(value));
    }
    return svg + ">";
}

}  // namespace bake
