// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "window/Controls.h"

namespace window {

namespace {

// Answers assistive technology through Qt's accessibility interfaces for three of the program's
// own widget classes. Once installed, a factory picks the interface by class name, and the grid
// gets a table that makes each cell on first request and remembers its id. A cell holds no text or
// state of its own: it asks the grid each time, and finds its table again through Qt's interface
// lookup. Table and grid must agree on the numbering, since the grid's focus and selection events
// name a cell by number alone. Separately, a scope object can mute all such events.
class GridCell;

// The results grid as a table of its cells, numbered row by row like StringGrid's events.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells stand for no QObject, so Qt does not drop them when some object dies. The table
    // that registered them has to delete them.
    ~GridTable() override {
        for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast picks the right base subobject; a plain `this` passed through void* would point
        // at the wrong one of the two bases.
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    // The numbers carried by StringGrid's events are resolved here. With 6 columns, number 8 is
    // row 8 / 6 = 1, column 8 % 6 = 2. This must stay the inverse of AccessibleIndex, which
    // indexOfChild and cellAt use.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, while indexAt expects those of the viewport. A
        // point beside the cells gives an invalid index and so null.
        const QPoint at = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = Grid()->indexAt(at);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = Grid()->currentIndex();
        // The grid keeps its current cell when the focus moves to another control, so the current
        // index alone does not prove focus.
        if (!Grid()->hasFocus() || !current.isValid()) return nullptr;
        return cellAt(current.row(), current.column());
    }

    // The table interface. The grid's shape never changes and only single cells are selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override { return Grid()->columnCount(); }
    int rowCount() const override { return Grid()->rowCount(); }
    // Cell takes the column first, cellAt the row first.
    QString columnDescription(int column) const override { return Grid()->Cell(column, 0); }
    QString rowDescription(int row) const override { return Grid()->Cell(0, row); }
    int selectedCellCount() const override { return static_cast<int>(Grid()->selectedItems().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes())
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to do while the shape is fixed. If it could change, the cells kept by number would
    // have to be dropped here, since a number would then mean another cell.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Filled by the const cellAt, hence mutable. It holds ids because the interfaces themselves
    // belong to Qt's registry.
    mutable QHash<int, QAccessible::Id> cells_;  // by the cell's number
};

// One cell of the grid, named by its text. A cell of results also tells its column's heading
// and its row's label, so that a screen reader can say which answer it is.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(StringGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && grid_ ? grid_->Cell(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_) return {};
        // visualItemRect answers in viewport coordinates; only the corner needs mapping to the
        // screen, the size stays.
        const QRect area = grid_->visualItemRect(grid_->item(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!grid_) return state;
        state.invisible = !grid_->isVisible();
        // Has to match the item flags set in StringGrid's constructor, where row 0 and column 0
        // are not selectable.
        const bool heading = row_ == 0 || column_ == 0;
        state.selectable = !heading;
        state.focusable = !heading;
        state.selected = isSelected();
        const QModelIndex current = grid_->currentIndex();
        state.focused = grid_->hasFocus() && current.row() == row_ && current.column() == column_;
        return state;
    }

    // Relies on StringGrid's constructor having put an item in each cell.
    bool isSelected() const override { return grid_ && grid_->item(row_, column_)->isSelected(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    // Every cell of a column, its heading included, names the heading; every cell of a row its
    // label. Qt's bridge asks a heading cell itself for the table's column and row headers.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // For row 3, column 2 the column heading is cell (0, 2) and the row label cell (3, 0). The
        // corner (0, 0) has neither.
        return column_ == 0 ? QList<QAccessibleInterface*>{} : Heading(0, column_);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return row_ == 0 ? QList<QAccessibleInterface*>{} : Heading(row_, 0);
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QList<QAccessibleInterface*> Heading(int row, int column) const {
        // The cast holds because RolesOfOwnControls makes a GridTable for a StringGrid; the grid
        // must still exist. Going through cellAt yields the registered cell, not a second one.
        return {static_cast<GridTable*>(parent())->cellAt(row, column)};
    }

    // Becomes null when the grid is destroyed, which the checks above test for.
    QPointer<StringGrid> grid_;
    int row_, column_;
};

int GridTable::indexOfChild(const QAccessibleInterface* child) const {
    // -1 means not a cell. The role is checked first, then the cell interface is asked for its
    // position.
    if (!child || child->role() != QAccessible::Cell) return -1;
    auto* cell = static_cast<QAccessibleTableCellInterface*>(
        const_cast<QAccessibleInterface*>(child)->interface_cast(QAccessible::TableCellInterface));
    return cell ? Grid()->AccessibleIndex(cell->columnIndex(), cell->rowIndex()) : -1;
}

QAccessibleInterface* GridTable::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    const int index = Grid()->AccessibleIndex(column, row);
    // A cell already made is handed out again, so that one cell keeps one id for as long as the
    // table lives.
    if (const auto known = cells_.constFind(index); known != cells_.cend())
        return QAccessible::accessibleInterface(*known);
    auto* cell = new GridCell(Grid(), row, column);
    // Registering passes ownership to Qt and returns the id by which the destructor later deletes
    // the cell.
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// Qt calls this with the object's class name and then those of its base classes; null lets it go
// on to its own interfaces. The names must match the meta-object's, namespace included, or the
// control silently falls back to Qt's default.
QAccessibleInterface* RolesOfOwnControls(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("TForm1")) return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("window::Panel")) return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("window::StringGrid")) return new GridTable(static_cast<StringGrid*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // A local static is initialised on the first call only, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(RolesOfOwnControls);
        return true;
    }();
    (void)installed;
}

// Installing a handler returns the one it replaces, kept for the destructor. Events sent meanwhile
// are dropped, not queued.
UnheardWhileMade::UnheardWhileMade() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

// Overlapping objects must end in reverse order of their making, as nested scopes do, or the empty
// handler could be put back for good.
UnheardWhileMade::~UnheardWhileMade() { QAccessible::installUpdateHandler(previous_); }

}  // namespace window
