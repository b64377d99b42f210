// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Unit1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <system_error>
#include <utility>

#include "aids/LiveHint.h"
#include "aids/ReferencePanel.h"
#include "drill/ClockDrawSource.h"
#include "drill/Flow.h"
#include "window/Accessibility.h"
#include "window/BackgroundPicture.h"
#include "window/Controls.h"
#include "window/FileDialogs.h"
#include "window/Glyphs.h"
#include "window/MessageBoxes.h"
#include "window/Placement.h"
#include "window/Translated.h"
#include "window/WindowStates.h"

using window::Enabled;
using window::Focus;
using window::Shown;
using window::WindowState;

namespace {

// Sans-serif and monospaced faces with the Baltic letters, metric twins of the
// classic Windows faces the layout was drawn with.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

// The window's frame as it was designed: an outer size of 818 x 524 around its 810 x 490.
const QMargins kDesignedFrame(4, 30, 4, 4);

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// The 32-pixel icon of the window, with smaller and larger renderings of the same design for
// title bars and task switchers, also at a high pixel density.
QIcon WindowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon.png"), QSize(32, 32));
    for (int side : {16, 48, 64}) icon.addFile(QStringLiteral(":/icon-%1.png").arg(side), QSize(side, side));
    return icon;
}

// The toolkit fills its font database (fontconfig's set-up and the list of the system's fonts)
// the first time any text is measured or drawn, which costs more than building all the
// controls. A worker fills it while the controls are built and the window is shown; the
// database is thread-safe, and the UI thread waits for it only if it needs a font sooner.
std::future<void> FillFontDatabase() {
    try {
        return std::async(std::launch::async, [] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        return {};  // no thread to be had: the first text fills it as usual
    }
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

void SetBackground(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Labels size themselves to their text.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, top, width, height);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, window::Glyph glyph,
                        QRect geometry) {
    auto* button = new QPushButton(window::GlyphIcon(glyph), caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Enter and Space press the focused button.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

}  // namespace

TForm1::TForm1() : TForm1(Seams{}) {}

TForm1::TForm1(Seams seams)
    : draws_(seams.draws),
      boxes_(seams.boxes),
      dialogs_(seams.dialogs),
      journalPath_(std::move(seams.journalPath)),
      testEnded_(std::move(seams.testEnded)),
      unkeptTests_(std::move(seams.unkeptTests)),
      withPicture_(seams.picture) {
    fontDatabase_ = FillFontDatabase();
    if (!draws_) {
        ownDraws_ = std::make_unique<drill::ClockDrawSource>();
        draws_ = ownDraws_.get();
    }
    if (!boxes_) {
        ownBoxes_ = std::make_unique<window::ModalMessageBoxes>();
        boxes_ = ownBoxes_.get();
    }
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<window::ModalFileDialogs>();
        dialogs_ = ownDialogs_.get();
    }
    window::InstallAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Radiksa"));
    setWindowIcon(WindowIcon());
    // The window opens where it was placed, not centred.
    move(115, 124);
    resize(810, 490);
    // The default font, set before the controls so that they take it as they are made.
    setFont(PixelFont(kSans, 11));
    CreateControls();
    FitSmallestSize();
    ApplyFonts();
    ApplyColours();
    NameForScreenReaders();
    SetTabOrder();
    InstallKeyFilters();
    ConnectHandlers();
    CreateResultsMenu();
}

TForm1::~TForm1() = default;

// The controls in stacking order, each where the layout puts it, with its texts.
void TForm1::CreateControls() {
    if (withPicture_) Image1 = new window::BackgroundPicture(this);

    Label1 = MakeLabel(this, "Label1", 40, 72, 8, 32);
    Label5 = MakeLabel(this, "Label5", 272, 448, 5, 24);

    // The start buttons name their tests as the records do.
    const std::pair<const char*, QRect> starts[] = {
        {"BitBtn1", {40, 72, 177, 33}}, {"BitBtn2", {248, 48, 177, 33}}, {"BitBtn3", {448, 16, 169, 33}}};
    QPushButton** const startButtons[] = {&BitBtn1, &BitBtn2, &BitBtn3};
    for (int kind = drill::kIntoBaseTest; kind <= drill::kBinaryArithmeticTest; ++kind) {
        const drill::TestTitle& title = drill::TitleOfTest(kind);
        const auto& [name, geometry] = starts[kind - 1];
        QPushButton* start =
            MakeButton(this, name, window::Translated(i18n::kDrill, title.caption), window::Glyph::Tick, geometry);
        start->setToolTip(window::Translated(i18n::kDrill, title.tooltip));
        *startButtons[kind - 1] = start;
    }

    // Panel1 and its controls come here in the stacking order (MakeWorkingPanel).

    BitBtn5 = MakeButton(this, "BitBtn5", tr("&Tikrinti"), window::Glyph::DoubleTick, {272, 312, 105, 33});
    BitBtn6 = MakeButton(this, "BitBtn6", tr("&Kartoti"), window::Glyph::Retry, {136, 312, 113, 33});
    BitBtn6->setToolTip(tr("Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais"));
    BitBtn7 = MakeButton(this, "BitBtn7", tr("&Spręsiu kitą"), window::Glyph::Forward, {400, 312, 113, 33});
    BitBtn8 = MakeButton(this, "BitBtn8", tr("&Baigti"), window::Glyph::Door, {576, 448, 105, 41});

    // StringGrid1 comes here in the stacking order (MakeResultsGrid).

    RadioGroup1 = new window::RadioGroup(tr("Rėžimas"), {tr("Mokomės"), tr("Kontrolinis")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(40, 0, 97, 57);

    Panel2 = new window::Panel(QStringLiteral("Panel2"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(630, 150, 170, 270);
    Label9 = MakeLabel(Panel2, "Label9", 1, 1, 168, 268);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}

// Panel1 with its controls, made when a test first starts or anything else first uses one of
// them. The panel's font is set before its controls are made, which take it as they are.
void TForm1::MakeWorkingPanel() {
    const window::UnheardWhileMade unheard;
    auto* panel = new window::Panel(QStringLiteral("="), this);
    Panel1.Set(panel);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(48, 144, 561, 161);
    panel->setFont(PixelFont(kSans, 19));
    SetBackground(panel, Qt::white);
    panel->setAccessibleName(tr("Sprendžiamas uždavinys"));
    panel->stackUnder(BitBtn5);  // above the start buttons, below the buttons of a problem

    Label2.Set(MakeLabel(panel, "Label2", 96, 64, 5, 24));
    Label3.Set(MakeLabel(panel, "Label3", 224, 128, 5, 24));
    auto* label4 = MakeLabel(panel, "Label4", 128, 24, 172, 24);
    Label4.Set(label4);
    label4->setText(tr("Teisingas atsakymas"));
    // It takes its text's width, however the font measures it, and ends where it was placed to
    // end, before Edit2.
    const int label4Right = label4->x() + label4->width();
    label4->resize(label4->sizeHint().width(), label4->height());
    label4->move(label4Right - label4->width(), label4->y());
    auto* label6 = MakeLabel(panel, "Label6", 16, 96, 4, 18);
    Label6.Set(label6);
    auto* label7 = MakeLabel(panel, "Label7", 8, 120, 5, 24);
    Label7.Set(label7);
    auto* label8 = MakeLabel(panel, "Label8", 496, 96, 4, 18);
    Label8.Set(label8);
    for (QLabel* hint : {label6, label8}) hint->setFont(PixelFont(kSans, 16));
    SetTextColour(label7, kRed);

    auto* edit1 = MakeEdit(panel, "Edit1", {304, 56, 225, 32});
    Edit1.Set(edit1);
    // The answer field keeps the toolkit's usual limit: a field holding a
    // megabyte takes most of a second to lay out on every keystroke.
    edit1->setMaxLength(32767);
    edit1->setAccessibleName(tr("Atsakymas"));
    auto* edit2 = MakeEdit(panel, "Edit2", {304, 16, 225, 32});
    Edit2.Set(edit2);
    edit2->setEnabled(false);  // it only displays the correct answer
    // Disabled, but read: its text in the colour of an enabled field's, not the style's faint grey.
    QPalette readable = edit2->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    edit2->setPalette(readable);
    edit2->setAccessibleName(tr("Teisingas atsakymas"));
    for (QLineEdit* edit : {edit1, edit2}) edit->installEventFilter(this);
    connect(edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    SetTabOrder();
    FitSmallestSize();
}

// StringGrid1 with the results sheet's menu, made when the results are first shown or anything
// else first uses it.
void TForm1::MakeResultsGrid() {
    const window::UnheardWhileMade unheard;
    auto* grid = new window::StringGrid(drill::kGridColumns, drill::kGridRows, this);
    StringGrid1.Set(grid);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setGeometry(32, 112, 609, 281);
    const int columnWidths[drill::kGridColumns] = {64, 102, 105, 123, 85, 117};
    for (int c = 0; c < drill::kGridColumns; ++c) grid->setColumnWidth(c, columnWidths[c]);
    grid->setAccessibleName(tr("Rezultatai"));
    grid->stackUnder(RadioGroup1);  // above the buttons, below the mode selector
    grid->installEventFilter(this);
    AttachResultsMenu(grid);
    SetTabOrder();
    FitSmallestSize();
}

// The window may be made larger, which only stretches the picture, but no smaller than its
// controls need: they keep their places, and a smaller window would hide some of them.
void TForm1::FitSmallestSize() { setMinimumSize(window::SizeTheControlsNeed(this, Image1)); }

// The controls with a font of their own; every other control takes its parent's: the
// window's, or Panel1's. (Panel1's controls get theirs as they are made.)
void TForm1::ApplyFonts() {
    Label1->setFont(PixelFont(kSans, 27));
    Label5->setFont(PixelFont(kSans, 19));
    for (QPushButton* start : {BitBtn1, BitBtn2, BitBtn3}) start->setFont(PixelFont(kSans, 16));
    Label9->setFont(PixelFont(kMono, 13));
}

void TForm1::ApplyColours() {
    SetTextColour(Label1, kGreen);
    SetBackground(Label1, Qt::white);
    SetTextColour(Label5, kGreen);
    SetBackground(Label5, palette().color(QPalette::Button));
    for (QPushButton* start : {BitBtn1, BitBtn2, BitBtn3}) SetTextColour(start, kNavy);
    SetBackground(Label9, palette().color(QPalette::Button));
}

// What a screen reader says of the controls beyond their captions and tooltips. A label
// beside an edit field does not name it by itself, and a panel has no caption to read. (The
// controls made on first use are named as they are made: Edit1 "Atsakymas", Edit2 "Teisingas
// atsakymas", StringGrid1 "Rezultatai", Panel1 "Sprendžiamas uždavinys".)
void TForm1::NameForScreenReaders() { Panel2->setAccessibleName(tr("Pagrindo laipsnių lentelė")); }

// The tab order of the controls made so far; each control made on first use sets it again.
void TForm1::SetTabOrder() {
    // clang-format off
    QWidget* const order[] = {BitBtn1, BitBtn2, BitBtn3, Edit1.IfMade(), Edit2.IfMade(), BitBtn5, BitBtn6,
                              BitBtn7, BitBtn8, StringGrid1.IfMade(), RadioGroup1->Item(0), RadioGroup1->Item(1)};
    // clang-format on
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (!control) continue;
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

// Enter in a control that is not a button (the results grid aside) presses BitBtn1 while it is
// shown, and Alt with a
// letter never types into the answer field (see eventFilter). The answer fields and the grid
// get the filter as they are made.
void TForm1::InstallKeyFilters() {
    for (QWidget* control : {RadioGroup1->Item(0), RadioGroup1->Item(1)}) control->installEventFilter(this);
}

void TForm1::ConnectHandlers() {
    // An accelerator shows the press for 100 ms before the button clicks; a
    // flow run in between (a second accelerator, a mouse click) may hide the
    // button by then. A hidden button's flow does not fit the state, so its
    // late click is dropped.
    const auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            if (button->isVisible()) (this->*handler)();
        });
    };
    onClick(BitBtn1, &TForm1::BitBtn1Click);
    onClick(BitBtn2, &TForm1::BitBtn2Click);
    onClick(BitBtn3, &TForm1::BitBtn3Click);
    onClick(BitBtn5, &TForm1::BitBtn5Click);
    onClick(BitBtn6, &TForm1::BitBtn6Click);
    onClick(BitBtn7, &TForm1::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &QWidget::close);
    // Edit1's changes are connected as it is made.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

bool TForm1::event(QEvent* event) {
    // The idle state belongs to the first activation. Under X11 the window is
    // activated only after its first frame is drawn, which would flash every
    // control for a frame; the first show, just before that frame, counts as
    // the first activation too. Either way FormActivate runs once.
    const bool firstShowOrActivation =
        event->type() == QEvent::WindowActivate || (event->type() == QEvent::Show && !event->spontaneous());
    // The designed place may put part of the window beyond a small or scaled screen; then it
    // opens inside the screen's available area instead, with its designed size.
    if (event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        window::KeepOnScreen(this, kDesignedFrame);
    }
    if (firstShowOrActivation && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The results grid has the focus when the results are shown, and they are the only record
        // of the test: a reflex Enter there must not start a new test over them.
        if (enter && watched == StringGrid1.IfMade()) return true;
        if (enter && BitBtn1->isVisible() && BitBtn1->isEnabled()) {
            BitBtn1->click();
            return true;
        }
        // Alt with a letter is an accelerator, never text: an accelerator of a
        // hidden button must not type its letter into the answer.
        if (watched == Edit1.IfMade() && (key->modifiers() & Qt::AltModifier) &&
            !(key->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Applies a state's row of the table. Controls are shown and enabled first and the focus set
// next; only then are the others hidden and disabled. Hiding or disabling the focused control
// would otherwise let Qt pass the focus on to whichever control follows it in the tab order,
// where Enter or Space would run a flow the pupil never chose.
void TForm1::EnterState(WindowState state) {
    windowState_ = state;
    const window::StateRow& row = window::RowOf(state);
    // A control made on first use is made when a state shows it or sets whether it is enabled.
    // One not made yet is hidden already: hiding it, or keeping it as it is, does not make it.
    const auto shownOne = [](const auto& control, Shown setting) -> QWidget* {
        return setting == Shown::Show ? control.get() : control.IfMade();
    };
    const auto enabledOne = [](const auto& control, Enabled setting) -> QWidget* {
        return setting == Enabled::Keep ? control.IfMade() : control.get();
    };
    const std::pair<QWidget*, Shown> shown[] = {
        {BitBtn1, row.startButtons},
        {BitBtn2, row.startButtons},
        {BitBtn3, row.startButtons},
        {BitBtn5, row.check},
        {BitBtn6, row.repeat},
        {BitBtn7, row.next},
        {shownOne(Panel1, row.workingPanel), row.workingPanel},
        {Panel2, row.referencePanel},
        {Label1, row.prompt},
        {shownOne(Label4, row.correctAnswer), row.correctAnswer},
        {shownOne(Edit2, row.correctAnswer), row.correctAnswer},
        {Label5, row.statusLine},
        {shownOne(StringGrid1, row.results), row.results},
    };
    const std::pair<QWidget*, Enabled> enabled[] = {{enabledOne(Edit1, row.answer), row.answer},
                                                    {RadioGroup1, row.mode}};

    for (const auto& [control, setting] : shown)
        if (control && setting == Shown::Show) control->show();
    for (const auto& [control, setting] : enabled)
        if (control && setting == Enabled::Enable) control->setEnabled(true);

    switch (row.focus) {
        case Focus::BitBtn1: BitBtn1->setFocus(Qt::OtherFocusReason); break;
        case Focus::Edit1: Edit1->setFocus(Qt::OtherFocusReason); break;
        case Focus::BitBtn7: BitBtn7->setFocus(Qt::OtherFocusReason); break;
        case Focus::StringGrid1:
            StringGrid1->MakeFirstResultCurrent();
            StringGrid1->setFocus(Qt::OtherFocusReason);
            break;
    }

    for (const auto& [control, setting] : shown)
        if (control && setting == Shown::Hide) control->hide();
    for (const auto& [control, setting] : enabled)
        if (control && setting == Enabled::Disable) control->setEnabled(false);

    for (QAction* action : {CopyResultsAction, PrintResultsAction, SaveResultsPdfAction})
        action->setEnabled(state == WindowState::Results);
}

void TForm1::FormActivate() {
    EnterState(WindowState::Idle);
    RadioGroup1->SetItemIndex(0);
}

void TForm1::BitBtn1Click() { StartTest(drill::kIntoBaseTest); }
void TForm1::BitBtn2Click() { StartTest(drill::kFromBaseTest); }
void TForm1::BitBtn3Click() { StartTest(drill::kBinaryArithmeticTest); }

void TForm1::StartTest(int kind) {
    testStarted_ = std::time(nullptr);
    testUnderWay_ = true;
    const drill::ProblemView problem = drill::BeginTest(state_, *draws_, kind);
    ApplyReferencePanel();
    ShowProblem(problem);
    EnterState(WindowState::Answering);
}

void TForm1::BitBtn5Click() {
    const drill::CheckOutcome outcome = drill::CheckAnswer(state_, Edit1->text().toStdString());
    const QString verdict =
        window::Translated(i18n::kDrill, outcome.correct ? drill::kCorrectVerdict : drill::kWrongVerdict);
    SetTextColour(Label3, outcome.correct ? kGreen : kRed);
    SetLabelText(Label3, verdict);
    QString heard = verdict;
    if (outcome.correct) {
        BitBtn7->setText(window::Translated(i18n::kDrill, drill::kNextCaptionAfterCorrect));
    } else {
        Edit2->setText(Text(outcome.correctAnswer));
        heard += u' ' + Label4->text() + u' ' + Edit2->text();
    }
    // The focus goes to BitBtn7 next: a screen reader reads the verdict there.
    BitBtn7->setAccessibleDescription(heard);
    EnterState(outcome.correct ? WindowState::JudgedCorrect : WindowState::JudgedWrong);
}

void TForm1::BitBtn6Click() {
    ClearWorkingLabels();
    const drill::RepeatOutcome outcome = drill::RepeatProblem(state_, *draws_);
    ShowStatusLine(outcome.statusLine);
    ShowProblem(outcome.problem);
    EnterState(WindowState::Answering);
    ClearAnswerField();
}

void TForm1::BitBtn7Click() {
    ClearWorkingLabels();
    SetLabelText(Label7, QString());
    const drill::NextOutcome outcome = drill::NextProblem(state_, *draws_);
    ShowStatusLine(outcome.statusLine);
    ApplyReferencePanel();
    if (outcome.problem) {
        ShowProblem(*outcome.problem);
        EnterState(WindowState::Answering);
        ClearAnswerField();
    } else if (outcome.results) {
        ClearAnswerField();
        ShowResults(*outcome.results);
    }
}

// The verdict and the hints of the problem that is being replaced.
void TForm1::ClearWorkingLabels() {
    SetLabelText(Label3, QString());
    SetLabelText(Label6, QString());
    SetLabelText(Label8, QString());
}

// Runs Edit1Change with the empty text, which only clears Label6. Setting the
// text, unlike clear(), also drops the field's undo history: Ctrl+Z cannot bring
// back the answer to an earlier problem, and the history does not grow all day.
// The flows clear the field once it has the focus again: cleared before, its
// caret event would reach a screen reader ahead of the focus, which it would
// then take silently, without the new problem.
void TForm1::ClearAnswerField() { Edit1->setText(QString()); }

void TForm1::ShowStatusLine(const i18n::Message& text) {
    Label5->show();
    SetLabelText(Label5, window::Translated(text));
}

void TForm1::ShowProblem(const drill::ProblemView& problem) {
    SetLabelText(Label1, window::Translated(i18n::kDrill, problem.prompt));
    if (problem.problemLeft) Label2->move(*problem.problemLeft, Label2->y());
    SetLabelText(Label2, problem.expression ? window::Translated(*problem.expression) : Text(problem.problem));
    // A screen reader reads the answer field's description when the focus comes to it.
    Edit1->setAccessibleDescription(Label1->text() + u' ' + Label2->text());
}

void TForm1::ShowResults(const drill::ResultsView& results) {
    for (int r = 0; r < drill::kGridRows; ++r)
        for (int c = 0; c < drill::kGridColumns; ++c)
            if (r > 0 || c > 0) StringGrid1->SetCell(c, r, window::ShownResultsCell(results, c, r));
    // A cell selected in the results of a test before belongs to that test.
    StringGrid1->clearSelection();
    SetLabelText(Label5, window::Translated(results.gradeLine));
    StringGrid1->setAccessibleDescription(Label5->text());
    shownResults_ = results;
    testUnderWay_ = false;
    finished_ = drill::FinishedTest(state_, ModeOfRun(), testStarted_, std::time(nullptr));
    EnterState(WindowState::Results);
    KeepFinishedTest();
}

void TForm1::Edit1Change() {
    const std::vector<aids::HintEffect> effects =
        aids::LiveHint(state_, Edit1->text().toStdString(), RadioGroup1->ItemIndex() == 0,
                       window::Translated(i18n::kAids, aids::kTimesSign).toStdString());
    for (const aids::HintEffect& effect : effects) {
        switch (effect.kind) {
            case aids::HintEffect::Kind::MessageBox:
                boxes_->Inform(this, window::Translated(i18n::kDrill, effect.text));
                break;
            case aids::HintEffect::Kind::ErrorBox: boxes_->Error(this, Text(effect.text)); break;
            case aids::HintEffect::Kind::SetLabel6: SetLabelText(Label6, Text(effect.text)); break;
            case aids::HintEffect::Kind::SetLabel8: SetLabelText(Label8, Text(effect.text)); break;
            case aids::HintEffect::Kind::SetLabel6Left: Label6->move(effect.left, Label6->y()); break;
        }
    }
}

void TForm1::Timer1Timer() { drill::AdvanceTick(state_); }

void TForm1::ApplyReferencePanel() {
    if (const auto panel = aids::SetReferencePanel(state_)) {
        // The tables separate their lines by a carriage return alone, which a
        // label does not break at; it does at a line feed.
        Label9->setText(window::Translated(panel->context, panel->text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        Panel2->resize(Panel2->width(), panel->height);
        Label9->resize(Panel2->width() - 2, panel->height - 2);
    }
}
