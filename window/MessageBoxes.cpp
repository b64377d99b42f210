#include "window/MessageBoxes.h"

#include <QMessageBox>

namespace {
const QString kCaption = QStringLiteral("Radiksa");

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}  // namespace

void ModalMessageBoxes::Inform(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::NoIcon, text);
}

void ModalMessageBoxes::Error(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, text);
}
