#pragma once
// The scenario parameter file (in "Data"), laid out as
// docs/parameter-format.md gives it: "Version = 12", then "Name = values"
// lines and the "Weapons:", "Weather:", "Ratio Table:", "Command
// Distances:" and "Leader Distances:" sections.
#include <iosfwd>
#include <string>

class Parameters;

inline constexpr int kParameterFileVersion = 12;

// Reads a parameter file into `parameters` (which the caller has reset); a
// value the file leaves out keeps what it had. True when the whole file was
// read; otherwise `error` (when given) gets a one-line reason with its line.
bool ReadParameterFile(std::istream& in, Parameters& parameters, std::string* error = nullptr);

// Writes every value and section in the form the reader reads back.
void WriteParameterFile(std::ostream& out, const Parameters& parameters);
