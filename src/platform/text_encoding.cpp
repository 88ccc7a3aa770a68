/*
 * Checks and converts the byte text of files. It tests that text is UTF-8, turns Windows-1252
 * bytes into UTF-8, drops a letter cut off at a text's end, compares names regardless of ASCII
 * case, and shortens UTF-8 text to a count of code points. appendUtf8 encodes and utf8Length
 * classifies lead bytes for the functions below.
 */
#include "text_encoding.h"

#include <algorithm>

namespace platform::text {

namespace {

// Writes one to three bytes, enough for every code point below 0x10000, which covers all that
// windows1252ToUtf8 passes in. For example, 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The length of a UTF-8 sequence begun by this byte, 0 for a byte that begins none.
std::size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they count as beginning none.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = utf8Length(c);
        if (length == 0) return false;
        if (length == 1) {
            ++i;
            continue;
        }
        const std::size_t extra = length - 1;
        // The mask keeps 5 bits of a two-byte lead, 4 of a three-byte lead and 3 of a four-byte
        // lead.
        char32_t cp = c & (0x7F >> length);  // the lead byte's own bits
        // The sequence's last byte sits at i + extra. With 3 bytes, i = 1 and a length of 3, that
        // index is 3, past the end, so the text is refused.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last one are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    static constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    // Most bytes take one or two UTF-8 bytes. Letters from the table may take three, and then the
    // string grows past this reserve.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? char32_t(high[c - 0x80]) : char32_t(c));
    }
    return out;
}

// Walks back over at most three continuation bytes to the last lead byte, and drops the bytes from
// that lead byte on when its sequence needs more bytes than remain. A text ending E2 82 loses both
// bytes; one ending C3 A9 stays whole. A byte that begins no sequence is kept.
std::string_view withoutCutOffLetter(std::string_view s) {
    for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t need = utf8Length(c);
        if (need > back) s.remove_suffix(back);
        break;
    }
    return s;
}

// The sizes are compared first, so std::equal never reads past b. Bytes above 0x7F are compared as
// they are.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool cutToLetters(std::string& text, std::size_t letters) {
    // A text with no more bytes than letters cannot hold more code points than letters.
    if (text.size() <= letters) return false;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The cut falls on the lead byte of the first code point past the limit. For "aéb" (61 C3
        // A9 62) with 2 letters, the cut is at byte 3, leaving "aé".
        if (seen++ == letters) {
            text.resize(i);
            return true;
        }
    }
    // Reached when the text has more bytes than letters but not more code points, as "é" with 1
    // letter.
    return false;
}

}  // namespace platform::text
