#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/base/Problems.h"
#include "bake/svg/Element.h"

namespace bake {

/// One file of the content folder.
struct SourceFile {
    /// An element that others can refer to.
    struct Target {
        const Element* element = nullptr;
        std::vector<const Element*> ancestors;  ///< from the root down
        bool isByName = false;                  ///< and not by its id

        bool isInDefs() const;
    };

    std::filesystem::path name;  ///< within the content folder
    std::string path;            ///< as messages show it
    std::string text;
    std::optional<Element> svg;  ///< for a well-formed SVG file
    std::map<std::string, Target, std::less<>> targets;

    bool isIn(const std::filesystem::path& folder) const;
};

/// Reads all the sources of art and missions, and finds what their references mean.
class Sources {
public:
    using Target = SourceFile::Target;

    Sources(const std::filesystem::path& folder, Problems& problems);
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;

    /// In the order of their names.
    std::vector<const SourceFile*> files() const;

    /// What "#id" or "file#id" means at `from`; see docs/content.md for where it looks. Throws if nothing does.
    const Target& resolve(std::string_view reference, const Location& from) const;
    /// Whether the file of `where` has the id itself.
    bool defines(const Location& where, std::string_view id) const;

private:
    std::map<std::string, SourceFile, std::less<>> filesByPath_;
    std::multimap<std::string_view, const SourceFile*> filesById_;
};

}  // namespace bake
