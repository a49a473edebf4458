/*
 * Parses the lines of a motion element into drafts of animations and turns these into finished
 * motions on request. While reading, a line begins animations, reopens earlier ones or adds tracks
 * to those that are open, so the order of the lines matters. Tracks name parts by their index in
 * the list given to the constructor. Companions are looked up only in motions(), once everything
 * is read, so an animation may name one that begins further down.
 */
#include "bake/symbols/MotionScript.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "vq/math/VQMath.h"

namespace bake {

using platform::Motion;
using platform::Track;

namespace {

using enum Track::Channel;

constexpr double MAX_SECONDS = 600;

const std::map<std::string_view, std::vector<Track::Channel>> CHANNELS = {
    {"x", {X}},       {"y", {Y}},       {"turn", {Rotation}}, {"scale", {ScaleX, ScaleY}},
    {"sx", {ScaleX}}, {"sy", {ScaleY}}, {"alpha", {Alpha}},
};

constexpr double UNPINNED = -1;

/// Spreads the keys that are not pinned evenly between those that are.
void spread(std::vector<Track::Key>& keys, const Location& where) {
    if (keys.front().at == UNPINNED) keys.front().at = 0;
    if (keys.back().at == UNPINNED) keys.back().at = 1;
    for (std::size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (keys[to].at == UNPINNED) continue;
        if (keys[to].at < keys[from].at || keys[to].at > 1) throw SourceError(where, "keys must rise from @0 to @1");
        for (auto i = from + 1; i < to; ++i) {
            keys[i].at = std::lerp(keys[from].at, keys[to].at, static_cast<double>(i - from) / (to - from));
        }
        from = to;
    }
}

/// What follows the name of a channel.
struct Clause {
    Track track;
    double lag = 0;  ///< cycles from one part to the next

    Clause(std::span<const std::string> words, const Location& where) {
        for (auto word = words.begin(); word != words.end(); ++word) {
            if (*word == "linear" || *word == "step") {
                track.shape = *word == "step" ? Track::Shape::Step : Track::Shape::Linear;
            } else if (*word == "times" || *word == "phase" || *word == "lag") {
                double& option = *word == "times" ? track.cycles : *word == "phase" ? track.phase : lag;
                if (++word == words.end()) throw SourceError(where, "\"{}\" needs a number", words.back());
                option = number(*word, where);
            } else {
                addKey(*word, where);
            }
        }
        if (track.keys.empty()) throw SourceError(where, "a channel needs values");
        if (track.shape == Track::Shape::Wave && track.keys.size() > 1) {
            throw SourceError(where, "a wave stands alone: name the channel again for more");
        }
        spread(track.keys, where);
    }

    void addKey(std::string_view word, const Location& where) {
        if (word.starts_with('~')) {
            track.shape = Track::Shape::Wave;
            word.remove_prefix(1);
        }
        const auto pin = word.find('@');
        track.keys.push_back(
            {pin == word.npos ? UNPINNED : number(word.substr(pin + 1), where), number(word.substr(0, pin), where)});
    }
};

}  // namespace

MotionScript::MotionScript(const Element& motion, std::vector<Part> parts) : parts_(std::move(parts)) {
    read(motion, false);
}

void MotionScript::read(const Element& motion, bool isShared) {
    for (const auto& child : motion.children) {
        // Nested elements are read in place, so their lines act on the same open animations as the
        // lines around them.
        if (!child.isText()) read(child, true);
        for (const auto& [text, where] : meaningfulLines(child.text, child.where)) {
            const auto words = split(text);
            // The second word of a line that begins an animation is a number, so it cannot be
            // taken for a channel.
            if (words.size() > 1 && CHANNELS.contains(words[1])) {
                addTracks(words, where, isShared);
            } else if (words.size() == 2 && words[1] == "more") {
                reopen(words, where);
            } else {
                begin(words, where);
            }
        }
    }
}

void MotionScript::begin(const Words& words, const Location& where) {
    constexpr std::size_t WITH = 3;
    // Too few words leave the duration at 0, which fails the first test below before words[2] is
    // touched.
    const double duration = words.size() < WITH ? 0 : toNumber(words[1]).value_or(0);
    if (duration <= 0 || duration > MAX_SECONDS || (words[2] != "loop" && words[2] != "once") ||
        (words.size() > WITH && words[WITH] != "with")) {
        throw SourceError(where, "expected \"NAME SECONDS loop|once [with OTHER]\" or \"PARTS CHANNEL VALUES\"");
    }
    Words companions;
    for (auto i = WITH + 1; i < words.size(); ++i) std::ranges::copy(split(words[i], ","), back_inserter(companions));

    open_ = split(words[0], ",");
    for (const auto& name : open_) {
        if (!drafts_.contains(name)) order_.push_back(name);
        // Beginning a known name again drops its tracks and companions but keeps its place in the
        // order.
        drafts_[name] = {{name, duration, words[2] == "loop"}, companions, where};
    }
}

void MotionScript::reopen(const Words& words, const Location& where) {
    open_ = split(words[0], ",");
    // Called for its check alone: an unknown name throws.
    for (const auto& name : open_) draft(name, where);
}

void MotionScript::addTracks(const Words& words, const Location& where, bool isShared) {
    if (open_.empty()) throw SourceError(where, "tracks come after a line such as \"fly 1.2 loop\"");
    const auto parts = partsMatching(words[0]);
    // A shared motion may speak of parts that only some of its users have.
    if (parts.empty() && !isShared) throw SourceError(where, "no part is called \"{}\"", words[0]);

    for (auto channel = words.begin() + 1; channel != words.end();) {
        // A clause runs up to the next channel name: "a,b x 0 10 y ~3" gives one for x with the
        // values 0 and 10, and one for y with ~3.
        const auto end = std::find_if(channel + 1, words.end(), [](auto& word) { return CHANNELS.contains(word); });
        auto [track, lag] = Clause({channel + 1, end}, where);
        if (*channel == "turn") {
            for (auto& key : track.keys) key.value = vq::VQMath::toRadians(key.value);
        }
        for (const int part : parts) {
            track.part = part;
            for (const auto each : CHANNELS.at(*channel)) {
                track.channel = each;
                for (const auto& name : open_) drafts_[name].motion.tracks.push_back(track);
            }
            // With phase 0.5 and lag 0.1, three parts get the phases 0.5, 0.4 and 0.3, in the
            // order in which partsMatching() found them. All channels of one part share its phase.
            track.phase -= lag;
        }
        channel = end;
    }
}

// The order of the patterns comes first, then that of the parts. A part that several patterns
// match counts once, or it would get each track twice.
std::vector<int> MotionScript::partsMatching(const std::string& patterns) const {
    std::vector<int> found;
    for (const auto& pattern : split(patterns, ",")) {
        for (int i = 0; i < std::ssize(parts_); ++i) {
            if (matches(pattern, parts_[i].name) && std::ranges::count(found, i) == 0) found.push_back(i);
        }
    }
    return found;
}

const MotionScript::Draft& MotionScript::draft(const std::string& name, const Location& where) const {
    const auto found = drafts_.find(name);
    if (found == drafts_.end()) throw SourceError(where, "there is no animation \"{}\"", name);
    return found->second;
}

std::vector<Track> MotionScript::allTracks(const Draft& own, std::size_t depth) const {
    // A chain of distinct animations cannot go deeper than their number, so anything beyond that
    // has come back to itself.
    if (depth > drafts_.size()) throw SourceError(own.where, "\"{}\" plays along with itself", own.motion.name);
    auto tracks = own.motion.tracks;
    for (const auto& name : own.companions) {
        const auto& other = draft(name, own.where);
        // It keeps its own tempo, as nearly as a seamless loop allows.
        double rounds = own.motion.duration / other.motion.duration;
        // In a loop of 2 seconds, a companion of 0.75 seconds gets 2.67 rounds, rounded to 3, and
        // one of 8 seconds gets 0.25, raised to 1. A fraction survives only where an animation
        // that plays once has a looping companion.
        if (own.motion.loops || !other.motion.loops) rounds = std::max(std::round(rounds), 1.0);
        // The companion's own companions come back already fitted to its duration, so the factors
        // multiply along the chain.
        for (auto track : allTracks(other, depth + 1)) {
            track.cycles *= rounds;
            tracks.push_back(std::move(track));
        }
    }
    return tracks;
}

std::vector<Motion> MotionScript::motions() const {
    std::vector<Motion> motions;
    for (const auto& name : order_) {
        auto& motion = motions.emplace_back(drafts_.at(name).motion);
        motion.tracks = allTracks(drafts_.at(name), 0);
        for (int i = 0; i < std::ssize(parts_); ++i) {
            const auto fadesIt = [&](const Track& track) { return track.part == i && track.channel == Alpha; };
            // The tracks of companions are in the list by now, so a fade that comes from one of
            // them counts too.
            if (parts_[i].alpha != 1 && std::ranges::none_of(motion.tracks, fadesIt)) {
                motion.tracks.push_back({.part = i, .channel = Alpha, .keys = {{0, parts_[i].alpha}}});
            }
        }
    }
    return motions;
}

}  // namespace bake
