/*
 * Loads, saves and searches a table that maps a ratio and a column to a pair of results. A lookup
 * takes two calls: RatioRow turns the ratio into a row, and At takes that row with a column
 * counted from 1.
 */
#include "src/Units/RatioTable.h"

#include <cstdint>
#include <istream>
#include <ostream>

void RatioTable::Clear() {
    rows_.clear();
    columns_ = 0;
}

int RatioTable::RatioRow(int a, int b) const {
    int row = 0;
    for (int i = 0; i < Rows(); ++i) {
        const Row& r = rows_[static_cast<size_t>(i)];
        // The 64-bit cross products need no division and cannot overflow: 5 : 2 passes a row of 1,
        // 2 (5 against 4) and stops at 1, 3 (5 against 6).
        if (int64_t{a} * r.numerator < int64_t{b} * r.denominator) {
            break;
        }
        row = i;
    }
    return row;
}

RatioTable::Pair RatioTable::At(int row, int column) const {
    if (row < 0 || row >= Rows() || column < 1 || column > columns_) {
        return {0, 0};
    }
    return rows_[static_cast<size_t>(row)].results[static_cast<size_t>(column - 1)];
}

bool RatioTable::Read(std::istream& in) {
    Clear();
    int rowCount = 0;
    int columnCount = 0;
    in >> rowCount >> columnCount;
    if (in.fail() || rowCount < 1 || rowCount > kMaxSize || columnCount < 1 ||
        columnCount > kMaxSize) {
        return false;
    }
    std::vector<Row> rows(static_cast<size_t>(rowCount));
    for (Row& row : rows) {
        in >> row.numerator >> row.denominator;
        row.results.resize(static_cast<size_t>(columnCount));
        for (Pair& pair : row.results) {
            in >> pair.first >> pair.second;
        }
        if (in.fail()) {
            return false;
        }
    }
    // Stored only once the whole text has parsed; an earlier failure leaves the table empty, not
    // half filled.
    rows_ = std::move(rows);
    columns_ = columnCount;
    return true;
}

void RatioTable::Write(std::ostream& out) const {
    out << Rows() << ' ' << columns_ << '\n';
    for (const Row& row : rows_) {
        out << row.numerator << ' ' << row.denominator;
        for (const Pair& pair : row.results) {
            out << "  " << pair.first << ' ' << pair.second;
        }
        out << '\n';
    }
}
