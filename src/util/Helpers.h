#pragma once
// Small arithmetic and text helpers of the rules.
#include <cstdint>

// x to the integer power n (n < 0 gives the reciprocal).
double PowerOf(double x, int n);

// x clamped to the range of int: sums and products of large strengths stay
// meaningful instead of wrapping.
int SaturatedInt(long long x);
int SaturatedInt(double x);

// floor(x * 10^n) / 10^n.
double FloorToDecimals(double x, int n);

// h = 5381, then h = h * 33 + c for each character taken as a signed byte (mod 2^32).
std::uint32_t HashString(const char* text);

// Order-free key of two numbers: (larger << 16) | (the smaller's low 16 bits).
std::uint32_t PairKey(int a, int b);

// The word occurs in the text with no letter or digit right before or after it.
bool ContainsWord(const char* text, const char* word);
