/*
 * Keeps a table of ints in one row-major vector and moves it to and from numbered-row text. Read
 * fills local copies and installs them only after the last row, so a failed read leaves the old
 * table as it was. Write spells out every row, so its output has no gaps for Read to fill.
 */
#include "src/Units/NumberedRows.h"

#include <algorithm>
#include <istream>
#include <ostream>

NumberedRows::NumberedRows(int rows, int columns, int value)
    : rows_(rows), columns_(columns), values_(static_cast<size_t>(rows * columns), value) {}

int NumberedRows::At(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        return 0;
    }
    return values_[static_cast<size_t>(row * columns_ + column)];
}

void NumberedRows::Set(int row, int column, int value) {
    if (row >= 0 && row < rows_ && column >= 0 && column < columns_) {
        values_[static_cast<size_t>(row * columns_ + column)] = value;
    }
}

bool NumberedRows::Read(std::istream& in) {
    int rowCount = 0;
    int columnCount = 0;
    in >> rowCount >> columnCount;
    // Checked before the product below is formed, which is then at most 1000 * 100 = 100000
    // entries.
    if (in.fail() || rowCount < 1 || rowCount > kMaxRows || columnCount < 1 ||
        columnCount > kMaxColumns) {
        return false;
    }
    std::vector<int> values(static_cast<size_t>(rowCount * columnCount), 0);
    std::vector<int> row(static_cast<size_t>(columnCount));
    int previous = 0; // rows 1..previous are filled
    while (previous < rowCount) {
        int number = 0;
        in >> number;
        for (int& v : row) {
            in >> v;
        }
        if (in.fail() || number <= previous || number > rowCount) {
            return false;
        }
        // With 2 rows filled and a row numbered 5 read, r runs over 2, 3 and 4, so rows 3 to 5 get
        // the same values.
        for (int r = previous; r < number; ++r) {
            std::copy(row.begin(), row.end(), values.begin() + r * columnCount);
        }
        previous = number;
    }
    rows_ = rowCount;
    columns_ = columnCount;
    values_ = std::move(values);
    return true;
}

void NumberedRows::Write(std::ostream& out) const {
    out << rows_ << ' ' << columns_ << '\n';
    for (int r = 0; r < rows_; ++r) {
        out << r + 1;
        for (int c = 0; c < columns_; ++c) {
            out << ' ' << At(r, c);
        }
        out << '\n';
    }
}
