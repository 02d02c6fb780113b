#pragma once

#include <cstddef>
#include <vector>

namespace ui {

// The heights of the rows of one section with prefix sums kept in a Fenwick tree: changing one
// height, the top of a row and the row at a given offset all cost O(log n).
class RowHeightIndex
{
public:
    void assign(std::vector<double> heights);
    void insert(std::size_t row, double height); // O(n): rebuilds
    void erase(std::size_t row);                 // O(n): rebuilds

    std::size_t size() const { return heights_.size(); }
    double height(std::size_t row) const { return heights_[row]; }
    void setHeight(std::size_t row, double height);

    // Sum of the heights of the rows before `row`.
    double top(std::size_t row) const;
    double total() const { return total_; }
    // The row whose span [top, top + height) contains y; size() - 1 past the end, 0 before.
    std::size_t rowAt(double y) const;

private:
    void rebuild();

    std::vector<double> heights_;
    std::vector<double> tree_; // 1-based Fenwick tree over heights_
    double total_ = 0;
};

} // namespace ui
