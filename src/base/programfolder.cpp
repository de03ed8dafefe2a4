/*
 * Finds the folder of the lists and settings and the folder of the file index, and makes folders
 * on disk. Both resolvers go through chosenFolder first, so $BRENNOMIX_HOME, or a portable
 * executable folder holding Brennomix.ini, serves both. Only when neither applies do they part, to
 * the XDG config and cache bases. Every path they return has passed through cleanPath.
 */
#include "base/programfolder.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>

namespace {

// stat must succeed and name a regular file, so a folder called Brennomix.ini does not make the
// copy portable.
bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An XDG base folder: the variable when it names an absolute path, else the
// default under the home folder.
std::string xdgFolder(const std::function<std::string(const char*)>& env, const char* variable,
                      const char* underHome) {
    const std::string value = env(variable);
    // An empty or relative value falls back to the home default: with XDG_CONFIG_HOME="cfg" and
    // HOME="/home/u" this gives "/home/u/.config". An empty HOME leaves the relative ".config".
    return value.empty() || value.front() != '/' ? env("HOME") + underHome : value;
}

// The program folder given by the environment or a portable copy; empty
// when it is the XDG one.
std::string chosenFolder(const std::function<std::string(const char*)>& env,
                         const std::string& executableFolder) {
    const std::string home = env("BRENNOMIX_HOME");
    // A non-empty BRENNOMIX_HOME wins even when it names no existing folder; it is not checked
    // here.
    if (!home.empty()) return cleanPath(home);
    if (!executableFolder.empty() && isFile(executableFolder + "/Brennomix.ini"))
        return cleanPath(executableFolder);
    return std::string();
}

}  // namespace

std::string cleanPath(std::string_view path) {
    if (path.empty()) return {};
    const bool absolute = path.front() == '/';
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        // A ".." removes the part before it only when there is one that is not itself "..".
        // Leading ".." parts of a relative path therefore stay: "a/../../b" becomes "../b".
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out += '/';
        out += parts[k];
    }
    // Only a relative path whose parts all vanish or cancel out ends empty, and it becomes ".";
    // "./" gives "." while "/" stays "/".
    return out.empty() ? "." : out;
}

std::string resolveProgramFolder(const std::function<std::string(const char*)>& env,
                                 const std::string& executableFolder) {
    const std::string chosen = chosenFolder(env, executableFolder);
    if (!chosen.empty()) return chosen;
    // With neither override set and HOME="/home/u", this is "/home/u/.config/brennomix".
    return cleanPath(xdgFolder(env, "XDG_CONFIG_HOME", "/.config") + "/brennomix");
}

std::string resolveIndexFolder(const std::function<std::string(const char*)>& env,
                               const std::string& executableFolder) {
    const std::string chosen = chosenFolder(env, executableFolder);
    if (!chosen.empty()) return chosen;
    return cleanPath(xdgFolder(env, "XDG_CACHE_HOME", "/.cache") + "/brennomix");
}

void makeFolders(const std::string& folder) {
    const std::string clean = cleanPath(folder);
    // cleanPath is empty only for empty input, so "" makes nothing.
    if (clean.empty()) return;
    // The search starts at index 1 so the leading slash of an absolute path yields no empty
    // prefix. Each prefix is made in turn: "/a/b" makes "/a", then "/a/b". The final round has
    // npos, whose substr is the whole path.
    for (size_t at = clean.find('/', 1);; at = clean.find('/', at + 1)) {
        const std::string part = clean.substr(0, at);
        // A folder that already exists counts as made. Any other failure stops the loop at once,
        // leaves the deeper folders unmade and reports nothing.
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return;
        if (at == std::string::npos) return;
    }
}
