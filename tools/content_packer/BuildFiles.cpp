/*
 * Reads a file whole as raw bytes, and replaces one by filling a temporary file and renaming it
 * over the target.
 */
#include "tools/content_packer/BuildFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace tools {

namespace fs = std::filesystem;

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = std::move(buffer).str();
    return true;
}

bool WriteFileAtomically(const fs::path& path, const std::string& bytes, std::string& error) {
    // The temporary file lies in the target's folder because a rename cannot cross file systems;
    // the process id keeps two running tools from sharing it.
    const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, which flushes, so a failed open, write or flush all show up here.
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            error = path.string() + ": cannot write the file";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = path.string() + ": cannot move the file into place";
        return false;
    }
    return true;
}

} // namespace tools
