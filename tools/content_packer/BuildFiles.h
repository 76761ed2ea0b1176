#pragma once
// Whole-file reads and atomic writes for the content build's tools (the packer, the map builder).

#include <filesystem>
#include <string>

namespace tools {

/// Reads the whole file at `path` into `bytes`; false when it cannot be opened.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
/// Writes `bytes` to a temporary file beside `path`, then renames it into place, so a reader never
/// sees half a file. False with `error` set ("PATH: cannot write the file") when that failed; the
/// temporary file is then removed.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error);

} // namespace tools
