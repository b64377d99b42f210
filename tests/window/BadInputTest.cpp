// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bad input in the answer field, in every test and at every position, on the
// real window: each row of the table says what the hint labels show and which
// boxes come up, per kind of hint. Before each row the field holds "1", so a
// label that keeps its text keeps the hint of "1". Nothing else of the window
// or of DrillState may change (the hint's working storage aside).

#include <optional>
#include <vector>

#include "WindowFixture.h"
#include "support/ReferenceAnswers.h"

namespace {

// The kinds of hint: test 1 by the base of the position, test 2 likewise, and
// test 3, which has none.
enum Path : unsigned {
    // PathOf computes these bits by shifting, so their order matters: bits 0 to 4 are test 1 in
    // bases 2, 4, 8, 9 and 16, and bits 5 to 9 repeat that order for test 2. A base added in
    // between needs the shifts there changed too.
    T1Base2 = 1u << 0,
    T1Base4 = 1u << 1,
    T1Base8 = 1u << 2,
    T1Base9 = 1u << 3,
    T1Base16 = 1u << 4,
    T2Base2 = 1u << 5,
    T2Base4 = 1u << 6,
    T2Base8 = 1u << 7,
    T2Base9 = 1u << 8,
    T2Base16 = 1u << 9,
    T3 = 1u << 10,
};
// T1Base16 is left out because that hint goes through the text character by character instead of
// reading one integer, so the rows give it outcomes of its own.
constexpr unsigned T1Decimal = T1Base2 | T1Base4 | T1Base8 | T1Base9;
constexpr unsigned T2All = T2Base2 | T2Base4 | T2Base8 | T2Base9 | T2Base16;

// Gives one bit, to be matched against the masks in Outcome::paths. For test 2 in base 8 the shift
// is 2 + 5 = 7, which is T2Base8. A base other than 2, 4, 8 and 9 counts as 16.
Path PathOf(int kind, int position) {
    const int base = reference::BaseOfPosition(position);
    const unsigned shift = base == 2 ? 0 : base == 4 ? 1 : base == 8 ? 2 : base == 9 ? 3 : 4;
    if (kind == 3) return T3;
    return static_cast<Path>(1u << (shift + (kind == 2 ? 5 : 0)));
}

// An empty optional, which is not the same as "": kKept expects the text read after "1" was set,
// while "" expects the label to be emptied.
const std::optional<QString> kKept;  // the label keeps what "1" gave it

// What one row expects on each path whose bit is set in `paths`. The boxes are compared as a list,
// so their number and order count, and an empty list means that no box may come up.
struct Outcome {
    unsigned paths;
    std::optional<QString> label6, label8;
    std::vector<RecordedBox> boxes;
};

struct Row {
    const char* what;
    QString text;
    std::vector<Outcome> outcomes;  // together they cover every path once
};

const RecordedBox kBase2Box{false, "Dvejetainėje sistemoje skaitmenys mažesni už 2!"};
const RecordedBox kBase4Box{false, "Ketvirtainėje sistemoje skaitmenys mažesni už 4!"};
const RecordedBox kBase8Box{false, "Aštuntainėje sistemoje skaitmenys mažesni už 8!"};
const RecordedBox kHexBox{false, "Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F."};

RecordedBox NotAnInteger(const QString& refused) { return {true, "'" + refused + "' is not a valid integer value."}; }

// For hints that raise one box per refused character. In 2147483647, nine digits are 2 or more
// (all but the 1), seven are 4 or more, and one is 8 or more, hence Times(9), Times(7) and a
// single box in the rows for bases 2, 4 and 8; base 9 accepts them all.
std::vector<RecordedBox> Times(int n, const RecordedBox& box) { return std::vector<RecordedBox>(n, box); }

const Outcome kNothingInTest3{T3, kKept, kKept, {}};

// An input that no hint can read: the error box in the decimal paths and
// test 2, and what the character path of base 16 makes of it.
std::vector<Outcome> Unreadable(const QString& quoted, Outcome hexadecimal) {
    // The nine paths that read an integer share one outcome. `hexadecimal` has to carry T1Base16
    // and nothing else, or the row would miss a path or name one twice. `quoted` is passed apart
    // from the row's text because the box shortens a long one.
    return {{T1Decimal | T2All, kKept, kKept, {NotAnInteger(quoted)}}, std::move(hexadecimal), kNothingInTest3};
}

// 101 read in each base (test 1) and written in each base (test 2).
std::vector<Outcome> OneHundredAndOne(Outcome hexadecimal) {
    // Test 1 takes the digits as written in the position's base, so 101 in base 4 is 16 + 1 = 17.
    // Test 2 takes them as decimal and converts: 101 = 64 + 32 + 4 + 1, which is 1211 in base 4.
    // Base 16 of test 1 comes from the caller, since it refuses a plus sign but gives leading
    // zeros places of their own.
    return {{T1Base2, "1*4 + 0*2 + 1*1", "=5", {}},
            {T1Base4, "1*16 + 0*4 + 1*1", "=17", {}},
            {T1Base8, "1*64 + 0*8 + 1*1", "=65", {}},
            {T1Base9, "1*81 + 0*9 + 1*1", "=82", {}},
            std::move(hexadecimal),
            {T2Base2, "1100101", kKept, {}},
            {T2Base4, "1211", kKept, {}},
            {T2Base8, "145", kKept, {}},
            {T2Base9, "122", kKept, {}},
            {T2Base16, "65", kKept, {}},
            kNothingInTest3};
}

std::vector<Row> Rows() {
    const QString megabyteOfDigits(1 << 20, QLatin1Char('7'));
    const QString megabyteOfLetters(1 << 20, QLatin1Char('z'));
    const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    return {
        {"empty", "", {{T1Decimal | T1Base16, "", kKept, {}}, {T2All, "", kKept, {}}, kNothingInTest3}},
        {"blanks around digits", " 12 ", Unreadable(" 12 ", {T1Base16, kKept, kKept, {kHexBox, kHexBox}})},
        {"a plus sign", "+101", OneHundredAndOne({T1Base16, kKept, kKept, {kHexBox}})},
        {"a minus sign",
         "-101",
         {{T1Decimal, "", kKept, {}}, {T1Base16, kKept, kKept, {kHexBox}}, {T2All, "", kKept, {}}, kNothingInTest3}},
        {"leading zeros", "00101", OneHundredAndOne({T1Base16, "0*65536 + 0*4096 + 1*256 + 0*16 + 1*1", "=257", {}})},
        {"lower-case hexadecimal", "3f7", Unreadable("3f7", {T1Base16, "3*256", "=768", {kHexBox, NotAnInteger("f")}})},
        {"the largest 32-bit value",
         "2147483647",
         {{T1Base2, "2*512 + 1*256 + 4*128 + 7*64 + 4*32 + 8*16 + 3*8 + 6*4 + 4*2 + 7*1", "=2559", Times(9, kBase2Box)},
          {T1Base4, "2*262144 + 1*65536 + 4*16384 + 7*4096 + 4*1024 + 8*256 + 3*64 + 6*16 + 4*4 + 7*1", "=690487",
           Times(7, kBase4Box)},
          {T1Base8,
           "2*134217728 + 1*16777216 + 4*2097152 + 7*262144 + 4*32768 + 8*4096 + 3*512 + 6*64 + 4*8 + 7*1",
           "=295602087",
           {kBase8Box}},
          {T1Base9,
           "2*387420489 + 1*43046721 + 4*4782969 + 7*531441 + 4*59049 + 8*6561 + 3*729 + 6*81 + 4*9 + 7*1",
           "=841031062",
           {}},
          {T1Base16,
           "2*68719476736 + 1*4294967296 + 4*268435456 + 7*16777216 + 4*1048576 + 8*65536 + 3*4096 + 6*256 + 4*16 + "
           "7*1",
           "=142929835591",
           {}},
          {T2Base2, "1111111111111111111111111111111", kKept, {}},
          {T2Base4, "1333333333333333", kKept, {}},
          {T2Base8, "17777777777", kKept, {}},
          {T2Base9, "5478773671", kKept, {}},
          {T2Base16, "7FFFFFFF", kKept, {}},
          kNothingInTest3}},
        // Beyond the 32-bit range digits are still digits: test 1 explains them, test 2 refuses them.
        {"one above the largest",
         "2147483648",
         {{T1Base2, "2*512 + 1*256 + 4*128 + 7*64 + 4*32 + 8*16 + 3*8 + 6*4 + 4*2 + 8*1", "=2560", Times(9, kBase2Box)},
          {T1Base4, "2*262144 + 1*65536 + 4*16384 + 7*4096 + 4*1024 + 8*256 + 3*64 + 6*16 + 4*4 + 8*1", "=690488",
           Times(7, kBase4Box)},
          {T1Base8, "2*134217728 + 1*16777216 + 4*2097152 + 7*262144 + 4*32768 + 8*4096 + 3*512 + 6*64 + 4*8 + 8*1",
           "=295602088", Times(2, kBase8Box)},
          {T1Base9,
           "2*387420489 + 1*43046721 + 4*4782969 + 7*531441 + 4*59049 + 8*6561 + 3*729 + 6*81 + 4*9 + 8*1",
           "=841031063",
           {}},
          {T1Base16,
           "2*68719476736 + 1*4294967296 + 4*268435456 + 7*16777216 + 4*1048576 + 8*65536 + 3*4096 + "
           "6*256 + 4*16 + 8*1",
           "=142929835592",
           {}},
          {T2All, kKept, kKept, {NotAnInteger("2147483648")}},
          kNothingInTest3}},
        {"one below the smallest",
         "-2147483649",
         {{T1Decimal, "", kKept, {}},
          {T1Base16, kKept, kKept, {kHexBox}},
          {T2All, kKept, kKept, {NotAnInteger("-2147483649")}},
          kNothingInTest3}},
        // More digits than the hint explains: one box at most in test 1, where a digit is
        // refused. The error box of test 2 quotes 200 characters of a long text. Whether the
        // field keeps the whole megabyte or only its start, the outcome is the same.
        {"a megabyte of digits",
         megabyteOfDigits,
         {{T1Base2, kKept, kKept, {kBase2Box}},
          {T1Base4, kKept, kKept, {kBase4Box}},
          {T1Base8 | T1Base9 | T1Base16, kKept, kKept, {}},
          {T2All, kKept, kKept, {NotAnInteger(QString(200, QLatin1Char('7')) + "…")}},
          kNothingInTest3}},
        {"a megabyte of letters", megabyteOfLetters,
         Unreadable(QString(200, QLatin1Char('z')) + "…", {T1Base16, kKept, kKept, {kHexBox}})},
        {"Lithuanian letters", "ąčęėįšųūž", Unreadable("ąčęėįšųūž", {T1Base16, kKept, kKept, Times(9, kHexBox)})},
        {"an emoji after a digit", "1😀", Unreadable("1😀", {T1Base16, "1*16", "=16", {kHexBox, NotAnInteger("😀")}})},
        {"a NUL character between digits", withNul,
         Unreadable(withNul, {T1Base16, "1*256", "=256", {kHexBox, NotAnInteger(QString(QChar(0)))}})},
        {"a right-to-left override before digits", "\u202E123",
         Unreadable("\u202E123", {T1Base16, kKept, kKept, {kHexBox}})},
        {"Arabic-Indic digits", "١٢٣", Unreadable("١٢٣", {T1Base16, kKept, kKept, Times(3, kHexBox)})},
    };
}

// Everything of DrillState but the hint's working storage (TypedDigits,
// Digits, AnswerText).
::testing::AssertionResult SameOutsideHintStorage(const drill::DrillState& a, const drill::DrillState& b) {
    // The comparison stops at the first field that differs and names it. A field added to
    // DrillState goes unwatched until it gets a line here.
    const auto differs = [](const char* field) { return ::testing::AssertionFailure() << field << " changed"; };
    if (a.ProblemNo != b.ProblemNo) return differs("ProblemNo");
    if (a.CurrentNumber != b.CurrentNumber) return differs("CurrentNumber");
    if (a.FirstOperand != b.FirstOperand) return differs("FirstOperand");
    if (a.ResultValue != b.ResultValue) return differs("ResultValue");
    if (a.CorrectCount != b.CorrectCount) return differs("CorrectCount");
    if (a.TotalAttempts != b.TotalAttempts) return differs("TotalAttempts");
    if (a.RepeatCount != b.RepeatCount) return differs("RepeatCount");
    if (a.TestKind != b.TestKind) return differs("TestKind");
    if (a.Tick != b.Tick) return differs("Tick");
    // From here on whole containers are compared, so a change at any position is noticed, not just
    // at the current one.
    if (a.ExpectedAnswers != b.ExpectedAnswers) return differs("ExpectedAnswers");
    if (a.Attempts != b.Attempts) return differs("Attempts");
    if (a.ShownNumbers != b.ShownNumbers) return differs("ShownNumbers");
    if (a.SecondOperands != b.SecondOperands) return differs("SecondOperands");
    if (a.GivenAnswers != b.GivenAnswers) return differs("GivenAnswers");
    return ::testing::AssertionSuccess();
}

// What the window shows outside the two hint labels.
struct Screen {
    // The text of Edit1 is not among these, because the tests change it themselves between two
    // snapshots.
    QStringList buttons;
    QString label1, label2, label3, label5, edit2, label9;
    bool label5Shown, edit2Shown;
    int panel2Height;
    bool operator==(const Screen&) const = default;
};

class BadInputTest : public WindowFixture, public ::testing::WithParamInterface<int> {
protected:
    Screen Snapshot() const {
        // The values follow the order of Screen's members. A member added there without a value
        // here would be equal in both snapshots and so check nothing.
        return {VisibleButtons(),         form->Label1->text(),  form->Label2->text(), form->Label3->text(),
                form->Label5->text(),     form->Edit2->text(),   form->Label9->text(), form->Label5->isVisible(),
                form->Edit2->isVisible(), form->Panel2->height()};
    }

    void Start(int kind) {
        // The null at index 0 lets the test's number serve as the index, so `kind` has to be 1, 2
        // or 3.
        QPushButton* start[] = {nullptr, form->BitBtn1, form->BitBtn2, form->BitBtn3};
        Click(start[kind]);
    }

    void NextPosition() {
        // The last row's text goes first, so that the right answer is entered into an empty field.
        // Called after position 10, this also ends the test.
        form->Edit1->clear();
        AnswerRight();
        Click(form->BitBtn7);
    }
};

TEST_P(BadInputTest, LearningModeExplainsOrRefusesAndChangesNothingElse) {
    const int kind = GetParam();
    const std::vector<Row> rows = Rows();
    Start(kind);
    for (int p = 1; p <= 10; ++p) {
        const Path path = PathOf(kind, p);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "test " << kind << ", position " << p << ", " << row.what);
            const Outcome* outcome = nullptr;
            for (const Outcome& o : row.outcomes)
                if (o.paths & path) {
                    // Fatal on purpose: with two matches the expectation would depend on the order
                    // of the outcomes, and with none the checks below would follow a null pointer.
                    ASSERT_EQ(outcome, nullptr) << "two outcomes in the row for one path";
                    outcome = &o;
                }
            ASSERT_NE(outcome, nullptr) << "the row gives no outcome for this path";

            // No row's text is "1", so setting the row's text below is a real change of the field,
            // even when two rows have the same effect.
            form->Edit1->setText(QStringLiteral("1"));
            // Cleared after "1" is set and before the row's text, so that only the boxes of the
            // row are counted.
            boxes.Clear();
            const QString label6 = form->Label6->text(), label8 = form->Label8->text();
            const int label6Left = form->Label6->x();
            // A copy, taken before the input, to hold against the live state afterwards.
            const drill::DrillState before = state();
            const Screen screen = Snapshot();

            form->Edit1->setText(row.text);

            EXPECT_EQ(form->Label6->text(), outcome->label6.value_or(label6));
            EXPECT_EQ(form->Label8->text(), outcome->label8.value_or(label8));
            EXPECT_EQ(boxes.boxes, outcome->boxes);
            // The place of Label6 depends on the test alone, so it is the same for refused input;
            // test 3 must leave the label where it was.
            EXPECT_EQ(form->Label6->x(), kind == 1 ? 10 : kind == 2 ? 96 : label6Left);
            EXPECT_TRUE(row.text.startsWith(form->Edit1->text())) << "the field holds the text or its start";
            // Every string starts with the empty one, so the check above would pass if the field
            // had dropped the text altogether.
            EXPECT_FALSE(form->Edit1->text().isEmpty() && !row.text.isEmpty());
            EXPECT_TRUE(SameOutsideHintStorage(before, state()));
            EXPECT_TRUE(Snapshot() == screen) << "something outside the hint labels changed";
            EXPECT_TRUE(form->Edit1->isEnabled());
        }
        NextPosition();
    }
}

// In control mode no input explains anything or raises a box.
TEST_P(BadInputTest, ControlModeShowsNothingForAnyOfThem) {
    const int kind = GetParam();
    const std::vector<Row> rows = Rows();
    // The mode is chosen before the test is started. The labels must then be empty for every row,
    // whatever the path, so PathOf and the outcomes are not used here.
    Click(form->RadioGroup1->Item(1));
    Start(kind);
    for (int p = 1; p <= 10; ++p) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "test " << kind << ", position " << p << ", " << row.what);
            form->Edit1->setText(QStringLiteral("1"));
            const drill::DrillState before = state();
            const Screen screen = Snapshot();
            form->Edit1->setText(row.text);
            EXPECT_EQ(form->Label6->text(), "");
            EXPECT_EQ(form->Label8->text(), "");
            // Boxes are not cleared in this loop, so one raised by the "1" fails the test as well.
            EXPECT_TRUE(boxes.boxes.empty());
            EXPECT_TRUE(SameOutsideHintStorage(before, state()));
            EXPECT_TRUE(Snapshot() == screen) << "something outside the hint labels changed";
        }
        NextPosition();
    }
}

INSTANTIATE_TEST_SUITE_P(Tests, BadInputTest, ::testing::Values(1, 2, 3));

// Ctrl+Z in the answer field of a new problem brings back nothing: not the
// answer to the problem before, after "Kartoti" or after "Toliau".
using AnswerFieldTest = WindowFixture;

TEST_F(AnswerFieldTest, UndoCannotBringBackAnEarlierAnswer) {
    Click(form->BitBtn1);
    // "Kartoti" follows a wrong answer and replaces the problem at the same position; the two
    // rounds of "Toliau" follow right answers and move on.
    for (QPushButton* next : {form->BitBtn6, form->BitBtn7, form->BitBtn7}) {
        SCOPED_TRACE(next->objectName().toStdString());
        if (next == form->BitBtn6)
            AnswerWrong();
        else
            AnswerRight();
        Click(next);
        // Fatal, because the undo proves nothing unless the field starts out empty.
        ASSERT_EQ(form->Edit1->text(), "");
        boxes.Clear();
        const QString label6 = form->Label6->text(), label8 = form->Label8->text();
        // Pressed three times, so that an answer lying several undo steps back would show up too.
        for (int i = 0; i < 3; ++i) QTest::keyClick(form->Edit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(form->Edit1->text(), "");
        // The labels and boxes are checked along with the field, since an answer brought back
        // could also bring up its hint.
        EXPECT_EQ(form->Label6->text(), label6);
        EXPECT_EQ(form->Label8->text(), label8);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

}  // namespace
