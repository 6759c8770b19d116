/*
 * Generates the highlight pictures as SVG text and turns each into a sprite. A drawing function
 * maps progress from 0 to 1 to SVG elements, `animation` samples it at even steps, and `drawing`
 * wraps the result in a document of the right size. Strokes, the heart and the lightning have
 * helpers that several runs share. Nothing is kept here between calls, so a caller should hold on
 * to the frames that it gets.
 */
#include "session/feedback/HighlightArt.h"

#include <numbers>

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace pellora::highlightArt {

namespace {
constexpr Vec2 square{100, 100};
constexpr Vec2 bar{400, 40};
constexpr Vec2 label{300, 100};

// The length of a run sets how finely it is drawn; how long it lasts is decided where it is
// played.
constexpr int shortRun = 15;
constexpr int longRun = 60;
constexpr int labelFrames = 48;

Sprite drawing(Vec2 size, const std::string& body) {
    return Sprite::fromSvg(fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                                       size.x, size.y, body));
}

/// `draw` gives the SVG elements at progress 0 to 1.
Frames animation(int count, Vec2 size, const std::function<std::string(float)>& draw) {
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        // Dividing by `count - 1` makes the last frame land exactly on 1: of 15 frames, number 7
        // is at 0.5. It also means that `count` must be at least 2.
        frames.push_back(drawing(size, draw(static_cast<float>(frame) / static_cast<float>(count - 1))));
    }
    return frames;
}

std::string stroke(std::string_view path, float width, float opacity = 1) {
    return fmt::format(R"(<path d="{}" fill="none" stroke="#FFF" stroke-width="{:.2f}" opacity="{:.2f}" )"
                       R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                       path, width, opacity);
}

/// 0 at both ends and 1 half way.
float swell(float t) {
    return std::sin(t * std::numbers::pi_v<float>);
}

std::string heartAt(float scale) {
    // The path is drawn around the origin and then moved to the middle of the square, so the heart
    // scales about its centre. The raw string needs a delimiter of its own because the transform
    // contains a bracket followed by a quote.
    return fmt::format(R"x(<path transform="translate(50 50) scale({:.3f})" fill="#F2495C" )x"
                       R"(d="M0 36C-70-10-24-58 0-20 24-58 70-10 0 36z"/>)",
                       scale);
}

/// A jagged line through `corners`; each `t` has its own, and the last has faded out.
std::string lightning(std::initializer_list<Vec2> corners, float jag, float width, float t) {
    constexpr int kinksPerSide = 14;
    // Seeding from the progress makes a frame come out the same each time it is drawn. Neighbours
    // in a run of 15 are about 4.3 apart before truncation, so no two share a seed.
    Random random(static_cast<std::uint64_t>(t * longRun));
    std::string path;
    for (const Vec2* from = corners.begin(); from + 1 != corners.end(); ++from) {
        // Both ends are included, which gives 15 points a side. A corner between two sides
        // therefore gets two points, each shifted on its own.
        for (int kink = 0; kink <= kinksPerSide; ++kink) {
            Vec2 point = mix(from[0], from[1], static_cast<float>(kink) / kinksPerSide);
            point.x += random.range(-jag, jag);
            point.y += random.range(-jag, jag);
            path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? 'M' : 'L', point.x, point.y);
        }
    }
    return stroke(path, width, 1 - t * t);
}
}  // namespace

Frames digits() {
    constexpr const char* paths[] = {
        "M32 33a18 18 0 0 1 36 0v34a18 18 0 0 1-36 0z",
        "M38 28 54 15v70",
        "M32 32a18 17 0 0 1 36 0c0 22-36 26-36 53h36",
        "M33 24c10-18 46-4 28 18q-5 6-13 6c32 0 22 54-16 30",
        "M60 85V15L28 64h44",
        "M66 15H37l-3 31c44-16 46 56-2 34",
        "M64 19C40 6 32 30 32 50v17a18 18 0 1 0 0-1",
        "M31 15h38L44 85",
        "M50 47a16 16 0 1 0-1 0zm0 0a19 19 0 1 0 1 0z",
        "M36 81c24 13 32-11 32-31V33a18 18 0 1 0 0 1",
    };
    Frames frames;
    for (const char* path : paths) frames.push_back(drawing(square, stroke(path, 15)));
    return frames;
}

Frames comboLabel() {
    return animation(labelFrames, label, [](float t) {
        constexpr const char* letters[] = {
            "M50 36a17 17 0 0 0-34 2v24a17 17 0 0 0 34 2",
            "M72 38a17 17 0 0 1 34 0v24a17 17 0 0 1-34 0z",
            "M128 78V22l21 34 21-34v56",
            "M193 49V22h12a13 13 0 0 1 0 27h2a14 14 0 0 1 0 29h-14V49h12",
            "M243 38a17 17 0 0 1 34 0v24a17 17 0 0 1-34 0z",
        };
        std::string word;
        // Counts down by one per letter, so letter i has opacity 20t - i, clamped. At t = 0.1 the
        // first two are solid and the third is still hidden; all five are solid from t = 0.25. The
        // second factor stays at 1 until t = 0.8 and then falls to 0.
        float shown = t * 20;
        for (const char* letter : letters)
            word += stroke(letter, 13, clamp01(shown--) * clamp01(5 * (1 - t)));
        return word;
    });
}

Frames heart() {
    // OutBack overshoots and settles at 1, the scale at which `heartBeat` starts and ends, so one
    // can follow the other without a jump.
    return animation(shortRun, square, [](float t) { return heartAt(Ease(Ease::OutBack)(t)); });
}

Frames heartBeat() {
    return animation(shortRun, square, [](float t) { return heartAt(1 + 0.18f * swell(t)); });
}

Frames barFill() {
    return animation(longRun, bar, [](float t) {
        // The round caps add 16 at either end, so the full line spans 4 to 396 of the 400. They
        // would also show the shortest line as a dot, which is why the first frame is transparent.
        return stroke(fmt::format("M20 20h{:.1f}", 1 + 359 * t), 32, t > 0 ? 1 : 0);
    });
}

Frames barGlint() {
    return animation(shortRun, bar, [](float t) {
        // The opacity is 0 at both ends of the crossing, so the glint neither appears nor vanishes
        // abruptly.
        return stroke(fmt::format("M{:.1f} 32l14-24", 20 + 346 * t), 10, swell(t));
    });
}

Frames bubbles() {
    return animation(longRun, bar, [](float t) {
        std::string circles;
        for (int bubble = 0; bubble < 9; ++bubble) {
            // Each bubble is 0.37 of a cycle ahead of the one before, wrapped into 0 to 1: at t =
            // 0.7 the second stands at 0.07. Its radius is 0 at the wrap, which hides the jump
            // back down, and t = 0 and t = 1 give the same picture, so the run can loop.
            const float risen = std::fmod(t + 0.37f * static_cast<float>(bubble), 1.0f);
            circles += fmt::format(R"(<circle cx="{}" cy="{:.1f}" r="{:.2f}" fill="#FFF" opacity="0.6"/>)",
                                   40 * (bubble + 1), 34 - 28 * risen, 5 * swell(risen));
        }
        return circles;
    });
}

Frames bolt() {
    return animation(shortRun, bar, [](float t) { return lightning({{16, 20}, {384, 20}}, 13, 4, t); });
}

Frames boltFrame() {
    return animation(shortRun, square, [](float t) {
        // The first corner is repeated at the end to close the box.
        return lightning({{5, 5}, {95, 5}, {95, 95}, {5, 95}, {5, 5}}, 2, 0.8f, t);
    });
}

Frames outlineGlow() {
    return animation(shortRun, bar, [](float t) {
        // The width goes from 3 to 7 and back. `ScoreGlowAnim` relies on this twice: it loops the
        // run, and it takes the middle frame as the boldest.
        return stroke("M20 4h360a16 16 0 0 1 0 32H20a16 16 0 0 1 0-32z", 3 + 4 * swell(t));
    });
}

}  // namespace pellora::highlightArt
