/*
 * Rewrites a source tree into plain data by copying it recursively. Scalars have their variables
 * filled in; lists and maps are copied item by item, with each map item repeated or dropped as its
 * directives say. A copied map that has a "use" is then replaced by the include it names, with the
 * caller's keys laid over it. Expansion only reads the globals and includes, so these must be
 * added beforehand.
 */
#include "content/source/Expander.h"

#include <algorithm>
#include <cctype>

#include "content/source/Arithmetic.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr int kDeepestInclude = 16;

// These steer the expansion and are not copied to the result.
bool isDirective(std::string_view key) { return key == "for" || key == "if" || key == "unless" || key == "params"; }
// Under these keys, a caller's items join those of the include rather than replace them.
bool isAdditive(std::string_view key) { return key == "children" || key == "animations" || key == "skins"; }
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// False are null, "false" and whatever works out to zero, such as "2 - 2". Text that is not a sum
// counts as true, since an empty optional differs from 0.
bool isTrue(const Source& value) { return !value.isNull() && value.scalar != "false" && evaluate(value.scalar) != 0.f; }

bool hasKey(const Source& map, std::string_view key) {
    return std::ranges::any_of(map.items, [&](const Source& member) { return member.key == key; });
}

std::string_view takeName(std::string_view& text) {
    const std::string_view name = text.substr(0, std::ranges::find_if_not(text, isNameCharacter) - text.begin());
    text.remove_prefix(name.size());
    return name;
}

/// What stands between the bracket that the text starts with and its partner.
std::string_view takeBracketed(std::string_view& text, const Source& where) {
    int open = 0;
    // The text must start with "(". From "(a * (b + 1)) px" this returns "a * (b + 1)" and leaves
    // " px".
    for (size_t i = 0; i < text.size(); ++i) {
        open += (text[i] == '(') - (text[i] == ')');
        if (open > 0) continue;
        const std::string_view inside = text.substr(1, i - 1);
        text.remove_prefix(i + 1);
        return inside;
    }
    where.fail("a bracket is not closed");
}

/// A sum goes in as its result, so that `$width / 2` divides all of it.
std::string embedded(const Source& value) {
    // A width of "10 + 4" goes in as 14, so half of it is 7 and not 10 + 4 / 2 = 12. A plain
    // number keeps its spelling.
    const auto number = evaluate(value.text());
    return number && !parseFloat(value.scalar) ? toText(*number) : value.scalar;
}

/// Consumes a variable's name, and ".x" or ".y" after a pair.
std::string takeVariable(std::string_view& text, const Variables& variables, const Source& where) {
    const std::string_view name = takeName(text);
    const auto found = variables.find(name);
    if (found == variables.end()) where.fail(concat("unknown variable '$", name, "'"));
    const Source& value = found->second;
    // Only a list takes the suffix. After any other value, ".x" stays in the text as ordinary
    // characters.
    if (!value.isList() || !(text.starts_with(".x") || text.starts_with(".y"))) return embedded(value);
    const float half = value.pair()[text[1] - 'x'];
    text.remove_prefix(2);
    return toText(half);
}

/// The inside of `$(...)`: a variable, or a sum in which variables may go without their dollar sign.
std::string calculate(std::string_view inside, const Variables& variables, const Source& where) {
    std::string text;
    for (std::string_view rest = inside; !rest.empty();) {
        // A letter starts a name; digits, operators and brackets are copied, and a dollar sign is
        // dropped. With w at 10, both "w / 4" and "$w / 4" become "10 / 4".
        if (std::isalpha(static_cast<unsigned char>(rest.front()))) {
            text += takeVariable(rest, variables, where);
        } else {
            if (rest.front() != '$') text += rest.front();
            rest.remove_prefix(1);
        }
    }
    // A lone variable may hold any text, so it is passed on as it is. Everything else has to work
    // out to a number.
    return variables.contains(inside) ? text : toText(where.withText(text).number());
}

/// The items of a list, or the whole numbers of "first..last".
std::vector<Source> valuesOf(const Source& range) {
    if (!range.isScalar()) return range.list();
    const size_t dots = range.scalar.find("..");
    if (dots == std::string::npos) range.fail("expected a list or a range such as 0..7");
    const int last = range.withText(range.scalar.substr(dots + 2)).integer();
    std::vector<Source> values;
    // Both ends are included: "0..3" gives four values. A last number below the first gives none.
    for (int i = range.withText(range.scalar.substr(0, dots)).integer(); i <= last; ++i) {
        values.push_back(range.withText(toText(i)));
    }
    return values;
}

// Each row starts from its own copy of the outer variables, so its members hide outer ones of the
// same name without reaching the next row.
std::vector<Variables> everyRow(const Source& rows, const Variables& outer) {
    std::vector<Variables> result;
    for (const Source& row : rows.list()) {
        Variables& variables = result.emplace_back(outer);
        for (const Source& member : row.members()) variables[member.key] = member;
    }
    return result;
}

// Starts with one set and multiplies it by each range in turn, the last range changing fastest: x
// in 0..1 and y in 0..2 give six sets. An empty range leaves no sets at all.
std::vector<Variables> everyCombination(const Source& ranges, const Variables& outer) {
    std::vector<Variables> result{outer};
    for (const Source& range : ranges.members()) {
        std::vector<Variables> longer;
        for (const Variables& known : result) {
            for (const Source& value : valuesOf(range)) longer.emplace_back(known)[range.key] = value;
        }
        result = std::move(longer);
    }
    return result;
}

// Adds a new key or replaces the old value. Additive keys of the same kind are joined, with the
// caller's items after those already there.
void overlay(Source& node, const Source& member) {
    const auto existing = std::ranges::find(node.items, member.key, &Source::key);
    if (existing == node.items.end()) {
        node.items.push_back(member);
    } else if (isAdditive(member.key) && existing->kind == member.kind) {
        existing->items.insert(existing->items.end(), member.items.begin(), member.items.end());
    } else {
        *existing = member;
    }
}

}  // namespace

// Goes through the text once; what is filled in is not searched for further variables. A dollar
// sign before anything but a letter or "(" stays, as in "$5".
std::string interpolate(std::string_view text, const Variables& variables, const Source& where) {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            result += calculate(takeBracketed(text, where), variables, where);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            result += takeVariable(text, variables, where);
        } else {
            result += '$';
        }
    }
    return result.append(text);
}

void Expander::addInclude(const Source& definition) {
    const auto [entry, isNew] = includes_.emplace(definition.key, definition);
    if (!isNew) definition.fail(concat("the include '", definition.key, "' is also at ", entry->second.place()));
}

Source Expander::expand(const Source& source, const Variables& variables, int depth) const {
    if (source.isScalar()) {
        // A scalar that is nothing but a variable becomes its whole value, so lists and maps can
        // be handed on too. Inside longer text, only the value's text goes in.
        const auto whole = source.scalar.starts_with('$') ? variables.find(source.scalar.substr(1)) : variables.end();
        return whole != variables.end() ? whole->second
                                        : source.withText(interpolate(source.scalar, variables, source));
    }
    const Source result = expandItems(source, variables, depth);
    // Looked up after the items are expanded, so the name of the include may itself come from a
    // variable.
    return result.find("use") ? instantiate(result, depth) : result;
}

Source Expander::expandItems(const Source& source, const Variables& variables, int depth) const {
    Source result{.kind = source.kind, .key = source.key, .file = source.file, .line = source.line};
    const auto add = [&](const Source& item, const Variables& inner) {
        result.items.push_back(expand(item, inner, depth));
        // Set after expansion, since a value taken from a variable brings that variable's key with
        // it.
        result.items.back().key = interpolate(item.key, inner, item);
    };
    for (const Source& item : source.items) {
        if (isDirective(item.key)) continue;
        if (!item.isMap()) {
            add(item, variables);
            continue;
        }
        // The directives of a map are handled here, by its parent. The expansion of the map itself
        // only skips them.
        for (const Variables& inner : repetitions(item, variables, depth)) add(item, inner);
    }
    return result;
}

std::vector<Variables> Expander::repetitions(const Source& map, const Variables& variables, int depth) const {
    std::vector<Variables> result{variables};
    if (const Source* written = map.find("for")) {
        // Expanded first, so that ranges can use variables. A list gives one repetition per row, a
        // map one per combination.
        const Source loop = expand(*written, variables, depth);
        result = loop.isList() ? everyRow(loop, variables) : everyCombination(loop, variables);
        // Numbered before the conditions are applied, so the survivors keep their numbers: of
        // 0..3, the condition "$index % 2" keeps 1 and 3.
        for (size_t i = 0; i < result.size(); ++i) result[i]["index"] = loop.withText(toText(i));
    }
    const Source* wanted = map.find("if");
    const Source* unwanted = map.find("unless");
    // Conditions are expanded with the variables of each repetition, and so can depend on the
    // loop.
    std::erase_if(result, [&](const Variables& inner) {
        return (wanted && !isTrue(expand(*wanted, inner, depth))) ||
               (unwanted && isTrue(expand(*unwanted, inner, depth)));
    });
    return result;
}

Source Expander::instantiate(const Source& call, int depth) const {
    const Source& name = call.require("use");
    const auto found = includes_.find(name.text());
    if (found == includes_.end()) name.fail(concat("unknown include '", name.scalar, "'"));
    // The depth grows with every nested include. Without this limit, one that uses itself would
    // recurse without end.
    if (depth == kDeepestInclude) name.fail(concat("the include '", name.scalar, "' uses itself"));

    const Source& definition = found->second;
    const Source* parameters = definition.find("params");
    const Variables variables = bindParameters(definition, call, depth + 1);
    // Without parameters of its own, an include that uses another is a preset: the caller's keys reach that one.
    Source node = parameters ? expand(definition, variables, depth + 1) : expandItems(definition, variables, depth + 1);
    // The caller's remaining keys go over the include's own. Parameters have already been used up
    // as variables, and a null leaves the include's value in place.
    for (const Source& member : call.items) {
        const bool isParameter = parameters && hasKey(*parameters, member.key);
        if (member.key != "use" && !isParameter && !member.isNull()) overlay(node, member);
    }
    // Later problems are then reported where the include is used, not where it is defined.
    node.file = call.file;
    node.line = call.line;
    // The "use" of a preset is resolved only now, after the overlay, so that the caller's keys can
    // serve as its arguments.
    return node.find("use") ? instantiate(node, depth + 1) : node;
}

Variables Expander::bindParameters(const Source& definition, const Source& call, int depth) const {
    // Starts from the globals, not from the variables around the call, so an include sees nothing
    // of its caller but what is passed to it.
    Variables variables = globals_;
    const Source* parameters = definition.find("params");
    if (!parameters) return variables;
    for (const Source& parameter : parameters->members()) {
        const bool isGiven = parameter.scalar == "required" || call.find(parameter.key);
        // A default is expanded with the parameters bound so far, so it can use earlier ones but
        // not later ones: after a size of 30, "$size / 2" becomes "30 / 2".
        variables[parameter.key] = isGiven ? call.require(parameter.key) : expand(parameter, variables, depth);
    }
    return variables;
}

}  // namespace quorrix::content
