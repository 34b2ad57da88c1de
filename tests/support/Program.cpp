/*
 * Starts the program under test in a child process and hands its text and exit status to the
 * tests. A GameFolder is set up first, as a copy of the sample that may be written over. The
 * Program then sends its output and errors to files in that folder, and readFile fetches them at
 * any time, so the folder has to outlive the process. Program::wait polls with the same loop,
 * eventually, that is offered for other conditions.
 */
#include "Program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace orvalis {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ostringstream contents;
    // A file that can't be opened gives an empty string, not an error.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

GameFolder::GameFolder() {
    std::string name = fs::temp_directory_path() / "orvalis-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in `name` itself.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Can't create " + name);
    path_ = name;
    for (const char* part : {"game.config", "res", "scripts"})
        fs::copy(fs::path(ORVALIS_SOURCE_DIR) / "sample" / part, path_ / part, fs::copy_options::recursive);
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void GameFolder::write(const std::string& name, const std::string& contents) const {
    std::ofstream(path_ / name, std::ios::binary) << contents;
}

void GameFolder::useScript(const std::string& source, const std::vector<std::string>& callbacks) const {
    std::ostringstream config;
    config << "window {\nwidth = 320\nheight = 240\n}\nscripts {\n";
    for (const std::string& callback : callbacks)
        config << callback << " = test.lua#" << callback << '\n';
    write("game.config", config.str() + "}\n");
    // Standard output goes to a file, which would otherwise be buffered in blocks, so output()
    // could miss printed lines. The call shares a line with the source to keep the script's line
    // numbers.
    write("test.lua", "io.stdout:setvbuf('line') " + source);
}

Program::Program(const GameFolder& folder, std::vector<std::string> arguments)
    : outputPath_(folder.path() / "output.txt"), errorPath_(folder.path() / "errors.txt"), process_(fork()) {
    if (process_ < 0)
        throw std::runtime_error("Can't start the program");
    if (process_ > 0)
        return;
    if (arguments.empty())
        arguments.push_back(folder.path());
    // argv has one element more than there are arguments. It stays null, which ends the list for
    // execv.
    arguments.insert(arguments.begin(), ORVALIS_PROGRAM);
    std::vector<char*> argv(arguments.size() + 1);
    std::transform(arguments.begin(), arguments.end(), argv.begin(), [](std::string& text) { return text.data(); });
    if (std::freopen(outputPath_.c_str(), "w", stdout) && std::freopen(errorPath_.c_str(), "w", stderr))
        execv(argv[0], argv.data());
    // Reached only if a redirection or execv failed. _exit skips the exit handlers that the child
    // inherited from the test process.
    _exit(127);
}

Program::~Program() {
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
}

int Program::wait() {
    int status = 0;
    if (!eventually([&] { return waitpid(process_, &status, WNOHANG) == process_; })) {
        ADD_FAILURE() << "The program didn't end.\n" << errors();
        return -1;
    }
    // Tells the destructor that the process is already reaped. After a timeout the id is kept, so
    // the destructor still kills it.
    process_ = 0;
    const std::string text = errors();
    EXPECT_TRUE(WIFEXITED(status) && !contains(text, "Sanitizer") && !contains(text, "runtime error:")) << text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace orvalis
