#include "Platform/Widgets/RowHeightIndex.h"

#include <bit>

namespace ui {

void RowHeightIndex::assign(std::vector<double> heights)
{
    m_heights = std::move(heights);
    rebuild();
}

void RowHeightIndex::insert(std::size_t row, double height)
{
    m_heights.insert(m_heights.begin() + std::ptrdiff_t(row), height);
    rebuild();
}

void RowHeightIndex::erase(std::size_t row)
{
    m_heights.erase(m_heights.begin() + std::ptrdiff_t(row));
    rebuild();
}

void RowHeightIndex::rebuild()
{
    const std::size_t n = m_heights.size();
    m_tree.assign(n + 1, 0.0);
    m_total = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_heights[i - 1];
        m_total += m_heights[i - 1];
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            m_tree[parent] += m_tree[i];
        }
    }
}

void RowHeightIndex::setHeight(std::size_t row, double height)
{
    const double delta = height - m_heights[row];
    if (delta == 0) {
        return;
    }
    m_heights[row] = height;
    m_total += delta;
    for (std::size_t i = row + 1; i < m_tree.size(); i += i & (~i + 1)) {
        m_tree[i] += delta;
    }
}

double RowHeightIndex::top(std::size_t row) const
{
    double sum = 0;
    for (std::size_t i = row; i > 0; i -= i & (~i + 1)) {
        sum += m_tree[i];
    }
    return sum;
}

std::size_t RowHeightIndex::rowAt(double y) const
{
    const std::size_t n = m_heights.size();
    if (n == 0 || y <= 0) {
        return 0;
    }
    // Largest count of leading rows whose total height is <= y.
    std::size_t position = 0;
    double remaining = y;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const std::size_t next = position + step;
        if (next <= n && m_tree[next] <= remaining) {
            position = next;
            remaining -= m_tree[next];
        }
    }
    return position < n ? position : n - 1;
}

} // namespace ui
