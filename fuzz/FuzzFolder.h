#pragma once
// What the fuzz targets that read files share: a folder of the process's own
// (parallel runs never rewrite each other's fixtures) and the tiny map of the
// tests (tests/data/battle), which the seeds name.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

// Made once under the temporary folder; removed again at exit.
inline const std::filesystem::path& OwnFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "garvessa-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    static const bool removed = (std::atexit([] {
                                     std::error_code ignored;
                                     std::filesystem::remove_all(OwnFolder(), ignored);
                                 }),
                                 true);
    (void)removed;
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string TinyMap() {
    std::string text = "GARVESSA MAP 1\n8 5 0 10\n"
                       "  f w v \n    w   \n   w  o \n   w    \nv  w    \n"
                       "00001100\n00001110\n11101110\n11101100\n00000000\n";
    for (int i = 0; i < 12 * 5; ++i) {
        text += "        \n";
    }
    return text;
}

} // namespace fuzz
