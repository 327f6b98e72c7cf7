#pragma once
// A table of result pairs by ratio: each row has a ratio threshold
// (numerator, denominator) and one result pair per column.
#include <iosfwd>
#include <utility>
#include <vector>

class RatioTable {
public:
    static constexpr int kMaxSize = 100; // rows and columns

    using Pair = std::pair<int, int>;

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Columns() const { return columns_; }
    void Clear();

    // The row for the ratio a : b: scanning from row 0 while
    // a x numerator >= b x denominator, the last row that passes; row 0 when
    // the first fails. 0 for an empty table.
    int RatioRow(int a, int b) const;
    // The pair at a 0-based row and 1-based column; {0, 0} outside the table.
    Pair At(int row, int column) const;

    // Row count r, column count c (each 1..kMaxSize), then per row its
    // numerator and denominator followed by c pairs. False on a stream
    // failure or a count out of range.
    bool Read(std::istream& in);
    void Write(std::ostream& out) const;

private:
    struct Row {
        int numerator = 0;
        int denominator = 0;
        std::vector<Pair> results;
    };
    std::vector<Row> rows_;
    int columns_ = 0;
};
