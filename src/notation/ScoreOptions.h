#pragma once

// What a harmony teacher may ask of the score: a voice or two brought out
// (drawn stronger, the others fainter) and the inner voices hidden.
struct ScoreOptions {
    bool strongBass = false;
    bool strongSoprano = false;
    bool hideInner = false;
    bool operator==(const ScoreOptions&) const = default;
};
