// Keeps a library non-empty before its folders hold any source.
