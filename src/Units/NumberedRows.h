#pragma once
// A table of r rows of c ints, written in the file as numbered rows: a row
// number stands for itself and every row skipped before it.
#include <iosfwd>
#include <vector>

class NumberedRows {
public:
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxColumns = 100;

    NumberedRows() = default;
    // rows x columns, every entry `value`.
    NumberedRows(int rows, int columns, int value);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // 0-based; 0 outside the table.
    int At(int row, int column) const;
    void Set(int row, int column, int value);

    // The row count r and column count c, then rows, each its 1-based row
    // number and c ints; the rows between the previous given row and this one
    // take this row's values; the section ends after row r. False on a stream
    // failure, a count out of range, or a row number that does not rise or
    // lies outside 1..r (so a file cannot write past the table).
    bool Read(std::istream& in);
    // One numbered line per row.
    void Write(std::ostream& out) const;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> values_;
};
