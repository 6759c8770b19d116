// How loud a sound seems to a listener, and how much two sounds are alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/Synth.h"

namespace pellora {

/// A two-pole, two-zero filter; the coefficients are normalised so that a0 is 1.
struct Biquad {
    double b0, b1, b2, a1, a2;

    std::vector<float> apply(std::vector<float> samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = y;
            sample = static_cast<float>(y);
        }
        return samples;
    }

    static Biquad highPass(double hertz, double q) {
        const double w = 2 * std::numbers::pi * hertz / sampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    /// The head's lift of the highs, as loudness meters weigh them: +4 dB above about 1.7 kHz.
    static Biquad headShelf() {
        constexpr double hertz = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * hertz / sampleRate);
        const double vh = std::pow(10, gainDb / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }

    /// The meters' gentle cut below 38 Hz. Its zeros are written plainly as 1, -2, 1, which lifts the
    /// passband by a few hundredths of a decibel over `highPass`: the meters' offset of -0.691 counts on it.
    static Biquad lowCut() {
        const Biquad shape = highPass(38.13547087602444, 0.5003270373238773);
        return {1, -2, 1, shape.a1, shape.a2};
    }
};

/// The ear's weighting of loudness meters: the head's shelf, then the cut of the lows.
inline std::vector<float> kWeighted(std::vector<float> samples) {
    return Biquad::lowCut().apply(Biquad::headShelf().apply(std::move(samples)));
}

/// A phone's small loudspeaker, roughly: it gives little below 300 Hz.
inline std::vector<float> throughPhoneSpeaker(std::vector<float> samples) {
    return Biquad::highPass(300, std::numbers::sqrt2 / 2).apply(std::move(samples));
}

/// In LUFS: the K-weighted mean square over the loudest 400 ms, a shorter sound counting as padded with
/// silence.
inline double loudnessOf(const std::vector<float>& samples) {
    const size_t window = sampleRate * 2 / 5;
    const std::vector<float> weighted = kWeighted(samples);
    std::vector<double> sums{0};
    for (const float sample : weighted) sums.push_back(sums.back() + double{sample} * sample);
    double loudest = sums.back() - sums[sums.size() - std::min(window, weighted.size()) - 1];
    for (size_t end = window; end < sums.size(); ++end)
        loudest = std::max(loudest, sums[end] - sums[end - window]);
    return -0.691 + 10 * std::log10(loudest / static_cast<double>(window) + 1e-20);
}

inline double decibelsOf(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// Magnitudes of the spectrum of the first `size` samples, `size` a power of two.
inline std::vector<double> spectrumOf(const std::vector<float>& samples, size_t size = 1 << 16) {
    std::vector<std::complex<double>> bins(size);
    for (size_t i = 0; i < std::min(size, samples.size()); ++i) bins[i] = samples[i];
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> odd = w * bins[start + k + length / 2];
                bins[start + k + length / 2] = bins[start + k] - odd;
                bins[start + k] += odd;
            }
        }
    }
    std::vector<double> magnitudes(size / 2);
    for (size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = std::abs(bins[i]);
    return magnitudes;
}

/// The spectrum's level in octave-wide bands a third of an octave apart from 50 Hz up: the colour of a sound
/// more than its exact notes.
inline std::vector<double> bandsOf(const std::vector<float>& samples) {
    constexpr size_t size = 1 << 16;
    const std::vector<double> magnitudes = spectrumOf(samples, size);
    std::vector<double> bands;
    for (double low = 50; low < sampleRate / 2.0; low *= std::cbrt(2.0)) {
        const auto binOf = [](double hertz) {
            return std::min(static_cast<size_t>(hertz * size / sampleRate), size / 2);
        };
        double energy = 0;
        for (size_t bin = binOf(low); bin < binOf(low * 2); ++bin)
            energy += magnitudes[bin] * magnitudes[bin];
        bands.push_back(std::sqrt(energy));
    }
    return bands;
}

/// From 0 for sounds that share no band to 1 for the same spectrum at any level.
inline double similarityOf(const std::vector<float>& one, const std::vector<float>& other) {
    const std::vector<double> a = bandsOf(one);
    const std::vector<double> b = bandsOf(other);
    double dot = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return dot / std::sqrt(aa * bb);
}

}  // namespace pellora
