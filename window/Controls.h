// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few control kinds the window needs beyond Qt's own: a panel that draws
// its caption in the middle, a radio group with an item index, and a grid of
// text cells addressed by column and row with a fixed first row and column.

#include <QFrame>
#include <QGroupBox>
#include <QTableWidget>

class QButtonGroup;
class QRadioButton;

namespace window {

class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(const QString& caption, QWidget* parent);
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;

private:
    QButtonGroup* buttons_;
};

// Screen readers see the grid as exactly its cells, headings included, with
// no header sections of Qt's own (window/Accessibility.cpp); the grid tells
// them which cell is current in that same numbering.
//
// A cell too narrow for its text shows the whole text as its tooltip, and a
// column is widened (or narrowed) by dragging the right edge of its heading,
// the cell of the first row.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, QWidget* parent);
    void SetCell(int column, int row, const QString& text);
    QString Cell(int column, int row) const;
    // Whether a cell's text is cut short where it is drawn.
    bool CellIsCut(int column, int row) const;
    // The first cell of the first row of results becomes the current one.
    void MakeFirstResultCurrent();
    // A cell's number among the grid's accessible children: row by row.
    int AccessibleIndex(int column, int row) const { return row * columnCount() + column; }

protected:
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void TellScreenReaders(const QModelIndex& index, int eventType) const;
    void ShowCutTextsAsToolTips(int column);
    // The column whose heading's right edge is at `x` of the viewport, or -1.
    int EdgeAt(const QPoint& position) const;

    int resizing_ = -1;  // the column being widened by a drag, or -1
    int dragStartX_ = 0, dragStartWidth_ = 0;
};

}  // namespace window
