/*
 * Interprets a mission's script and places what it names on the action and the planes of scenery.
 * The constructor does the work: read collects the formations, setLength fixes the travel, and run
 * hands each remaining line to addStrip, call or addEntry. A formation goes through call back into
 * run, with a Spot that carries its position, flip and depth. One generator, seeded with the
 * level, serves all the random choices, so adding or moving a draw changes those after it.
 */
#include "bake/missions/Mission.h"

#include <algorithm>
#include <cmath>

#include "config/ArtNames.h"
#include "config/Config.h"
#include "vq/math/VQMath.h"

namespace bake {

using korvath::Config;
namespace ArtNames = korvath::ArtNames;

namespace {

constexpr double MAX_SECONDS = 3600;
constexpr int MAX_DEPTH = 20;
constexpr int MAX_HITS = 9;  // the game reads one digit
constexpr const char* DEFAULT_SCENERY = "scenery";

template <class Row>
bool isIn(const korvath::Table<Row>& table, std::string_view id) {
    return std::ranges::find(table, id, &Row::id) != table.end();
}

bool isBonus(std::string_view what) {
    return what == Config::BONUS_MAP_COIN || what == Config::BONUS_MAP_POWERUP || what == Config::BONUS_MAP_SUPER;
}

/// Where the `index`th of a line's repeats lies, from the first.
platform::Point offsetOf(int index, const Arguments& arguments, double speed) {
    // Options are read anew for each repeat, so a range in "step" is drawn again and multiplied by
    // the index, not summed up. For index 2, "step 40 10" gives (80, 20), and "every 0.5" at 200
    // px/s gives 200 px.
    platform::Point offset{index * (arguments.get("step", 0, 0) + arguments.get("every", 0) * speed),
                           index * arguments.get("step", 0, 1)};
    // The period counts repeats: "wave 50 4" gives heights of 0, 50, 0 and -50. Without the option
    // it is 0, which must not become a divisor.
    if (const double period = arguments.get("wave", 0, 1); period != 0) {
        offset.y += arguments.get("wave", 0, 0) * std::sin(vq::VQMath::toRadians(360 * index / period));
    }
    // Four repeats stand at 180, 270, 360 and 450 degrees. The count is at least 1 here, because
    // addEntry calls this from inside its loop over the count.
    return offset + platform::Point::polar(arguments.get("ring", 0),
                                           vq::VQMath::toRadians(180 + 360.0 * index / arguments.count()));
}

}  // namespace

Mission::Mission(int level, const SourceFile& script, const std::vector<const SourceFile*>& plans,
                 const SymbolTable& symbols)
    : symbols_(symbols),
      speed_(Config::getCfgByIndex(level, Config::LEVEL_PROPERTIES).speed),
      chance_(level),
      action_(ArtNames::layout(level, Config::LIB_LEV_SUFF_ACTION), {script.path, 1}) {
    const Location start{script.path, 1};
    const double midPace = Config::getCfgByIndex(level, Config::LEVEL_PROPERTIES).speedMidMult;
    scenery_.try_emplace("front", ArtNames::layout(level, Config::LIB_LEV_SUFF_FRONT), start);
    scenery_.try_emplace("mid", ArtNames::layout(level, Config::LIB_LEV_SUFF_MID), start, midPace,
                         Config::LEVEL_MID_PLANE_SCALE);
    scenery_.try_emplace("over", ArtNames::layout(level, Config::LIB_LEV_SUFF_OVER), start);

    // The plans are read before the script, so a formation in the script replaces one of the same
    // name from a plan.
    for (const auto* plan : plans) {
        const auto strays = read(*plan);
        if (!strays.empty()) throw SourceError(strays.front().where, "a plan holds only \"define\"s");
    }
    auto lines = read(script);
    // Has to come before run: entries are checked against the travel, and strips need the planes'
    // ends.
    setLength(lines, start);

    Scope scope;
    scope.set({{"chapter", std::to_string(Config::chapterOf(level))},
               {"mission", std::to_string(Config::levelInChapter(level))},
               {"speed", numberText(speed_)},
               {"length", numberText(travel_ / speed_)}});
    run(lines, {}, scope);
    // Only after run is it known whether there was a strip, including those inside formations.
    // This call passes no values, so a default scenery with parameters would be refused.
    if (!hasStrips_ && formations_.contains(DEFAULT_SCENERY)) call(DEFAULT_SCENERY, {}, {}, scope, start);
}

std::vector<Piece> Mission::layouts() const {
    std::vector<Piece> layouts{action_.finish(symbols_)};
    for (const auto& [name, plane] : scenery_) layouts.push_back(plane.finish(symbols_));
    return layouts;
}

std::vector<Line> Mission::read(const SourceFile& file) {
    std::vector<Line> others;
    Formation* open = nullptr;
    Location opened;
    for (auto& line : meaningfulLines(file.text, {file.path, 1})) {
        // There is at least one word, since meaningfulLines gives no blank lines.
        const auto words = split(line.text);
        if (words[0] == "define" && words.size() > 1) {
            // A "define" inside another leaves the loop with `open` still set, so the error below
            // points at the outer one.
            if (open) break;
            // The pointer stays good while lines are added, because a map does not move its
            // elements. The assignment clears an earlier formation of that name, lines included.
            open = &(formations_[words[1]] = {{words.begin() + 2, words.end()}});
            opened = line.where;
        } else if (open && line.text == "end") {
            open = nullptr;
        } else {
            (open ? open->lines : others).push_back(std::move(line));
        }
    }
    if (open) throw SourceError(opened, "this \"define\" has no \"end\"");
    return others;
}

void Mission::setLength(std::vector<Line>& lines, const Location& start) {
    const auto line = std::ranges::find_if(lines, [](const Line& each) { return split(each.text)[0] == "length"; });
    if (line == lines.end()) throw SourceError(start, "the mission needs a line \"length SECONDS\"");
    // At 200 px/s "length 90" and "length 18000px" both give a travel of 18000.
    travel_ = travelOf(split(line->text).back(), line->where);
    if (travel_ <= 0 || travel_ > MAX_SECONDS * speed_) throw SourceError(line->where, "no mission is that long");
    // Only the front plane gets an exact width; mid and over run on past the end.
    for (auto& [name, plane] : scenery_) plane.setTravel(travel_, name == "front");
    // Left in place, the line would reach run, which would take it for a call of a formation named
    // "length".
    lines.erase(line);
}

void Mission::run(const std::vector<Line>& lines, const Spot& origin, const Scope& scope) {
    // Starts at zero for every run, so a formation counts its own times, and addEntry adds the
    // origin's travel.
    double travel = 0;
    for (const auto& [text, where] : lines) {
        // Values are put in before the line is split, so one value can become several words, or
        // leave none at all.
        const auto words = split(scope.substitute(text, where));
        if (words.empty()) continue;
        if (words[0] == "strip") {
            addStrip(words, where);
        } else if (std::isalpha(static_cast<unsigned char>(words[0].front()))) {
            call(words[0], std::span(words).subspan(1), origin, scope, where);
        } else {
            // The lines "10", "+2" and "+2" come at 10, 12 and 14 seconds; a time without a plus
            // counts from the start again.
            travel = (words[0].starts_with('+') ? travel : 0) + travelOf(words[0], where);
            // Inside a formation the travel is relative to its origin and cannot be compared with
            // the mission's length.
            if (origin.depth == 0 && travel > travel_) {
                throw SourceError(where, "this comes at {:.1f} s, after the end", travel / speed_);
            }
            addEntry(words, origin, travel, scope, where);
        }
    }
}

void Mission::addStrip(const Words& words, const Location& where) {
    constexpr std::size_t OPTIONS = 4;
    if (words.size() < OPTIONS) throw SourceError(where, "expected \"strip PLANE PATTERN HEIGHT\"");
    const auto options = std::span(words).subspan(OPTIONS);
    const Arguments arguments(options, "gap flip scale turn alpha from to", where, chance_);
    scenery(words[1], where).addStrip(words[2], words[3], arguments, speed_, symbols_);
    hasStrips_ = true;
}

void Mission::addEntry(const Words& words, const Spot& origin, double travel, const Scope& scope,
                       const Location& where) {
    constexpr std::size_t HEAD = 3;
    if (words.size() < HEAD) throw SourceError(where, "expected \"WHEN WHAT HEIGHT\"");
    const auto& what = words[1];
    // A tip has its id where other entries have their height, so it is dealt with before that word
    // is read as a number.
    if (what == "tip") {
        if (!isIn(Config::TUTORIALS, words[2])) throw SourceError(where, "there is no tip \"{}\"", words[2]);
        return action_.add(markerOf(std::string(Config::TUTORIAL_MAP_PREFIX) + words[2]), origin.travel + travel, 0);
    }

    const bool isFormation = formations_.contains(what);
    const auto rest = std::span(words).subspan(HEAD);
    // The formation's values come first, then the options: with two parameters, "5 wedge 100 a b
    // x3" gives it a and b. The minimum keeps the span in range when words are missing; call then
    // reports the wrong number of values.
    const auto values = rest.first(isFormation ? std::min(formations_[what].parameters.size(), rest.size()) : 0);
    const Arguments arguments(
        rest.subspan(values.size()),
        isFormation ? "xN step every wave ring flip" : "xN step every wave ring flip turn scale alpha hits on", where,
        chance_);

    for (int i = 0; i < arguments.count(); ++i) {
        const auto offset = offsetOf(i, arguments, speed_);
        // Rolled inside the loop, so a height of "100..200" differs from one repeat to the next.
        const double y = arguments.roll(words[2]) + offset.y;
        // A flipped origin mirrors heights about itself: with the origin at 300, a height of 40
        // lands at 260. The "!=" lets a flip inside a flipped formation cancel out.
        const Spot spot{origin.travel + travel + offset.x, origin.y + (origin.isFlipped ? -y : y),
                        origin.isFlipped != arguments.has("flip"), origin.depth};
        if (isFormation) {
            call(what, values, spot, scope, where);
        } else {
            addThing(what, spot, arguments);
        }
    }
}

void Mission::call(const std::string& name, std::span<const std::string> values, const Spot& spot, const Scope& scope,
                   const Location& where) {
    if (!formations_.contains(name)) throw SourceError(where, "nothing is defined as \"{}\"", name);
    // Without this limit a formation that calls itself, directly or through others, would recurse
    // until the stack ran out.
    if (spot.depth > MAX_DEPTH) throw SourceError(where, "\"{}\" calls itself", name);
    const auto& [parameters, lines] = formations_[name];
    if (values.size() != parameters.size()) {
        throw SourceError(where, "\"{}\" takes these arguments: {}", name, fmt::join(parameters, " "));
    }
    // Parameters go into a scope of their own on top of the caller's, so they are gone when the
    // call ends.
    Scope inner(&scope);
    for (std::size_t i = 0; i < values.size(); ++i) inner.set(parameters[i], values[i]);
    try {
        run(lines, {spot.travel, spot.y, spot.isFlipped, spot.depth + 1}, inner);
    } catch (const SourceError& error) {
        // Every level of nesting catches the error and adds its own calling line on the way out.
        throw error.calledFrom(where, name);
    }
}

void Mission::addThing(const std::string& what, const Spot& spot, const Arguments& arguments) {
    const auto& where = arguments.where();
    if (arguments.has("on") || what.starts_with(Config::OBSTACLE_NAME_PREF)) {
        // Has to come before obstacle, which looks the symbol up without a check of its own.
        if (!symbols_.contains(what)) throw SourceError(where, "the chapter has no symbol \"{}\"", what);
        if (!arguments.has("on")) return action_.add(obstacle(what, spot, arguments), spot.travel, spot.y);
        return scenery(arguments.word("on"), where)
            .add(placementOf(what, arguments, spot.isFlipped), spot.travel, spot.y);
    }

    if (!isBonus(what) && !isIn(Config::ENEMY_MONSTERS_PROPS, what)) {
        throw SourceError(where, "\"{}\" is no monster, bonus, obstacle or formation", what);
    }
    auto marker = markerOf(std::string(isBonus(what) ? Config::BONUS_MAP_PREFIX : Config::ENEMY_NAME_PREF) + what);
    marker.rotation = vq::VQMath::toRadians(arguments.get("turn", 0));
    action_.add(std::move(marker), spot.travel, spot.y);
}

/// The game reads an obstacle's nature from its name, so the symbol's own id stays out of it.
Piece Mission::obstacle(const std::string& symbol, const Spot& spot, const Arguments& arguments) const {
    auto piece = placementOf(symbol, arguments, spot.isFlipped);
    piece.name = Config::OBSTACLE_NAME_PREF;
    if (symbols_.isAnimated(symbols_.at(symbol))) piece.name += Config::OBSTACLE_MOVING_SUFF;

    // The line's "hits" takes precedence over the symbol's own. The result is rounded to a whole
    // number, as a range can roll 2.6, which becomes 3. Zero adds no suffix to the name.
    const auto hits = std::lround(arguments.get("hits", symbols_.at(symbol).hits));
    if (hits < 0 || hits > MAX_HITS) throw SourceError(arguments.where(), "an obstacle takes 1 to {} hits", MAX_HITS);
    if (hits > 0) piece.name += fmt::format("_{}{}", Config::OBSTACLE_DESCTRUCT_SUFF, hits);
    return piece;
}

Plane& Mission::scenery(const std::string& name, const Location& where) {
    if (!scenery_.contains(name)) throw SourceError(where, "the planes are front, mid and over, not \"{}\"", name);
    return scenery_.at(name);
}

double Mission::travelOf(std::string_view when, const Location& where) const {
    constexpr std::string_view PIXELS = "px";
    // "400px" is taken as it is, while "2" at 200 px/s also comes to 400.
    if (when.ends_with(PIXELS)) return number(when.substr(0, when.size() - PIXELS.size()), where);
    return number(when, where) * speed_;
}

}  // namespace bake
