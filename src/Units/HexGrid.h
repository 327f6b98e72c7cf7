#pragma once
// Per-hex state of the battle: one cell per hex of the map, column-major
// ([x][y], x the column), sized by the map and reallocated when it changes.
#include <cassert>
#include <vector>

template <class T> class HexGrid {
public:
    HexGrid() = default;

    // Sizes the grid for width x height hexes, every cell a copy of `initial`.
    void Allocate(int width, int height, const T& initial) {
        assert(width >= 0 && height >= 0);
        cells_.clear();
        cells_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), initial);
        width_ = width;
        height_ = height;
    }

    // Frees every cell; the grid then holds no hex.
    void Release() {
        cells_.clear();
        cells_.shrink_to_fit();
        width_ = 0;
        height_ = 0;
    }

    void Fill(const T& value) {
        for (T& cell : cells_) {
            cell = value;
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsAllocated() const { return !cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }

    // Column x, for the [x][y] form.
    T* operator[](int x) { return cells_.data() + Column(x); }
    const T* operator[](int x) const { return cells_.data() + Column(x); }

private:
    std::size_t Column(int x) const {
        assert(x >= 0 && x < width_);
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_);
    }
    std::size_t Index(int x, int y) const {
        assert(y >= 0 && y < height_);
        return Column(x) + static_cast<std::size_t>(y);
    }

    std::vector<T> cells_;
    int width_ = 0;
    int height_ = 0;
};
