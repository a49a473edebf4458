#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/base/Text.h"
#include "bake/svg/Element.h"
#include "platform/skeleton/Motion.h"

namespace bake {

/// Reads the text of a <motion> into animations of a set of parts.
class MotionScript {
public:
    struct Part {
        std::string name;
        double alpha = 1;  ///< in the animations that do not fade it
    };

    MotionScript(const Element& motion, std::vector<Part> parts);

    /// In the order of their first mention.
    std::vector<platform::Motion> motions() const;

private:
    struct Draft {
        platform::Motion motion;
        Words companions;  ///< played along
        Location where;
    };

    void read(const Element& motion, bool isShared);
    void begin(const Words& words, const Location& where);
    void reopen(const Words& words, const Location& where);
    void addTracks(const Words& words, const Location& where, bool isShared);
    std::vector<int> partsMatching(const std::string& patterns) const;
    const Draft& draft(const std::string& name, const Location& where) const;
    std::vector<platform::Track> allTracks(const Draft& own, std::size_t depth) const;

    std::vector<Part> parts_;
    std::map<std::string, Draft> drafts_;
    Words order_;
    Words open_;  ///< the animations that receive the next tracks
};

}  // namespace bake
