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
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, QWidget* parent);
    void SetCell(int column, int row, const QString& text);
    QString Cell(int column, int row) const;
    // The first cell of the first row of results becomes the current one.
    void MakeFirstResultCurrent();
    // A cell's number among the grid's accessible children: row by row.
    int AccessibleIndex(int column, int row) const { return row * columnCount() + column; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void TellScreenReaders(const QModelIndex& index, int eventType) const;
};

}  // namespace window
