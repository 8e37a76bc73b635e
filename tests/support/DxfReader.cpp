/*
 * Runs a Python checker script on a DXF file in a child process and turns what it prints into
 * counts. Run starts the interpreter with stdout and stderr on one pipe and collects all of it.
 * ReadBackDxf then passes the last line that opens an object to JsonCounts, which fills a
 * DxfReadBack; ReadBackDxfTexts splits the text script's lines itself. A non-zero exit status
 * leaves ok false with only output filled in, while a malformed result line throws from the
 * parser.
 */
#include "support/DxfReader.h"

#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

// environ is handed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace tessaro::testsupport {

namespace {

// A reader for the checker's one JSON line: objects, strings and integers only.
class JsonCounts {
public:
    // Keeps a reference to text, so the string must outlive the reader; reading starts at index 0.
    explicit JsonCounts(const std::string& text) : s_(text) {}

    // Expects one top-level object: "counts" maps type to an object of layer to integer, and every
    // other key must hold an integer, of which only meshes, vertices and audit_errors are kept. A
    // repeated key overwrites the earlier value. {"counts":{"LINE":{"CUT":4}},"meshes":1} sets
    // counts["LINE"]["CUT"] to 4 and meshes to 1.
    void Read(DxfReadBack& r) {
        Expect('{');
        // An empty object {} leaves r untouched.
        if (Peek() == '}') { ++i_; return; }
        for (;;) {
            std::string key = String();
            Expect(':');
            if (key == "counts") {
                Expect('{');
                if (Peek() == '}') ++i_;
                else for (;;) {
                    std::string type = String();
                    Expect(':');
                    Expect('{');
                    if (Peek() == '}') ++i_;
                    else for (;;) {
                        std::string layer = String();
                        Expect(':');
                        r.counts[type][layer] = Int();
                        // A comma goes on to the next layer; anything but a comma or a closing
                        // brace throws in Expect.
                        if (Peek() == ',') { ++i_; continue; }
                        Expect('}');
                        break;
                    }
                    if (Peek() == ',') { ++i_; continue; }
                    Expect('}');
                    break;
                }
            } else {
                int v = Int();
                if (key == "meshes") r.meshes = v;
                else if (key == "vertices") r.vertices = v;
                else if (key == "audit_errors") r.auditErrors = v;
            }
            if (Peek() == ',') { ++i_; continue; }
            Expect('}');
            return;
        }
    }

private:
    // Skips white space and returns the next character without consuming it; running out of text
    // throws, so callers can index s_[i_] afterwards.
    char Peek() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
        if (i_ >= s_.size()) throw std::runtime_error("unexpected end of checker output");
        return s_[i_];
    }
    void Expect(char c) {
        if (Peek() != c) throw std::runtime_error(std::string("checker output: expected ") + c);
        ++i_;
    }
    std::string String() {
        Expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            // A backslash makes the next character literal: \" yields a quote, but \n yields the
            // letter n, since no escape is translated.
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
            out += s_[i_++];
        }
        Expect('"');
        return out;
    }
    int Int() {
        // Peek skips white space and throws at end of text; with no digits after an optional
        // minus, or a value beyond int, std::stoi throws.
        Peek();
        std::size_t start = i_;
        if (s_[i_] == '-') ++i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        return std::stoi(s_.substr(start, i_ - start));
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

// Runs argv[0] with the argument vector, returns its exit status and what it printed on
// standard output and standard error.
int Run(const std::vector<std::string>& args, std::string& output) {
    // fds[1] becomes both stdout and stderr of the child, so error text lands in output in the
    // order it was written.
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or read would never see end of file after the child
    // exits.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    char buf[4096];
    for (;;) {
        // Reads until end of file; a read interrupted by a signal is retried, and any other error
        // stops with what was gathered.
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) output.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);
    int status = 0;
    // Retries waitpid while interrupted; a child ended by a signal gives -1 instead of an exit
    // code.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Sums the type's counts over all its layers; an unknown type gives 0.
int DxfReadBack::Count(const std::string& type) const {
    auto it = counts.find(type);
    if (it == counts.end()) return 0;
    int n = 0;
    for (const auto& [layer, c] : it->second) n += c;
    return n;
}

int DxfReadBack::Count(const std::string& type, const std::string& layer) const {
    auto it = counts.find(type);
    if (it == counts.end()) return 0;
    auto jt = it->second.find(layer);
    return jt == it->second.end() ? 0 : jt->second;
}

// Sums every type and layer: LINE {CUT 4, FOLD 2} and TEXT {CUT 1} give 7.
int DxfReadBack::Total() const {
    int n = 0;
    for (const auto& [type, layers] : counts) n += Count(type);
    return n;
}

DxfReadBack ReadBackDxf(const std::string& path) {
    DxfReadBack r;
    const std::string script = std::string(TESSARO_SOURCE_DIR) + "/tests/io/dxf_check.py";
    int status = Run({TESSARO_PYTHON, script, path}, r.output);
    // A failed check returns ok false with the checker's text in output for the test's message.
    if (status != 0) return r;
    // The result is the last line that starts an object.
    std::size_t pos = r.output.rfind("\n{");
    // Output "warn\n{...}" puts pos at the newline and json at the brace; with no such newline the
    // whole output must be the object, or the parser throws.
    std::string json = pos == std::string::npos ? r.output : r.output.substr(pos + 1);
    JsonCounts(json).Read(r);
    r.ok = true;
    return r;
}

DxfTexts ReadBackDxfTexts(const std::string& path) {
    DxfTexts r;
    const std::string script = std::string(TESSARO_SOURCE_DIR) + "/tests/io/dxf_texts.py";
    // ok stays false unless an encoding line appears, even when the script exits with 0.
    if (Run({TESSARO_PYTHON, script, path}, r.output) != 0) return r;
    std::size_t pos = 0;
    while (pos < r.output.size()) {
        std::size_t end = r.output.find('\n', pos);
        if (end == std::string::npos) end = r.output.size();
        const std::string line = r.output.substr(pos, end - pos);
        pos = end + 1;
        // The prefix "encoding " has 9 characters, so the rest of the line is the code page.
        if (line.rfind("encoding ", 0) == 0) {
            r.encoding = line.substr(9);
            r.ok = true;
        } else if (line.rfind("TEXT\t", 0) == 0) {
            // "TEXT\tA\thello" gives layer "A" and text "hello"; the search starts past the tab at
            // index 4, later tabs stay in the text, and a line with no second tab is skipped.
            const std::size_t tab = line.find('\t', 5);
            if (tab == std::string::npos) continue;
            r.texts.push_back({line.substr(5, tab - 5), line.substr(tab + 1)});
        }
    }
    return r;
}

} // namespace tessaro::testsupport
