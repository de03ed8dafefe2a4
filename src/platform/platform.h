#pragma once

#include <QObject>

#include "core/effects/desktop.h"
#include "core/effects/indexsources.h"
#include "core/effects/machine.h"
#include "core/effects/screens.h"
#include "core/effects/shell.h"
#include "core/effects/userfiles.h"
#include "platform/hotkeys.h"
#include "platform/trayarea.h"
#include "platform/windowmanager.h"

class QWidget;

// Every effect the launcher has on the world outside its own windows and its
// own folder goes through one of these facets: starting programs, the files
// outside the program folder, the index's sources, this process and the
// clock, the pointer and screens, window-manager requests, the desktop and
// clipboard, the tray and the global keys. Code that needs one facet takes
// that facet alone; the windows hold the whole platform. The Linux
// implementation lives in platform/linux; tests use a recording fake.
class Platform : public QObject,
                 public Shell,
                 public UserFiles,
                 public IndexSources,
                 public Machine,
                 public Screens,
                 public WindowManager,
                 public Desktop,
                 public TrayArea,
                 public Hotkeys {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Platform() override;

signals:
    // An existing program or document could not be started; the text says
    // which and why, for a message to the user.
    void programNotStarted(const QString& text);
    // A button was released on the tray icon: 1 left, 2 right (context request).
    void trayMouseUp(int button);
    // The grabbed hotkey was pressed; `keyCode` as given to grabHotkey.
    void hotkeyPressed(int keyCode);
    // The grabbed key combination was pressed.
    void keyCombinationPressed();
    // A button went down, or was double-clicked, on the tray icon.
    void trayMouseDown(int button);
    void trayMouseDblClick(int button);
    // The window manager framed `w` or changed its frame: frameMargins(w)
    // may answer differently now.
    void windowFrameChanged(QWidget* w);
    // A screen's logical resolution changed: screenDpiX and screenDpiY may
    // answer differently now.
    void screenDpiChanged();
};
