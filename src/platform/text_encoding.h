#pragma once
// The text of files: UTF-8 as the game writes it, the Windows code page as its earlier
// versions wrote it, and a file's end that cuts a letter in two.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

bool isValidUtf8(std::string_view s);
// Files written by the game's earlier versions hold names in the Windows code page.
std::string windows1252ToUtf8(std::string_view bytes);
// The text without a letter cut off at its end: a file cut short may end inside one, and
// those last bytes are dropped rather than read as Windows-1252, which would turn the
// whole field into other letters.
std::string_view withoutCutOffLetter(std::string_view s);
// Whether two names are the same but for the case of their ASCII letters, as the platform
// the game was made for compared file names.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
// Cuts UTF-8 text to at most `letters` code points; says whether anything was cut.
bool cutToLetters(std::string& text, std::size_t letters);

}  // namespace platform::text
