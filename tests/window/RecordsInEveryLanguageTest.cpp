// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records are data, the same whatever language the window speaks: the same test, drawn and
// answered the same way, in each language gives the same journal, byte for byte, and the same
// test to send to the school's database.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "Languages.h"
#include "WindowFixture.h"
#include "delivery/OutboxFile.h"
#include "delivery/Statements.h"
#include "records/Journal.h"

namespace {

class RecordsInEveryLanguage : public WindowFixture {
protected:
    // One run of the window in `code`: the graded mode, test 1 with a wrong answer and a repeat,
    // then test 3 left at its second problem as the window closes. Returns the journal's bytes;
    // the tests that ended go to `ended`.
    QByteArray Run(const std::string& code, std::vector<drill::TestRecord>& ended) {
        const std::unique_ptr<QTranslator> translation = InstallTranslation(code);
        EXPECT_NE(translation, nullptr) << code;
        const QString journal = folder.filePath(QString::fromStdString(code) + QStringLiteral(".csv"));
        journalPath = [journal] { return journal.toStdString(); };
        testEnded = [&ended](const drill::TestRecord& test) { ended.push_back(test); };
        draws = ScriptedDraws();
        draws.SetFallback(3);
        WindowFixture::SetUp();
        form->Timer1->stop();  // the tick takes part in some draws: it stays 0 in every run

        Click(form->RadioGroup1->Item(1));
        Click(form->BitBtn1);
        AnswerWrong();
        Click(form->BitBtn6);
        while (state().ProblemNo <= 10) {
            if (form->BitBtn5->isVisible()) AnswerRight();
            Click(form->BitBtn7);
        }
        Click(form->BitBtn3);
        AnswerRight();
        Click(form->BitBtn7);
        AnswerWrong();
        form->close();
        form.reset();
        if (translation) QCoreApplication::removeTranslator(translation.get());

        QFile file(journal);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << journal.toStdString();
        return file.readAll();
    }

    // The journal with each row's time ("Laikas", the first column) left out: the runs are
    // seconds apart.
    static QByteArray WithoutTimes(const QByteArray& journal) {
        QList<QByteArray> rows = journal.split('\n');
        for (qsizetype r = 1; r < rows.size(); ++r) rows[r] = rows[r].mid(rows[r].indexOf(','));
        return rows.join('\n');
    }

    // A test as it waits in the outbox, and so as it goes to the school's database
    // (delivery::TestJson): the times and the id set alike in every run.
    static delivery::OutboxEntry Sent(drill::TestRecord test) {
        test.startedAt = 1767225600;
        test.endedAt = 1767226200;
        return {"00000000-0000-4000-8000-000000000000", {"kl-3", "mokinys", "Mokinys"}, test};
    }
    QTemporaryDir folder;
};

TEST_F(RecordsInEveryLanguage, AreTheSameInEachLanguage) {
    std::vector<drill::TestRecord> lithuanianTests;
    const QByteArray lithuanian = Run("lt", lithuanianTests);
    // The journal holds the words a translation would change, were they taken from the screen.
    EXPECT_TRUE(lithuanian.startsWith("Laikas,")) << lithuanian.toStdString();
    EXPECT_TRUE(lithuanian.contains(",1,Kontrolinis,1,")) << lithuanian.toStdString();
    EXPECT_TRUE(lithuanian.contains(",klaida,")) << lithuanian.toStdString();
    EXPECT_TRUE(lithuanian.contains(",gerai,")) << lithuanian.toStdString();
    EXPECT_EQ(lithuanian.count('\n'), 1 + 10 + 2);  // the heading, test 1, test 3 as far as it went
    ASSERT_EQ(lithuanianTests.size(), 2u);
    EXPECT_NE(delivery::TestJson(Sent(lithuanianTests[0])).find("\"Kontrolinis\""), std::string::npos)
        << delivery::TestJson(Sent(lithuanianTests[0]));

    for (const std::string& code : EveryLanguage()) {
        if (code == i18n::kSourceLanguage) continue;
        SCOPED_TRACE(code);
        std::vector<drill::TestRecord> tests;
        const QByteArray journal = Run(code, tests);
        EXPECT_EQ(WithoutTimes(journal).toStdString(), WithoutTimes(lithuanian).toStdString());
        ASSERT_EQ(tests.size(), lithuanianTests.size());
        for (std::size_t t = 0; t < tests.size(); ++t) {
            EXPECT_EQ(delivery::OutboxText(Sent(tests[t])), delivery::OutboxText(Sent(lithuanianTests[t])));
            EXPECT_EQ(delivery::TestJson(Sent(tests[t])), delivery::TestJson(Sent(lithuanianTests[t])));
            EXPECT_EQ(records::JournalCsv(records::JournalRows(Sent(tests[t]).test, "mokinys")),
                      records::JournalCsv(records::JournalRows(Sent(lithuanianTests[t]).test, "mokinys")));
        }
    }
}

}  // namespace
