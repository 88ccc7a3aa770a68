// libFuzzer target for the high-score file reader: any bytes a damaged, foreign or
// hostile HITLISTE.DAT may hold. Besides what the sanitizers catch, it stops on fields
// past the record's 52, on a field longer than decoding can make it or than a text box
// holds, and on a field that is not valid UTF-8 (the boxes and the next save take the
// texts as they are).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/field_file.h"
#include "support/utf8.h"

using testing_support::validUtf8;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::FieldFile read = platform::parseFields(bytes, 52);
    if (read.fields.size() > 52) std::abort();
    for (const auto& field : read.fields)
        if (field.size() > 3 * size || field.size() > 4 * platform::MaxTextChars || !validUtf8(field)) std::abort();
    return 0;
}
