#pragma once
// The field reader's splitter: quoted, comma-separated fields, the marks of a lost quote
// noted and, where it can be told, mended.
#include <cstddef>
#include <string_view>

#include "field_file.h"

namespace platform {

// The fields of the text, at most `count` of them, not yet decoded, with the line breaks
// among them and the first field that shows damage (its status is Read, `damaged` unset).
// Keeps at most MaxTextChars four-byte letters of each, so that a huge file costs no more
// than the bytes it is made of, and builds no more than the game could have written.
FieldFile splitQuoted(std::string_view text, std::size_t count);

}  // namespace platform
