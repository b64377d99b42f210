// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Controls.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QHeaderView>
#include <QMouseEvent>

#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace window {

Panel::Panel(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    setAutoFillBackground(true);  // opaque, like the other controls above the picture
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 2, 4, 2);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        buttons_->addButton(item, i);
        column->addWidget(item);
    }
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = buttons_->button(index)) item->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const { return static_cast<QRadioButton*>(buttons_->button(index)); }

StringGrid::StringGrid(int columns, int rows, QWidget* parent) : QTableWidget(parent) {
    // The headers are hidden before there are rows and columns: a shown header would measure
    // every section's text in a bold font of its own, a font nothing else needs.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(24);
    setColumnCount(columns);
    setRowCount(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The first row and column are headings: drawn like buttons and not selectable.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            auto* cell = new QTableWidgetItem;
            if (r == 0 || c == 0) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(palette().brush(QPalette::Button));
            } else {
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(r, c, cell);
        }
    // A column's width changes by dragging: its cut texts change with it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int) { ShowCutTextsAsToolTips(column); });
    viewport()->setMouseTracking(true);
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    cell->setText(text);
    cell->setToolTip(CellIsCut(column, row) ? text : QString());
}

bool StringGrid::CellIsCut(int column, int row) const {
    const QString text = Cell(column, row);
    // The room the item delegate draws a text in: the cell inside its grid line, less the
    // style's text margin on either side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = columnWidth(column) - (showGrid() ? 1 : 0) - 2 * margin;
    return fontMetrics().horizontalAdvance(text) > room;
}

void StringGrid::ShowCutTextsAsToolTips(int column) {
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cell = item(r, column);
        if (cell) cell->setToolTip(CellIsCut(column, r) ? cell->text() : QString());
    }
}

int StringGrid::EdgeAt(const QPoint& position) const {
    constexpr int kGrip = 3;  // pixels either side of the edge
    const int top = rowViewportPosition(0);
    if (rowCount() == 0 || position.y() < top || position.y() >= top + rowHeight(0)) return -1;
    for (int c = 0; c < columnCount(); ++c) {
        const int edge = columnViewportPosition(c) + columnWidth(c);
        if (std::abs(position.x() - edge) <= kGrip) return c;
    }
    return -1;
}

bool StringGrid::viewportEvent(QEvent* event) {
    constexpr int kNarrowest = 16;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int column = mouse->button() == Qt::LeftButton ? EdgeAt(mouse->position().toPoint()) : -1;
            if (column < 0) break;
            resizing_ = column;
            dragStartX_ = mouse->position().toPoint().x();
            dragStartWidth_ = columnWidth(column);
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (resizing_ >= 0) {
                setColumnWidth(resizing_, std::max(kNarrowest, dragStartWidth_ + at.x() - dragStartX_));
                return true;
            }
            if (EdgeAt(at) >= 0) {
                viewport()->setCursor(Qt::SplitHCursor);
            } else {
                viewport()->unsetCursor();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (resizing_ >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                resizing_ = -1;
                return true;
            }
            break;
        default: break;
    }
    return QTableWidget::viewportEvent(event);
}

QString StringGrid::Cell(int column, int row) const { return item(row, column)->text(); }

void StringGrid::MakeFirstResultCurrent() {
    selectionModel()->setCurrentIndex(model()->index(1, 1), QItemSelectionModel::NoUpdate);
}

// Qt repaints the whole grid when it loses the focus, although only the current cell (its focus
// frame) and a selected one change. Pressing a start button in the results would otherwise lay
// out all 66 cells again before the test even starts.
void StringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(visualRect(currentIndex()));
    for (const QModelIndex& selected : selectionModel()->selectedIndexes()) viewport()->update(visualRect(selected));
}

// QTableView would number the cell as if the hidden header sections were there too; the
// events go out in the grid's own numbering instead.
void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus()) TellScreenReaders(current, QAccessible::Focus);
}

void StringGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    TellScreenReaders(selected.indexes().value(0), QAccessible::SelectionAdd);
    TellScreenReaders(deselected.indexes().value(0), QAccessible::SelectionRemove);
}

void StringGrid::TellScreenReaders(const QModelIndex& index, int eventType) const {
    if (!QAccessible::isActive() || !index.isValid()) return;
    QAccessibleEvent event(const_cast<StringGrid*>(this), static_cast<QAccessible::Event>(eventType));
    event.setChild(AccessibleIndex(index.column(), index.row()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace window
