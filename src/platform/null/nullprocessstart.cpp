/*
 * Process start-up for a build without windows: the executable folder is the working directory,
 * each start claims no link and runs alone, and loading the launcher always fails with a reason.
 */
#include <unistd.h>

#include <climits>

#include "base/processstart.h"

namespace processstart {

std::string executableFolder() {
    char cwd[PATH_MAX];
    // When the working directory cannot be read, the folder is empty.
    return ::getcwd(cwd, sizeof cwd) ? cwd : "";
}

namespace {
class NoClaim : public InstanceClaim {
public:
    Role claim(const std::vector<std::string>&, const linkwire::Activation&) override {
        return Role::Alone;
    }
    std::string address() const override { return {}; }
    std::string problem() const override { return {}; }
};
}  // namespace

std::unique_ptr<InstanceClaim> makeInstanceClaim(const std::string&) {
    return std::make_unique<NoClaim>();
}

LauncherEntry loadLauncher(const std::string&, std::string* error) {
    if (error) *error = "this build has no windows to load";
    return nullptr;
}

}  // namespace processstart
