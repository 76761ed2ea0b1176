#pragma once
// The arguments of one script line, read in order by the command's Read. A reader that finds no word,
// or a word that does not fit, throws Refused with the message the line fails with: the usage when a
// word is missing or left over, else what the argument must be ("tap: X must be a number from 0 to 1,
// not \"2\""). Numbers are finite: "nan" and "inf" never fit.

#include "app/script/ScriptCommand.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ScriptArgs {
public:
    /// A line that cannot run as written; what() is the reason.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The most game time one line may wait or run (an hour), so that a typing error never runs for
    /// ever.
    static constexpr float kMaxSeconds = 3600;
    /// The most frames one line may run: an hour at 60 frames a second.
    static constexpr int kMaxFrames = 216000;

    /// `words`: the line's words after the command's name.
    ScriptArgs(const ScriptCommand& command, std::vector<std::string> words);

    /// True while words are left (for optional arguments).
    bool More() const { return next_ < words_.size(); }
    /// True, and the word is read, when the next word is `word`.
    bool Skip(std::string_view word);
    /// The next word as it stands.
    std::string Text();
    /// A whole number from `min` to `max`.
    int WholeNumber(int min, int max);
    /// A finite number from `min` to `max`.
    float Number(float min, float max);
    /// A latitude (`limit` 90) or longitude (180) in degrees, read in double precision.
    double Degrees(double limit);
    /// Any float, NaN and the infinities included.
    float AnyFloat();
    /// Seconds of game time, from 0 to kMaxSeconds.
    float Seconds() { return Number(0, kMaxSeconds); }
    /// A viewport coordinate, from 0 to 1.
    float Viewport() { return Number(0, 1); }
    /// true or false.
    bool Bool();
    /// One of `choices`, returned as written there.
    std::string Choice(std::initializer_list<const char*> choices);
    /// A word that `accept` takes; `what` says what it must be ("a key name").
    std::string Word(bool (*accept)(std::string_view), const std::string& what);
    /// Every word not read yet.
    std::vector<std::string> Rest();
    /// Refuses the line when words are left over.
    void End() const;

private:
    const std::string& Next();
    [[noreturn]] void Usage() const;
    [[noreturn]] void Refuse(const std::string& mustBe) const;

    std::string usage_;
    std::string name_;
    std::vector<std::string> names_; // the arguments' names in the usage: X, Y, "PATH" as PATH
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};
