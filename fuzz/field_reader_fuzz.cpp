// libFuzzer target for the high-score file reader: any bytes a damaged, foreign or
// hostile HITLISTE.DAT may hold. Besides what the sanitizers catch, it stops on fields
// past the record's 52, on a field longer than decoding can make it, and on a field that
// is not valid UTF-8 (the boxes and the next save take the texts as they are).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/runtime.h"

namespace {

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80                 ? 1
                              : c >= 0xC2 && c <= 0xDF ? 2
                              : c >= 0xE0 && c <= 0xEF ? 3
                              : c >= 0xF0 && c <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const plat::FieldFile read = plat::parseFields(bytes, 52);
    if (read.fields.size() > 52) std::abort();
    for (const auto& field : read.fields)
        if (field.size() > 3 * size || !validUtf8(field)) std::abort();
    return 0;
}
