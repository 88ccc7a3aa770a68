#include "field_split.h"

#include <algorithm>
#include <string>

#include "text_encoding.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isSeparator(char c) { return c == ',' || isLineEnd(c); }

std::string_view withoutBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

// The most bytes of one field that are kept: MaxTextChars letters of up to four bytes.
constexpr std::size_t MaxFieldBytes = MaxTextChars * 4;

// A field as it is read: at most MaxFieldBytes of it, and whether some was left out.
struct Field {
    std::string text;
    bool overlong = false;

    void append(std::string_view piece) {
        const std::size_t room = MaxFieldBytes - std::min(text.size(), MaxFieldBytes);
        if (piece.size() > room) {
            overlong = true;
            piece = piece.substr(0, room);
        }
        text.append(piece);
    }
};

class Splitter {
public:
    Splitter(std::string_view text, std::size_t count) : text_(text), count_(count) {}

    FieldFile run() && {
        if (text_.empty() || count_ == 0) return std::move(out_);
        bool afterComma = false;
        for (;;) {
            skipBlanks();
            const std::size_t start = at_;
            const bool quoted = !atEnd() && text_[at_] == '"';
            keep(quoted ? quotedField() : bareField());
            // Not even quotes: the field that a comma right before a line end makes.
            const bool onlyAComma = !quoted && afterComma && at_ == start;
            if (atEnd() || out_.fields.size() == count_) break;
            afterComma = text_[at_] == ',';
            if (afterComma) {
                ++at_;  // a comma is always followed by a field, even an empty one at the end
                continue;
            }
            const std::size_t onLine = out_.fields.size();
            skipLineEnd();
            if (atEnd()) break;  // the line end of the last line starts no field
            out_.lineBreaks.push_back({onLine, onlyAComma, quoted});
        }
        return std::move(out_);
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_[at_])) ++at_;
    }

    void skipLineEnd() {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
    }

    std::string_view upToSeparator() {
        const std::size_t from = at_;
        while (!atEnd() && !isSeparator(text_[at_])) ++at_;
        return text_.substr(from, at_ - from);
    }

    void markDamaged() { out_.firstDamagedField = std::min(out_.firstDamagedField, out_.fields.size()); }

    // Inside quotes commas and line ends are text, and a doubled quote is one quote.
    Field quotedField() {
        Field field;
        const std::size_t n = text_.size();
        for (++at_; at_ < n;) {
            const std::size_t quote = std::min(text_.find('"', at_), n);
            field.append(text_.substr(at_, quote - at_));
            at_ = quote;
            if (at_ == n) break;
            if (at_ + 1 < n && text_[at_ + 1] == '"') {
                field.append("\"");
                at_ += 2;
            } else {
                ++at_;
                break;
            }
        }
        partRunOnField(field, withoutBlanks(upToSeparator()));
        return field;
    }

    // Whatever stands between a closing quote and the separator is not part of the field;
    // the writer never puts anything there, so text there means the quote that closed the
    // field was meant to open the next one: the field lost its closing quote and ran on
    // over its comma into the next. Where that comma is, the two are parted again.
    void partRunOnField(Field& field, std::string_view rest) {
        if (rest.empty()) return;
        markDamaged();
        const std::size_t comma = field.text.rfind(',');
        if (comma == std::string::npos || out_.fields.size() + 2 > count_) return;
        if (rest.ends_with('"')) rest.remove_suffix(1);
        Field next;
        next.overlong = field.overlong;  // a field cut short stays marked when it is parted
        next.append(rest);
        field.text.resize(comma);
        out_.fields.push_back(std::move(field.text));
        field = std::move(next);
    }

    // The writer quotes every field, so a quote in one that is not quoted is one whose
    // partner is lost: at the end of the field, the one that opened it.
    Field bareField() {
        std::string_view raw = upToSeparator();
        while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
        if (const std::size_t quote = raw.find('"'); quote != std::string_view::npos) {
            markDamaged();
            if (quote == raw.size() - 1) raw.remove_suffix(1);
        }
        Field field;
        field.append(raw);
        return field;
    }

    // A field longer than any text box holds was not written by the game.
    void keep(Field field) {
        if (field.overlong) {
            markDamaged();
            field.text.erase(text::withoutCutOffLetter(field.text).size());
        }
        out_.fields.push_back(std::move(field.text));
    }

    std::string_view text_;
    std::size_t count_;
    std::size_t at_ = 0;
    FieldFile out_;
};

}  // namespace

FieldFile splitQuoted(std::string_view text, std::size_t count) { return Splitter(text, count).run(); }

}  // namespace platform
