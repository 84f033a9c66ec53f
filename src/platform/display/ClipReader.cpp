/*
 * Builds a ClipSpec from a clip's file by descending through its mappings: readTimeline() reads
 * frames, labels, scripts and children, and readChild() reads each child, which may hold a
 * timeline of its own. Each step takes the keys that it knows from a shared Fields, and
 * rejectRest() then refuses what is left, so it comes last for each mapping. Clips named inside
 * are fetched from the library during the read, so their faults show up here and not when a scene
 * is built.
 */
#include "platform/display/ClipReader.h"

#include "platform/Strings.h"
#include "platform/display/Clip.h"

namespace platform {
namespace {

ClipSpec readTimeline(Fields& fields);

// Hands over each property that a child or a key sets.
void readProperties(Fields& fields, const std::function<void(Property, double)>& set) {
    using enum Property;
    // A child's values keep the last call, so the narrower key wins: with at: [10, 20] and y: 5, Y
    // is set to 20 and then to 5. "scale" stands here twice because it sets both axes.
    static const std::pair<const char*, Property> kNames[] = {
        {"x", X},           {"y", Y},           {"scale", ScaleX},      {"scale", ScaleY},
        {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"rotation", Rotation}, {"alpha", Alpha}};
    if (const Field* at = fields.take("at")) {
        set(X, at->point().x);
        set(Y, at->point().y);
    }
    for (const auto& [name, property] : kNames) {
        if (const Field* value = fields.take(name)) set(property, value->number());
    }
}

// A track comes into being only for a property that some key sets; the timeline leaves the others
// alone. The ease of a key serves all its properties.
void readKeys(const Field& keys, ChildSpec& child) {
    for (const auto& entry : keys.entries()) {
        Fields fields(entry.second);
        const Field* easeName = fields.take("ease");
        const auto ease = easeName ? easeNamed(easeName->string()) : Ease::InOut;
        if (!ease) easeName->fail("unknown ease " + easeName->string());
        readProperties(fields, [&](Property property, double value) {
            child.tracks[property].keys.push_back({entry.first.integer(), value, *ease});
        });
        fields.rejectRest();
    }
    // The file may list its keys in any order. Those on equal frames keep the order in which they
    // were read.
    for (auto& [property, track] : child.tracks) std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
}

// Values are filled in with the parameters of the file they stand in, so a clip can pass its own
// parameter on to a clip inside it.
ClipLibrary::Params readParams(const Field* mapping) {
    ClipLibrary::Params params;
    if (!mapping) return params;
    for (const auto& [key, value] : mapping->entries()) params[key.string()] = value.string();
    return params;
}

// "clip" is tried first. A child that has "children" as well leaves that key untaken, and
// rejectRest() refuses it.
std::function<std::unique_ptr<Node>(Stage&)> readKind(Fields& fields) {
    if (const Field* symbol = fields.take("clip")) {
        ClipLibrary& library = symbol->source().library;
        if (!library.has(symbol->string())) symbol->fail("there is no clip " + symbol->string());
        const ClipSpec* design = &library.get(symbol->string(), readParams(fields.take("with")));
        return [design](Stage& stage) { return std::make_unique<Clip>(stage, *design); };
    }
    if (!fields.has("children")) return readLeaf(fields);
    // A clip refers to its design and does not own it. Behind a shared pointer the design keeps
    // its address while the maker is moved or copied along with its ChildSpec.
    const auto design = std::make_shared<ClipSpec>(readTimeline(fields));
    return [design](Stage& stage) { return std::make_unique<Clip>(stage, *design); };
}

ChildSpec readChild(const Field& entry) {
    Fields fields(entry);
    ChildSpec child{.make = readKind(fields)};
    readProperties(
        fields, [&](Property property, double value) { child.values[static_cast<int>(property)] = value; });
    if (const Field* name = fields.take("name")) child.name = name->string();
    if (const Field* mask = fields.take("mask")) child.mask = mask->string();
    if (const Field* origin = fields.take("origin")) child.origin = origin->point();
    if (const Field* hidden = fields.take("hidden")) child.hidden = hidden->flag();
    if (const Field* input = fields.take("input")) child.input = input->flag();
    if (const Field* detail = fields.take("detail")) {
        child.detail = detail->number();
        if (child.detail <= 0 || child.detail > 1) detail->fail("detail lies above 0 and at most 1");
    }
    if (const Field* keys = fields.take("keys")) readKeys(*keys, child);
    // A single value is a list of one, so front and back are the same: span: 3 shows the child on
    // frame 3 alone, span: [3, 8] on 3 to 8. Without a span it is there on every frame.
    if (const Field* span = fields.take("span")) {
        const auto frames = span->list();
        if (frames.empty()) span->fail("a span needs a frame");
        child.firstFrame = frames.front().integer();
        child.lastFrame = frames.back().integer();
    }
    fields.rejectRest();
    return child;
}

int readFrame(const Field& field, const ClipSpec& clip) {
    if (field.integer() < 1 || field.integer() > clip.frames)
        field.fail("the clip has no frame " + field.string());
    return field.integer();
}

ScriptStep readStep(const std::vector<std::string>& words, const Field& script, const ClipSpec& clip) {
    using enum ScriptStep::Verb;
    static const std::map<std::string, ScriptStep::Verb> kVerbs{
        {"stop", Stop}, {"play", Play}, {"show", Show}, {"hide", Hide},
        {"goto", Goto}, {"hold", Hold}, {"pass", Pass}, {"call", Call}};
    if (!kVerbs.contains(words.front()) || words.size() > 2)
        script.fail("cannot read \"" + words.front() + "\"");
    ScriptStep step{kVerbs.at(words.front()), words.size() == 2 ? words.back() : ""};
    if (step.verb == Goto || step.verb == Hold) {
        // A label wins over a number of the same spelling. What is neither becomes 0, which the
        // range check below refuses.
        const auto label = clip.labels.find(step.operand);
        step.frame = label != clip.labels.end() ? label->second : parseNumber(step.operand).value_or(0);
        if (step.frame < 1 || step.frame > clip.frames) script.fail("the clip has no frame " + step.operand);
    }
    return step;
}

// The order counts: labels and scripts are checked against the number of frames, and a goto looks
// up the labels. A group inside a file gets that file's symbol, so messages about it name the
// right file.
ClipSpec readTimeline(Fields& fields) {
    ClipSpec clip{.symbol = fields.whole().source().symbol};
    if (const Field* frames = fields.take("frames")) clip.frames = std::max(1, frames->integer());
    if (const Field* labels = fields.take("labels")) {
        for (const auto& [name, frame] : labels->entries())
            clip.labels[name.string()] = readFrame(frame, clip);
    }
    if (const Field* scripts = fields.take("scripts")) {
        for (const auto& [frame, script] : scripts->entries()) {
            // "stop, show door" becomes two steps, Stop and then Show with the operand "door".
            for (const auto& step : split(script.string(), ",")) {
                clip.scripts[readFrame(frame, clip)].push_back(readStep(split(step), script, clip));
            }
        }
    }
    for (const Field& child : fields.need("children").list()) clip.children.push_back(readChild(child));
    return clip;
}

} // namespace

ClipSpec readClip(ClipLibrary& library, const std::string& symbol, const ClipLibrary::Params& params) {
    Field::Source source{library, symbol, params};
    // The fields point to this source and do not copy it, so parameters merged below still reach
    // the values, which are filled in when read. The keys of the top mapping are read right here,
    // with the caller's parameters alone.
    Fields fields(Field(library.file(symbol), source));
    // merge keeps what is there, so the caller's parameters win over the file's defaults: size 10
    // passed in stays 10 though the file says 5.
    source.params.merge(readParams(fields.take("params")));
    ClipSpec clip = readTimeline(fields);
    fields.rejectRest();
    return clip;
}

} // namespace platform
