#pragma once

#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bake/Sources.h"
#include "bake/missions/Plane.h"

namespace bake {

/// Runs the script of a mission and lays out its action and its three planes of scenery.
class Mission {
public:
    /// `plans` hold the formations and scenery that missions share; of two with one name the later counts.
    Mission(int level, const SourceFile& script, const std::vector<const SourceFile*>& plans,
            const SymbolTable& symbols);

    /// The four movies that the game builds the level from.
    std::vector<Piece> layouts() const;

private:
    struct Formation {
        Words parameters;
        std::vector<Line> lines;
    };
    /// Where something goes; for a formation, the point that its lines count from.
    struct Spot {
        double travel = 0;  ///< see Plane
        double y = 0;
        bool isFlipped = false;
        int depth = 0;  ///< of formations around it
    };

    /// Notes the file's formations and gives its other lines.
    std::vector<Line> read(const SourceFile& file);
    void setLength(std::vector<Line>& lines, const Location& start);
    void run(const std::vector<Line>& lines, const Spot& origin, const Scope& scope);
    void addStrip(const Words& words, const Location& where);
    void addEntry(const Words& words, const Spot& origin, double travel, const Scope& scope, const Location& where);
    void call(const std::string& name, std::span<const std::string> values, const Spot& spot, const Scope& scope,
              const Location& where);
    void addThing(const std::string& what, const Spot& spot, const Arguments& arguments);
    Piece obstacle(const std::string& symbol, const Spot& spot, const Arguments& arguments) const;
    Plane& scenery(const std::string& name, const Location& where);
    double travelOf(std::string_view when, const Location& where) const;

    const SymbolTable& symbols_;
    double speed_;       ///< px/s of the front plane
    double travel_ = 0;  ///< of the whole mission
    std::mt19937 chance_;
    std::map<std::string, Formation> formations_;
    Plane action_;
    std::map<std::string, Plane> scenery_;
    bool hasStrips_ = false;
};

}  // namespace bake
