// make_media <content folder> <font file> <output folder>: synthesises the game's sounds (16-bit mono
// 22050 Hz WAV) and draws its images (PNG) into the output folder: the background theme, the interface
// and creature sounds, one picture per experience of <content folder>/data/experiences (named after
// the asset file, showing the experience's name), the app background and the map marker icon; and it
// builds its models (glTF: a .gltf with its .bin), a lantern. The same inputs give the same bytes on
// every run. Exit status 0 when written, 1 when an input cannot be read or a file cannot be written
// (the message on standard error), 2 for bad arguments.

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Samples per second. The generators divide a sample index by it to get seconds and WriteWav puts
// it in the header, so pitch and length survive a change; the per-sample decay in Rattle would
// not.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
/// Peak level of every sound: -12 dBFS.
constexpr double kPeak = 0.2512;

/// A small deterministic random source (xorshift), the same on every machine.
struct Noise {
    uint32_t state;
    // The state must not be 0: xorshift maps 0 to 0 and would give the same value for ever. Seed 0
    // therefore becomes 1.
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    /// -1..1.
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state runs from 1 to 4294967295; divided by 2147483647.5 that is just above 0 to 2,
        // so the result lies between -1 and 1.
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }
};

/// A one-pole low-pass filter.
struct LowPass {
    double k;
    double y = 0;
    // The share of the distance to the input covered per sample. For a cutoff of 400 Hz it is
    // about 0.108, so a constant input of 1 gives 0.108, then 0.204, and so on towards 1.
    explicit LowPass(double cutoff) : k(1.0 - std::exp(-2.0 * kPi * cutoff / kRate)) {}
    // Keeps the last output, so it has to be called once per sample, in order.
    double Step(double x) { return y += k * (x - y); }
};

/// A two-pole resonant band-pass filter (constant peak gain).
struct BandPass {
    // The coefficients, then the last two inputs and outputs, which start at zero. One filter
    // serves one sound.
    double a1 = 0, a2 = 0, b0 = 0, b2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // `centre` is in Hz and has to stay below half of kRate, 11025; `q` must be above zero, and a
    // larger one gives a narrower band. Dividing by a0 here saves a division per sample. The
    // filter has no term for x1, as that coefficient is zero.
    BandPass(double centre, double q) {
        const double w = 2.0 * kPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Step(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value is moved first; the other way round both would hold the newest sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The sample count is cut to a whole number: 0.07 s is 1543.5 samples and gives 1543.
std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<size_t>(seconds * kRate), 0.0);
}

/// Attack-release envelope over `t` seconds of `length`.
double Envelope(double t, double length, double attack, double release) {
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1.0;
}

// Scales the largest magnitude to `peak`, up or down: a largest value of 2.0 gives a factor of
// 0.1256. It lets the generators mix their layers without regard to the total. Pure silence stays
// as it is, since there is nothing to divide by.
void Normalise(std::vector<double>& s, double peak) {
    double most = 0;
    for (double v : s)
        most = std::max(most, std::abs(v));
    if (most > 0)
        for (double& v : s)
            v *= peak / most;
}

/// A quiet eerie theme of 24 s whose end runs into its start: a drone, a slow minor pad, sparse
/// bell notes and wind, the last second cross-faded into the first.
std::vector<double> BackgroundMusic() {
    const double length = 24.0;
    const double fade = 1.5;
    // The extra 1.5 s are rendered only to be folded onto the start; the result is 24 s, or 529200
    // samples.
    std::vector<double> s = Silence(length + fade);
    Noise noise(7);
    LowPass wind(400);
    const double chords[4][3] = {
        {220.0, 261.63, 329.63}, {207.65, 246.94, 311.13}, {196.0, 233.08, 293.66}, {174.61, 220.0, 277.18}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.5 * std::sin(2 * kPi * 55.0 * t) * (0.8 + 0.2 * std::sin(2 * kPi * t / 8.0));
        v += 0.25 * std::sin(2 * kPi * 82.41 * t + 0.5 * std::sin(2 * kPi * 0.25 * t));
        // Four chords of 6 s each. The time is wrapped at 24 s, so the extra tail plays the first
        // chord, the same one it is faded into.
        const double beat = std::fmod(t, length) / 6.0;
        const int chord = static_cast<int>(beat) % 4;
        const double within = (beat - std::floor(beat)) * 6.0;
        // Zero at both ends of a chord, so the pad is silent at the moment its frequencies jump.
        const double swell = std::sin(kPi * std::min(1.0, within / 6.0));
        // The second sine is 0.3 % sharp and beats slowly against the first, at 0.66 Hz for the
        // 220 Hz note.
        for (double f : chords[chord])
            v += 0.12 * swell * (std::sin(2 * kPi * f * t) + 0.3 * std::sin(2 * kPi * f * 1.003 * t));
        const double gust = 0.5 + 0.5 * std::sin(2 * kPi * t / 12.0 + 1.0);
        v += 0.5 * gust * wind.Step(noise.Next());
        s[i] = v;
    }
    const double bells[][2] = {{1.0, 659.25},  {4.5, 622.25},  {7.0, 783.99},  {10.5, 587.33},
                               {13.0, 659.25}, {16.5, 523.25}, {19.0, 698.46}, {22.0, 554.37}};
    for (const auto& bell : bells) {
        const size_t start = static_cast<size_t>(bell[0] * kRate);
        for (size_t i = 0; i < static_cast<size_t>(4.0 * kRate); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Decays to about 0.004 after the 4 s a note is given, so cutting it there is hardly
            // audible. The 10 ms ramp softens the strike.
            const double env = std::exp(-t * 1.4) * std::min(1.0, t / 0.01);
            const double v =
                env * (std::sin(2 * kPi * bell[1] * t) + 0.4 * std::sin(2 * kPi * bell[1] * 2.76 * t) +
                       0.2 * std::sin(2 * kPi * bell[1] * 5.4 * t));
            s[(start + i) % static_cast<size_t>(length * kRate)] += 0.35 * v;
        }
    }
    // At i = 0 the result is s[n] alone, the sample that followed s[n - 1] when rendered, so
    // drone, pad and wind carry on across the loop point. The weight then moves over to the
    // start's own samples.
    const size_t n = static_cast<size_t>(length * kRate);
    const size_t f = s.size() - n;
    for (size_t i = 0; i < f; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(f);
        s[i] = s[i] * w + s[n + i] * (1.0 - w);
    }
    s.resize(n);
    // Comes after the fade, because mixing two parts changes the levels.
    Normalise(s, kPeak);
    return s;
}

std::vector<double> ButtonClick() {
    std::vector<double> s = Silence(0.07);
    Noise noise(11);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falls to about 0.002 by the end of the 0.07 s, so no release is needed.
        s[i] = std::exp(-t * 90.0) * (std::sin(2 * kPi * 1400.0 * t) + 0.3 * noise.Next()) *
               std::min(1.0, t / 0.001);
    }
    Normalise(s, kPeak);
    return s;
}

std::vector<double> Beam() {
    const double length = 1.4;
    std::vector<double> s = Silence(length);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 300.0 + 500.0 * (t / length) + 12.0 * std::sin(2 * kPi * 7.0 * t);
        // The phase is summed from the current frequency. Computing sin(2 * pi * f * t) with a
        // changing `f` would bend the pitch much further than intended; the other gliding sounds
        // sum their phase for the same reason.
        phase += 2 * kPi * f / kRate;
        s[i] = Envelope(t, length, 0.08, 0.4) *
               (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3.01 * phase));
    }
    Normalise(s, kPeak);
    return s;
}

std::vector<double> Portal() {
    const double length = 2.5;
    std::vector<double> s = Silence(length);
    Noise noise(23);
    BandPass swirl(600, 4);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Swings between 60 and 120 Hz, one and a half times a second.
        const double f = 90.0 + 30.0 * std::sin(2 * kPi * 1.5 * t);
        phase += 2 * kPi * f / kRate;
        const double hiss = swirl.Step(noise.Next()) * (0.6 + 0.4 * std::sin(2 * kPi * 3.0 * t));
        s[i] = Envelope(t, length, 0.6, 0.8) * (std::sin(phase + 2.0 * std::sin(phase * 0.5)) + 1.5 * hiss);
    }
    Normalise(s, kPeak);
    return s;
}

std::vector<double> Door() {
    const double length = 1.6;
    std::vector<double> s = Silence(length);
    Noise noise(31);
    LowPass jitter(12);
    BandPass body(900, 3);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // The creak lasts 1.2 s; after 0.05 s of silence the thump begins at 1.25 s.
        if (t < 1.2) {
            const double f = 70.0 + 60.0 * (t / 1.2) + 400.0 * jitter.Step(noise.Next());
            // The jitter can push the frequency far down; the floor of 20 Hz keeps the phase
            // moving forwards.
            phase += 2 * kPi * std::max(20.0, f) / kRate;
            // The fractional part of the turn count, stretched to -1..1: a phase of pi gives 0,
            // one of 1.5 * pi gives 0.5.
            const double saw = 2.0 * (phase / (2 * kPi) - std::floor(phase / (2 * kPi))) - 1.0;
            v = body.Step(saw) * 2.0 * Envelope(t, 1.2, 0.1, 0.2);
        }
        if (t >= 1.25) {
            // Time since the thump began, so its decay starts at full level.
            const double u = t - 1.25;
            v += std::exp(-u * 18.0) * (std::sin(2 * kPi * 60.0 * u) + 0.3 * noise.Next());
        }
        s[i] = v;
    }
    Normalise(s, kPeak);
    return s;
}

/// A creature voice: a buzzing source with a pitch contour through two formants.
std::vector<double> Voice(double length, double pitchFrom, double pitchTo, double formant1, double formant2,
                          uint32_t seed) {
    std::vector<double> s = Silence(length);
    Noise noise(seed);
    BandPass f1(formant1, 5);
    BandPass f2(formant2, 6);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / length;
        // A straight glide plus a vibrato of 8 Hz either way. From 60 to 110 Hz the middle of the
        // sound lies around 85 Hz.
        const double pitch = pitchFrom + (pitchTo - pitchFrom) * x + 8.0 * std::sin(2 * kPi * 5.5 * t);
        phase += 2 * kPi * pitch / kRate;
        const double saw = 2.0 * (phase / (2 * kPi) - std::floor(phase / (2 * kPi))) - 1.0;
        const double source = saw + 0.2 * noise.Next();
        // Both filters hear the same source side by side, and the second is mixed in more softly.
        // Chaining them would leave little, as each removes most of what the other passes.
        s[i] = Envelope(t, length, 0.05, 0.25) * (f1.Step(source) + 0.7 * f2.Step(source));
    }
    Normalise(s, kPeak);
    return s;
}

/// A struck bell: partials at `ratios` of `pitch`, each dying away `decay` times faster the higher it
/// is, struck `strikes` times `gap` seconds apart.
std::vector<double> Bell(double length, double pitch, std::vector<double> ratios, double decay, int strikes,
                         double gap) {
    std::vector<double> s = Silence(length);
    // Each strike is added from its own start to the end of the sound, so earlier strikes ring on
    // beneath it.
    for (int k = 0; k < strikes; ++k)
        for (size_t i = static_cast<size_t>(k * gap * kRate); i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate - k * gap;
            double v = 0;
            // Partial p starts at 1 / (1 + p) of the first one's level. With a decay of 3.0 three
            // partials fade at rates of 3.0, 4.8 and 6.6 per second, so the tone grows purer as it
            // dies.
            for (size_t p = 0; p < ratios.size(); ++p)
                v += std::exp(-t * decay * (1.0 + 0.6 * static_cast<double>(p))) /
                     (1.0 + static_cast<double>(p)) * std::sin(2 * kPi * pitch * ratios[p] * t);
            // The 4 ms ramp belongs to each strike, while the envelope runs on the time of the
            // whole sound and fades everything out once, in its last 0.1 s.
            s[i] +=
                v * std::min(1.0, t / 0.004) * Envelope(static_cast<double>(i) / kRate, length, 0.001, 0.1);
        }
    Normalise(s, kPeak);
    return s;
}

/// Breath through a resonance: band-passed noise in `pulses` swells (in and out).
std::vector<double> Breath(double length, double centre, double q, int pulses, uint32_t seed) {
    std::vector<double> s = Silence(length);
    Noise noise(seed);
    BandPass body(centre, q);
    LowPass air(centre * 2.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The remainder is the position within the current pulse, and the squared sine is zero at
        // both of its ends. Two pulses in 1.4 s peak at 0.35 s and 1.05 s.
        const double swell = std::pow(std::sin(kPi * std::fmod(t * pulses / length, 1.0)), 2.0);
        s[i] =
            swell * (body.Step(noise.Next()) + 0.3 * air.Step(noise.Next())) * Envelope(t, length, 0.05, 0.1);
    }
    Normalise(s, kPeak);
    return s;
}

/// Knuckles on wood: `count` knocks `gap` seconds apart, each a low thump with a click.
std::vector<double> Knocks(int count, double gap, double pitch, uint32_t seed) {
    std::vector<double> s = Silence(gap * count + 0.3);
    Noise noise(seed);
    for (int k = 0; k < count; ++k)
        for (size_t i = static_cast<size_t>(k * gap * kRate); i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate - k * gap;
            // By now the thump has fallen below 0.0002. With a gap of 0.22 s the next knock has
            // already begun, which is why samples are added and not assigned.
            if (t > 0.25)
                break;
            s[i] += std::exp(-t * 35.0) * std::sin(2 * kPi * pitch * t) +
                    0.5 * std::exp(-t * 300.0) * noise.Next();
        }
    Normalise(s, kPeak);
    return s;
}

/// Dry bones: short hollow clicks at random moments, about `rate` a second.
std::vector<double> Rattle(double length, double rate, uint32_t seed) {
    std::vector<double> s = Silence(length);
    Noise noise(seed);
    BandPass hollow(1800, 3);
    double hit = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A uniform value from -1 to 1 passes this threshold with probability rate / kRate, so
        // about `rate` samples a second do. For a rate of 40 the threshold is about 0.9964.
        if (noise.Next() > 1.0 - 2.0 * rate / kRate)
            hit = 1.0;
        // Halves the level about every 86 samples, or 4 ms. A new hit sets it back to 1 instead of
        // adding to it, so close hits do not pile up.
        hit *= 0.992;
        s[i] = hollow.Step(hit * noise.Next()) * Envelope(t, length, 0.02, 0.15);
    }
    Normalise(s, kPeak);
    return s;
}

/// A closed-mouth hum: a soft tone and its harmonics with a slow vibrato, gliding from `from` to `to`.
std::vector<double> Hum(double length, double from, double to, double shimmer) {
    std::vector<double> s = Silence(length);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = from + (to - from) * t / length + 3.0 * std::sin(2 * kPi * 4.5 * t);
        phase += 2 * kPi * f / kRate;
        // `shimmer` sets the strength of a partial slightly off the seventh harmonic that comes
        // and goes 1.3 times a second; 0 leaves it out.
        s[i] = Envelope(t, length, 0.12, 0.3) *
               (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase) +
                shimmer * std::sin(phase * 7.01) * (0.5 + 0.5 * std::sin(2 * kPi * 1.3 * t)));
    }
    Normalise(s, kPeak);
    return s;
}

/// Throat-clearing: `count` short noisy bursts through the voice's formants.
std::vector<double> Cough(int count, double gap, uint32_t seed) {
    std::vector<double> s = Silence(gap * count + 0.2);
    Noise noise(seed);
    BandPass chest(450, 2), throat(1500, 3);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Time within the current burst. Two bursts 0.28 s apart start at 0 and 0.28 s; from 0.56
        // s the count test silences the input and the last 0.2 s hold only the ringing of the
        // filters.
        const double u = std::fmod(t, gap);
        const double burst =
            static_cast<int>(t / gap) < count ? std::exp(-u * 18.0) * std::min(1.0, u / 0.008) : 0;
        const double x = noise.Next() * burst;
        s[i] = chest.Step(x) + 0.6 * throat.Step(x);
    }
    Normalise(s, kPeak);
    return s;
}

/// One sound file of a collectable creature's voice.
struct CreatureSound {
    const char* file;
    std::vector<double> samples;
};

/// The voices of the collectable creatures: each one's awake sound and the sound its voice repeats.
std::vector<CreatureSound> CreatureSounds() {
    // All voices are rendered by this call and held in memory together. The last number of a
    // Voice, Breath, Knocks, Rattle or Cough is its noise seed: changing it alters that file
    // alone. File names must differ, as main writes them all into one folder.
    return {
        {"CryptAwake.wav", Voice(1.2, 60, 110, 320, 800, 101)},
        {"GhoulMoan.wav", Voice(1.1, 95, 70, 380, 950, 103)},
        {"BossAwake.wav", Voice(1.3, 50, 40, 250, 700, 107)},
        {"BossBreath.wav", Breath(1.4, 300, 3, 2, 109)},
        {"SoftChime.wav", Bell(1.2, 1318.5, {1.0, 2.01, 3.0}, 3.0, 2, 0.18)},
        {"BurialAwake.wav", Voice(1.0, 70, 120, 420, 1000, 113)},
        {"ZombieMoan.wav", Voice(1.2, 110, 75, 450, 1100, 127)},
        {"ZombieRise.wav", Voice(1.4, 60, 95, 380, 900, 191)},
        {"ZombieMoan1.wav", Voice(1.3, 105, 70, 430, 1050, 193)},
        {"ZombieMoan2.wav", Voice(1.0, 90, 120, 470, 1150, 197)},
        {"ZombieMoan3.wav", Voice(1.6, 80, 60, 400, 980, 199)},
        {"ZombieGroan.wav", Voice(0.9, 70, 55, 360, 850, 211)},
        {"ZombieHit1.wav", Cough(1, 0.25, 223)},
        {"SonicPulse.wav", Breath(0.45, 2200, 2, 1, 227)},
        {"CatAwake.wav", Voice(0.7, 480, 700, 900, 2600, 131)},
        {"CatYowl.wav", Voice(0.9, 650, 420, 1000, 2800, 137)},
        {"MusicAwake.wav", Hum(0.9, 196, 262, 0.0)},
        {"Hum.wav", Hum(1.2, 220, 196, 0.0)},
        {"DoorsAwake.wav", Knocks(3, 0.22, 110, 139)},
        {"DoorKnock.wav", Knocks(2, 0.3, 95, 149)},
        {"BellsAwake.wav", Bell(1.5, 523.25, {1.0, 2.0, 2.76, 5.4}, 2.0, 1, 0)},
        {"BellToll.wav", Bell(1.5, 392.0, {1.0, 2.0, 2.76, 5.4}, 1.6, 1, 0)},
        // The spirit-banishing experiences: the belfry's two ringings and each kind of creature's voice.
        {"BellToll4s.wav", Bell(4.0, 392.0, {1.0, 2.0, 2.76, 5.4}, 1.2, 3, 1.3)},
        {"BellToll10s.wav", Bell(10.0, 349.2, {1.0, 2.0, 2.76, 5.4}, 1.0, 7, 1.4)},
        {"RingerAwake.wav", Bell(0.9, 1046.5, {1.0, 2.4, 3.9}, 5.0, 4, 0.14)},
        {"RingerMoan1.wav", Voice(1.3, 130, 95, 420, 900, 181)},
        {"RingerMoan2.wav", Voice(1.1, 150, 120, 380, 1000, 191)},
        {"RingerHit.wav", Bell(0.6, 880.0, {1.0, 2.76}, 9.0, 1, 0)},
        {"ShadowRise.wav", Breath(1.2, 900, 1.5, 1, 193)},
        {"ShadowHiss1.wav", Breath(0.8, 4200, 2, 2, 197)},
        {"ShadowHiss2.wav", Breath(1.0, 3000, 1.2, 1, 199)},
        {"ShadowHit.wav", Breath(0.4, 1500, 3, 1, 211)},
        {"SoulAwake.wav", Hum(1.0, 262, 330, 0.3)},
        {"SoulSigh1.wav", Voice(1.2, 240, 180, 700, 1800, 223)},
        {"SoulSigh2.wav", Voice(1.0, 260, 220, 650, 1600, 227)},
        {"SoulHit.wav", Hum(0.5, 392, 523, 0.6)},
        {"FigureAwake.wav", Voice(0.8, 110, 140, 500, 1300, 229)},
        {"FigureMurmur1.wav", Voice(1.0, 120, 105, 520, 1250, 233)},
        {"FigureMurmur2.wav", Voice(0.9, 125, 115, 480, 1350, 239)},
        {"ShadowAwake.wav", Breath(0.9, 2600, 2, 1, 151)},
        {"ShadowWhisper.wav", Breath(1.0, 3400, 1.5, 3, 157)},
        {"ShipAwake.wav", Rattle(0.8, 40, 163)},
        {"BoneRattle.wav", Rattle(0.6, 25, 167)},
        {"DoppelAwake.wav", Hum(1.0, 330, 440, 0.4)},
        {"MirrorHum.wav", Hum(1.2, 440, 415, 0.5)},
        {"WitchAwake.wav", Voice(0.8, 180, 130, 600, 1700, 173)},
        {"StrictCough.wav", Cough(2, 0.28, 179)},
    };
}

/// The beam weapon's three sounds and the ghost ship crew's voices. The loop holds whole cycles of
/// every partial and of its wobble, so it joins itself without a click.
std::vector<CreatureSound> BeamAndCrewSounds() {
    // With `loop` set the envelope is left out, because a fade at either end would be heard on
    // each pass. The length then matters: 1.0 s holds 620 cycles and 6 wobbles, while 1.05 s would
    // hold 651 cycles but 6.3 wobbles, and the ends would not meet.
    auto tone = [](double length, double from, double to, double attack, double release, bool loop) {
        std::vector<double> s = Silence(length);
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double f = from + (to - from) * t / length + 8.0 * std::sin(2 * kPi * 6.0 * t);
            phase += 2 * kPi * f / kRate;
            const double body = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
            s[i] = (loop ? 1.0 : Envelope(t, length, attack, release)) * body;
        }
        Normalise(s, kPeak);
        return s;
    };
    return {
        {"BeamStart.wav", tone(0.35, 180, 620, 0.02, 0.1, false)},
        {"BeamLoop.wav", tone(1.0, 620, 620, 0, 0, true)},
        {"BeamStop.wav", tone(0.4, 620, 150, 0.01, 0.3, false)},
        {"PirateGroan1.wav", Voice(1.1, 85, 60, 400, 900, 181)},
        {"PirateGroan2.wav", Voice(0.9, 100, 70, 430, 1000, 191)},
        {"BoneCrack.wav", Rattle(0.25, 120, 193)},
        {"CrewAwake.wav", Rattle(0.7, 35, 197)},
    };
}

// Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go.
bool WriteWav(const fs::path& path, const std::vector<double>& samples, std::string& error) {
    std::vector<uint8_t> bytes;
    // Low byte first, as WAV wants it, whatever the byte order of the machine. Bits above the
    // lowest 16 are dropped.
    auto put16 = [&bytes](uint32_t v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xff));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    };
    auto put32 = [&put16](uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    // Copies exactly four characters without a terminator, so the string needs at least four; "fmt
    // " has its trailing space for that reason.
    auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, and the samples. 1543 samples are 3086 bytes and give 3122.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format 1 is PCM and the second 1 is the channel count. Then come the rate, bytes per second,
    // bytes per frame and bits per sample. The last three follow from 16-bit mono and have to
    // change together with it.
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (double v : samples) {
        // The clamp keeps the product within 16 bits, where a larger one would wrap to the other
        // sign. The usual peak of 0.2512 becomes 8231, and -8231 is stored as 57305, its two's
        // complement.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that could not be opened ignores the write and stays failed, so one test covers
    // both cases.
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Channels from 0 to 1; WritePng turns them into bytes.
struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    // Clamped, so callers may pass a position beyond either end and get the end colour. Sky relies
    // on this below its horizon.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// An RGBA image, rows from the top, 0..1 per channel.
struct Image {
    int width;
    int height;
    std::vector<double> px;
    // Starts as transparent black.
    Image(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0.0) {}
    // Does no range check; Blend is the one that does. In an image 128 wide, pixel (2, 1) starts
    // at (128 + 2) * 4 = 520.
    double* At(int x, int y) {
        return &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    void Blend(int x, int y, Rgb c, double alpha) {
        // Pixels outside are ignored, so shapes, glows and letters may hang over the edge without
        // clipping of their own.
        if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0)
            return;
        alpha = std::min(1.0, alpha);
        double* p = At(x, y);
        p[0] += (c.r - p[0]) * alpha;
        p[1] += (c.g - p[1]) * alpha;
        p[2] += (c.b - p[2]) * alpha;
        // Opacity only grows towards 1: a half-covering colour over a half-opaque pixel gives
        // 0.75.
        p[3] = p[3] + (1.0 - p[3]) * alpha;
    }
};

bool WritePng(const fs::path& path, const Image& image, std::string& error) {
    std::vector<uint8_t> bytes(image.px.size());
    // Rounds to the nearest byte, so 0.5 becomes 128. The clamp keeps the cast within 0 to 255.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(image.px[i], 0.0, 1.0) * 255.0));
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, bytes.data(), image.width * 4)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

const Rgb kSkyTop{0.04, 0.03, 0.10};
const Rgb kSkyMid{0.18, 0.09, 0.24};
const Rgb kHorizon{0.55, 0.25, 0.28};
const Rgb kHillFar{0.10, 0.06, 0.14};
// Also the colour of Silhouette's shapes, which therefore merge with the hill they stand on.
const Rgb kHillNear{0.03, 0.02, 0.05};
const Rgb kMoon{0.93, 0.90, 0.78};
const Rgb kText{0.92, 0.88, 0.95};

// `horizon` is a fraction of the height and must be above zero. At 0.72 the first blend ends at
// 0.432 of the height and the second at 0.72; rows further down keep the horizon colour. It paints
// each pixel fully opaque, so it has to be the first layer.
void Sky(Image& image, double horizon) {
    for (int y = 0; y < image.height; ++y) {
        const double v = static_cast<double>(y) / image.height;
        const Rgb c = v < horizon * 0.6 ? Mix(kSkyTop, kSkyMid, v / (horizon * 0.6))
                                        : Mix(kSkyMid, kHorizon, (v - horizon * 0.6) / (horizon * 0.4));
        for (int x = 0; x < image.width; ++x)
            image.Blend(x, y, c, 1.0);
    }
}

void Moon(Image& image, double cx, double cy, double radius) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Measured from the pixel's centre, hence the 0.5.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The edge is one pixel wide: a pixel whose centre lies exactly on the radius is half
            // covered, which smooths the outline.
            image.Blend(x, y, kMoon, std::clamp(radius - d + 0.5, 0.0, 1.0));
            // The halo starts at a quarter of full strength and drops to about a third of that
            // with every 0.8 radii outwards.
            if (d > radius)
                image.Blend(x, y, kMoon, 0.25 * std::exp(-(d - radius) / (radius * 0.8)));
        }
}

/// Fills below a hill line given as a height (from the top) for each column.
template <typename Profile>
void Hill(Image& image, Rgb colour, Profile profile) {
    for (int x = 0; x < image.width; ++x) {
        const double top = profile(static_cast<double>(x));
        // Starts at the row the line passes through and gives it partial cover: a top of 170.3
        // covers row 170 by 0.7 and the rows below fully. A line above the image starts at row 0.
        for (int y = std::max(0, static_cast<int>(top)); y < image.height; ++y)
            image.Blend(x, y, colour, std::clamp(y + 1.0 - top, 0.0, 1.0));
    }
}

void Rect(Image& image, Rgb colour, double x0, double y0, double x1, double y1) {
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(image.height, static_cast<int>(y1) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(image.width, static_cast<int>(x1) + 1);
             ++x) {
            // How much of the pixel lies between the edges, per axis; the product is the share of
            // its area. A left edge at 10.25 covers column 10 by 0.75. When `x1` is whole, the
            // last column visited gets 0 and is left unpainted.
            const double ax = std::clamp(std::min(x + 1.0 - x0, x1 - x), 0.0, 1.0);
            const double ay = std::clamp(std::min(y + 1.0 - y0, y1 - y), 0.0, 1.0);
            image.Blend(x, y, colour, ax * ay);
        }
}

// Stacks strips one pixel high that widen evenly from the apex at `top` to `halfWidth` at `base`.
// With a height of 50 and a half width of 16, the strip 25 rows down reaches 8 to each side.
// `base` must be greater than `top`, as their difference is the divisor.
void Triangle(Image& image, Rgb colour, double cx, double top, double base, double halfWidth) {
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(image.height, static_cast<int>(base) + 1);
         ++y) {
        const double half = halfWidth * (y - top) / (base - top);
        Rect(image, colour, cx - half, y, cx + half, y + 1);
    }
}

/// A silhouette on the near hill: a spire, a bare tree or a row of gravestones.
void Silhouette(Image& image, int kind, double x, double ground) {
    // `ground` is the hill's height at `x` alone. The shapes reach 4 pixels below it, to stay
    // rooted where the hill falls away to the side.
    if (kind == 0) {
        Rect(image, kHillNear, x - 14, ground - 60, x + 14, ground + 4);
        Triangle(image, kHillNear, x, ground - 110, ground - 60, 16);
        Rect(image, kHorizon, x - 4, ground - 48, x + 4, ground - 34);
    } else if (kind == 1) {
        Rect(image, kHillNear, x - 3, ground - 70, x + 3, ground + 4);
        // Five branches on alternating sides, each 9 pixels above the last and 3 steps shorter:
        // 26, 23, 20, 17 and 14 steps of small overlapping squares that climb 0.7 pixels per step.
        for (int b = 0; b < 5; ++b) {
            const double by = ground - 30 - b * 9;
            const double dir = b % 2 ? 1.0 : -1.0;
            for (int i = 0; i < 26 - b * 3; ++i)
                Rect(image, kHillNear, x + dir * i, by - i * 0.7, x + dir * i + 2, by - i * 0.7 + 2);
        }
    } else {
        // Four stones from x - 40 to x + 38, every second one 5 pixels taller. The narrower block
        // on top suggests a rounded head. Any kind other than 0 and 1 ends up here.
        for (int g = 0; g < 4; ++g) {
            const double gx = x + g * 26 - 40;
            Rect(image, kHillNear, gx - 7, ground - 22 - (g % 2) * 5, gx + 7, ground + 4);
            Rect(image, kHillNear, gx - 4, ground - 26 - (g % 2) * 5, gx + 4, ground - 20);
        }
    }
}

// FNV-1a, with the product wrapping at 32 bits. It is written out because std::hash may differ
// between libraries, and the pictures must not. The unsigned char keeps bytes above 127 from being
// sign-extended.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

/// Draws `text` centred on `cx` with its baseline at `baseline`, `pixels` high.
void Text(Image& image, const stbtt_fontinfo& font, const std::string& text, double cx, double baseline,
          float pixels, Rgb colour, double alpha) {
    // Two passes: the first adds up advances and kerning to find the width, the second draws with
    // the same steps, so the text is centred. Kerning is looked up for neighbouring pairs, hence
    // the test for a next character. Each byte is taken as one code point, and the unsigned cast
    // keeps it from being negative.
    const float scale = stbtt_ScaleForPixelHeight(&font, pixels);
    double width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, static_cast<unsigned char>(text[i]), &advance, &bearing);
        width += advance * scale;
        if (i + 1 < text.size())
            width += scale * stbtt_GetCodepointKernAdvance(&font, static_cast<unsigned char>(text[i]),
                                                           static_cast<unsigned char>(text[i + 1]));
    }
    double pen = cx - width / 2.0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        int w = 0, h = 0, ox = 0, oy = 0;
        // stb_truetype allocates the bitmap, and stbtt_FreeBitmap gives it back below. A glyph
        // without ink, such as a space, has no rows or columns, so nothing is drawn but the pen
        // still moves.
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, scale, scale, c, &w, &h, &ox, &oy);
        // The offsets lead from the pen and baseline to the bitmap's top left corner. Only the
        // drawing position is rounded; `pen` keeps its fraction, so rounding errors do not add up
        // along the line.
        const int left = static_cast<int>(std::lround(pen)) + ox;
        const int top = static_cast<int>(std::lround(baseline)) + oy;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.Blend(left + x, top + y, colour, alpha * bitmap[y * w + x] / 255.0);
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
        pen += advance * scale;
        if (i + 1 < text.size())
            pen += scale * stbtt_GetCodepointKernAdvance(&font, c, static_cast<unsigned char>(text[i + 1]));
    }
}

// Layers are painted from back to front. The scenery is chosen by bits of the stem's hash and not
// by the title, so changing an experience's name alters the lettering and leaves the landscape.
Image ExperienceImage(const stbtt_fontinfo& font, const std::string& stem, const std::string& title) {
    Image image(512, 288);
    const uint32_t h = Hash(stem);
    // From 0 to 6.27, about one full turn, so the far hill can start anywhere on its wave.
    const double phase = (h % 628) / 100.0;
    Sky(image, 0.72);
    // Centre from 60 to 449 across and 50 to 89 down, radius 20 to 29, so the disc stays inside
    // the picture and above the hills.
    Moon(image, 60.0 + (h >> 8) % 390, 50.0 + (h >> 4) % 40, 20.0 + (h >> 12) % 10);
    Hill(image, kHillFar,
         [&](double x) { return 170.0 + 18.0 * std::sin(x / 70.0 + phase) + 8.0 * std::sin(x / 23.0); });
    const double sx = 80.0 + (h >> 16) % 350;
    // Used for the hill and again for the silhouette's foot, so that the shape stands on the line
    // that was drawn.
    auto near = [&](double x) {
        return 205.0 + 14.0 * std::sin(x / 95.0 + phase * 2.0) + 5.0 * std::sin(x / 31.0);
    };
    Hill(image, kHillNear, near);
    Silhouette(image, static_cast<int>((h >> 20) % 3), sx, near(sx));
    // A dark copy one pixel to the right and below, drawn first, so that the title stands out from
    // the hill.
    Text(image, font, title, 257, 263, 34.0f, {0, 0, 0}, 0.7);
    Text(image, font, title, 256, 262, 34.0f, kText, 1.0);
    return image;
}

Image AppBackground() {
    Image image(1080, 1920);
    // A horizon of 1.0 stretches the gradient over the full height.
    Sky(image, 1.0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double dx = (x - 540.0) / 540.0;
            const double dy = (y - 960.0) / 960.0;
            // Darkens towards the edges: nothing at the centre, where the value is -0.1 and is
            // clamped, 0.4 at the middle of an edge, and 0.6 in the corners, where 0.9 is cut to
            // the limit.
            image.Blend(x, y, {0, 0, 0}, std::clamp(0.5 * (dx * dx + dy * dy) - 0.1, 0.0, 0.6));
        }
    return image;
}

Image MarkerIcon() {
    Image image(128, 128);
    const Rgb glow{0.55, 0.95, 0.75};
    const Rgb body{0.30, 0.12, 0.42};
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d = std::hypot(px - 64.0, py - 48.0);
            // The pin: a disc and a point below it.
            double inside = std::clamp(36.0 - d + 0.5, 0.0, 1.0);
            // The point narrows from a half width of 28.8 at the disc's centre to 14.4 at y = 84
            // and to 0 at y = 120. Taking the larger of the two covers joins the shapes without
            // blending their overlap twice.
            if (py > 48.0 && py < 120.0) {
                const double half = 36.0 * (120.0 - py) / 72.0 * 0.8;
                inside = std::max(inside, std::clamp(half - std::abs(px - 64.0) + 0.5, 0.0, 1.0));
            }
            // The order matters: the full pin in the glow colour, a darker disc of radius 30 that
            // leaves a rim of 6, and a bright dot of radius 12 on top. Pixels outside the pin stay
            // transparent.
            image.Blend(x, y, glow, inside);
            const double core = std::clamp(30.0 - d + 0.5, 0.0, 1.0);
            image.Blend(x, y, body, core);
            image.Blend(x, y, glow, std::clamp(12.0 - d + 0.5, 0.0, 1.0));
        }
    return image;
}

/// A point or direction of a model, in glTF's space (right-handed, +y up, metres).
struct P3 {
    double x, y, z;
    P3 operator+(P3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    P3 operator-(P3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    P3 operator*(double k) const { return {x * k, y * k, z * k}; }
};

// Swapping the arguments turns the result round; x crossed with y gives z. ModelPart::Triangle
// builds on this sign.
P3 Cross(P3 a, P3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(P3 a, P3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// One primitive of a model: flat-shaded triangles (three corners of their own each), one material.
struct ModelPart {
    std::string material;
    Rgb colour;
    std::vector<float> positions, normals, uv;
    std::vector<uint16_t> indices;

    /// Adds the triangle a, b, c facing away from `inside` (its corners anticlockwise seen from the
    /// front, as glTF has them), with texture coordinates projected from the front.
    void Triangle(P3 a, P3 b, P3 c, P3 inside) {
        // Perpendicular to the triangle, on the side from which a, b, c run anticlockwise. If it
        // points towards `inside`, two corners are swapped and the normal is negated to match, so
        // callers may list corners in either direction.
        P3 n = Cross(b - a, c - a);
        if (Dot(n, (a + b + c) * (1.0 / 3.0) - inside) < 0) {
            std::swap(b, c);
            n = n * -1.0;
        }
        // Must not be zero, so the three corners may not lie on one line.
        const double length = std::sqrt(Dot(n, n));
        for (P3 p : {a, b, c}) {
            // Taken before the corner is appended, so the count of corners so far is the new one's
            // number.
            indices.push_back(static_cast<uint16_t>(positions.size() / 3));
            positions.insert(positions.end(),
                             {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
            normals.insert(normals.end(), {static_cast<float>(n.x / length), static_cast<float>(n.y / length),
                                           static_cast<float>(n.z / length)});
            // Maps x from -0.12..0.12 to 0..1 and y from 0..0.48 to 1..0, as glTF counts v
            // downwards. Depth is ignored, so front and back share coordinates; the top of the
            // lantern's ring goes slightly past the range.
            uv.insert(uv.end(), {static_cast<float>(p.x / 0.24 + 0.5), static_cast<float>(1.0 - p.y / 0.48)});
        }
    }
    // The corners must follow the outline, since the split runs from `a` to `c`; listed crosswise,
    // the two halves would overlap.
    void Quad(P3 a, P3 b, P3 c, P3 d, P3 inside) {
        Triangle(a, b, c, inside);
        Triangle(a, c, d, inside);
    }
    /// A box of `size` centred on `centre`, its sides along the axes.
    void Box(P3 centre, P3 size) {
        const P3 h = size * 0.5;
        // The bits of `i` choose the side on x, y and z: corner 5 is 1 + 4, so right, bottom and
        // front.
        auto corner = [&](int i) {
            return centre + P3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
        };
        // Each row goes once round a face, the first being the four corners with negative z. The
        // direction does not matter, because Triangle turns each half away from the centre.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& f : faces)
            Quad(corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3]), centre);
    }
};

/// The lantern: an iron frame (a base, four posts, a top plate, a pyramid roof and a ring to hang it
/// by) around a glowing glass box; 0.24 m wide and 0.51 m high, standing on the origin.
std::vector<ModelPart> Lantern() {
    ModelPart frame{"Iron", {0.12, 0.11, 0.10}, {}, {}, {}, {}};
    ModelPart glass{"Glass", {1.0, 0.78, 0.35}, {}, {}, {}, {}};
    frame.Box({0, 0.02, 0}, {0.24, 0.04, 0.24});
    frame.Box({0, 0.31, 0}, {0.24, 0.02, 0.24});
    for (double x : {-0.1, 0.1})
        for (double z : {-0.1, 0.1})
            frame.Box({x, 0.175, z}, {0.03, 0.25, 0.03});
    // `roofInside` lies within the pyramid and only tells Triangle which way is out. The eaves sit
    // at 0.32, the upper side of the top plate.
    const P3 apex{0, 0.42, 0}, roofInside{0, 0.35, 0};
    const P3 eaves[4] = {{-0.12, 0.32, -0.12}, {0.12, 0.32, -0.12}, {0.12, 0.32, 0.12}, {-0.12, 0.32, 0.12}};
    for (int i = 0; i < 4; ++i)
        frame.Triangle(eaves[i], eaves[(i + 1) % 4], apex, roofInside);
    // The ring: a tube of 4 sides bent round in 10 steps, upright in the xy plane.
    const P3 ringCentre{0, 0.46, 0};
    const double major = 0.045, minor = 0.01;
    // Step 10 and side 4 come round to step 0 and side 0, so the tube closes without special
    // cases. The extra kPi / 4 turns the square section so that its flat sides face along the
    // axes.
    auto ring = [&](int step, int side) {
        const double a = 2 * kPi * step / 10, b = 2 * kPi * side / 4 + kPi / 4;
        const P3 out{std::cos(a), std::sin(a), 0};
        return ringCentre + out * (major + minor * std::cos(b)) + P3{0, 0, minor * std::sin(b)};
    };
    for (int step = 0; step < 10; ++step) {
        // The reference point is the middle of this segment's tube, not the ring's centre; from
        // there the faces on the inner side of the ring would be turned the wrong way.
        const double mid = 2 * kPi * (step + 0.5) / 10;
        const P3 inside = ringCentre + P3{std::cos(mid), std::sin(mid), 0} * major;
        for (int side = 0; side < 4; ++side)
            frame.Quad(ring(step, side), ring(step + 1, side), ring(step + 1, side + 1), ring(step, side + 1),
                       inside);
    }
    // Half the width is 0.085, exactly where the inner faces of the posts begin, so the glass
    // touches them without cutting in.
    glass.Box({0, 0.175, 0}, {0.17, 0.25, 0.17});
    return {frame, glass};
}

/// Writes `parts` as one glTF mesh of one primitive per part, placed by one node: `<stem>.gltf` and
/// its buffer `<stem>.bin` in `folder`.
bool WriteGltf(const fs::path& folder, const std::string& stem, const std::vector<ModelPart>& parts,
               std::string& error) {
    std::vector<uint8_t> bin;
    nlohmann::json views = nlohmann::json::array(), accessors = nlohmann::json::array(),
                   primitives = nlohmann::json::array(), materials = nlohmann::json::array();
    // Appends a block to the buffer and returns the number of its view. The padding comes before
    // the offset is read, because glTF wants floats at multiples of 4, and an index block of 6
    // bytes would leave the next one at 2.
    auto view = [&](const void* data, size_t bytes, int target) {
        while (bin.size() % 4)
            bin.push_back(0);
        views.push_back(
            {{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", bytes}, {"target", target}});
        // Copied as they lie in memory; glTF buffers are little-endian, so this counts on a
        // machine that is too.
        const auto* b = static_cast<const uint8_t*>(data);
        bin.insert(bin.end(), b, b + bytes);
        return views.size() - 1;
    };
    constexpr int kFloat = 5126, kUnsignedShort = 5123, kArrayBuffer = 34962, kIndexBuffer = 34963;
    for (const ModelPart& part : parts) {
        const size_t count = part.positions.size() / 3;
        // glTF requires the bounds on positions. They start far beyond the model's size, so the
        // first corner replaces them, and i % 3 picks the axis.
        std::vector<float> lo(3, 1e9f), hi(3, -1e9f);
        for (size_t i = 0; i < part.positions.size(); ++i) {
            lo[i % 3] = std::min(lo[i % 3], part.positions[i]);
            hi[i % 3] = std::max(hi[i % 3], part.positions[i]);
        }
        // Four accessors follow in a fixed order: positions, normals, texture coordinates,
        // indices. The primitive refers to them as first to first + 3, so the order of the pushes
        // must not change.
        const size_t first = accessors.size();
        accessors.push_back(
            {{"bufferView", view(part.positions.data(), part.positions.size() * 4, kArrayBuffer)},
             {"componentType", kFloat},
             {"count", count},
             {"type", "VEC3"},
             {"min", lo},
             {"max", hi}});
        accessors.push_back({{"bufferView", view(part.normals.data(), part.normals.size() * 4, kArrayBuffer)},
                             {"componentType", kFloat},
                             {"count", count},
                             {"type", "VEC3"}});
        accessors.push_back({{"bufferView", view(part.uv.data(), part.uv.size() * 4, kArrayBuffer)},
                             {"componentType", kFloat},
                             {"count", count},
                             {"type", "VEC2"}});
        accessors.push_back({{"bufferView", view(part.indices.data(), part.indices.size() * 2, kIndexBuffer)},
                             {"componentType", kUnsignedShort},
                             {"count", part.indices.size()},
                             {"type", "SCALAR"}});
        // materials.size() is the number the material pushed next will get, so this has to come
        // before that push. Mode 4 means separate triangles.
        primitives.push_back(
            {{"attributes", {{"POSITION", first}, {"NORMAL", first + 1}, {"TEXCOORD_0", first + 2}}},
             {"indices", first + 3},
             {"material", materials.size()},
             {"mode", 4}});
        materials.push_back({{"name", part.material},
                             {"pbrMetallicRoughness",
                              {{"baseColorFactor", {part.colour.r, part.colour.g, part.colour.b, 1.0}},
                               {"metallicFactor", 0.0},
                               {"roughnessFactor", 0.8}}}});
    }
    // Has to come before the document is built, which records the buffer's final length.
    while (bin.size() % 4)
        bin.push_back(0);
    // The library turns a list of pairs that begin with strings into an object, so the additional
    // braces around "nodes", "meshes" and the like are what make them arrays of one element.
    const nlohmann::json gltf = {{"asset", {{"version", "2.0"}, {"generator", "make_media"}}},
                                 {"scene", 0},
                                 {"scenes", {{{"nodes", {0}}}}},
                                 {"nodes", {{{"name", stem}, {"mesh", 0}}}},
                                 {"meshes", {{{"name", stem}, {"primitives", primitives}}}},
                                 {"materials", materials},
                                 {"buffers", {{{"uri", stem + ".bin"}, {"byteLength", bin.size()}}}},
                                 {"bufferViews", views},
                                 {"accessors", accessors}};
    std::ofstream bytes(folder / (stem + ".bin"), std::ios::binary);
    bytes.write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
    std::ofstream text(folder / (stem + ".gltf"), std::ios::binary);
    text << gltf.dump(1) << '\n';
    if (!bytes || !text) {
        error = "cannot write " + (folder / (stem + ".gltf")).string();
        return false;
    }
    return true;
}

// An empty file counts as unreadable, so the font code is never given a buffer without data.
bool ReadFile(const fs::path& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_media <content folder> <font file> <output folder>\n");
        return 2;
    }
    const fs::path content(argv[1]);
    const fs::path out(argv[3]);
    // The font keeps a pointer into this buffer, so it must live, unchanged, for as long as text
    // is drawn.
    std::vector<unsigned char> fontData;
    stbtt_fontinfo font{};
    if (!ReadFile(argv[2], fontData) ||
        !stbtt_InitFont(&font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0))) {
        std::fprintf(stderr, "make_media: cannot read the font %s\n", argv[2]);
        return 1;
    }
    // The result is not looked at here; if the folder is missing, the first write fails and
    // reports it.
    std::error_code ec;
    fs::create_directories(out, ec);
    std::string error;
    // The chain stops at the first failure, so `error` keeps the message of the file that failed
    // and the sounds after it are not even rendered.
    bool ok = WriteWav(out / "BackgroundMusic.wav", BackgroundMusic(), error) &&
              WriteWav(out / "ButtonClick.wav", ButtonClick(), error) &&
              WriteWav(out / "Beam.wav", Beam(), error) && WriteWav(out / "Portal.wav", Portal(), error) &&
              WriteWav(out / "Door.wav", Door(), error) &&
              WriteWav(out / "Voice1.wav", Voice(0.9, 140, 90, 500, 1400, 41), error) &&
              WriteWav(out / "Voice2.wav", Voice(0.7, 320, 460, 800, 2200, 43), error) &&
              WriteWav(out / "Voice3.wav", Voice(1.2, 70, 55, 350, 900, 47), error) &&
              WritePng(out / "AppBackground.png", AppBackground(), error) &&
              WritePng(out / "MarkerIcon.png", MarkerIcon(), error) &&
              WriteGltf(out, "Lantern", Lantern(), error);
    // Kept in a variable because the count is printed at the end.
    const std::vector<CreatureSound> creatureSounds = CreatureSounds();
    for (const CreatureSound& sound : creatureSounds)
        ok = ok && WriteWav(out / sound.file, sound.samples, error);
    for (const CreatureSound& sound : BeamAndCrewSounds())
        ok = ok && WriteWav(out / sound.file, sound.samples, error);
    std::vector<fs::path> experiences;
    // With an error_code a missing folder gives an empty range, so no pictures are made and the
    // run still succeeds.
    for (const auto& entry : fs::directory_iterator(content / "data" / "experiences", ec))
        if (entry.path().extension() == ".json")
            experiences.push_back(entry.path());
    // The order of a directory listing is not specified; sorting makes the order of work, and the
    // first failure reported, the same on every run.
    std::sort(experiences.begin(), experiences.end());
    for (const fs::path& file : experiences) {
        if (!ok)
            break;
        std::ifstream in(file);
        // With exceptions turned off, bad JSON gives a discarded value, which is no object, so the
        // picture falls back to the file's stem as its title.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        const std::string stem = file.stem().string();
        std::string title = stem;
        // The members are tested before they are read, because operator[] on a const object must
        // not be given a missing key.
        if (json.is_object() && json.contains("fields") && json["fields"].contains("experienceName") &&
            json["fields"]["experienceName"].is_string())
            title = json["fields"]["experienceName"].get<std::string>();
        ok = WritePng(out / (stem + ".png"), ExperienceImage(font, stem, title), error);
    }
    if (!ok) {
        std::fprintf(stderr, "make_media: %s\n", error.c_str());
        return 1;
    }
    std::printf("make_media: %zu creature sounds\n", creatureSounds.size());
    // The 8 sounds and 1 model are those of the long chain above, and the 2 added images are the
    // background and the marker. Adding a file there means changing these numbers by hand.
    std::printf("make_media: 8 sounds, %zu images, 1 model -> %s\n", experiences.size() + 2,
                out.string().c_str());
    return 0;
}
