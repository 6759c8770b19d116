// A developer's trial that cuts a sample board into rectangles of free cells and logs them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"

namespace pellora {

/// Runs by itself before its first frame.
class SubmatrixFinder : public Component {
public:
    struct Submatrix {
        std::string name;
        IntMatrix cells;
    };

    SubmatrixFinder();

    /// The ones are used up as they are found, so a second run finds nothing more.
    IntMatrix mainMatrix;
    /// In the order found.
    std::vector<Submatrix> submatrices;

    void ExtractSubmatrices();
    static void PrintMatrix(const IntMatrix& matrix);

private:
    void onStart() override;
    void extractAll(const IntMatrix& window);
};

}  // namespace pellora
