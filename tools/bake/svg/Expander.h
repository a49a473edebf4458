#pragma once

#include <string>
#include <vector>

#include "bake/Sources.h"
#include "bake/base/Problems.h"
#include "bake/svg/Definitions.h"

namespace bake {

/// Turns a source's elements into self-contained ones: it runs the loops, fills in the parameters, puts a copy of its
/// target in the place of every <use>, and moves gradients and filters into its Definitions.
class Expander {
public:
    /// `given` is in force throughout the file. A <use> of something unknown is noted in `problems` and left empty,
    /// so that a window can be looked at before all its art exists; other mistakes throw.
    Expander(const Sources& sources, const SourceFile& file, const Parameters& given, Problems& problems);
    Expander(const Expander&) = delete;
    Expander& operator=(const Expander&) = delete;

    /// What a child of the file's root becomes: several elements if it loops, none if its condition fails.
    /// `overrides` act as the attributes of a <use> of it would.
    std::vector<Element> expand(const Element& source, const Parameters& overrides = {});

    /// The file's <svg>, as a group without children.
    const Element& root() const { return root_; }
    const Definitions& definitions() const { return definitions_; }

private:
    /// The children of a <use>, waiting for a <slot>.
    struct Filling;
    /// What a <use> hands to its target.
    struct Call {
        Parameters attributes;
        Parameters parameters;  ///< the attributes again, and the values of the palette
    };
    struct Context {
        const Scope* scope = nullptr;
        const Filling* filling = nullptr;
        int depth = 0;
    };

    void expandAll(const std::vector<Element>& sources, const Context& context, std::vector<Element>& results);
    void expandRounds(const Element& source, const Context& context, const Call* call, std::vector<Element>& results);
    void expandOnce(const Element& source, const Context& context, const Call* call, std::vector<Element>& results);
    void fillSlot(const Element& slot, const Context& context, std::vector<Element>& results);

    Element evaluate(const Element& source, const Scope& outer, const Call* call, Parameters& parameters) const;
    Parameters paletteOf(const Element& source, const Scope& scope, int depth = 0) const;
    Parameters constantsOf(const Element& source) const;

    std::vector<Element> instantiate(const std::string& reference, const Location& from, Context context,
                                     const Call& call);
    void resolveReferences(Element& element, const Context& context);
    std::string define(const std::string& reference, const Location& from, const Context& context);

    const Sources& sources_;
    Problems& problems_;
    Scope scope_;
    Definitions definitions_;
    Element root_;
};

}  // namespace bake
