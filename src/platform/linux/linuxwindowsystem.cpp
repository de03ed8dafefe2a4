#include <malloc.h>

#include "base/linkwire.h"
#include "platform/linux/endsignals.h"
#include "platform/linux/linkserver.h"
#include "platform/linux/linuxplatform.h"
#include "platform/linux/qtdialogs.h"
#include "platform/linux/sessionbus.h"
#include "platform/windowsystem.h"

namespace {

class LinuxWindowSystem : public WindowSystem {
public:
    LinuxWindowSystem() {
        connect(&link_, &LinkServer::wordsReceived, this,
                [this](const QStringList& words, const QString& token, const QString& startupId) {
                    // The words may call the window: it comes up with the
                    // sender's right to take the focus.
                    platform_.takeActivation(token, startupId);
                    emit wordsReceived(words);
                });
        // Before the tray icon asks for the session bus.
        sessionbus::keepFromStarting();
        // A signal to end is taken as the words of "brennomix /quit": a
        // changed list is asked about, and the link is closed and removed.
        connect(&endSignals_, &EndSignals::received, this, [this] {
            QStringList words;
            for (const std::string& w : linkwire::relayWords("/quit"))
                words << QString::fromStdString(w);
            emit wordsReceived(words);
        });
    }
    Platform& platform() override { return platform_; }
    Dialogs& dialogs() override { return dialogs_; }
    void setDialogOwner(QWidget* owner) override { dialogs_.setOwner(owner); }
    bool listen(const QString& address, QString* error) override {
        if (link_.listen(address)) return true;
        if (error) *error = link_.errorString();
        return false;
    }
    void stopListening() override { link_.close(); }
    // The C library keeps freed memory for later allocations; start-up
    // frees much of what it used (font and icon lookups, the first
    // layout), which a launcher waiting in the tray has no use for.
    void returnFreedMemory() override { ::malloc_trim(0); }

private:
    LinkServer link_;
    EndSignals endSignals_;
    LinuxPlatform platform_;
    QtDialogs dialogs_;
};

}  // namespace

std::unique_ptr<WindowSystem> makeWindowSystem() {
    return std::make_unique<LinuxWindowSystem>();
}
