// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Controls.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QHeaderView>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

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
}

void StringGrid::SetCell(int column, int row, const QString& text) { item(row, column)->setText(text); }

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
