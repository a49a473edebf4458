#include "config/ConfigParticles.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "config/ConfigFiles.h"

namespace korvath {

namespace {

constexpr const char* EMITTER_ELEMENT = "particleEmitterConfig";

/// A document whose children are the effects and templates of all source files.
pugi::xml_document readSources() {
    pugi::xml_document sources;
    for (const auto* name : {"effects.xml", "menus.xml", "backgrounds.xml"}) {
        const auto bytes = configFiles().at(name);
        pugi::xml_document file;
        if (const auto result = file.load_buffer(bytes.data(), bytes.size()); !result) {
            throw std::runtime_error(fmt::format("{}, byte {}: {}", name, result.offset, result.description()));
        }
        for (const auto entry : file.document_element()) sources.append_copy(entry);
    }
    return sources;
}

/// Writes the keys of `entry` into `emitter`, those of its bases first.
void applyKeys(pugi::xml_node entry, pugi::xml_node emitter) {
    std::istringstream bases(entry.attribute("base").value());
    for (std::string name; bases >> name;) {
        const auto base = entry.parent().find_child_by_attribute("name", name.c_str());
        if (!base) throw std::runtime_error(fmt::format("No particle effect or template is named \"{}\"", name));
        applyKeys(base, emitter);
    }
    // An entry's keys replace every key of the same name from its bases, and a key that the entry gives twice (a
    // background with two textures) stays twice.
    for (const auto key : entry) {
        while (emitter.remove_child(key.name())) {
        }
    }
    for (const auto key : entry) emitter.append_copy(key);
}

std::string wholeDocument(pugi::xml_node effect) {
    pugi::xml_document document;
    applyKeys(effect, document.append_child(EMITTER_ELEMENT));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

ConfigParticles::Documents compose() {
    const auto sources = readSources();
    ConfigParticles::Documents documents;
    for (const auto effect : sources.children(EMITTER_ELEMENT)) {
        documents.emplace(effect.attribute("name").value(), wholeDocument(effect));
    }
    return documents;
}

}  // namespace

const ConfigParticles::Documents& ConfigParticles::all() {
    static const Documents documents = compose();
    return documents;
}

}  // namespace korvath
