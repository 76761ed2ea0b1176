/*
 * Hands out the words of one script line from left to right and turns each into a checked value.
 * The typed readers take their word through Next, which moves the position on, and call Refuse if
 * it does not fit; Refuse therefore looks one place back. Too few or too many words lead to Usage
 * instead. Both leave by throwing Refused, so a reader that returns has a valid value.
 */
#include "app/script/ScriptArgs.h"

#include "engine/core/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

ScriptArgs::ScriptArgs(const ScriptCommand& command, std::vector<std::string> words)
    : usage_(command.Usage()), name_(command.name), words_(std::move(words)) {
    // Makes names_ run parallel to words_: `"PATH" X [S]` becomes PATH, X, S, so names_[i] names
    // words_[i].
    for (std::string name : engine::TextFormat::Split(command.arguments, ' ')) {
        std::erase_if(name, [](char c) { return c == '"' || c == '[' || c == ']'; });
        if (!name.empty())
            names_.push_back(name);
    }
}

const std::string& ScriptArgs::Next() {
    if (!More())
        Usage();
    // The reference points into words_, which no reader changes, so callers may hold it while they
    // parse.
    return words_[next_++];
}

void ScriptArgs::Usage() const {
    throw Refused("usage: " + usage_);
}

void ScriptArgs::Refuse(const std::string& mustBe) const {
    // Needs a word already taken by Next: with next_ at 0 the index would wrap around.
    const std::string& word = words_[next_ - 1];
    const std::string name = next_ - 1 < names_.size() ? names_[next_ - 1] : std::string();
    // A named argument ("X", "S|never") is named; one written as its words ("down|up") is not.
    for (const std::string& part : engine::TextFormat::Split(name, '|'))
        if (std::any_of(part.begin(), part.end(), [](unsigned char c) { return std::isupper(c); }))
            throw Refused(name_ + ": " + part + " must be " + mustBe + ", not \"" + word + "\"");
    // Reached when no part of the name has a capital, as for "down|up", or when the word has no
    // name: `key: "left" is not down or up`.
    throw Refused(name_ + ": \"" + word + "\" is not " + mustBe);
}

bool ScriptArgs::Skip(std::string_view word) {
    // A word that differs stays unread for the next reader.
    if (!More() || words_[next_] != word)
        return false;
    ++next_;
    return true;
}

std::string ScriptArgs::Text() {
    return Next();
}

int ScriptArgs::WholeNumber(int min, int max) {
    int value = 0;
    if (!engine::TextFormat::ParseInt(Next(), value) || value < min || value > max)
        Refuse("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

float ScriptArgs::Number(float min, float max) {
    float value = 0;
    // The isfinite test is needed because NaN compares false with both limits and would slip
    // through.
    if (!engine::TextFormat::ParseFloat(Next(), value) || !std::isfinite(value) || value < min || value > max)
        Refuse("a number from " + engine::TextFormat::ToText(min) + " to " + engine::TextFormat::ToText(max));
    return value;
}

double ScriptArgs::Degrees(double limit) {
    const std::string& word = Next();
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing must end at the word's end, so "12abc" is refused and not read as 12.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < -limit ||
        value > limit)
        Refuse("a number of degrees from " + engine::TextFormat::ToText(-limit) + " to " +
               engine::TextFormat::ToText(limit));
    return value;
}

float ScriptArgs::AnyFloat() {
    float value = 0;
    if (!engine::TextFormat::ParseFloat(Next(), value))
        Refuse("a number");
    return value;
}

bool ScriptArgs::Bool() {
    const std::string& word = Next();
    if (word != "true" && word != "false")
        Refuse("true or false");
    return word == "true";
}

std::string ScriptArgs::Choice(std::initializer_list<const char*> choices) {
    const std::string& word = Next();
    std::string list;
    std::size_t i = 0;
    for (const char* choice : choices) {
        if (word == choice)
            return choice;
        // Builds the list for the refusal: three choices a, b, c give "a, b or c".
        list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string(choice);
        ++i;
    }
    // Refuse never returns, so no value is needed after it.
    Refuse(list);
}

std::string ScriptArgs::Word(bool (*accept)(std::string_view), const std::string& what) {
    const std::string& word = Next();
    if (!accept(word))
        Refuse(what);
    return word;
}

std::vector<std::string> ScriptArgs::Rest() {
    std::vector<std::string> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
    // Marks all words as read, so that a following End passes.
    next_ = words_.size();
    return rest;
}

void ScriptArgs::End() const {
    // A leftover word fits no argument, so the whole usage is shown.
    if (More())
        Usage();
}
