#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The characters of `utf8`. A byte or a sequence that is not UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
/// `text` as UTF-8.
std::string encodeUtf8(std::u32string_view text);

/// How many columns `character` takes where text is set in cells, as a terminal or a desktop's plain box sets it: two
/// for the wide and full-width characters of East Asia and for emoji, one for every other.
int columnsOf(char32_t character);
/// The columns of all of `text`.
std::size_t columnsOf(std::u32string_view text);

/// Where the word that begins at `from`, or at the first character after it that is not a space, ends: at a space,
/// or between two wide characters, since text of East Asia is written without spaces and may break between any two.
std::size_t wordEnd(std::u32string_view text, std::size_t from);

}  // namespace platform
