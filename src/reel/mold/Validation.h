#pragma once

namespace reel {

struct AtlasMold;
struct LibraryMold;

/// Throws unless every movie can be made and played: the frame rate is sensible, no movie contains itself, and
/// none nests so deeply or unfolds into so many displays that making it would exhaust the stack or the memory.
void validateMovies(const LibraryMold& library);

/// Throws unless every image lies within the atlas picture, whose size is given in pixels.
void validateRegions(const AtlasMold& atlas, double width, double height);

}  // namespace reel
