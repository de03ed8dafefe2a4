#include "windows/listview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "core/app/shownrows.h"
#include "core/lists/contrast.h"
#include "core/run/keycodes.h"

ListView::ListView(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(true);
    setTextElideMode(Qt::ElideRight);
    setTabKeyNavigation(false);
    // Every row has the same height, which makes a row findable from a
    // pointer position and keeps the rows' layout free of their contents.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(rowHeight_);
    QHeaderView* columns = horizontalHeader();
    columns->hide();
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widths_.fill(0);
    applyColumnWidths();
    drawBackColor();
}

void ListView::Follow(ShownRows& shown) {
    if (shown_) disconnect(shown_, nullptr, this, nullptr);
    shown_ = &shown;
    model_.Follow(shown);
    // After the rows: the current row is drawn on the rows it belongs to.
    for (auto signal : {&ShownRows::reset, &ShownRows::currentChanged})
        connect(&shown, signal, this, &ListView::drawCurrent);
    for (auto signal : {&ShownRows::rowsInserted, &ShownRows::rowsRemoved})
        connect(&shown, signal, this, &ListView::drawCurrent);
    drawCurrent();
}

void ListView::drawCurrent() {
    if (!shown_) return;
    const int row = shown_->current();
    if (row < 1 || row > model_.Count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex idx = model_.index(row - 1, 0);
    selectionModel()->setCurrentIndex(
        idx, shown_->marked() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                              : QItemSelectionModel::Clear);
    scrollTo(idx);
}

void ListView::reportCurrent() {
    const QModelIndex cur = currentIndex();
    if (!shown_ || !cur.isValid()) return;
    shown_->setCurrent(cur.row() + 1, selectionModel()->isRowSelected(cur.row(), QModelIndex()));
}

void ListView::SetColumnWidth(int c, int twips) {
    if (c < 1 || c > ListModel::kColumns) return;
    widths_[size_t(c - 1)] = twips;
    applyColumnWidths();
}

void ListView::applyColumnWidths() {
    for (int c = 0; c < ListModel::kColumns; ++c) {
        const int px = int(std::lround(widths_[size_t(c)] / tppX_));
        setColumnHidden(c, px <= 0);
        if (px > 0) setColumnWidth(c, px);
    }
}

void ListView::SetBackColor(std::uint32_t color) {
    backColor_ = color;
    drawBackColor();
}

// The background is drawn for the palette in effect: a mode's own colour on
// a light palette, a dark shade of it on a dark one. The rows' text, the
// palette's or the entries' own colours, is drawn legibly on it.
void ListView::drawBackColor() {
    const QPalette desktop = QApplication::palette(this);
    const QColor base = desktop.color(QPalette::Base), text = desktop.color(QPalette::Text);
    const QColor drawn = backColor_ == kSystemWindowColor
                             ? base
                             : colorFromValue(contrast::modeShade(backColor_, valueFromColor(base),
                                                                  valueFromColor(text)));
    model_.SetDefaultTextColor(text);
    model_.SetBackground(drawn);
    // The area below the rows is the viewport's: a theme that hands every
    // widget its palette gives the viewport one of its own.
    for (QWidget* w : {static_cast<QWidget*>(this), viewport()}) {
        if (w->palette().color(QPalette::Base) == drawn) continue;
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, drawn);
        w->setPalette(pal);
    }
}

void ListView::SetTwipsPerPixel(double x, double y) {
    if (x <= 0 || y <= 0) return;
    tppX_ = x;
    tppY_ = y;
    applyColumnWidths();
}

void ListView::SetRowHeight(int pixels) {
    if (pixels < 1 || pixels == rowHeight_) return;
    rowHeight_ = pixels;
    verticalHeader()->setDefaultSectionSize(pixels);
}

QRect ListView::RowRect(int i) const {
    if (i < 1 || i > model_.Count()) return {};
    return visualRect(model_.index(i - 1, 0));
}

void ListView::keyPressEvent(QKeyEvent* e) {
    const int original = keycodes::fromQt(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (original && onKeyDown) {
        int code = original;
        onKeyDown(code, keycodes::shiftState(e->modifiers()));
        if (code != original) {
            // Swallowed (0) or turned into another key that the view itself
            // has no use for (Right becomes Enter).
            e->accept();
            return;
        }
    }
    const QString text = e->text();
    if (!text.isEmpty() && onKeyPress) {
        int ascii = text.at(0).unicode();
        onKeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    // The view's own keys: only the moves the launcher relies on. Its copy
    // and select-all shortcuts, Home, End and the rest stay off; the
    // launcher has keys of its own for what they would do.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (mods != Qt::NoModifier) break;
            QTableView::keyPressEvent(e);
            reportCurrent();
            return;
        default:
            if (mods != Qt::NoModifier || text.isEmpty() || !text.at(0).isPrint()) break;
            keyboardSearch(text);
            reportCurrent();
            e->accept();
            return;
    }
    e->ignore();
}

void ListView::mouseEvent(QMouseEvent* e,
                          const std::function<void(int, int, float, float)>& handler,
                          bool released) {
    if (!handler) return;
    const int button = keycodes::mouseButton(e->button());
    if (!released && e->type() == QEvent::MouseMove) {
        const int held = keycodes::mouseButtons(e->buttons());
        const QPointF p = e->position();
        handler(held, keycodes::shiftState(e->modifiers()), float(p.x() * tppX_),
                float(p.y() * tppY_));
        return;
    }
    const QPointF p = e->position();
    handler(button, keycodes::shiftState(e->modifiers()), float(p.x() * tppX_),
            float(p.y() * tppY_));
}

void ListView::mousePressEvent(QMouseEvent* e) {
    // A click on a row makes it current first; the handler may then pick
    // the row from the position itself or replace the whole list. A click
    // below the rows changes nothing.
    if (indexAt(e->position().toPoint()).isValid()) {
        QTableView::mousePressEvent(e);
        reportCurrent();
    }
    mouseEvent(e, onMouseDown, false);
}

void ListView::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    mouseEvent(e, onMouseUp, true);
}

void ListView::mouseMoveEvent(QMouseEvent* e) {
    // No rubber-band or drag selection: only report the movement.
    if (e->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(e);
    mouseEvent(e, onMouseMove, false);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click raises no press of its own; its
    // release still arrives as a normal release.
    e->accept();
}

// The desktop's palette or font changed while the program runs: the list
// is drawn in the new ones at once.
void ListView::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) drawBackColor();
    if (e->type() == QEvent::FontChange) {
        model_.SetFont(font());
        viewport()->update();
    }
}

bool ListView::viewportEvent(QEvent* e) {
    const bool done = QTableView::viewportEvent(e);
    if (e->type() == QEvent::PaletteChange) drawBackColor();
    return done;
}

bool ListView::event(QEvent* e) {
    const bool done = QTableView::event(e);
    // A new palette whose list background alone changed leaves the view's
    // own palette as it was: no change event follows.
    if (e->type() == QEvent::ApplicationPaletteChange) drawBackColor();
    return done;
}

// Left to itself the view lays its rows out again when it is next shown,
// between the hotkey and the window's first frame. A hidden view does it as
// soon as its rows are replaced, while nobody waits for it.
void ListView::reset() {
    QTableView::reset();
    if (!isVisible()) doItemsLayout();
}

void ListView::updateGeometries() {
    QTableView::updateGeometries();
    const int top = viewport()->y();
    if (top == rowsTop_) return;
    rowsTop_ = top;
    if (onRowsMoved) onRowsMoved();
}
