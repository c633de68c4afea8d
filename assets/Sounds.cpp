#include "Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <random>
#include <utility>

namespace zorbel::assets {

namespace {

// Every sound is built at full precision and only turned into 8-bit samples at the very end.
using Signal = std::vector<double>;

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2.0 * std::numbers::pi;

// ---- The sounds ---------------------------------------------------------------------------------

// Lengths are kept in hundredths of a second so that every sample count is exact; a count that
// falls on a half rounds up.
constexpr int samplesFor(int sampleRate, int centiseconds)
{
    return (sampleRate * centiseconds + 50) / 100;
}

constexpr int umpireRate = 11025;
constexpr int firstUmpireCall = 101;
constexpr int lastUmpireCall = 111;

constexpr std::array sounds {
    EmbeddedSound { "101", umpireRate, samplesFor(umpireRate, 170) },
    EmbeddedSound { "102", umpireRate, samplesFor(umpireRate, 193) },
    EmbeddedSound { "103", umpireRate, samplesFor(umpireRate, 149) },
    EmbeddedSound { "104", umpireRate, samplesFor(umpireRate, 135) },
    EmbeddedSound { "105", umpireRate, samplesFor(umpireRate, 160) },
    EmbeddedSound { "106", umpireRate, samplesFor(umpireRate, 214) },
    EmbeddedSound { "107", umpireRate, samplesFor(umpireRate, 111) },
    EmbeddedSound { "108", umpireRate, samplesFor(umpireRate, 147) },
    EmbeddedSound { "109", umpireRate, samplesFor(umpireRate, 147) },
    EmbeddedSound { "110", umpireRate, samplesFor(umpireRate, 184) },
    EmbeddedSound { "111", umpireRate, samplesFor(umpireRate, 172) },
    EmbeddedSound { "113", 22050, samplesFor(22050, 6000) },
    EmbeddedSound { "APPLAUSE", 22255, samplesFor(22255, 294) },
    EmbeddedSound { "CROWD", 22000, samplesFor(22000, 309) },
    EmbeddedSound { "GIGGLE", 22255, samplesFor(22255, 76) },
    EmbeddedSound { "YEAH", 11127, samplesFor(11127, 23) },
};

// ---- Building blocks ----------------------------------------------------------------------------

// All noise and every random choice come from a Mersenne Twister with a fixed seed per sound, and
// only from its raw 32-bit output (which the standard pins down exactly), so each sound comes out
// the same on every run.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    double unit() { return static_cast<double>(m_engine()) / 4294967296.0; } // [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }
    // Even on a log scale, which is how pitches and loudnesses are heard.
    double logBetween(double low, double high) { return low * std::pow(high / low, unit()); }
    double noise() { return between(-1.0, 1.0); }

private:
    std::mt19937 m_engine;
};

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// 0 before the start of a change, 1 after it, and an S-shaped glide in between.
double smoothStep(double x)
{
    x = clamp01(x);
    return x * x * (3.0 - 2.0 * x);
}

std::size_t toSamples(double seconds, int sampleRate)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

double midiFrequency(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// One-pole low-pass, for smoothing control values and tilting noise.
class OnePole {
public:
    OnePole(double cutoff, double sampleRate)
        : m_coefficient(1.0 - std::exp(-twoPi * cutoff / sampleRate))
    {
    }

    double coefficient() const { return m_coefficient; }
    double operator()(double x)
    {
        m_state += m_coefficient * (x - m_state);
        return m_state;
    }

private:
    double m_coefficient;
    double m_state = 0.0;
};

// A random value that wanders slowly, with a spread of about one either way: white noise through a
// one-pole low-pass, scaled back up by as much as the filter takes out.
class Wander {
public:
    Wander(double rate, double sampleRate)
        : m_smoother(rate, sampleRate)
    {
        const double a = m_smoother.coefficient();
        m_gain = 1.0 / std::sqrt(a / (3.0 * (2.0 - a)));
    }

    double next(Random& random) { return m_gain * m_smoother(random.noise()); }

private:
    OnePole m_smoother;
    double m_gain = 1.0;
};

// State-variable filter in its trapezoidal form: it stays clean while its frequency moves, which
// the gliding vowel resonances depend on. Its band-pass is scaled to unity gain at the centre.
class Filter {
public:
    Filter() = default;
    Filter(double frequency, double q, double sampleRate) { tune(frequency, q, sampleRate); }

    void tune(double frequency, double q, double sampleRate)
    {
        const double f = std::clamp(frequency, 10.0, 0.45 * sampleRate);
        const double g = std::tan(pi * f / sampleRate);
        m_k = 1.0 / q;
        m_a1 = 1.0 / (1.0 + g * (g + m_k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
    }

    double lowPass(double x)
    {
        step(x);
        return m_low;
    }
    double bandPass(double x)
    {
        step(x);
        return m_k * m_band;
    }
    double highPass(double x)
    {
        step(x);
        return x - m_k * m_band - m_low;
    }

private:
    void step(double x)
    {
        const double v3 = x - m_state2;
        const double v1 = m_a1 * m_state1 + m_a2 * v3;
        const double v2 = m_state2 + m_a2 * m_state1 + m_a3 * v3;
        m_state1 = 2.0 * v1 - m_state1;
        m_state2 = 2.0 * v2 - m_state2;
        m_band = v1;
        m_low = v2;
    }

    double m_k = 1.0;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_a3 = 0.0;
    double m_state1 = 0.0;
    double m_state2 = 0.0;
    double m_band = 0.0;
    double m_low = 0.0;
};

// Smooths the jump of a sawtooth over the sample it happens in, so high voices don't alias.
double polyBlep(double phase, double increment)
{
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A running phase, in cycles, from which the basic waves are read.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0)
        : m_phase(phase)
    {
    }

    void advance(double frequency, double sampleRate)
    {
        m_increment = std::max(frequency, 0.0) / sampleRate;
        m_phase += m_increment;
        m_phase -= std::floor(m_phase);
    }

    double phase() const { return m_phase; }
    double sine() const { return std::sin(twoPi * m_phase); }
    double saw() const { return 2.0 * m_phase - 1.0 - polyBlep(m_phase, m_increment); }

private:
    double m_phase;
    double m_increment = 0.0;
};

double peakOf(const Signal& signal)
{
    double peak = 0.0;
    for (const double x : signal)
        peak = std::max(peak, std::abs(x));
    return peak;
}

double rmsOf(const Signal& signal)
{
    double sum = 0.0;
    for (const double x : signal)
        sum += x * x;
    return signal.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

void scale(Signal& signal, double gain)
{
    for (double& x : signal)
        x *= gain;
}

void normalisePeak(Signal& signal)
{
    if (const double peak = peakOf(signal); peak > 0.0)
        scale(signal, 1.0 / peak);
}

// Rounds off the loudest moments of a signal already scaled to a peak of 1, keeping that peak.
void saturate(Signal& signal, double drive)
{
    const double top = std::tanh(drive);
    for (double& x : signal)
        x = std::tanh(drive * x) / top;
}

void mixIn(Signal& out, const Signal& part, double startSeconds, int sampleRate, double level)
{
    const std::size_t first = toSamples(startSeconds, sampleRate);
    for (std::size_t i = 0; i < part.size() && first + i < out.size(); ++i)
        out[first + i] += level * part[i];
}

// ---- Finishing ----------------------------------------------------------------------------------

constexpr double edgeSilence = 0.004; // seconds of true silence at each end of every sound
constexpr double edgeFadeIn = 0.003;
constexpr double peakLevel = 100.0; // of the 127 an 8-bit sample allows: headroom for players

// A high-pass far below hearing, so no sound rests off centre.
void removeDc(Signal& signal, int sampleRate)
{
    const double pole = 1.0 - twoPi * 15.0 / sampleRate;
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& x : signal) {
        const double y = x - previousIn + pole * previousOut;
        previousIn = x;
        previousOut = y;
        x = y;
    }
}

// Silence at both ends, a raised-cosine fade in, and a raised-cosine fade out of the given length,
// so no sound starts or stops with a click.
void shapeEdges(Signal& signal, int sampleRate, double fadeOutSeconds)
{
    const double size = static_cast<double>(signal.size());
    const double silence = edgeSilence * sampleRate;
    const double fadeIn = edgeFadeIn * sampleRate;
    const double fadeOut = std::max(fadeOutSeconds * sampleRate, 1.0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double position = static_cast<double>(i);
        const double in = clamp01((position - silence) / fadeIn);
        const double out = clamp01((size - 1.0 - silence - position) / fadeOut);
        signal[i] *= (0.5 - 0.5 * std::cos(pi * in)) * (0.5 - 0.5 * std::cos(pi * out));
    }
}

std::vector<std::uint8_t> toPcm(Signal signal, int sampleRate, double fadeOutSeconds, double drive)
{
    removeDc(signal, sampleRate);
    shapeEdges(signal, sampleRate, fadeOutSeconds);
    normalisePeak(signal);
    saturate(signal, drive);
    std::vector<std::uint8_t> pcm(signal.size());
    std::transform(signal.begin(), signal.end(), pcm.begin(), [](double x) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + peakLevel * x), 0L, 255L));
    });
    return pcm;
}

// ---- Voices -------------------------------------------------------------------------------------

// One moment of an utterance; the voice glides in straight lines from one moment to the next.
struct VoiceFrame {
    double time; // seconds from the start of the utterance
    double pitch; // Hz
    double voicing; // level of the buzz of the vocal folds
    double breath; // level of breath noise through the vowel's resonances: an "h"
    double hiss; // level of noise in a band of its own: an "f", or the burst of a "k" or "p"
    double hissFrequency; // Hz
    double f1, f2, f3; // the vowel's three formants, Hz
};

VoiceFrame blend(const VoiceFrame& from, const VoiceFrame& to, double time)
{
    const double u
        = to.time > from.time ? clamp01((time - from.time) / (to.time - from.time)) : 1.0;
    auto mix = [u](double a, double b) { return a + (b - a) * u; };
    return { time, mix(from.pitch, to.pitch), mix(from.voicing, to.voicing),
        mix(from.breath, to.breath), mix(from.hiss, to.hiss),
        mix(from.hissFrequency, to.hissFrequency), mix(from.f1, to.f1), mix(from.f2, to.f2),
        mix(from.f3, to.f3) };
}

// Formant bandwidths in Hz; the higher ones are broader, as in a real throat.
constexpr double bandwidth1 = 90.0;
constexpr double bandwidth2 = 120.0;
constexpr double bandwidth3 = 170.0;

// A simple formant voice: a band-limited sawtooth (close enough to a glottal pulse) and breath
// noise through three resonators, plus a separate noise band for consonants. Comes back at a peak
// of 1.
Signal speak(std::span<const VoiceFrame> frames, int sampleRate, std::uint32_t seed)
{
    Random random(seed);
    Signal out(toSamples(frames.back().time, sampleRate) + 1);
    Oscillator glottis;
    Filter formant1, formant2, formant3, hissBand;
    Wander jitter(25.0, sampleRate);
    constexpr std::size_t retuneEvery = 8; // samples; the throat moves far slower than that
    std::size_t frame = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        while (frame + 2 < frames.size() && t >= frames[frame + 1].time)
            ++frame;
        const VoiceFrame now
            = blend(frames[frame], frames[std::min(frame + 1, frames.size() - 1)], t);
        if (n % retuneEvery == 0) {
            formant1.tune(now.f1, now.f1 / bandwidth1, sampleRate);
            formant2.tune(now.f2, now.f2 / bandwidth2, sampleRate);
            formant3.tune(now.f3, now.f3 / bandwidth3, sampleRate);
            hissBand.tune(now.hissFrequency, 1.8, sampleRate);
        }
        // A touch of unsteadiness in the pitch keeps the voice from sounding like a machine.
        glottis.advance(now.pitch * (1.0 + 0.008 * jitter.next(random)), sampleRate);
        const double noise = random.noise();
        const double excitation = now.voicing * glottis.saw() + now.breath * noise;
        // Alternating signs stop neighbouring resonances cancelling each other between their peaks.
        const double vowel = formant1.bandPass(excitation) - 1.3 * formant2.bandPass(excitation)
            + 0.8 * formant3.bandPass(excitation);
        out[n] = vowel + now.hiss * hissBand.bandPass(noise);
    }
    normalisePeak(out);
    return out;
}

// ---- The umpire's calls -------------------------------------------------------------------------

// The umpire's shouts, a raised man's voice falling in pitch as each word is thrown out.
// time, pitch, voicing, breath, hiss, hiss band, F1, F2, F3
constexpr std::array<VoiceFrame, 16> freeKickWords { {
    { 0.000, 190, 0.0, 0.0, 0.00, 3500, 320, 1300, 2300 },
    { 0.010, 190, 0.0, 0.0, 0.30, 3500, 320, 1300, 2300 }, // "f"
    { 0.075, 190, 0.0, 0.0, 0.30, 3500, 320, 1300, 2300 },
    { 0.090, 195, 0.6, 0.0, 0.00, 3500, 330, 1250, 1700 }, // "r"
    { 0.140, 205, 1.0, 0.0, 0.00, 3500, 290, 2250, 2950 }, // "ee"
    { 0.260, 190, 0.9, 0.0, 0.00, 3500, 290, 2250, 2950 },
    { 0.290, 185, 0.0, 0.0, 0.00, 2400, 290, 2300, 2950 }, // held breath of the "k"
    { 0.330, 200, 0.0, 0.0, 0.00, 2400, 400, 1900, 2600 },
    { 0.335, 200, 0.0, 0.3, 0.60, 2400, 400, 1900, 2600 }, // "k" burst
    { 0.365, 200, 0.2, 0.2, 0.10, 2400, 400, 1900, 2600 },
    { 0.390, 200, 1.0, 0.0, 0.00, 2400, 420, 1950, 2600 }, // "i"
    { 0.500, 160, 0.8, 0.0, 0.00, 2400, 420, 1950, 2600 },
    { 0.530, 150, 0.0, 0.0, 0.00, 2800, 350, 2200, 2700 },
    { 0.575, 150, 0.0, 0.0, 0.00, 2800, 350, 2200, 2700 },
    { 0.580, 150, 0.0, 0.15, 0.45, 2800, 350, 2200, 2700 }, // final "k"
    { 0.630, 150, 0.0, 0.0, 0.00, 2800, 350, 2200, 2700 },
} };

constexpr std::array<VoiceFrame, 7> ballWords { {
    { 0.000, 205, 0.0, 0.0, 0.00, 900, 250, 800, 2300 },
    { 0.010, 205, 0.7, 0.0, 0.25, 900, 260, 800, 2300 }, // "b"
    { 0.025, 205, 0.8, 0.0, 0.00, 900, 400, 850, 2400 },
    { 0.070, 200, 1.0, 0.0, 0.00, 900, 620, 950, 2500 }, // "aw"
    { 0.300, 165, 0.9, 0.0, 0.00, 900, 580, 900, 2500 },
    { 0.380, 145, 0.7, 0.0, 0.00, 900, 380, 850, 2700 }, // "l"
    { 0.470, 130, 0.0, 0.0, 0.00, 900, 380, 850, 2700 },
} };

constexpr std::array<VoiceFrame, 10> markWords { {
    { 0.000, 190, 0.0, 0.0, 0.00, 2200, 260, 1100, 2300 },
    { 0.015, 190, 0.35, 0.0, 0.00, 2200, 260, 1100, 2300 }, // "m"
    { 0.070, 195, 0.4, 0.0, 0.00, 2200, 260, 1100, 2300 },
    { 0.110, 205, 1.0, 0.0, 0.00, 2200, 760, 1250, 2550 }, // "ah"
    { 0.290, 165, 0.9, 0.0, 0.00, 2200, 700, 1200, 2500 },
    { 0.330, 160, 0.0, 0.0, 0.00, 2200, 600, 1700, 2400 },
    { 0.375, 160, 0.0, 0.0, 0.00, 2200, 600, 1700, 2400 },
    { 0.380, 160, 0.0, 0.15, 0.50, 2200, 600, 1700, 2400 }, // "k"
    { 0.400, 160, 0.0, 0.1, 0.25, 2200, 600, 1700, 2400 },
    { 0.430, 160, 0.0, 0.0, 0.00, 2200, 600, 1700, 2400 },
} };

constexpr std::array<VoiceFrame, 10> playOnWords { {
    { 0.000, 215, 0.0, 0.0, 0.00, 1200, 400, 1000, 2400 },
    { 0.005, 215, 0.0, 0.2, 0.50, 1200, 400, 1000, 2400 }, // "p" burst
    { 0.025, 215, 0.0, 0.3, 0.00, 1200, 380, 1050, 2600 },
    { 0.045, 215, 0.6, 0.0, 0.00, 1200, 350, 1100, 2700 }, // "l"
    { 0.090, 215, 1.0, 0.0, 0.00, 1200, 550, 1850, 2550 }, // "ay"
    { 0.170, 205, 1.0, 0.0, 0.00, 1200, 380, 2200, 2700 },
    { 0.230, 200, 0.9, 0.0, 0.00, 1200, 600, 1000, 2450 }, // "o"
    { 0.360, 170, 1.0, 0.0, 0.00, 1200, 590, 1050, 2450 },
    { 0.420, 150, 0.45, 0.0, 0.00, 1200, 260, 1400, 2400 }, // "n"
    { 0.500, 140, 0.0, 0.0, 0.00, 1200, 260, 1400, 2400 },
} };

enum class Shout { None, FreeKick, Ball, Mark, PlayOn };

std::span<const VoiceFrame> wordsOf(Shout shout)
{
    switch (shout) {
    case Shout::FreeKick:
        return freeKickWords;
    case Shout::Ball:
        return ballWords;
    case Shout::Mark:
        return markWords;
    case Shout::PlayOn:
        return playOnWords;
    case Shout::None:
        break;
    }
    return {};
}

// A pea whistle: a bright, nearly pure tone whose pea spins in the air stream, chopping the sound
// and bending its pitch many times a second. That trill is what tells one whistle from another.
struct Whistle {
    double pitch; // Hz, the note at full breath
    double trillRate; // Hz, how fast the pea spins at full breath
    double trillBend; // how far the pea bends the note, as a fraction of it
    double trillDepth; // how deeply the pea chops the sound, 0..1
    double breath; // level of the breath noise around the note
};

struct Blast {
    double start; // seconds
    double length; // seconds the umpire keeps blowing
    double force; // 0..1, how hard
};

struct UmpireCall {
    Whistle whistle;
    std::vector<Blast> blasts;
    Shout shout = Shout::None;
    double shoutAt = 0.0; // seconds
};

// Eleven umpires, each with a whistle of their own and a way of blowing it.
UmpireCall umpireCall(int number)
{
    switch (number) {
    case 101: // one long blast
        return { { 3000, 28, 0.035, 0.55, 0.25 }, { { 0.02, 1.52, 1.0 } } };
    case 102: // a long blast, then "free kick!"
        return { { 3250, 34, 0.030, 0.60, 0.20 }, { { 0.02, 0.95, 1.0 } }, Shout::FreeKick, 1.10 };
    case 103: // two firm blasts
        return { { 2800, 24, 0.045, 0.50, 0.30 }, { { 0.02, 0.50, 1.0 }, { 0.72, 0.62, 0.95 } } };
    case 104: // short then long
        return { { 3100, 38, 0.025, 0.65, 0.22 }, { { 0.02, 0.17, 0.95 }, { 0.32, 0.92, 1.0 } } };
    case 105: // two pips and a long one
        return { { 3400, 30, 0.040, 0.45, 0.20 },
            { { 0.02, 0.16, 0.9 }, { 0.30, 0.16, 0.9 }, { 0.58, 0.85, 1.0 } } };
    case 106: // a pip and a long blast, then "ball!"
        return { { 2650, 26, 0.050, 0.60, 0.30 }, { { 0.02, 0.18, 0.95 }, { 0.30, 1.00, 1.0 } },
            Shout::Ball, 1.45 };
    case 107: // one sharp blast, then "mark!"
        return { { 3300, 42, 0.030, 0.70, 0.18 }, { { 0.02, 0.32, 1.0 } }, Shout::Mark, 0.47 };
    case 108: // long then short
        return { { 2900, 31, 0.040, 0.55, 0.25 }, { { 0.02, 0.92, 1.0 }, { 1.08, 0.26, 0.9 } } };
    case 109: // four quick pips and a long one
        return { { 3450, 36, 0.035, 0.50, 0.20 },
            { { 0.02, 0.09, 0.85 }, { 0.19, 0.09, 0.85 }, { 0.36, 0.09, 0.9 }, { 0.53, 0.09, 0.9 },
                { 0.72, 0.64, 1.0 } } };
    case 110: // two long blasts
        return { { 2750, 22, 0.050, 0.50, 0.28 }, { { 0.02, 0.78, 1.0 }, { 0.95, 0.78, 0.95 } } };
    default: // a long blast, then "play on!"
        return { { 3150, 27, 0.040, 0.60, 0.24 }, { { 0.02, 0.90, 1.0 } }, Shout::PlayOn, 1.08 };
    }
}

void blowWhistle(
    Signal& out, int sampleRate, const Whistle& whistle, const Blast& blast, Random& random)
{
    constexpr double attack = 0.004; // seconds: a whistle speaks almost at once
    constexpr double release = 0.012;
    constexpr double tail = 0.1; // seconds rendered after the umpire stops blowing
    Oscillator tone;
    Oscillator pea(random.unit());
    Filter breathBand;
    Filter airRush(2000.0, 0.7, sampleRate);
    Wander wobble(6.0, sampleRate);
    Wander peaJitter(12.0, sampleRate);
    const std::size_t first = toSamples(blast.start, sampleRate);
    const std::size_t last
        = std::min(out.size(), toSamples(blast.start + blast.length + tail, sampleRate));
    for (std::size_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / sampleRate;
        // The breath rises fast, pushes a little harder just after the start, and dies away once
        // the umpire stops.
        double pressure = t < blast.length
            ? 1.0 - std::exp(-t / attack)
            : (1.0 - std::exp(-blast.length / attack)) * std::exp(-(t - blast.length) / release);
        pressure *= blast.force * (1.0 + 0.12 * std::exp(-t / 0.05) + 0.03 * wobble.next(random));
        // The pea spins faster the harder it is blown, never quite evenly.
        pea.advance(
            whistle.trillRate * (0.6 + 0.4 * pressure) * (1.0 + 0.12 * peaJitter.next(random)),
            sampleRate);
        const double spin
            = (std::sin(twoPi * pea.phase()) + 0.35 * std::sin(2.0 * twoPi * pea.phase() + 1.0))
            / 1.35;
        // A whistle goes sharp as it is blown harder.
        const double frequency = whistle.pitch * (0.88 + 0.12 * std::min(pressure, 1.2))
            * (1.0 + whistle.trillBend * spin);
        tone.advance(frequency, sampleRate);
        const double loudness
            = std::pow(pressure, 1.5) * (1.0 - whistle.trillDepth * 0.5 * (1.0 + spin));
        if (n % 16 == 0)
            breathBand.tune(frequency, 8.0, sampleRate);
        const double noise = random.noise();
        const double chiff = 0.25 * std::exp(-t / 0.006);
        out[n] += loudness * (tone.sine() + 2.0 * whistle.breath * breathBand.bandPass(noise))
            + (0.05 * pressure + chiff) * airRush.highPass(noise);
    }
}

Signal umpireSound(int number, int sampleRate, std::size_t count)
{
    const UmpireCall call = umpireCall(number);
    Random random(0x5eed0000u + static_cast<std::uint32_t>(number));
    Signal out(count, 0.0);
    for (const Blast& blast : call.blasts)
        blowWhistle(out, sampleRate, call.whistle, blast, random);
    normalisePeak(out);
    if (call.shout != Shout::None) {
        Signal voice = speak(
            wordsOf(call.shout), sampleRate, 0x5ca1ab1eu + static_cast<std::uint32_t>(number));
        // A shout carries less steady energy than a whistle, so it is leaned on to hold its own.
        saturate(voice, 2.0);
        mixIn(out, voice, call.shoutAt, sampleRate, 0.85);
    }
    return out;
}

// ---- The start-up tune --------------------------------------------------------------------------

// A single cycle built from a few harmonics and read back at any pitch. Every instrument stops its
// harmonics well below half the sample rate at its highest note, so the band never aliases.
class WaveTable {
public:
    explicit WaveTable(std::initializer_list<double> harmonics)
        : m_table(size + 1)
    {
        for (std::size_t i = 0; i <= size; ++i) {
            double sum = 0.0;
            int number = 1;
            for (const double amplitude : harmonics)
                sum += amplitude * std::sin(twoPi * number++ * static_cast<double>(i) / size);
            m_table[i] = sum;
        }
        normalisePeak(m_table);
    }

    // phase: a full cycle is 2^32.
    double at(std::uint32_t phase) const
    {
        const std::uint32_t index = phase >> fractionBits;
        const double fraction = static_cast<double>(phase & fractionMask) / (fractionMask + 1.0);
        return m_table[index] + (m_table[index + 1] - m_table[index]) * fraction;
    }

private:
    static constexpr int indexBits = 11;
    static constexpr std::size_t size = std::size_t { 1 } << indexBits;
    static constexpr int fractionBits = 32 - indexBits;
    static constexpr std::uint32_t fractionMask = (std::uint32_t { 1 } << fractionBits) - 1;

    Signal m_table;
};

constexpr double phaseUnit = 4294967296.0; // one cycle of a WaveTable phase

struct Instrument {
    const WaveTable* wave;
    double attack; // seconds
    double decay; // seconds for the first peak to settle to the sustain
    double sustain; // 0..1
    double fade; // seconds for the sustain to die away by a factor of e
    double release; // seconds
    double vibrato; // depth, as a fraction of the pitch
};

// Attack, decay to a sustain that itself slowly dies away as a blown note does, and release once
// the note's time is up. Runs on multipliers so a long note costs no exponentials.
class NoteEnvelope {
public:
    NoteEnvelope(const Instrument& instrument, double gate, int sampleRate)
        : m_instrument(instrument)
        , m_attackStep(1.0 / std::max(instrument.attack * sampleRate, 1.0))
        , m_decayStep(std::exp(-1.0 / (instrument.decay * sampleRate)))
        , m_fadeStep(std::exp(-1.0 / (instrument.fade * sampleRate)))
        , m_releaseStep(std::exp(-1.0 / (instrument.release * sampleRate)))
        , m_gateSamples(toSamples(gate, sampleRate))
    {
    }

    double next()
    {
        if (m_sample++ >= m_gateSamples) {
            m_level *= m_releaseStep;
        } else if (m_rise < 1.0) {
            m_rise = std::min(m_rise + m_attackStep, 1.0);
            m_level = m_rise;
        } else {
            m_decay *= m_decayStep;
            m_fade *= m_fadeStep;
            m_level = (m_instrument.sustain + (1.0 - m_instrument.sustain) * m_decay) * m_fade;
        }
        return m_level;
    }

private:
    const Instrument& m_instrument;
    double m_attackStep;
    double m_decayStep;
    double m_fadeStep;
    double m_releaseStep;
    std::size_t m_gateSamples;
    std::size_t m_sample = 0;
    double m_rise = 0.0;
    double m_decay = 1.0;
    double m_fade = 1.0;
    double m_level = 0.0;
};

class Band {
public:
    Band(Signal& mix, int sampleRate, double secondsPerBeat, double leadIn)
        : m_mix(mix)
        , m_sampleRate(sampleRate)
        , m_secondsPerBeat(secondsPerBeat)
        , m_leadIn(leadIn)
    {
    }

    double timeOf(double beat) const { return m_leadIn + beat * m_secondsPerBeat; }
    double seconds(double beats) const { return beats * m_secondsPerBeat; }
    int sampleRate() const { return m_sampleRate; }
    Signal& mix() { return m_mix; }

    void play(const Instrument& instrument, int note, double beat, double beats, double level)
    {
        const double gate = seconds(beats);
        const double increment = midiFrequency(note) / m_sampleRate * phaseUnit;
        const double vibratoIncrement = vibratoRate / m_sampleRate * phaseUnit;
        const std::size_t first = toSamples(timeOf(beat), m_sampleRate);
        const std::size_t length = toSamples(gate + 6.0 * instrument.release, m_sampleRate);
        NoteEnvelope envelope(instrument, gate, m_sampleRate);
        std::uint32_t phase = 0;
        std::uint32_t vibratoPhase = 0;
        for (std::size_t i = 0; i < length && first + i < m_mix.size(); ++i) {
            double bend = 1.0;
            if (instrument.vibrato > 0.0) {
                // Vibrato creeps in once the note has settled, as a player's does.
                const double t = static_cast<double>(i) / m_sampleRate;
                bend += instrument.vibrato * smoothStep((t - 0.15) / 0.3) * m_sine.at(vibratoPhase);
                vibratoPhase += static_cast<std::uint32_t>(vibratoIncrement);
            }
            phase += static_cast<std::uint32_t>(increment * bend);
            m_mix[first + i] += level * envelope.next() * instrument.wave->at(phase);
        }
    }

private:
    static constexpr double vibratoRate = 5.5; // Hz

    Signal& m_mix;
    int m_sampleRate;
    double m_secondsPerBeat;
    double m_leadIn;
    WaveTable m_sine { 1.0 };
};

// ---- Drums

void kick(Signal& mix, int sampleRate, double at, double level)
{
    // A thump: a sine dropping fast from a knock to a low boom.
    Oscillator body;
    const std::size_t first = toSamples(at, sampleRate);
    const std::size_t length = toSamples(0.35, sampleRate);
    for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        body.advance(48.0 + 100.0 * std::exp(-t / 0.025), sampleRate);
        const double envelope = std::min(t / 0.002, 1.0) * std::exp(-t / 0.11);
        mix[first + i] += level * envelope * body.sine();
    }
}

void snare(Signal& mix, int sampleRate, double at, double level, Random& random)
{
    // The wires' rattle (high-passed noise) over a short knock of the drum head.
    Filter wires(1800.0, 0.7, sampleRate);
    Oscillator head;
    const std::size_t first = toSamples(at, sampleRate);
    const std::size_t length = toSamples(0.22, sampleRate);
    for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        head.advance(190.0, sampleRate);
        const double onset = std::min(t / 0.001, 1.0);
        mix[first + i] += level * onset
            * (0.8 * wires.highPass(random.noise()) * std::exp(-t / 0.055)
                + 0.5 * head.sine() * std::exp(-t / 0.03));
    }
}

void hiHat(Signal& mix, int sampleRate, double at, double level, Random& random)
{
    Filter shimmer(6500.0, 0.8, sampleRate);
    const std::size_t first = toSamples(at, sampleRate);
    const std::size_t length = toSamples(0.08, sampleRate);
    for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        mix[first + i] += level * std::min(t / 0.0005, 1.0) * std::exp(-t / 0.018)
            * shimmer.highPass(random.noise());
    }
}

void cymbal(Signal& mix, int sampleRate, double at, double level, Random& random)
{
    Filter wash(3500.0, 0.7, sampleRate);
    Filter ring(5200.0, 2.0, sampleRate);
    const std::size_t first = toSamples(at, sampleRate);
    const std::size_t length = toSamples(2.5, sampleRate);
    for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double noise = random.noise();
        mix[first + i] += level * std::min(t / 0.002, 1.0) * std::exp(-t / 0.8)
            * (wash.highPass(noise) + 0.6 * ring.bandPass(noise));
    }
}

// ---- The score

// MIDI note numbers of the notes the tune uses.
enum NoteName : int {
    G4 = 67,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    Fs5 = 78,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
};

struct Note {
    int pitch; // MIDI note number
    double beats;
};

enum Quality { Major, Minor, Seventh };

struct Chord {
    int root; // any octave
    Quality quality;
    double beats;
};

// The last chord rings on past the end of the tune; the closing fade finishes it.
constexpr double finalHold = 9.0;

// The score, a bar to a line, each bar of tune marked with the chords under it.

constexpr Note introTune[] = {
    { G4, 0.5 }, { G4, 0.5 }, { C5, 1 }, { E5, 0.5 }, { E5, 0.5 }, { G5, 1 }, // C: a fanfare
    { A5, 1 }, { F5, 1 }, { C6, 2 }, // F
    { B5, 1 }, { G5, 1 }, { D5, 1 }, { G5, 1 }, // G
    { F5, 1 }, { D5, 1 }, { B4, 1 }, { G4, 1 }, // G7
};
constexpr Chord introChords[] = {
    { C5, Major, 4 },
    { F5, Major, 4 },
    { G5, Major, 4 },
    { G5, Seventh, 4 },
};

// The verse: a four-bar question ending on the dominant, answered home to the tonic. It is played
// twice, ending differently each time.
constexpr Note verseTune[] = {
    { C5, 1.5 }, { C5, 0.5 }, { E5, 1 }, { G5, 1 }, // C
    { A5, 1.5 }, { G5, 0.5 }, { E5, 1 }, { C5, 1 }, // F C
    { D5, 1 }, { B4, 0.5 }, { C5, 0.5 }, { D5, 1 }, { G5, 1 }, // G
    { F5, 1.5 }, { E5, 0.5 }, { D5, 2 }, // G7
    { C5, 1.5 }, { C5, 0.5 }, { E5, 1 }, { G5, 1 }, // C
    { C6, 1.5 }, { A5, 0.5 }, { F5, 1 }, { A5, 1 }, // F
    { G5, 1 }, { E5, 1 }, { D5, 1 }, { B4, 1 }, // C G7
};
constexpr Note verseRests[] = { { C5, 3 }, { G4, 1 } }; // C
constexpr Note verseClimbs[] = { { C5, 2 }, { E5, 1 }, { G5, 1 } }; // C, up into the ending
constexpr Chord verseChords[] = {
    { C5, Major, 4 },
    { F5, Major, 2 },
    { C5, Major, 2 },
    { G5, Major, 4 },
    { G5, Seventh, 4 },
    { C5, Major, 4 },
    { F5, Major, 4 },
    { C5, Major, 2 },
    { G5, Seventh, 2 },
    { C5, Major, 4 },
};

// The middle: away from home through the subdominant and the relative minor, then back up to the
// dominant to bring the verse round again.
constexpr Note middleTune[] = {
    { C6, 2 }, { A5, 1 }, { F5, 1 }, // F
    { G5, 2 }, { E5, 1 }, { C5, 1 }, // C
    { D5, 1 }, { F5, 1 }, { A5, 1.5 }, { G5, 0.5 }, // Dm
    { G5, 2 }, { D5, 2 }, // G
    { E5, 1 }, { A5, 1 }, { C6, 1.5 }, { B5, 0.5 }, // Am
    { A5, 1 }, { Fs5, 1 }, { D5, 1 }, { Fs5, 1 }, // D7
    { G5, 1.5 }, { A5, 0.5 }, { B5, 1 }, { G5, 1 }, // G
    { A5, 1 }, { G5, 1 }, { F5, 1 }, { D5, 1 }, // G7
};
constexpr Chord middleChords[] = {
    { F5, Major, 4 },
    { C5, Major, 4 },
    { D5, Minor, 4 },
    { G5, Major, 4 },
    { A5, Minor, 4 },
    { D5, Seventh, 4 },
    { G5, Major, 4 },
    { G5, Seventh, 4 },
};

// The closing cadence, subdominant, dominant seventh, home, with the leading note rising to the top
// tonic.
constexpr Note endingTune[] = {
    { A5, 1 }, { C6, 1 }, { D6, 1 }, { B5, 1 }, // F G7
    { C6, finalHold }, // C
};
constexpr Chord endingChords[] = {
    { F5, Major, 2 },
    { G5, Seventh, 2 },
    { C5, Major, finalHold },
};

// How the band plays a section.
enum class Feel {
    Fanfare, // held chords, a steady drum and a roll into the verse
    March, // oom-pah: bass on the strong beats, chords on the weak ones
    Song, // smoother held chords and a lighter drum
    Finale, // every beat struck, then the last chord held
};

struct Section {
    std::span<const Note> tune;
    std::span<const Note> tuneEnd; // played straight after the tune
    std::span<const Chord> chords;
    Feel feel;
    bool doubled; // the tune doubled an octave below, for the last time round
};

constexpr Section arrangement[] = {
    { introTune, {}, introChords, Feel::Fanfare, false },
    { verseTune, verseRests, verseChords, Feel::March, false },
    { middleTune, {}, middleChords, Feel::Song, false },
    { verseTune, verseClimbs, verseChords, Feel::March, true },
    { endingTune, {}, endingChords, Feel::Finale, false },
};

template <typename Part> constexpr double beatsOf(std::span<const Part> parts)
{
    double beats = 0.0;
    for (const Part& part : parts)
        beats += part.beats;
    return beats;
}

constexpr double lengthOf(const Section& section)
{
    return beatsOf(section.tune) + beatsOf(section.tuneEnd);
}

consteval bool tuneFitsChords()
{
    for (const Section& section : arrangement)
        if (lengthOf(section) != beatsOf(section.chords))
            return false;
    return true;
}
static_assert(
    tuneFitsChords(), "each section's tune and chords must last the same number of beats");

constexpr int chordLow = 55; // G3: chords sit just under the tune
constexpr int bassLow = 40; // E2
constexpr int octave = 12;

// A note of the given pitch class moved into the octave starting at low.
int placeInOctave(int note, int low)
{
    return low + ((note - low) % octave + octave) % octave;
}

std::vector<int> voicing(const Chord& chord)
{
    std::vector<int> intervals { 0, chord.quality == Quality::Minor ? 3 : 4, 7 };
    if (chord.quality == Quality::Seventh)
        intervals.push_back(10);
    std::vector<int> notes;
    for (const int interval : intervals)
        notes.push_back(placeInOctave(chord.root + interval, chordLow));
    return notes;
}

int bassRoot(const Chord& chord)
{
    return placeInOctave(chord.root, bassLow);
}

int bassFifth(const Chord& chord)
{
    const int fifth = bassRoot(chord) + 7;
    return fifth < bassLow + octave ? fifth : fifth - octave;
}

struct Players {
    Instrument cornet; // the tune
    Instrument horn; // struck chords
    Instrument organ; // held chords
    Instrument tuba; // bass
};

constexpr double tuneLevel = 0.30;
constexpr double doubleLevel = 0.13;
constexpr double chordLevel = 0.075; // per chord note
constexpr double bassLevel = 0.34;

void playTune(Band& band, const Players& players, const Section& section, double start)
{
    // Marches are played detached, the middle more smoothly.
    const double articulation = section.feel == Feel::Song ? 0.95 : 0.82;
    double beat = start;
    for (const std::span<const Note> part : { section.tune, section.tuneEnd }) {
        for (const Note& note : part) {
            // A little weight on the first beat of each bar.
            const bool downBeat = std::fmod(beat - start, 4.0) == 0.0;
            const double level = tuneLevel * (downBeat ? 1.0 : 0.85);
            const double gate = note.beats * articulation;
            band.play(players.cornet, note.pitch, beat, gate, level);
            if (section.doubled)
                band.play(players.cornet, note.pitch - octave, beat, gate, doubleLevel);
            beat += note.beats;
        }
    }
}

void playChords(Band& band, const Players& players, const Section& section, double start)
{
    double beat = start;
    for (const Chord& chord : section.chords) {
        const std::vector<int> notes = voicing(chord);
        const bool last = &chord == &section.chords.back();
        auto strike = [&](const Instrument& instrument, double at, double beats, double level) {
            for (const int note : notes)
                band.play(instrument, note, at, beats, level);
        };
        switch (section.feel) {
        case Feel::Fanfare:
        case Feel::Song:
            strike(players.organ, beat, chord.beats * 0.97, chordLevel);
            for (double b = 0; b < chord.beats; b += 2)
                band.play(players.tuba, b == 0 ? bassRoot(chord) : bassFifth(chord), beat + b,
                    std::min(2.0, chord.beats - b) * 0.9, bassLevel);
            break;
        case Feel::March:
            for (double b = 0; b < chord.beats; ++b) {
                const bool strongBeat = std::fmod(beat + b - start, 2.0) == 0.0;
                if (strongBeat)
                    band.play(players.tuba, b == 0 ? bassRoot(chord) : bassFifth(chord), beat + b,
                        0.6, bassLevel);
                else
                    strike(players.horn, beat + b, 0.3, chordLevel);
            }
            break;
        case Feel::Finale:
            if (last) {
                strike(players.organ, beat, chord.beats, chordLevel * 1.2);
                band.play(players.tuba, bassRoot(chord), beat, chord.beats, bassLevel);
                band.play(
                    players.tuba, bassRoot(chord) - octave, beat, chord.beats, bassLevel * 0.6);
            } else {
                for (double b = 0; b < chord.beats; ++b) {
                    strike(players.horn, beat + b, 0.45, chordLevel * 1.2);
                    band.play(players.tuba, bassRoot(chord), beat + b, 0.6, bassLevel);
                }
            }
            break;
        }
        beat += chord.beats;
    }
}

constexpr double kickLevel = 0.42;
constexpr double snareLevel = 0.3;
constexpr double hatLevel = 0.07;
constexpr double cymbalLevel = 0.16;

// A roll of even strokes getting louder, leading into what follows.
void roll(Band& band, Random& random, double beat, double beats, int strokesPerBeat, double from,
    double to)
{
    const int strokes = static_cast<int>(beats * strokesPerBeat);
    for (int i = 0; i < strokes; ++i) {
        const double level = from + (to - from) * i / std::max(strokes - 1, 1);
        snare(band.mix(), band.sampleRate(),
            band.timeOf(beat + static_cast<double>(i) / strokesPerBeat), snareLevel * level,
            random);
    }
}

void playDrums(Band& band, Random& random, const Section& section, double start)
{
    Signal& mix = band.mix();
    const int rate = band.sampleRate();
    const int bars = static_cast<int>(lengthOf(section) / 4.0);
    if (section.feel == Feel::Finale) {
        for (int b = 0; b < 4; ++b) {
            kick(mix, rate, band.timeOf(start + b), kickLevel);
            if (b < 3)
                snare(mix, rate, band.timeOf(start + b), snareLevel, random);
        }
        roll(band, random, start + 3, 1, 8, 0.4, 1.0);
        kick(mix, rate, band.timeOf(start + 4), kickLevel * 1.3);
        cymbal(mix, rate, band.timeOf(start + 4), cymbalLevel * 1.4, random);
        return;
    }
    for (int bar = 0; bar < bars; ++bar) {
        const double first = start + 4.0 * bar;
        const bool lastBar = bar == bars - 1;
        switch (section.feel) {
        case Feel::Fanfare:
            kick(mix, rate, band.timeOf(first), kickLevel * 0.9);
            if (lastBar) {
                roll(band, random, first, 4, 8, 0.15, 0.9);
            } else {
                for (int b = 1; b < 4; ++b)
                    kick(mix, rate, band.timeOf(first + b), kickLevel * 0.7);
            }
            break;
        case Feel::March:
            if (bar == 0)
                cymbal(mix, rate, band.timeOf(first), cymbalLevel, random);
            kick(mix, rate, band.timeOf(first), kickLevel);
            kick(mix, rate, band.timeOf(first + 2), kickLevel * 0.85);
            snare(mix, rate, band.timeOf(first + 1), snareLevel, random);
            if (lastBar)
                roll(band, random, first + 3, 1, 4, 0.6, 1.0);
            else
                snare(mix, rate, band.timeOf(first + 3), snareLevel, random);
            for (int eighth = 0; eighth < 8; ++eighth)
                hiHat(mix, rate, band.timeOf(first + eighth * 0.5),
                    hatLevel * (eighth % 2 == 0 ? 1.0 : 0.7), random);
            break;
        case Feel::Song:
            kick(mix, rate, band.timeOf(first), kickLevel * 0.8);
            kick(mix, rate, band.timeOf(first + 2), kickLevel * 0.6);
            if (lastBar) {
                roll(band, random, first + 2, 2, 8, 0.15, 0.9);
            } else {
                snare(mix, rate, band.timeOf(first + 3), snareLevel * 0.55, random);
            }
            for (int b = 0; b < 4; ++b)
                hiHat(mix, rate, band.timeOf(first + b), hatLevel * 0.8, random);
            break;
        case Feel::Finale:
            break;
        }
    }
}

// A small Schroeder room (four damped combs, then two all-passes) to soften the dry band.
void addRoom(Signal& signal, int sampleRate, double wet)
{
    struct Line {
        std::vector<double> buffer;
        std::size_t at = 0;
        double damped = 0.0;
    };
    constexpr std::array combSeconds { 0.0253, 0.0269, 0.0290, 0.0307 };
    constexpr std::array allPassSeconds { 0.0126, 0.0100 };
    constexpr double feedback = 0.78;
    constexpr double damping = 0.3;
    constexpr double allPassGain = 0.5;
    std::vector<Line> combs;
    for (const double seconds : combSeconds)
        combs.push_back({ Signal(toSamples(seconds, sampleRate)) });
    std::vector<Line> allPasses;
    for (const double seconds : allPassSeconds)
        allPasses.push_back({ Signal(toSamples(seconds, sampleRate)) });
    for (double& x : signal) {
        double echo = 0.0;
        for (Line& comb : combs) {
            const double delayed = comb.buffer[comb.at];
            comb.damped = delayed * (1.0 - damping) + comb.damped * damping;
            comb.buffer[comb.at] = x + comb.damped * feedback;
            comb.at = (comb.at + 1) % comb.buffer.size();
            echo += delayed;
        }
        echo /= static_cast<double>(combs.size());
        for (Line& allPass : allPasses) {
            const double delayed = allPass.buffer[allPass.at];
            allPass.buffer[allPass.at] = echo + delayed * allPassGain;
            allPass.at = (allPass.at + 1) % allPass.buffer.size();
            echo = delayed - echo;
        }
        x += wet * echo;
    }
}

constexpr double beatsPerMinute = 124.0;
constexpr double tuneLeadIn = 0.02; // seconds before the first note
constexpr double tuneFadeOut = 2.8; // seconds

// A cheerful march in C: fanfare, verse, middle, verse again and a closing cadence.
Signal startUpTune(int sampleRate, std::size_t count)
{
    Signal mix(count, 0.0);
    Random random(0x7a11e5u);
    // Brassy for the tune, rounder for chords and bass; few harmonics, falling fast, so nothing is
    // shrill.
    const WaveTable brass { 1.0, 0.5, 0.33, 0.2, 0.12, 0.07, 0.04, 0.02 };
    const WaveTable mellow { 1.0, 0.3, 0.15, 0.07 };
    const WaveTable deep { 1.0, 0.6, 0.35, 0.2, 0.1, 0.05 };
    const Players players {
        { &brass, 0.018, 0.12, 0.75, 3.0, 0.06, 0.004 },
        { &mellow, 0.01, 0.08, 0.5, 1.5, 0.08, 0.0 },
        { &mellow, 0.06, 0.3, 0.8, 4.0, 0.2, 0.0 },
        { &deep, 0.012, 0.1, 0.6, 2.0, 0.07, 0.0 },
    };
    Band band(mix, sampleRate, 60.0 / beatsPerMinute, tuneLeadIn);
    double beat = 0.0;
    for (const Section& section : arrangement) {
        playTune(band, players, section, beat);
        playChords(band, players, section, beat);
        playDrums(band, random, section, beat);
        beat += lengthOf(section);
    }
    addRoom(mix, sampleRate, 0.35);
    return mix;
}

// ---- Crowd sounds -------------------------------------------------------------------------------

struct Vowel {
    double f1, f2, f3;
};

// One voice in a crowd holding a vowel: rising into the cheer and sagging as breath runs out.
struct Cheerer {
    double pitch; // Hz
    double onset; // seconds
    double attack; // seconds
    double end; // seconds
    double release; // seconds
    double level;
    double vibratoRate; // Hz
    Vowel vowel;
};

void cheer(Signal& out, int sampleRate, const Cheerer& cheerer, Random& random)
{
    Oscillator glottis(random.unit());
    Filter formant1(cheerer.vowel.f1, cheerer.vowel.f1 / bandwidth1, sampleRate);
    Filter formant2(cheerer.vowel.f2, cheerer.vowel.f2 / bandwidth2, sampleRate);
    Filter formant3(cheerer.vowel.f3, cheerer.vowel.f3 / bandwidth3, sampleRate);
    Wander jitter(8.0, sampleRate);
    const std::size_t first = toSamples(cheerer.onset, sampleRate);
    const std::size_t last
        = std::min(out.size(), toSamples(cheerer.end + cheerer.release, sampleRate));
    for (std::size_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / sampleRate;
        const double held = cheerer.end - cheerer.onset;
        const double envelope
            = smoothStep(t / cheerer.attack) * (1.0 - smoothStep((t - held) / cheerer.release));
        const double contour
            = (0.8 + 0.25 * smoothStep(t / 0.4)) * (1.0 - 0.1 * smoothStep((t - 0.6) / 1.5));
        const double wobble
            = 1.0 + 0.015 * std::sin(twoPi * cheerer.vibratoRate * t) + 0.01 * jitter.next(random);
        glottis.advance(cheerer.pitch * contour * wobble, sampleRate);
        const double source = glottis.saw();
        out[n] += cheerer.level * envelope
            * (formant1.bandPass(source) - 0.7 * formant2.bandPass(source)
                + 0.35 * formant3.bandPass(source));
    }
}

constexpr std::array<Vowel, 4> cheerVowels { {
    { 750, 1200, 2500 }, // "ah"
    { 500, 900, 2400 }, // "oh"
    { 550, 1800, 2500 }, // "eh"
    { 350, 800, 2300 }, // "oo"
} };

// A goal: the roar swells to a peak about a second in, then settles to a steady din.
Signal crowdRoar(int sampleRate, std::size_t count)
{
    Random random(0xc20d0001u);
    Signal roar(count, 0.0);
    auto excitement = [](double t) {
        return (0.15 + 0.85 * smoothStep(t / 0.95)) * (1.0 - 0.4 * smoothStep((t - 1.3) / 1.5));
    };
    Filter rumble(220.0, 0.7, sampleRate);
    Filter chest;
    Filter voices;
    Filter shrill(2600.0, 1.3, sampleRate);
    // Thousands of voices never quite move together: each band swells and dips on its own.
    Wander babble1(5.0, sampleRate);
    Wander babble2(7.0, sampleRate);
    // Heard from across the ground, the top of the noise is lost.
    Filter distance(3200.0, 0.7, sampleRate);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double e = excitement(t);
        if (n % 64 == 0) {
            // An excited crowd shouts higher.
            chest.tune(450.0 * (1.0 + 0.3 * e), 0.9, sampleRate);
            voices.tune(1000.0 * (1.0 + 0.35 * e), 1.0, sampleRate);
        }
        const double noise = random.noise();
        roar[n] = distance.lowPass(e
            * (0.45 * rumble.lowPass(noise)
                + chest.bandPass(noise) * (1.0 + 0.25 * babble1.next(random))
                + 0.8 * voices.bandPass(noise) * (1.0 + 0.25 * babble2.next(random))
                + 0.3 * e * shrill.bandPass(noise)));
    }

    Signal cheers(count, 0.0);
    constexpr int cheerers = 16;
    for (int i = 0; i < cheerers; ++i) {
        // Most of the crowd are men; a third are higher voices.
        const bool high = random.unit() < 0.35;
        const double onset = random.between(0.05, 0.7);
        Cheerer cheerer { high ? random.between(260.0, 420.0) : random.between(130.0, 220.0), onset,
            random.between(0.15, 0.35), onset + random.between(1.2, 2.4), random.between(0.3, 0.6),
            random.between(0.5, 1.0), random.between(5.0, 7.0),
            cheerVowels[static_cast<std::size_t>(random.unit() * cheerVowels.size())] };
        cheer(cheers, sampleRate, cheerer, random);
    }
    // The voices ride on the roar at about half its strength.
    if (const double cheerRms = rmsOf(cheers); cheerRms > 0.0)
        scale(cheers, 0.5 * rmsOf(roar) / cheerRms);
    for (std::size_t n = 0; n < count; ++n)
        roar[n] += cheers[n];
    return roar;
}

// One clap: a noise burst, very fast in and dying in a few milliseconds, coloured by the cupped
// hands of whoever clapped.
void clap(Signal& out, int sampleRate, double at, double tone, double q, double ring, double level,
    Random& random)
{
    Filter hands(tone, q, sampleRate);
    Filter snap(3000.0, 0.7, sampleRate);
    const std::size_t first = toSamples(at, sampleRate);
    const std::size_t length = toSamples(6.0 * ring, sampleRate);
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double envelope = (1.0 - std::exp(-t / 0.0004)) * std::exp(-t / ring);
        const double noise = random.noise();
        out[first + i] += level * envelope * (hands.bandPass(noise) + 0.25 * snap.highPass(noise));
    }
}

// A room of people clapping, each at their own pace and in their own tone. They join quickly and
// drop out one by one, so the clapping thickens and then thins.
Signal applause(int sampleRate, std::size_t count)
{
    Random random(0xc1a9c1a9u);
    Signal out(count, 0.0);
    const double length = static_cast<double>(count) / sampleRate;
    constexpr int clappers = 28;
    std::vector<std::pair<double, double>> clapping; // when each clapper starts and stops
    for (int i = 0; i < clappers; ++i) {
        const double start = 0.01 + 0.55 * std::pow(random.unit(), 1.5);
        const double stop = 1.5 + (length - 0.25 - 1.5) * random.unit();
        const double period = 1.0 / random.between(3.6, 5.8);
        const double tone = random.logBetween(700.0, 2600.0);
        const double q = random.between(1.2, 3.0);
        const double ring = random.between(0.004, 0.009);
        const double loudness = random.logBetween(0.3, 1.0);
        for (double t = start + period * random.unit(); t < stop;
             t += period * random.between(0.88, 1.12)) {
            // Keen at first, tiring towards the end.
            const double tiring = 1.0 - 0.5 * smoothStep((t - start) / (stop - start));
            clap(out, sampleRate, t, tone * random.between(0.9, 1.1), q, ring,
                loudness * tiring * random.between(0.7, 1.0), random);
        }
        clapping.emplace_back(start, stop);
    }
    // Under the separate claps, the soft wash of all the rest.
    Filter wash(1400.0, 0.6, sampleRate);
    OnePole followDensity(4.0, sampleRate);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const auto active = std::count_if(clapping.begin(), clapping.end(),
            [t](const auto& spell) { return t >= spell.first && t < spell.second; });
        const double density = followDensity(static_cast<double>(active) / clappers);
        out[n] += 0.12 * density * wash.bandPass(random.noise());
    }
    // Takes the hardest edge off the very top, as a room would.
    Filter air(7000.0, 0.7, sampleRate);
    for (double& x : out)
        x = air.lowPass(x);
    return out;
}

// ---- Laughter and shouting ----------------------------------------------------------------------

// A giggle: quick "hee" syllables, the voice arching up and down within each and across the run.
Signal giggle(int sampleRate, std::size_t count)
{
    struct Syllable {
        double length; // seconds
        double pitch; // Hz
        double level;
        double f1, f2; // "hee" varies a little between syllables
    };
    constexpr std::array<Syllable, 6> syllables { {
        { 0.085, 340, 0.80, 320, 2350 },
        { 0.080, 390, 1.00, 300, 2450 },
        { 0.075, 410, 0.95, 340, 2400 },
        { 0.075, 380, 0.85, 310, 2500 },
        { 0.070, 350, 0.70, 360, 2300 },
        { 0.090, 320, 0.55, 330, 2250 },
    } };
    constexpr double gap = 0.04;
    constexpr double f3 = 3000.0;
    std::vector<VoiceFrame> frames;
    double at = 0.02;
    for (const Syllable& s : syllables) {
        auto frame = [&](double time, double pitch, double voicing, double breath) {
            frames.push_back({ at + time, s.pitch * pitch, s.level * voicing, s.level * breath, 0.0,
                3000.0, s.f1, s.f2, f3 });
        };
        frame(0.0, 0.95, 0.0, 0.0);
        frame(0.004, 0.95, 0.0, 0.9); // the "h"
        frame(0.016, 0.97, 0.35, 0.6);
        frame(0.028, 1.05, 1.0, 0.25);
        frame(0.4 * s.length, 1.08, 0.9, 0.2);
        frame(s.length - 0.012, 0.92, 0.35, 0.15);
        frame(s.length, 0.88, 0.0, 0.0);
        at += s.length + gap;
    }
    Signal out(count, 0.0);
    mixIn(out, speak(frames, sampleRate, 0x61661eu), 0.0, sampleRate, 1.0);
    return out;
}

// "Yeah!": a quick glide from the "y" through "e" to an open "ah", the pitch falling throughout.
constexpr std::array<VoiceFrame, 7> yeahWords { {
    { 0.005, 235, 0.0, 0.0, 0.0, 3000, 280, 2250, 2950 },
    { 0.015, 235, 0.6, 0.1, 0.0, 3000, 280, 2250, 2950 },
    { 0.040, 232, 0.9, 0.0, 0.0, 3000, 300, 2200, 2900 }, // "y"
    { 0.075, 225, 1.0, 0.0, 0.0, 3000, 480, 1950, 2600 }, // "e"
    { 0.130, 205, 1.0, 0.0, 0.0, 3000, 760, 1250, 2500 }, // "ah"
    { 0.180, 185, 0.55, 0.0, 0.0, 3000, 740, 1200, 2450 },
    { 0.215, 170, 0.0, 0.0, 0.0, 3000, 740, 1200, 2450 },
} };

Signal yeah(int sampleRate, std::size_t count)
{
    Signal out(count, 0.0);
    Signal voice = speak(yeahWords, sampleRate, 0x7eau);
    saturate(voice, 1.5);
    mixIn(out, voice, 0.0, sampleRate, 1.0);
    return out;
}

} // namespace

std::span<const EmbeddedSound> embeddedSounds()
{
    return sounds;
}

// Each sound is finished with its own fade-out (seconds) and its own drive into the soft limiter:
// noisy sounds are pressed harder so they don't sound faint beside the tonal ones.
std::vector<std::uint8_t> synthesizeSound(const EmbeddedSound& sound)
{
    const int rate = sound.sampleRate;
    const auto count = static_cast<std::size_t>(std::max(sound.sampleCount, 0));
    const std::string_view name = sound.name;
    if (name.size() == 3 && name.find_first_not_of("0123456789") == std::string_view::npos) {
        const int number = (name[0] - '0') * 100 + (name[1] - '0') * 10 + (name[2] - '0');
        if (number >= firstUmpireCall && number <= lastUmpireCall)
            return toPcm(umpireSound(number, rate, count), rate, 0.02, 0.8);
        if (number == 113)
            return toPcm(startUpTune(rate, count), rate, tuneFadeOut, 1.4);
    }
    if (name == "APPLAUSE")
        return toPcm(applause(rate, count), rate, 0.15, 1.5);
    if (name == "CROWD")
        return toPcm(crowdRoar(rate, count), rate, 0.4, 1.5);
    if (name == "GIGGLE")
        return toPcm(giggle(rate, count), rate, 0.02, 0.8);
    if (name == "YEAH")
        return toPcm(yeah(rate, count), rate, 0.01, 0.8);
    return std::vector<std::uint8_t>(count, 128);
}

} // namespace zorbel::assets
