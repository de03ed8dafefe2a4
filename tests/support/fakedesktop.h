#pragma once

#include <QString>

#include "core/effects/desktop.h"

// A desktop that only keeps what was put on the clipboard.
class FakeDesktop : public Desktop {
public:
    QString clipboard;
    bool setDesktopIconsShown(bool) override { return true; }
    void showDesktop() override {}
    void lockSession(std::function<void(bool)> done) override { done(true); }
    void setClipboardText(const QString& text) override { clipboard = text; }
};
