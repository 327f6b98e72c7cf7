/*
 * Gives a test its own temporary home folder, made current before the process state is reset and
 * StartUp runs, and removed on destruction.
 */
#include "tests/support/TestHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "common/addons/lib/ProcessState.h"

namespace testing_support {

TestHome::TestHome(StartUpSettings settings) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "garvessa-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary home folder");
    // Resolves symbolic links, so that path_ is the folder's real path.
    path_ = std::filesystem::canonical(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    ResetProcessState();
    if (settings.profileFile.empty())
        settings.profileFile = ProfileFile();
    StartUp(settings);
}

TestHome::~TestHome() {
    // The error codes keep the destructor from throwing. The old folder is restored first, so the
    // current one is not deleted.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    ResetProcessState();
    std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened reads as an empty string.
std::string TestHome::Read(const std::filesystem::path& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TestHome::Write(const std::filesystem::path& relative, const std::string& text) const {
    const auto file = path_ / relative;
    // Lets a test write "a/b.txt" before "a" exists.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace testing_support
