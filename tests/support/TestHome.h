#pragma once
// A fresh home folder for one test: a temporary directory made the working
// directory, with the process state reset and the start-up run in it (so the
// log files are under its "Logs" and the profile is its "profile.ini").
// Everything is put back, and the folder removed, when it goes.
#include <filesystem>
#include <string>

#include "src/util/StartUp.h"

namespace testing_support {

class TestHome {
public:
    explicit TestHome(StartUpSettings settings = {});
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path ProfileFile() const { return path_ / "profile.ini"; }
    // The whole text of a file under the home folder ("" when missing).
    std::string Read(const std::filesystem::path& relative) const;
    // Writes a file under the home folder, making its folders.
    void Write(const std::filesystem::path& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace testing_support
