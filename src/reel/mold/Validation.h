#pragma once

namespace reel {

struct AtlasMold;
struct LibraryMold;
struct TextureGroupMold;

/// Throws unless every movie can be made and played: the frame rate is sensible, no movie contains itself, and
/// none nests so deeply or unfolds into so many displays that making it would exhaust the stack or the memory.
void validateMovies(const LibraryMold& library);

/// Throws unless every symbol that a movie shows is the library's own: one of its movies, or an image of `group`, the
/// texture group that the library is made with. A movie finds nothing elsewhere.
void validateReferences(const LibraryMold& library, const TextureGroupMold& group);

/// Throws unless every image lies within the atlas picture, whose size is given in pixels.
void validateRegions(const AtlasMold& atlas, double width, double height);

}  // namespace reel
