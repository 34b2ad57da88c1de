#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvalis {

std::string readFile(const std::filesystem::path& path);

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// Polls until `condition` holds. Returns false if that takes far longer than even a slow machine should need.
bool eventually(const std::function<bool()>& condition);

/// A temporary copy of the sample, to be run as it is or written over.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& contents) const;

    /// Replaces the sample by `source`, saved as test.lua, in a 320 x 240 window. Each callback has its own name.
    void useScript(const std::string& source, const std::vector<std::string>& callbacks) const;

private:
    std::filesystem::path path_;
};

/// The real program, running. It is killed if the test ends first.
class Program {
public:
    /// Without `arguments` it is given the folder.
    explicit Program(const GameFolder& folder, std::vector<std::string> arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The exit status. A signal, a hang and a sanitizer's report all fail the test.
    int wait();

    /// What it has written so far.
    std::string output() const { return readFile(outputPath_); }
    std::string errors() const { return readFile(errorPath_); }

private:
    std::filesystem::path outputPath_;
    std::filesystem::path errorPath_;
    pid_t process_;
};

} // namespace orvalis
