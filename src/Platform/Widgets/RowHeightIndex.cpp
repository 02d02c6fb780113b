/*
 * Slot i of the tree sums as many rows, ending at row i - 1, as the lowest set bit of i says.
 * Updates add that bit to reach the next slot, and sums subtract it.
 */
#include "Platform/Widgets/RowHeightIndex.h"

#include <bit>

namespace ui {

void RowHeightIndex::assign(std::vector<double> heights)
{
    heights_ = std::move(heights);
    rebuild();
}

void RowHeightIndex::insert(std::size_t row, double height)
{
    heights_.insert(heights_.begin() + std::ptrdiff_t(row), height);
    rebuild();
}

void RowHeightIndex::erase(std::size_t row)
{
    heights_.erase(heights_.begin() + std::ptrdiff_t(row));
    rebuild();
}

void RowHeightIndex::rebuild()
{
    const std::size_t n = heights_.size();
    tree_.assign(n + 1, 0.0);
    total_ = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        tree_[i] += heights_[i - 1];
        total_ += heights_[i - 1];
        // The expression isolates the lowest set bit: 6 gives 2, so its parent is 8. Passing each
        // finished slot upwards builds the tree in one pass.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            tree_[parent] += tree_[i];
        }
    }
}

void RowHeightIndex::setHeight(std::size_t row, double height)
{
    const double delta = height - heights_[row];
    if (delta == 0) {
        return;
    }
    heights_[row] = height;
    total_ += delta;
    for (std::size_t i = row + 1; i < tree_.size(); i += i & (~i + 1)) {
        tree_[i] += delta;
    }
}

double RowHeightIndex::top(std::size_t row) const
{
    double sum = 0;
    for (std::size_t i = row; i > 0; i -= i & (~i + 1)) {
        sum += tree_[i];
    }
    return sum;
}

std::size_t RowHeightIndex::rowAt(double y) const
{
    const std::size_t n = heights_.size();
    if (n == 0 || y <= 0) {
        return 0;
    }
    // Largest count of leading rows whose total height is <= y.
    std::size_t position = 0;
    double remaining = y;
    // With heights 10, 20, 30 and y = 30, step 2 takes tree_[2] = 30 and leaves 0; step 1 is
    // refused, so the result is row 2, whose top is 30.
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const std::size_t next = position + step;
        if (next <= n && tree_[next] <= remaining) {
            position = next;
            remaining -= tree_[next];
        }
    }
    return position < n ? position : n - 1;
}

} // namespace ui
