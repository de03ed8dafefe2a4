#pragma once

#include <QHeaderView>
#include <QTableView>

#include <cstdint>
#include <functional>

#include "windows/listmodel.h"

class ShownRows;

// The main list: a report view that draws the rows and the current row the
// launcher's model holds (six columns whose width 0 hides them, colours,
// bold, a current row with or without its selected mark, hidden headers)
// and reports its key and mouse events in the program's own terms: Windows
// key codes with a modifier sum, button numbers (1 left, 2 right, 4 middle)
// and positions in twips from the top of the first row. Of the view's own
// behaviour only what the launcher relies on is kept: the arrows and Page
// keys move the current row, a click picks a row, a typed character
// selects the next row that begins with it; each move is told to the model.
// A table keeps no record per row beside one height each, so a list of a
// million rows, or a search replacing half of them, costs a few
// milliseconds to lay out.
class ListView : public QTableView {
    Q_OBJECT

public:
    // The system window colour code: the view's normal background.
    static constexpr std::uint32_t kSystemWindowColor = 0x80000005u;

    explicit ListView(QWidget* parent = nullptr);

    ListModel& ListItems() { return model_; }
    const ListModel& ListItems() const { return model_; }

    // Draws the rows and the current row of `shown` from now on; the
    // user's moves of the current row go to it.
    void Follow(ShownRows& shown);

    bool HideColumnHeaders() const { return horizontalHeader()->isHidden(); }
    void SetHideColumnHeaders(bool hide) { horizontalHeader()->setHidden(hide); }
    // Columns from 1; a width of 0 hides the column.
    int ColumnWidth(int c) const { return widths_[size_t(c - 1)]; }
    void SetColumnWidth(int c, int twips);

    // The mode's colour (or the system window colour), as the program
    // set it; what is drawn depends on the desktop's palette.
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t color);

    // Conversion factors of the screen the window is on.
    void SetTwipsPerPixel(double x, double y);
    double TwipsPerPixelY() const { return tppY_; }
    // Height of one row in pixels.
    void SetRowHeight(int pixels);
    int RowHeight() const { return rowHeight_; }

    // Row 1..n whose full height lies inside the viewport, for tests and hover.
    QRect RowRect(int i) const;

    // New rows given to a hidden view are laid out at once (see the .cpp).
    void reset() override;

    // Event handlers; a key or character code set to 0 is not processed further.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseUp;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    // The first row moved within the view (the column headers were shown or
    // hidden): whatever stands beside the rows follows.
    std::function<void()> onRowsMoved;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void updateGeometries() override;

private:
    void applyColumnWidths();
    // The model's current row and its mark, drawn.
    void drawCurrent();
    // The user moved the current row with the view's own keys or a click.
    void reportCurrent();
    void drawBackColor();
    void mouseEvent(QMouseEvent* e, const std::function<void(int, int, float, float)>& handler,
                    bool released);

    ListModel model_;
    ShownRows* shown_ = nullptr;
    std::array<int, ListModel::kColumns> widths_{};
    std::uint32_t backColor_ = kSystemWindowColor;
    double tppX_ = 15, tppY_ = 15;
    int rowHeight_ = 16;
    int rowsTop_ = -1;
};
