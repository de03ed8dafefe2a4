#pragma once

#include <QString>

#include "platform/desktop.h"

// A desktop that only keeps what was put on the clipboard.
class FakeDesktop : public Desktop {
public:
    QString clipboard;
    void setDesktopIconsShown(bool) override {}
    void showDesktop() override {}
    bool lockSession() override { return true; }
    void setClipboardText(const QString& text) override { clipboard = text; }
};
