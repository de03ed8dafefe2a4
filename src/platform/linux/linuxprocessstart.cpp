/*
 * Finds the folder of the running program, sets up the single-instance claim, and loads the
 * launcher's interface from a shared module beside it. makeInstanceClaim wraps a linkclaim::Claim
 * in LinkClaim, which maps its roles one for one onto InstanceClaim's. loadLauncher opens the
 * module named by launcherModuleFile and looks up its entry point, reporting the loader's reason
 * on failure.
 */
#include <cstdlib>

#include <dlfcn.h>

#include "base/processstart.h"
#include "platform/linux/launchermodule.h"
#include "platform/linux/linkclaim.h"

namespace processstart {

std::string executableFolder() {
    char* real = ::realpath("/proc/self/exe", nullptr);
    if (!real) return {};
    std::string path = real;
    std::free(real);
    const size_t slash = path.rfind('/');
    // For "/opt/app/bin/x" this gives "/opt/app/bin"; a program directly in the root, such as
    // "/x", gives "/".
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

class LinkClaim : public InstanceClaim {
public:
    explicit LinkClaim(const std::string& programFolder) : link_(programFolder) {}
    Role claim(const std::vector<std::string>& words,
               const linkwire::Activation& activation) override {
        switch (link_.claim(words, Claim::kPatience, activation)) {
            case linkclaim::Role::First:
                return Role::First;
            case linkclaim::Role::Relayed:
                return Role::Relayed;
            case linkclaim::Role::Alone:
                return Role::Alone;
            // Failed, and any value the switch does not list, ends as Role::Failed below.
            case linkclaim::Role::Failed:
                break;
        }
        return Role::Failed;
    }
    std::string address() const override { return link_.socketPath(); }
    std::string problem() const override { return link_.problem(); }

private:
    using Claim = linkclaim::Claim;
    Claim link_;
};

}  // namespace

std::unique_ptr<InstanceClaim> makeInstanceClaim(const std::string& programFolder) {
    return std::make_unique<LinkClaim>(programFolder);
}

LauncherEntry loadLauncher(const std::string& exeFolder, std::string* error) {
    const std::string module = launcherModuleFile(exeFolder, kLauncherModule);
    // RTLD_NOW resolves every symbol of the module at open, so a module with missing symbols fails
    // here rather than at its first call.
    void* ui = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = ui ? reinterpret_cast<LauncherEntry>(::dlsym(ui, kLauncherEntry)) : nullptr;
    if (!entry && error) {
        // Without a loader reason, the message names the module that lacked the entry point.
        const char* reason = ::dlerror();
        *error = reason ? reason : "no entry point in " + module;
    }
    return entry;
}

}  // namespace processstart
