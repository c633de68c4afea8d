#pragma once

namespace zorbel {

// The one random generator of the game: uniform whole numbers in a closed range.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number from lo to hi, both included (lo <= hi).
    virtual int uniform(int lo, int hi) = 0;
    // Called before each roll, bounce and computer roll; the game reseeds from the time of day.
    virtual void reseed() = 0;
};

} // namespace zorbel
