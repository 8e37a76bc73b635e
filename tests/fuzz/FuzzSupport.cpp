/*
 * Gives each fuzz process one scratch folder, made by the first ScratchFile call and removed at
 * exit, plus whole-file binary write and read helpers and the abort that reports a broken
 * property. WriteBytes reports its own failure through PropertyFailed, so callers need no check of
 * their own.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaro::fuzz {

namespace {

// Empty until the first ScratchFile call, which is how ScratchFile knows whether the folder has
// been made.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    // The error_code overload keeps a removal failure at exit from throwing.
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ec);
}

} // namespace

std::string ScratchFile(const std::string& name) {
    if (Folder().empty()) {
        // In memory where the system offers it: the targets write a file or two on every
        // run, and a disk would make them wait for it.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        // The process id keeps parallel fuzz processes out of each other's folders.
        Folder() = base / ("tessaro-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder());
        // Registered only once, because Folder is no longer empty afterwards.
        std::atexit(RemoveFolder);
    }
    return (Folder() / name).string();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) PropertyFailed("cannot write the scratch file " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void PropertyFailed(const std::string& what) {
    std::fprintf(stderr, "PROPERTY FAILED: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace tessaro::fuzz
