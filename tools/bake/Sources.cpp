/*
 * Loads the .svg, .mission and .plan files below a folder and decides which element a reference
 * means. The constructor indexes each SVG file's elements by id and name, then builds
 * `filesById_`, which leads from an id to the files that have it. `resolve` looks there for
 * candidates, ranks them with `nearness` and throws if there is none or the best two tie. The
 * indexes hold pointers and views into `filesByPath_`, so its files must not change after loading.
 */
#include "bake/Sources.h"

#include <algorithm>
#include <ranges>

#include "bake/base/Files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SHARED_FOLDER = "shared";

/// Makes the elements below `ancestors.back()` findable by an attribute. The first of a name keeps it.
void index(SourceFile& file, std::string_view attribute, std::vector<const Element*> ancestors) {
    for (const auto& child : ancestors.back()->children) {
        if (child.has(attribute))
            file.targets.try_emplace(child.get(attribute), &child, ancestors, attribute == "name");
        ancestors.push_back(&child);
        index(file, attribute, ancestors);
        ancestors.pop_back();
    }
}

/// How good a source `other` is for an id that `file` refers to: the higher the nearer, 0 if it is out of reach.
int nearness(const SourceFile& file, const SourceFile& other, const SourceFile::Target& target) {
    // From chapters/03/a.svg, an exported id in chapters/03/b.svg ranks 3 + 2 = 5, one in
    // chapters/c.svg 3 + 1 = 4, and one in the shared folder 3. OWN_ID is far above what folder
    // depth adds.
    constexpr int ANY_SYMBOL = 1;
    constexpr int OWN_NAME = 2;  // a child is often named after the component that it uses
    constexpr int SHARED = 3;
    constexpr int OWN_ID = 1000;
    if (&file == &other) return target.isByName ? OWN_NAME : OWN_ID;
    // A symbol has just the root above it. Deeper elements can be reached from other files if they
    // lie directly in a <defs>.
    const bool isSymbol = target.ancestors.size() == 1;
    const bool isExported = isSymbol || target.ancestors.back()->tag == "defs";
    if (!isExported || target.isByName) return 0;

    const auto folder = other.name.parent_path();
    if (file.isIn(folder)) return SHARED + static_cast<int>(std::distance(folder.begin(), folder.end()));
    if (other.isIn(SHARED_FOLDER)) return SHARED;
    return isSymbol ? ANY_SYMBOL : 0;
}

}  // namespace

bool SourceFile::Target::isInDefs() const {
    return std::ranges::any_of(ancestors, [](const Element* ancestor) { return ancestor->tag == "defs"; });
}

bool SourceFile::isIn(const fs::path& folder) const {
    // Compares whole path components, so "chapters/01" does not contain "chapters/011/a.svg". An
    // empty folder contains everything.
    return std::ranges::mismatch(folder, name).in1 == folder.end();
}

Sources::Sources(const fs::path& folder, Problems& problems) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto kind = entry.path().extension();
        if (kind != ".svg" && kind != ".mission" && kind != ".plan") continue;

        auto& file = filesByPath_[entry.path().string()];
        file.name = entry.path().lexically_relative(folder);
        file.path = entry.path().string();
        problems.attempt([&] {
            auto text = readFile(entry.path());
            if (!text) throw SourceError({file.path, 1}, "cannot be read");
            file.text = std::move(*text);
            if (kind != ".svg") return;
            file.svg = Element::parse(file.text, file.path);
            // Ids go in before names: `try_emplace` keeps the first entry, so an id beats an equal
            // name.
            index(file, "id", {&*file.svg});
            index(file, "name", {&*file.svg});
        });
    }
    for (const auto* file : files()) {
        for (const auto& id : std::views::keys(file->targets)) filesById_.emplace(id, file);
    }
}

std::vector<const SourceFile*> Sources::files() const {
    std::vector<const SourceFile*> files;
    for (const auto& file : std::views::values(filesByPath_)) files.push_back(&file);
    return files;
}

const Sources::Target& Sources::resolve(std::string_view reference, const Location& from) const {
    // "hero.svg#arm" and "hero#arm" both give the id "arm" and the file name "hero"; "#arm" and
    // "arm" leave the file name empty.
    const auto hash = reference.find('#');
    const auto id = reference.substr(hash == reference.npos ? 0 : hash + 1);
    const auto fileName = fs::path(reference.substr(0, hash == reference.npos ? 0 : hash)).replace_extension();
    const auto& file = filesByPath_.find(from.path)->second;

    std::multimap<int, const SourceFile*, std::greater<>> candidates;
    for (auto [entry, end] = filesById_.equal_range(id); entry != end; ++entry) {
        const auto& other = *entry->second;
        const int rank = nearness(file, other, other.targets.find(id)->second);
        // Naming the file lifts the limits of reach: even a candidate of rank 0 counts then.
        if (fileName.empty() ? rank > 0 : other.path.ends_with("/" + fileName.string() + ".svg")) {
            candidates.emplace(rank, &other);
        }
    }
    if (candidates.empty()) throw SourceError(from, "nothing is called \"{}\"", reference);

    // The map sorts the highest rank first, so a tie matters just among the nearest candidates.
    const auto best = candidates.begin();
    if (candidates.count(best->first) > 1) {
        throw SourceError(from, "\"{}\" is in both {} and {}: name the file", reference, best->second->name.string(),
                          std::next(best)->second->name.string());
    }
    return best->second->targets.find(id)->second;
}

bool Sources::defines(const Location& where, std::string_view id) const {
    const auto& targets = filesByPath_.find(where.path)->second.targets;
    return targets.contains(id) && !targets.find(id)->second.isByName;
}

}  // namespace bake
