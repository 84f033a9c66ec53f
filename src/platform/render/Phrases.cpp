/*
 * Walks the UTF-8 text once, gives each character a kind and cuts where endsBetween says so for
 * two neighbours. 次の土曜も、 gives [0, 6) and [6, 18): the cut falls where kanji follows hiragana, and
 * the comma stays with its phrase.
 */
#include "platform/render/Phrases.h"

#include <glib.h>

namespace platform {
namespace {

enum class Kind { Hiragana, Word, Opening, Closing, Space };

constexpr gunichar kLongMark = 0x30fc; // lengthens the kana before it, of whichever kind

Kind kindOf(gunichar c) {
    if (c >= 0x3041 && c <= 0x309f) return Kind::Hiragana;
    if (g_unichar_isspace(c)) return Kind::Space;
    switch (g_unichar_type(c)) {
        case G_UNICODE_OPEN_PUNCTUATION:
        case G_UNICODE_INITIAL_PUNCTUATION: return Kind::Opening;
        case G_UNICODE_CLOSE_PUNCTUATION:
        case G_UNICODE_FINAL_PUNCTUATION:
        case G_UNICODE_OTHER_PUNCTUATION:
        case G_UNICODE_DASH_PUNCTUATION:
        case G_UNICODE_MATH_SYMBOL:
        case G_UNICODE_OTHER_SYMBOL: return Kind::Closing;
        default: return Kind::Word;
    }
}

// Whether a phrase ends between two characters of these kinds.
bool endsBetween(Kind before, Kind after) {
    // Checked first, so that closing marks and spaces join the phrase before them, however many
    // there are.
    if (after == Kind::Closing || after == Kind::Space) return false;
    if (after == Kind::Opening) return before != Kind::Opening;
    if (before == Kind::Closing || before == Kind::Space) return true;
    return before == Kind::Hiragana && after == Kind::Word;
}

} // namespace

std::vector<std::pair<int, int>> phrasesOf(std::string_view text) {
    std::vector<std::pair<int, int>> phrases;
    int start = 0;
    Kind before = Kind::Space;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        // Taking the kind before it keeps らーめん whole; as a Word the mark would be cut from ら.
        const Kind kind = c == kLongMark ? before : kindOf(c);
        const int offset = static_cast<int>(at - text.data());
        // The first character follows a made-up Space, which may count as an end; offset > start
        // keeps out the empty phrase.
        if (offset > start && endsBetween(before, kind)) {
            phrases.emplace_back(start, offset);
            start = offset;
        }
        before = kind;
    }
    if (start < static_cast<int>(text.size())) phrases.emplace_back(start, static_cast<int>(text.size()));
    return phrases;
}

} // namespace platform
