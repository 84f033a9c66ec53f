/*
 * Cuts a source string into paragraphs, each a line of runs that share a font, colour and size.
 * The reader alternates between plain stretches, which append adds in the current font, and
 * special characters, which readSpecial consumes and reports in bytes. Fonts form a stack whose
 * top styles the next text, and text goes to the last paragraph. A reader serves for one call of
 * read, which moves its paragraphs out.
 */
#include "platform/display/Markup.h"

#include <algorithm>
#include <iterator>

#include "platform/Strings.h"
#include "platform/drawing/Color.h"

namespace platform {
namespace {

constexpr double kLargestSize = 200;

// Relies on kFonts and kFontNames having the same order, as the index in one is used in the other.
std::optional<Font> faceNamed(std::string_view name) {
    const auto found = std::ranges::find(kFontNames, name);
    if (found == std::end(kFontNames)) return std::nullopt;
    return kFonts[found - std::begin(kFontNames)];
}

class ParagraphReader {
public:
    explicit ParagraphReader(const TextStyle& style) : fonts_{{"", style.color, style.size}} {}

    std::vector<TextLine> read(std::string_view source, bool html) {
        while (!source.empty()) {
            // Without html the search stops at line ends alone, so < and & stay plain text. If
            // nothing is found, npos is cut down to the length and the rest is taken whole.
            const auto plain = std::min(source.find_first_of(html ? "\r\n<&" : "\r\n"), source.size());
            append(source.substr(0, plain));
            source.remove_prefix(plain);
            if (!source.empty()) source.remove_prefix(readSpecial(source));
        }
        return std::move(paragraphs_);
    }

private:
    // Returns how many bytes it used.
    std::size_t readSpecial(std::string_view source) {
        if (source.front() == '&') return readEntity(source);
        if (source.front() == '<') {
            const auto end = source.find('>');
            // A tag that is never closed swallows the rest of the source.
            if (end == std::string_view::npos) return source.size();
            readTag(split(source.substr(1, end - 1), " =\"'\r\n"));
            return end + 1;
        }
        paragraphs_.emplace_back();
        // A pair of \r and \n is one line end, not two, while either of them alone also starts a
        // paragraph.
        return source.starts_with("\r\n") ? 2 : 1;
    }

    std::size_t readEntity(std::string_view source) {
        // The bare & must stay last: it matches whatever the others do not, so the search always
        // finds an entry. An unknown entity such as &nbsp; gives a plain & and the text "nbsp;"
        // after it.
        static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&", "&"}};
        const auto* entity = std::ranges::find_if(
            kEntities, [&](const auto& known) { return source.starts_with(known.first); });
        append(entity->second);
        return entity->first.size();
    }

    void readTag(const std::vector<std::string>& words) {
        if (words.empty()) return;
        if (words[0] == "br" || words[0] == "br/") paragraphs_.emplace_back();
        // The base font at the bottom is never popped, so a surplus closing tag does nothing and
        // back() always has an element.
        if (words[0] == "/font" && fonts_.size() > 1) fonts_.pop_back();
        if (words[0] != "font") return;
        TextRun font = fonts_.back();
        // Looks at each word with the one after it, as a name and its value. Values that cannot be
        // read are passed over, and a size of 300 becomes 200.
        for (std::size_t i = 1; i + 1 < words.size(); ++i) {
            const auto color = Color::parse(words[i + 1]);
            const auto size = parseNumber(words[i + 1]);
            if (words[i] == "color" && color) font.color = color->rgb();
            if (words[i] == "size" && size) font.size = std::clamp(*size, 1.0, kLargestSize);
            if (const auto face = faceNamed(words[i + 1]); words[i] == "face" && face) font.font = face;
        }
        // Pushed even if no attribute was understood, so that the closing tag pops this font and
        // not the one around it.
        fonts_.push_back(font);
    }

    void append(std::string_view text) {
        if (text.empty()) return;
        TextLine& line = paragraphs_.back();
        const TextRun& font = fonts_.back();
        // Text that looks like the run before it joins that run, so an entity in the middle of a
        // word does not split it.
        if (line.empty() || !line.back().looksLike(font)) line.push_back(font);
        line.back().text += text;
    }

    std::vector<TextRun> fonts_; // the open font elements, as runs without text
    std::vector<TextLine> paragraphs_{1};
};

} // namespace

std::vector<TextLine> parseParagraphs(std::string_view source, const TextStyle& style, bool html) {
    return ParagraphReader(style).read(source, html);
}

} // namespace platform
