/*
 * Reads a score in an extended ABC into voices of timed notes. Header lines set the metre, unit,
 * key, tempo, form and voices; the lines after them fill passages with chords and with written,
 * figured or drummed notes. Within a passage, times count from its own start. At the end the form
 * is walked letter by letter, and the notes of each passage are appended to their voices, shifted
 * by the length so far. Chords must come before the parts that lean on them, and voices must be
 * declared before they play.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "Instruments.h"

namespace studio {
namespace {

struct Passage {
    Harmony harmony;
    std::map<std::string, Notes> notes;
    // Only voices written in ABC have an entry; figures and drums take their length from the
    // chords.
    std::map<std::string, double> written; // How far each voice has been written out.
};

// The delay is in quarter notes. The two lists must not be the same one, since adding would upset
// the loop over it.
void append(Notes& notes, const Notes& more, double delay = 0, int semitones = 0) {
    for (const Note& note : more)
        notes.push_back({note.start + delay, note.length, note.pitch + semitones, note.velocity});
}

bool clashes(const Note& note, const Chord& chord) {
    const auto isTone = [&](int pitch) {
        // Folds the distance from the root into one octave, also when it is negative.
        const int interval = pitchFrom(0, pitch - chord.root);
        return interval == 0 || pitch % 12 == chord.bass || std::ranges::count(chord.tones, interval) > 0;
    };
    // Only a long note a semitone above a chord tone counts. Over C major, a held F clashes with
    // the E below it, while a D does not, as C sharp is no chord tone.
    return note.length > 0.9 && !isTone(note.pitch) && isTone(note.pitch - 1);
}

// Reads a score line by line. The notes themselves are left to abc2midi, a line at a time.
class ScoreReader {
public:
    explicit ScoreReader(const Programs& programs) : programs_(programs) {}

    void read(const Line& line) {
        // Splits a line into tag and rest. The space after a `%%` word belongs to the tag, which
        // is why the comparisons below include it.
        static const std::regex kLine(R"((\[V:|%%\w+ |[A-Z]:)(.*))");
        std::smatch parts;
        if (!std::regex_match(line.text, parts, kLine))
            throw std::runtime_error("neither a field nor a voice");
        const std::string tag = parts[1];
        const std::string rest = parts[2];
        // `P:` has two meanings: until a key is set it gives the form, and afterwards it opens the
        // passage named by its first letter, or goes on with it if it exists. A `Q:` that does not
        // count in quarters falls through to the error at the end.
        if (tag == "M:")
            setMetre(rest);
        else if (tag == "L:")
            unit_ = rest;
        else if (tag == "K:")
            key_ = rest;
        else if (tag == "Q:" && rest.starts_with("1/4="))
            score_.tempo = toNumber(rest.substr(4));
        else if (tag == "V:")
            declareVoice(Options(rest));
        else if (tag == "P:" && key_.empty())
            form_ = rest;
        else if (tag == "P:")
            current_ = &passages_[rest.at(0)];
        else if (tag == "[V:")
            addWritten(rest, line.place);
        else if (tag == "%%chords ")
            passage().harmony.append(rest, barLength_);
        else if (tag == "%%figure ")
            addFigure(rest);
        else if (tag == "%%drum ")
            addDrum(rest);
        else if (tag == "%%repeat ")
            repeat(splitWords(rest));
        else if (tag == "%%double ")
            doubleVoice(splitWords(rest));
        else if (tag == "%%swing ")
            score_.swing = toNumber(rest);
        else if (tag == "%%room ")
            setRoom(splitWords(rest));
        else if (tag != "X:" && tag != "T:")
            throw std::runtime_error("cannot read " + line.text);
    }

    Score finish() {
        if (score_.tempo <= 0 || form_.empty()) throw std::runtime_error("a score needs a tempo and a form");
        // Each letter plays one passage, so `AABA` plays A three times.
        for (const char name : form_) {
            const Passage& played = findPassage(name);
            for (const auto& [player, length] : played.written) {
                // A voice written for only part of a passage is refused, rather than left silent
                // for the rest.
                if (length == played.harmony.length()) continue;
                throw std::runtime_error(player + " has not as many bars as passage " + name + " has chords");
            }
            for (const auto& [player, notes] : played.notes)
                append(voice(player).notes, notes, score_.length);
            // Must follow the appending, which uses the length so far as the start of this
            // passage.
            score_.length += played.harmony.length();
        }
        for (const auto& [player, declared] : score_.voices) {
            if (declared.notes.empty()) throw std::runtime_error(player + " never plays");
        }
        return score_;
    }

private:
    Passage& passage() {
        if (!current_) throw std::runtime_error("no passage has begun");
        return *current_;
    }

    const Passage& findPassage(char name) const {
        if (!passages_.contains(name)) throw std::runtime_error(std::string("there is no passage ") + name);
        return passages_.at(name);
    }

    Score::Voice& voice(const std::string& player) {
        if (!score_.voices.contains(player)) throw std::runtime_error("there is no voice '" + player + "'");
        return score_.voices.at(player);
    }

    void add(const std::string& player, const Notes& notes, double delay = 0, int semitones = 0) {
        // Called only for its check: an undeclared player throws here, before the next line can
        // make an entry for it.
        voice(player);
        append(passage().notes[player], notes, delay, semitones);
        checkRange(passage().notes[player], player);
    }

    void setMetre(const std::string& metre) {
        const std::vector<std::string> numbers = split(metre, '/');
        // In quarter notes: 6/8 gives 3.
        barLength_ = 4 * toNumber(numbers.at(0)) / toNumber(numbers.at(1));
        metre_ = metre;
    }

    void setRoom(const std::vector<std::string>& numbers) {
        score_.roomSeconds = toNumber(numbers.at(0));
        score_.roomLevel = toNumber(numbers.at(1));
    }

    void declareVoice(Options options) {
        const auto whole = [&](const char* key, int fallback) {
            return static_cast<int>(options.number(key, fallback));
        };
        // The floor defaults to the lowest note of the instrument, but never below 34: `piano`
        // gets 34 instead of 24, and `flute` keeps 60.
        const int lowest = findInstrument(options.name()).lowest;
        score_.voices[options.name()] = {
            .level = options.number("level", 0),
            .pan = options.number("pan", 0),
            .octave = whole("octave", 0),
            .touch = options.number("touch", 1),
            .hands = {whole("centre", 60), whole("floor", std::max(lowest, 34)), whole("ring", 0) != 0}};
        options.rejectTheRest();
    }

    void addWritten(const std::string& text, const std::string& place) {
        const std::string player = text.substr(0, text.find(']'));
        const std::string music = text.substr(player.size() + 1);
        // Bars are counted by their closing bar lines, so the last one must be there.
        if (!music.ends_with('|')) throw std::runtime_error("the line does not end at a bar line");
        // After a bar of rest, a first bar that is too short cannot pass for an upbeat.
        Notes notes;
        // The delay takes the added bar of rest off again. With 16 quarters written in 4/4, the
        // first note comes back at 4 and lands at 16 + 4 - 4 = 16.
        append(notes, programs_.readAbc("M:" + metre_ + "\nL:" + unit_ + "\nK:" + key_ + '\n', "Z|" + music),
               passage().written[player] - barLength_, 12 * voice(player).octave);
        add(player, notes);
        // Each `|` counts as one bar, so a doubled bar line would count as two.
        passage().written[player] += barLength_ * std::ranges::count(music, '|');
        if (passage().written[player] > passage().harmony.length())
            throw std::runtime_error("more bars than chords");
        // Looked up only after the length check, since the harmony starts over past its end. A
        // clash is noted for the caller and does not stop the reading. Bars count from 1: in 4/4 a
        // note at 9 is in bar 3.
        for (const Note& note : notes) {
            if (!clashes(note, passage().harmony.at(note.start))) continue;
            score_.clashes.push_back(place + ": pitch " + std::to_string(note.pitch) + " in bar " +
                                     std::to_string(static_cast<int>(note.start / barLength_) + 1));
        }
    }

    void addFigure(const std::string& text) {
        const std::string player = text.substr(0, text.find(' '));
        // The figure covers the chords given so far; chords added later to the passage stay
        // without it.
        add(player,
            playFigure(text.substr(player.size()), passage().harmony, barLength_, voice(player).hands));
    }

    void addDrum(const std::string& text) {
        const std::string drum = text.substr(0, text.find(' '));
        // Brushes take the drum lines if that voice has been declared by now. Otherwise they go to
        // `drums`, which must itself be declared.
        add(score_.voices.contains("brushes") ? "brushes" : "drums",
            playDrum(findDrum(drum), text.substr(drum.size()), passage().harmony.length(), barLength_));
    }

    // A passage, then changes: `flute=oboe` hands a voice's notes to another, `flute=` drops them.
    void repeat(const std::vector<std::string>& words) {
        // Replaces the whole current passage, chords included, so this belongs at its beginning.
        passage() = findPassage(words.at(0)[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::vector<std::string> players = split(words[i], '=');
            if (!passage().notes.contains(players.at(0)))
                throw std::runtime_error(players[0] + " is silent there");
            // The notes must be handed over before they are erased. With `flute=oboe` they join
            // whatever the oboe already plays there.
            if (players.size() > 1) doubleVoice(players);
            passage().notes.erase(players[0]);
            // Without this the dropped voice would still have its length checked at the end.
            passage().written.erase(players[0]);
        }
    }

    // The second player takes up the written notes of the first, each in their own octave.
    void doubleVoice(const std::vector<std::string>& players) {
        // A copy, so that a player may even double itself.
        const Notes notes = passage().notes[players.at(0)];
        // The notes already carry the octave of the first player, so only the difference is added:
        // from octave 1 to octave 0 they go down 12.
        add(players.at(1), notes, 0, 12 * (voice(players.at(1)).octave - voice(players[0]).octave));
    }

    const Programs& programs_;
    Score score_;
    std::string metre_ = "4/4";
    std::string unit_ = "1/8";
    std::string key_;
    std::string form_;
    double barLength_ = 4;
    std::map<char, Passage> passages_;
    // Points into passages_, and stays valid as others are added because a map does not move its
    // elements.
    Passage* current_ = nullptr;
};

} // namespace

Score readScore(const std::filesystem::path& file, const Programs& programs) {
    ScoreReader reader(programs);
    const std::vector<Line> lines = readLines(file, "% ");
    for (const Line& line : lines) line.blame([&] { reader.read(line); });
    // A fault found only at the end is laid to the last line.
    return lines.back().blame([&] { return reader.finish(); });
}

} // namespace studio
