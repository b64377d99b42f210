// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in Lithuanian, while the program's message boxes keep their "OK".
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/QtTranslation.h"
#include "window/MessageBoxes.h"

namespace {

class QtTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        translator = app::LoadQtTranslation(*QCoreApplication::instance());
        ASSERT_NE(translator, nullptr) << "Qt's Lithuanian translation (qt6-translations-l10n) is not installed";
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QLocale::setDefault(QLocale::c());
    }
    QTranslator* translator = nullptr;
};

TEST_F(QtTranslationTest, TheAnswerFieldsMenuSpeaksLithuanian) {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().remove(u'&').section(u'\t', 0, 0);
    ASSERT_FALSE(texts.isEmpty());
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
            << english << " in " << texts.join(", ").toStdString();
    EXPECT_EQ(QLocale().language(), QLocale::Lithuanian);
}

TEST_F(QtTranslationTest, TheProgramsBoxesKeepTheirOk) {
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        box->accept();
    });
    window::ModalMessageBoxes().Inform(nullptr, QStringLiteral("Dvejetainėje sistemoje skaitmenys mažesni už 2!"));
    EXPECT_EQ(buttons, QStringList{"OK"});
}

}  // namespace
