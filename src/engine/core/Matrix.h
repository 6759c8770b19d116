// A two-dimensional array of values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace pellora {

/// Indexed (row, column) without a range check, and iterated row by row.
template <class T>
class Matrix {
public:
    Matrix() = default;
    // Negative sizes count as 0. The sizes are declared before the values, so they are set when
    // the product is formed, and the cast makes that product run in size_t rather than int.
    Matrix(int rows, int cols, const T& value = {})
        : rows_(std::max(rows, 0)),
          cols_(std::max(cols, 0)),
          values_(static_cast<std::size_t>(rows_) * cols_, value) {}

    /// Row 0 first. Throws if the rows differ in length.
    Matrix(std::initializer_list<std::initializer_list<T>> rows)
        : rows_(static_cast<int>(rows.size())),
          cols_(rows_ > 0 ? static_cast<int>(rows.begin()->size()) : 0) {
        // The first row sets the width that the others must match. {{1, 2}, {3, 4}} is stored as
        // 1, 2, 3, 4.
        for (const auto& row : rows) {
            if (static_cast<int>(row.size()) != cols_) throw std::invalid_argument("Uneven matrix rows");
            values_.insert(values_.end(), row);
        }
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return values_.empty(); }
    // The test to make before indexing with a row or column that may lie outside.
    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    // With 4 columns, (2, 1) is element 2 * 4 + 1 = 9. The return type follows the vector's own,
    // so a matrix of bool hands out the vector's proxy instead of a reference.
    decltype(auto) operator()(int row, int col) { return values_[row * cols_ + col]; }
    decltype(auto) operator()(int row, int col) const { return values_[row * cols_ + col]; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    // Sizes count too: a 2 by 3 matrix differs from a 3 by 2 one with the same values.
    bool operator==(const Matrix&) const = default;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> values_;
};

using IntMatrix = Matrix<int>;

}  // namespace pellora
