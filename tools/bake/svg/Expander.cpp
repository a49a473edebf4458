/*
 * Expands elements by recursion: expandRounds() handles loops and conditions, expandOnce() works
 * out one element, and instantiate() fetches the target of a reference and sends it through
 * expandRounds() again. A Context goes down with the calls and carries the scope for lookups, the
 * children waiting for a slot and the depth of references. Its pointers lead to objects on the
 * callers' stacks, so it must not be kept after the call. What paints, filters and the like refer
 * to is collected in definitions_, which grows with each expand(), so a picture's definitions are
 * complete only after its elements are expanded.
 */
#include "bake/svg/Expander.h"

#include "bake/base/Text.h"
#include "bake/svg/Shorthands.h"

namespace bake {

namespace {

// Bounds nested references and nested palettes alike, so that a circle ends in a SourceError
// instead of using up the stack.
constexpr int MAX_DEPTH = 40;
/// These do not override their like on a used element but add to it, as in plain SVG.
constexpr const char* EFFECTS[] = {"filter", "opacity", "mask", "clip-path"};

bool isComputed(std::string_view value) {
    return value.find('{') != value.npos;
}

bool isDirective(std::string_view attribute) {
    return attribute == "for" || attribute == "if" || attribute == "palette";
}

/// Leaves only the look of a symbol or rig at rest.
void makeStill(Element& element) {
    std::erase_if(element.children, [](const Element& child) {
        // Only the exact value "0" hides a child. One without the attribute gives an empty string
        // and stays.
        return child.isAnyOf({"box", "place", "motion"}) || child.get("visible") == "0";
    });
    if (element.isAnyOf({"rig", "button", "clip"})) element.tag = "g";
    if (element.has("alpha")) element.attributes["opacity"] = element.take("alpha");
    for (const auto* attribute : {"name", "pivot", "parent"}) element.take(attribute);
    for (auto& child : element.children) makeStill(child);
}

/// Gives a used element the attributes of the <use>, but for those that it computes itself.
void applyUse(Element& element, const Element& source, const Parameters& attributes) {
    // The wrapping group has no attributes yet, so it receives all those of the use, while the
    // element keeps its own effect inside. An opacity of .5 on both thus shows as .25.
    if (std::ranges::any_of(EFFECTS, [&](auto effect) { return element.has(effect) && attributes.contains(effect); })) {
        element = {.tag = "g", .children = {std::move(element)}, .where = source.where};
    }
    for (const auto& [name, value] : attributes) {
        if (name == "transform") {
            // The use's transform stands in front and so acts last: "translate(10 0)" on the use
            // and "scale(2)" on the element give "translate(10 0) scale(2)", which scales first
            // and then moves.
            element.attributes[name] = trim(value + " " + element.get(name));
        } else if (name == "name" || !element.has(name) || !isComputed(source.get(name))) {
            // A computed attribute is left alone because evaluate() has already worked it out with
            // the parameters of the use. Writing the raw value over it would undo that.
            element.attributes[name] = value;
        }
    }
}

}  // namespace

// The children together with the context of the use they were written in, since their parameters
// and any slot among them belong to that place and not to the target.
struct Expander::Filling {
    const std::vector<Element>& children;
    Context context;
};

Expander::Expander(const Sources& sources, const SourceFile& file, const Parameters& given, Problems& problems)
    : sources_(sources), problems_(problems) {
    // Set before the root is evaluated, so that its attributes can be computed from the given
    // values. Its own parameters join the same scope afterwards, for the references of the root
    // and for later calls of expand().
    scope_.set(given);
    Parameters parameters;
    root_ = evaluate(*file.svg, scope_, nullptr, parameters);
    scope_.set(parameters);
    root_.tag = "g";
    resolveReferences(root_, {&scope_});
}

std::vector<Element> Expander::expand(const Element& source, const Parameters& overrides) {
    // The overrides may name a palette themselves. Its values go in first, so that an override of
    // the same name wins.
    Call call{.parameters = paletteOf({.attributes = overrides, .where = source.where}, scope_)};
    for (const auto& [name, value] : overrides) call.parameters[name] = value;
    std::vector<Element> results;
    expandRounds(source, {&scope_}, overrides.empty() ? nullptr : &call, results);
    return results;
}

void Expander::expandAll(const std::vector<Element>& sources, const Context& context, std::vector<Element>& results) {
    for (const auto& source : sources) {
        if (source.isText()) {
            // Text takes parameters as well. Definitions are passed over here and reach the result
            // only when something refers to them.
            results.push_back({.text = context.scope->substitute(source.text, source.where), .where = source.where});
        } else if (!source.isDefinition()) {
            const auto first = results.size();
            expandRounds(source, context, nullptr, results);
            // Rounds of a loop and repeated uses would otherwise put the same id into a picture
            // several times.
            for (auto i = first; i < results.size(); ++i) results[i].take("id");
        }
    }
}

void Expander::expandRounds(const Element& source, const Context& context, const Call* call,
                            std::vector<Element>& results) {
    Scope heading(context.scope);
    if (call) {
        // The loop and the condition are read before evaluate() sees the source's attributes. A
        // target that is called therefore has its fixed attributes put in scope here, followed by
        // the values of the call, so that its loop can depend on them.
        heading.set(constantsOf(source));
        heading.set(call->parameters);
    }
    const auto rounds = source.has("for") ? roundsOf(heading.substitute(source.get("for"), source.where), source.where)
                                          : std::vector<Parameters>(1);
    for (const auto& round : rounds) {
        Scope scope(&heading);
        scope.set(round);
        // Tested in each round, so it can depend on the loop's values. An absent condition counts
        // as "1". Only an empty result or exactly "0" skips the round, so "0.0" does not.
        const auto condition = scope.substitute(source.get("if", "1"), source.where);
        if (condition.empty() || condition == "0") continue;
        expandOnce(source, {&scope, context.filling, context.depth}, call, results);
    }
}

void Expander::expandOnce(const Element& source, const Context& context, const Call* call,
                          std::vector<Element>& results) {
    if (source.tag == "slot") return fillSlot(source, context, results);

    Parameters parameters;
    auto element = evaluate(source, *context.scope, call, parameters);
    Scope scope(context.scope);
    // The element's worked-out attributes become parameters for everything inside it.
    scope.set(parameters);
    Context inner{&scope, context.filling, context.depth};

    // Folding has to come before the use hands over its attributes: applyUse() joins transforms,
    // but would let x or y replace those of the target. The parameters were filled earlier and
    // still hold the unfolded values.
    foldPlacement(element);
    resolveReferences(element, inner);
    if (element.tag != "use") {
        if (element.tag == "motion" && element.has("href")) {
            // A motion takes over the children of the motion it refers to, and its own are added
            // after them.
            element.children = instantiate(element.take("href"), source.where, inner, {});
        }
        expandAll(source.children, inner, element.children);
        results.push_back(std::move(element));
        return;
    }

    // Copies inner before its filling changes, so a slot among these children is filled by the
    // surrounding use and not by the children themselves. A use without children passes the
    // surrounding filling on to its target.
    const Filling filling{source.children, inner};
    if (!source.children.empty()) inner.filling = &filling;
    const auto reference = element.require("href");
    element.take("href");
    // Only the lookup runs inside attempt(). Mistakes found while the target is expanded are
    // thrown from instantiate() below and are not turned into an empty group.
    if (!problems_.attempt([&] { sources_.resolve(reference, source.where); })) {
        results.push_back({.tag = "g", .attributes = element.attributes, .where = source.where});
        return;
    }
    for (auto& copy : instantiate(reference, source.where, inner, {element.attributes, parameters})) {
        copy.where = source.where;
        results.push_back(std::move(copy));
    }
}

void Expander::fillSlot(const Element& slot, const Context& context, std::vector<Element>& results) {
    // Without a filling the slot's own children serve as the default.
    if (!context.filling) return expandAll(slot.children, context, results);
    const auto& [children, origin] = *context.filling;
    // Names are looked up first where the children were written and then where the slot stands.
    // The depth is that of the slot, so a circle that runs through slots is counted too.
    const Scope scope(origin.scope, context.scope);
    expandAll(children, {&scope, origin.filling, context.depth}, results);
}

/// The element without its children, its attributes worked out. `parameters` receives what it sets for its inside.
Element Expander::evaluate(const Element& source, const Scope& outer, const Call* call, Parameters& parameters) const {
    const Parameters none;
    const auto& given = call ? call->parameters : none;
    parameters = paletteOf(source, outer);
    Scope scope(&outer);
    scope.set(parameters);
    scope.set(given);

    Element element{.tag = source.tag, .where = source.where};
    for (const auto& [name, value] : source.attributes) {
        if (isDirective(name)) continue;
        parameters[name] = element.attributes[name] = scope.substitute(value, source.where);
    }
    // The caller's values go in last and win over the element's own, but only as parameters. The
    // attributes in the element are left as they are, and for a use applyUse() settles which of
    // them to replace.
    for (const auto& [name, value] : given) parameters[name] = value;
    return element;
}

Parameters Expander::paletteOf(const Element& source, const Scope& scope, int depth) const {
    if (depth > MAX_DEPTH) throw SourceError(source.where, "the palette refers to itself");
    Parameters values;
    // Palettes are applied in the order they are named, so where two set the same key the later
    // one wins.
    for (const auto& name : split(scope.substitute(source.get("palette"), source.where))) {
        // The palettes of a creature stand in its own file, wherever it is used.
        auto from = source.where;
        if (source.tag == "use" && !sources_.defines(from, name)) {
            const auto reference = scope.substitute(source.require("href"), from);
            problems_.attempt([&] {
                const auto& used = sources_.resolve(reference, from).element->where;
                if (sources_.defines(used, name)) from = used;
            });
        }
        const auto& palette = *sources_.resolve(name, from).element;
        if (palette.tag != "palette") throw SourceError(source.where, "\"{}\" is not a <palette>", name);

        // A palette may start from others.
        for (const auto& [key, value] : paletteOf(palette, scope, depth + 1)) values[key] = value;
        // These follow the values of the palettes it starts from and replace them where the keys
        // agree. If the base sets a to 1 and b to 2 and this one sets b to 3, the result is a = 1
        // and b = 3.
        for (const auto& [key, value] : palette.attributes) {
            if (key != "id" && key != "palette") values[key] = scope.substitute(value, palette.where);
        }
    }
    return values;
}

/// The parameters that an element sets whatever is around it.
Parameters Expander::constantsOf(const Element& source) const {
    // The href matters too, because paletteOf() may have to follow it to find the palette of a
    // use. If either is computed, its value depends on the surroundings and the palette is left
    // out.
    const bool hasFixedPalette = !isComputed(source.get("palette")) && !isComputed(source.get("href"));
    auto constants = hasFixedPalette ? paletteOf(source, scope_) : Parameters();
    for (const auto& [name, value] : source.attributes) {
        if (!isComputed(value) && !isDirective(name)) constants[name] = value;
    }
    return constants;
}

std::vector<Element> Expander::instantiate(const std::string& reference, const Location& from, Context context,
                                           const Call& call) {
    // The context is this call's own copy, so the count rises for what lies within the target but
    // not for its neighbours.
    if (++context.depth > MAX_DEPTH) throw SourceError(from, "\"{}\" refers to itself", reference);
    const auto& target = sources_.resolve(reference, from);
    const auto& source = *target.element;

    // What comes from another file keeps the parameters of its home. Within a file those at the place of use come
    // first, so that a skin reaches every gradient.
    Scope home;
    // The ancestors are not expanded for this copy, so only those of their values that need no
    // surroundings can be taken.
    for (const auto* ancestor : target.ancestors) home.set(constantsOf(*ancestor));
    const bool isForeign = source.where.path != from.path;
    const Scope scope(isForeign ? &home : context.scope, isForeign ? context.scope : &home);
    context.scope = &scope;

    std::vector<Element> copies;
    expandRounds(source, context, &call, copies);
    for (auto& copy : copies) {
        copy.take("id");
        // Comes before applyUse(), so that a name or alpha given by the use itself is not removed
        // along with the target's.
        if (!target.isInDefs() && source.tag != "motion") makeStill(copy);
        applyUse(copy, source, call.attributes);
    }
    return copies;
}

void Expander::resolveReferences(Element& element, const Context& context) {
    constexpr std::string_view URL = "url(";
    for (auto& [name, value] : element.attributes) {
        const bool takesBareName = name == "filter" || name == "mask" || name == "clip-path";
        // Brings bare names into the form that the loop below understands: "a b" becomes "url(a)
        // url(b)". Values with a parenthesis are taken to have that form already.
        if (takesBareName && !value.empty() && value != "none" && value.find('(') == value.npos) {
            value = fmt::format("url({})", fmt::join(split(value), ") url("));
        }

        // The href of a use or a motion is followed in expandOnce(). On any other element it
        // becomes a reference to a stored definition.
        if (name == "href" && !element.isAnyOf({"use", "motion"})) {
            value = define(value, element.where, context);
        } else if (auto gradient =
                       name == "fill" || name == "stroke" ? gradientFor(value, element.where) : std::nullopt) {
            value = fmt::format("url({})", definitions_.add(std::move(*gradient)));
        } else if (takesBareName || name == "fill" || name == "stroke" || name == "style" ||
                   name.starts_with("marker")) {
            // After a replacement the search goes on from the start of the new reference, which
            // contains no further "url(", so each one is handled once.
            for (auto at = value.find(URL); at != value.npos; at = value.find(URL, at)) {
                at += URL.size();
                const auto length = value.find(')', at) - at;
                value.replace(at, length, define(value.substr(at, length), element.where, context));
            }
        }
    }
}

std::string Expander::define(const std::string& reference, const Location& from, const Context& context) {
    // Expanded with the parameters in force here, so one gradient used under two skins can give
    // two definitions. References inside it are resolved by then, and its digest covers them.
    auto copies = instantiate(reference, from, context, {});
    if (copies.size() != 1) throw SourceError(from, "\"{}\" is not one element", reference);
    return definitions_.add(std::move(copies.front()));
}

}  // namespace bake
