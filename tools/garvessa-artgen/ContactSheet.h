#pragma once
// One PNG that shows every picture written, cell numbers on the sheets.
#include "tools/garvessa-artgen/ArtOutput.h"

#include <filesystem>

bool WriteContactSheet(const ArtOutput& out, const std::filesystem::path& file);
