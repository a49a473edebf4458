/*
 * Translates the short notations allowed in attributes: paints that describe gradients, placement
 * attributes, loops and transform lists. foldPlacement() writes its result as transform text, in
 * the same syntax that transformOf() reads into a matrix. Input that fits no notation throws with
 * the location given, except that gradientFor() leaves other paints to its caller.
 */
#include "bake/svg/Shorthands.h"

#include <cmath>

#include "bake/base/Text.h"
#include "vq/math/VQMath.h"

namespace bake {

using platform::Matrix;

namespace {

constexpr double MAX_ROUNDS = 10000;

/// "1..3" as 1, 2 and 3; any other word as itself.
Words spellOut(const std::string& word, const Location& where) {
    const auto dots = word.find("..");
    if (dots == word.npos) return {word};
    const double first = number(word.substr(0, dots), where);
    const double last = number(word.substr(dots + 2), where);
    // Checked before the loop, so that a mistyped range cannot fill the memory.
    if (last - first > MAX_ROUNDS) throw SourceError(where, "\"{}\" is too many", word);
    Words values;
    // Steps by one from the first value and never passes the last: "0.5..2" gives 0.5 and 1.5, and
    // "3..1" gives nothing.
    for (int i = 0; i <= last - first; ++i) values.push_back(numberText(first + i));
    return values;
}

Matrix transformStep(std::string_view kind, const std::vector<double>& v, const Location& where) {
    if (kind == "matrix" && v.size() == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (kind == "translate" && !v.empty()) return Matrix::translation(v[0], v.size() > 1 ? v[1] : 0);
    // With a single value, front and back are the same, so it scales both ways alike.
    if (kind == "scale" && !v.empty()) return Matrix::scaling(v.front(), v.back());
    if (kind == "skewX" && v.size() == 1) return {.c = std::tan(vq::VQMath::toRadians(v[0]))};
    if (kind == "skewY" && v.size() == 1) return {.b = std::tan(vq::VQMath::toRadians(v[0]))};
    if (kind == "rotate" && v.size() == 1) return Matrix::rotation(vq::VQMath::toRadians(v[0]));
    if (kind == "rotate" && v.size() == 3) {
        const auto turn = Matrix::rotation(vq::VQMath::toRadians(v[0]));
        // Moves the centre to the origin, turns, and moves it back.
        return Matrix::translation(-v[1], -v[2]).then(turn).then(Matrix::translation(v[1], v[2]));
    }
    throw SourceError(where, "there is no transform \"{}\" of {} values", kind, v.size());
}

}  // namespace

std::optional<Element> gradientFor(std::string_view paint, const Location& where) {
    const auto open = paint.find('(');
    if (open == paint.npos) return std::nullopt;

    const auto kind = paint.substr(0, open);
    if (kind != "linear" && kind != "across" && kind != "radial") return std::nullopt;
    Element gradient{.tag = kind == "radial" ? "radialGradient" : "linearGradient"};
    // Runs from top to bottom. "across" sets nothing and so gets SVG's default direction, left to
    // right.
    if (kind == "linear") gradient.attributes = {{"x2", "0"}, {"y2", "1"}};

    // Parentheses and commas separate stops here, so a colour within a gradient cannot be written
    // as a function such as rgb().
    const auto stops = split(paint.substr(open), " \t\n,()");
    if (stops.size() < 2) throw SourceError(where, "a gradient needs two colours or more");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto stop = split(stops[i], "@");
        if (stop.empty()) throw SourceError(where, "a colour is missing in \"{}\"", paint);
        // A stop without "@" is placed by its index: three stops fall at 0, 0.5 and 1, and
        // "linear(#fff #08f@.7)" gives 0 and 0.7. The check for two stops also keeps the divisor
        // above zero.
        const double offset = stop.size() > 1 ? number(stop[1], where) : i / (stops.size() - 1.0);
        gradient.children.push_back({"stop", {{"stop-color", stop[0]}, {"offset", numberText(offset)}}});
    }
    return gradient;
}

void foldPlacement(Element& element) {
    const bool isGroup = element.isAnyOf({"g", "use", "button", "clip", "place", "rig"});
    if (!isGroup && !element.isAnyOf({"path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "text"})) {
        return;
    }
    // Only these two keep x and y. Circles, paths and the other shapes listed are moved by a
    // translation instead.
    const bool hasOwnPosition = element.isAnyOf({"rect", "text"});

    // Each attribute is taken out as it is folded, so that it cannot act a second time. With x =
    // 10, turn = 90 and scale = 2 the text ends in "translate(10 0) rotate(90) scale(2)", so the
    // element is scaled, then turned, then moved, and an existing transform acts after all of
    // these.
    auto transform = element.take("transform");
    if (!hasOwnPosition && (element.has("x") || element.has("y"))) {
        transform += fmt::format(" translate({} {})", element.take("x", "0"), element.take("y", "0"));
    }
    if (element.has("turn")) transform += fmt::format(" rotate({})", element.take("turn"));
    if (element.has("scale")) transform += fmt::format(" scale({})", element.take("scale"));
    if (!trim(transform).empty()) element.attributes["transform"] = trim(transform);
}

std::vector<Parameters> roundsOf(std::string_view loop, const Location& where) {
    const auto words = split(loop);
    if (words.empty()) throw SourceError(where, "\"for\" needs a name and its values");
    const auto names = split(words.front(), ",");

    std::vector<Parameters> rounds;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // Ranges are spelled out only for a single name. With several, each word is one tuple:
        // "x,y 1,2 3,4" gives x = 1, y = 2 and then x = 3, y = 4.
        for (const auto& tuple : names.size() == 1 ? spellOut(*word, where) : Words{*word}) {
            const auto values = names.size() == 1 ? Words{tuple} : split(tuple, ",");
            if (values.size() != names.size()) throw SourceError(where, "\"{}\" does not fit \"{}\"", tuple, words[0]);
            // Counts from 0 through the whole loop, across all its words. A loop variable called
            // "index" replaces it.
            Parameters round{{"index", std::to_string(rounds.size())}};
            for (std::size_t i = 0; i < names.size(); ++i) round[names[i]] = values[i];
            rounds.push_back(std::move(round));
        }
    }
    return rounds;
}

Matrix transformOf(const Element& element) {
    Matrix matrix;
    for (const auto& step : split(trim(element.get("transform")), ")")) {
        const auto open = step.find('(');
        // Splitting at ")" leaves any comma between two steps at the front of the next, so commas
        // are dropped here.
        const auto kind = split(step.substr(0, open), " \t\n,");
        if (open == step.npos || kind.size() != 1) throw SourceError(element.where, "\"{}\" is no transform", step);

        // SVG lets a minus sign stand for the blank before it.
        std::string values;
        for (const char character : step.substr(open + 1)) {
            // "10-5" becomes "10 -5", while the minus in "1e-5" belongs to the exponent and stays
            // attached.
            if (character == '-' && !values.ends_with('e')) values += ' ';
            values += character;
        }
        // The step read last acts first, as SVG demands, so each new step goes before those
        // gathered so far.
        matrix = transformStep(kind.front(), numbers(values, element.where), element.where).then(matrix);
    }
    return matrix;
}

}  // namespace bake
