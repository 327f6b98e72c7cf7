/*
 * Fills a test home with the small A/I battles and the bundled Data folder, both copied from the
 * source tree, so tests can change them freely.
 */
#include "tests/support/AiHome.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/BundledData.h"

namespace testing_support {

namespace {

std::filesystem::path AiData() {
    return std::filesystem::path(GARVESSA_SOURCE_DIR) / "tests" / "data" / "ai";
}

} // namespace

AiHome::AiHome() {
    constexpr auto kCopy = std::filesystem::copy_options::recursive |
                           std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(AiData(), Path(), kCopy);
    std::filesystem::create_directories(Path() / "Data");
    // Copied last with overwriting on, so a bundled file replaces one of the same name from the
    // A/I data.
    std::filesystem::copy(BundledFile("Data"), Path() / "Data", kCopy);
}

std::string AiDataText(const std::string& relative) {
    std::ifstream in(AiData() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
