#pragma once
// The registry of the parameter file's single numbers: each value's name in
// the file, how many numbers it holds, its limits and where it lives in
// ParameterValues. The reader, the writer, garvessa-tool and the parameter
// listing walk it; docs/parameter-format.md lists the same fields.
#include "src/Units/ParameterValues.h"

#include <cstddef>
#include <span>
#include <string_view>

struct ParameterField {
    enum Kind {
        kInts,      // exactly `count` ints
        kForceInts, // 1..6 ints, one per force index; the last repeats
        kReal,      // one real number
    };
    static constexpr int kLimit = 1000000; // bound of every value

    const char* name;
    Kind kind;
    int count; // numbers held (6 for kForceInts)
    int minimum;
    int maximum;
    int* (*ints)(ParameterValues&);    // kInts, kForceInts
    double* (*real)(ParameterValues&); // kReal

    std::span<int> Ints(ParameterValues& values) const { return {ints(values), Count()}; }
    std::span<const int> Ints(const ParameterValues& values) const;
    double& Real(ParameterValues& values) const { return *real(values); }
    double Real(const ParameterValues& values) const;

private:
    size_t Count() const { return static_cast<size_t>(count); }
};

// Every field, in the order the writer writes them.
std::span<const ParameterField> ParameterFields();
// The field of a name; null when there is none.
const ParameterField* FindParameterField(std::string_view name);

// A check across fields (a high multiplier below its low one, line values
// too short for the fire portions); the reason, or null when they agree.
const char* CheckParameterValues(const ParameterValues& values);
