#pragma once
// The one way a file is saved: the whole text goes into a temporary file of
// its own beside the target, which then replaces the target in one rename.
// A failed, killed or concurrent save leaves the previous file whole.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Writes the file's text; false when it cannot be composed.
using SaveWriter = std::function<bool(std::ostream&)>;

// Where a save failed, for callers that report each step in its own words.
enum class SaveStep {
    Compose, // the writer failed
    Open,    // the folder or the temporary file could not be opened
    Write,   // a write, the fsync or the close failed
    Replace, // the rename over the target, or the folder's fsync, failed
};

struct SaveError {
    SaveStep step = SaveStep::Compose;
    std::string text;
};

// Replaces `target` with `bytes`. The temporary file is created exclusively
// (never through a link) in the target's folder; every write, the close and
// both fsyncs (file, then folder) are checked. A target that is a link is
// itself replaced, never the file it points to. On false no temporary file is
// left, `error` (when given) says why, and the target is as it was, unless
// only the folder's fsync failed after the rename.
bool SaveFile(const std::filesystem::path& target, std::string_view bytes,
              std::string* error = nullptr);
bool SaveFile(const std::filesystem::path& target, std::string_view bytes, SaveError& error);

// The same, with the text composed by `write` (in the "C" locale) first; a
// writer that fails or throws leaves the target untouched.
bool SaveFile(const std::filesystem::path& target, const SaveWriter& write,
              std::string* error = nullptr);
