/*
 * Drives the editor's main window through WindowFixture as a user would: each test gets a fresh
 * window from init and loses it in cleanup, clicks controls, types into edits and clicks the car
 * strip. Dialog answers are queued in log_ before the click that asks, and the same log records
 * the folders, proposed names, questions and warnings shown, so tests read back what the window
 * did. Files are written to and read from a temporary folder through Path and dir_, and the model
 * is checked through S(), Counters() and before-and-after snapshots.
 */
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "../file_size_limit.h"
#include "model/mode_table.h"
#include "window/control_table.h"
#include "window/label_table.h"
#include "window_fixture.h"

namespace quorvane {

using testing::Contents;
using testing::Lines;
using testing::Snapshot;
using testing::Write;

class FormMainTest : public testing::WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test slot, so no test sees another's
    // scheme.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void startsWithANewSchemeInLayoutMode() {
        // The title is the program name and the scheme name; a trailing star marks unsaved work.
        QCOMPARE(Title(), QStringLiteral("Quorvane 2.0 - new_scheme"));
        // The panels as they were, the status line below them.
        QCOMPARE(Form().size(), QSize(1009, 386));
        QCOMPARE(Widget("Panel1")->geometry(), QRect(0, 0, 201, 364));
        QCOMPARE(Widget("Panel3")->geometry(), QRect(201, 0, 808, 364));
        QCOMPARE(Widget("StatusBar")->geometry(), QRect(0, 364, 1009, 22));
        // Counters reads seven displays in this order: car count, axles and bogies of the current
        // car, scheme type, layout car, walk position and walk car; a new scheme is one car of
        // four axles on two bogies, everything else at 1.
        QCOMPARE(Counters(), QStringList({"1", "4", "2", "1", "1", "1", "1"}));
        // Every label pair starts in English.
        for (const CaptionPair& pair : Labels().pairs) {
            for (std::string_view name : pair.labels) {
                QCOMPARE(Widget<QLabel>(std::string(name).c_str())->text(),
                         QString::fromUtf8(pair.text.english));
            }
        }
        for (const WindowControl& row : WindowControls()) {
            // Only rows with both a caption and an object name have a button to read.
            if (!row.caption.empty() && !row.objectName.empty()) {
                QCOMPARE(Widget<QAbstractButton>(row.control)->text(),
                         QString::fromUtf8(row.caption.english));
            }
        }
        // Every layout control, the bogie buttons too; nothing to undo or redo yet.
        for (const ModeTableRow& row : ModeTable()) {
            // Undo and Redo stay off on a new scheme whatever the mode table says; every other
            // control follows its layout column.
            const bool off = row.control == Control::Undo || row.control == Control::Redo;
            // Commands live on actions and other controls are widgets, so each is read where it
            // lives.
            const bool enabled = WindowControlOf(row.control).kind == ControlKind::Command
                                     ? Form().Action(row.control)->isEnabled()
                                     : Widget(row.control)->isEnabled();
            QCOMPARE(enabled, off ? false : row.layout.enabled);
        }
        QVERIFY(!Widget(Control::SaveScheme)->isEnabled());
        // From two bogies, one removal gives 1 and two additions give 3.
        Click(Control::RemoveBogie);
        QCOMPARE(Text(Control::BogieCountDisplay), QStringLiteral("1"));
        Click(Control::AddBogie);
        Click(Control::AddBogie);
        QCOMPARE(Text(Control::BogieCountDisplay), QStringLiteral("3"));
    }

    // The object names are those of the window's layout, which other
    // programs may drive the window by; this is the one place tests name them.
    void controlsKeepTheLayoutsObjectNames() {
        using C = Control;
        const std::vector<std::pair<Control, const char*>> layout{
            {C::PreviousWheelSet, "cxButton1"},
            {C::RemoveCar, "cxButton2"},
            {C::AddCar, "cxButton3"},
            {C::RemoveAxle, "cxButton4"},
            {C::AddAxle, "cxButton5"},
            {C::RemoveBogie, "cxButton6"},
            {C::AddBogie, "cxButton7"},
            {C::PreviousSchemeType, "cxButton8"},
            {C::NextSchemeType, "cxButton9"},
            {C::NextWheelSet, "cxButton10"},
            {C::PreviousCarInWalk, "cxButton11"},
            {C::NextCarInWalk, "cxButton12"},
            {C::PreviousCarInLayout, "cxButton13"},
            {C::NextCarInLayout, "cxButton14"},
            {C::Invert, "chbInvert"},
            {C::Series, "editSeries"},
            {C::CarNumber, "editNumber"},
            {C::AxleName, "editAxle"},
            {C::WheelSetName, "editWheelPair"},
            {C::Run, "editRun"},
            {C::NewScheme, "btnNew"},
            {C::SetScheme, "btnSet"},
            {C::SaveScheme, "btnSave"},
            {C::LoadScheme, "btnLoad"},
            {C::Exit, "btnExit"},
            {C::Undo, "btnUndo"},
            {C::Redo, "btnRedo"},
            // Keys and menu entries only.
            {C::SaveInPlace, ""},
            {C::ExportSheet, ""},
            {C::PrintSheet, ""},
            {C::SheetColumns, ""},
            {C::GoToWheelSet, ""},
            {C::InsertCarAfter, ""},
            {C::InsertCarBefore, ""},
            {C::RemoveCurrentCar, ""},
            {C::NextProblem, ""},
            {C::PreviousProblem, ""},
            {C::CarCountDisplay, "editNumCar"},
            {C::AxleCountDisplay, "editNumAxle"},
            {C::BogieCountDisplay, "editNumBogie"},
            {C::SchemeTypeDisplay, "editTypeScheme"},
            {C::LayoutCarDisplay, "editSetCar"},
            {C::WalkPositionDisplay, "editSetCurAxle"},
            {C::WalkCarDisplay, "editSetCurCar"},
        };
        // As many entries as controls, and the set below shows no control listed twice, so each
        // control is pinned once.
        QCOMPARE(layout.size(), static_cast<std::size_t>(kControlCount));
        std::set<Control> seen;
        for (const auto& [control, name] : layout) {
            // An empty name expects no object name: those controls are reached only by keys and
            // menu entries.
            QCOMPARE(ObjectNameOf(control), QString::fromLatin1(name));
            seen.insert(control);
        }
        QCOMPARE(seen.size(), layout.size());
    }

    void russianCaptions() {
        // Switching language relabels the existing widgets without reopening the window.
        Form().ApplyCaptions(Language::Russian);
        QCOMPARE(Widget<QLabel>("Label3")->text(), QStringLiteral("Ось"));
        QCOMPARE(Widget<QLabel>("Label4")->text(), QStringLiteral("Позиция"));
        QCOMPARE(Widget<QPushButton>(Control::SaveScheme)->text(),
                 QStringLiteral("Сохранить схему"));
        QCOMPARE(Widget<QCheckBox>(Control::Invert)->text(), QStringLiteral("Обратный"));
    }

    void setStartsTheWalkWithEmptyRedEdits() {
        Click(Control::SetScheme);
        QCOMPARE(S().mode, Mode::ParameterMode);
        // Set starts the walk at position 1 of car 1.
        QCOMPARE(Counters().mid(5), QStringList({"1", "1"}));
        QVERIFY(Widget(Control::SaveScheme)->isEnabled());
        QVERIFY(Widget(Control::SetScheme)->isEnabled());  // it reads "Edit layout" now
        QVERIFY(!Widget(Control::AddCar)->isEnabled());
        QVERIFY(Edit(Control::Run)->isEnabled());
        // Empty edits carry the red background.
        QVERIFY(Edit(Control::Run)->styleSheet().contains("rgb(255, 210, 210)"));

        // The invert box is read-only now: a click changes nothing.
        QTest::mouseClick(Widget<QCheckBox>(Control::Invert), Qt::LeftButton);
        QVERIFY(!Widget<QCheckBox>(Control::Invert)->isChecked());
        QVERIFY(!S().cars[0].inverted);
    }

    void typicalUseSavesTheExpectedBytesAndLoadsThemBack() {
        // The fixture's two-car train leaves the walk at position 8.
        EnterTwoCarTrain();
        QCOMPARE(Text(Control::WalkPositionDisplay), QStringLiteral("8"));
        log_.saveAnswers.push_back(Path("train.sch"));
        Click(Control::SaveScheme);
        // The proposed name is the scheme name plus .sch, offered in the current directory.
        QCOMPARE(log_.lastProposedName, QStringLiteral("new_scheme.sch"));
        QCOMPARE(log_.lastSaveFolder, QDir::currentPath());
        QCOMPARE(Contents(Path("train.sch")), TwoCarTrainFile());
        // After saving, the title takes the file's base name and loses the unsaved star.
        QCOMPARE(Title(), QStringLiteral("Quorvane 2.0 - train"));
        QVERIFY(log_.warnings.empty());

        Click(Control::NewScheme);
        QCOMPARE(Title(), QStringLiteral("Quorvane 2.0 - new_scheme"));
        QCOMPARE(S().state.carCount, 1);
        log_.openAnswers.push_back(Path("train.sch"));
        Click(Control::LoadScheme);
        QCOMPARE(S().mode, Mode::ParameterMode);
        // Loaded: two cars, and the current car has four axles on two bogies.
        QCOMPARE(Counters(), QStringList({"2", "4", "2", "1", "1", "1", "1"}));
        QCOMPARE(Text(Control::Series), QStringLiteral("ER2"));
        QCOMPARE(Text(Control::WheelSetName), QStringLiteral("W1"));
        // The second car comes back inverted.
        QVERIFY(S().cars[1].inverted);
        QVERIFY(Widget(Control::SaveScheme)->isEnabled());
        Click(Control::NextCarInWalk);
        QCOMPARE(Text(Control::CarNumber), QStringLiteral("102"));
        QCOMPARE(Text(Control::AxleName), QStringLiteral("5"));

        log_.saveAnswers.push_back(Path("again.sch"));
        Click(Control::SaveScheme);
        // The file's first line holds the scheme name, taken from the file name, so the second
        // save differs from the first only there: train becomes again.
        QCOMPARE(Contents(Path("again.sch")),
                 QByteArray(TwoCarTrainFile()).replace("train\r\n{", "again\r\n{"));
    }

    void cancelledDialogsChangeNothing() {
        Click(Control::SetScheme);
        Type(Control::Run, QStringLiteral("5"));
        const Snapshot before = Snap();
        // Typing made the scheme unsaved, so Load first asks; Discard lets it go on to the open
        // dialog, which has no answer queued and so is cancelled.
        log_.unsavedAnswers.push_back(UnsavedChoice::Discard);
        Click(Control::LoadScheme);
        QCOMPARE(log_.openDialogsShown, 1);
        QCOMPARE(Snap(), before);
        // No save answer is queued either, so this dialog is cancelled too.
        Click(Control::SaveScheme);
        QCOMPARE(Snap(), before);
        // Save stores the edits all the same.
        QCOMPARE(S().cars[0].axles[0].run, std::string("5"));
        QVERIFY(log_.warnings.empty());
        // Nothing was written into the test folder.
        QVERIFY(QDir(dir_->path()).isEmpty());
    }

    void refusedFileKeepsEverything() {
        Click(Control::AddCar);
        Click(Control::SetScheme);
        Type(Control::Series, QStringLiteral("typed"));
        Click(Control::NextWheelSet);
        Type(Control::Run, QStringLiteral("not stored yet"));
        const Snapshot before = Snap();
        QVERIFY(
            Write(Path("broken.sch"), "broken\r\n{\r\n1d2|||1l||||;\r\n3d2|||1l||||;\r\n}\r\n"));
        log_.unsavedAnswers.push_back(UnsavedChoice::Discard);
        log_.openAnswers.push_back(Path("broken.sch"));
        Click(Control::LoadScheme);
        // The refused load changes nothing, edits typed but not yet stored included.
        QCOMPARE(Snap(), before);
        QCOMPARE(S().cars[1].series, std::string("typed"));
        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QCOMPARE(log_.warnings[0].caption, QStringLiteral("Warning"));
        QCOMPARE(
            log_.warnings[0].text,
            QStringLiteral("broken.sch: line 5, column 1: car 2 of the 3 cars has no wheel entry"));
    }

    // The reason is UTF-8: the "…" after an index too long to show whole
    // comes through to the warning.
    void refusalShowsALongIndexCut() {
        // A 23-digit car index: the warning shows its first 20 digits and an ellipsis.
        QVERIFY(
            Write(Path("long.sch"), "long\r\n{\r\n12345678901234567890123d2|||1l||||;\r\n}\r\n"));
        log_.openAnswers.push_back(Path("long.sch"));
        Click(Control::LoadScheme);
        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QCOMPARE(log_.warnings[0].text,
                 QStringLiteral("long.sch: line 3, column 1: car index 12345678901234567890… is "
                                "outside 1..40"));
    }

    // Texts of any length pass through the edits whole: a loaded text longer
    // than a line edit holds by default comes back in the saved file.
    void longTextsSurviveTheEdits() {
        // 40000 characters is more than QLineEdit's default maximum length of 32767.
        const QByteArray series(40000, 'S');
        QVERIFY(
            Write(Path("long.sch"), "long\r\n{\r\n1d2|" + series + "|7|1l||||2l||||;\r\n}\r\n"));
        QVERIFY(Form().OpenFile(Path("long.sch")));
        // Opening a file leaves no unsaved work.
        QVERIFY(!Form().HasUnsavedWork());
        // Moving on stores the edits into the model, so a text cut by an edit would show in the
        // saved file.
        Click(Control::NextWheelSet);
        log_.saveAnswers.push_back(Path("again.sch"));
        Click(Control::SaveScheme);
        QVERIFY(Contents(Path("again.sch")).contains("1d2|" + series + "|7|"));
    }

    void saveThatCannotOpenTheFileWarnsAndKeepsTheName() {
        // A plain file named plain makes plain/train.sch impossible to open.
        QVERIFY(Write(Path("plain"), "a file, not a folder"));
        Click(Control::SetScheme);
        log_.saveAnswers.push_back(Path("plain/train.sch"));
        Click(Control::SaveScheme);
        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QCOMPARE(log_.warnings[0].caption, QStringLiteral("Warning"));
        // The fixed first line, then the file and why.
        const QStringList lines = log_.warnings[0].text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("The file cannot be opened."));
        // After the path and its colon comes a reason of at least one character.
        QVERIFY2(lines[1].startsWith(Path("plain/train.sch") + QStringLiteral(": ")) &&
                     lines[1].size() > Path("plain/train.sch").size() + 2,
                 qPrintable(lines[1]));
        // A failed save keeps the old scheme name and the unsaved star.
        QCOMPARE(S().fileName, std::string("new_scheme"));
        QCOMPARE(Title(), QStringLiteral("Quorvane 2.0 - new_scheme*"));  // still unsaved

        // In Russian, the caption and first line the editor always had.
        Form().ApplyCaptions(Language::Russian);
        log_.saveAnswers.push_back(Path("plain/train.sch"));
        Click(Control::SaveScheme);
        QCOMPARE(log_.warnings.size(), std::size_t(2));
        QCOMPARE(log_.warnings[1].caption, QStringLiteral("Внимание !"));
        QVERIFY(log_.warnings[1].text.startsWith(QStringLiteral("Ошибка при открытии файла!!!\n")));
    }

    void saveIntoAReadOnlyFolderWarns() {
        // Root ignores the folder's permissions, so the save would succeed and the test could not
        // fail it.
        if (::geteuid() == 0) {
            QSKIP("root writes into read-only folders; the file-as-folder case covers opening");
        }
        QVERIFY(QDir(dir_->path()).mkdir("locked"));
        // Read and search only: no file can be created inside.
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        Click(Control::SetScheme);
        log_.saveAnswers.push_back(Path("locked/train.sch"));
        Click(Control::SaveScheme);
        // Write permission is given back before the checks, which return early on failure, so the
        // folder is never left locked.
        QFile::setPermissions(Path("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QCOMPARE(S().fileName, std::string("new_scheme"));
    }

    // A write that fails half-way (here: the file size limit of the process)
    // leaves the old file whole and the name as it was.
    void failedWriteKeepsTheOldFileAndTheName() {
        const QByteArray old = "the file saved before\r\n";
        QVERIFY(Write(Path("train.sch"), old));
        Click(Control::SetScheme);
        log_.saveAnswers.push_back(Path("train.sch"));

        // train.sch already exists, so the save asks whether to replace it; yes lets it reach the
        // write.
        log_.replaceAnswers.push_back(true);
        // A 64-byte file size limit for the process makes the write fail after it has started.
        QVERIFY(testing::UnderFileSizeLimit(64, [&] { Click(Control::SaveScheme); }));

        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QVERIFY(log_.warnings[0].text.startsWith(QStringLiteral("The file cannot be written.\n") +
                                                 Path("train.sch") + QStringLiteral(": ")));
        // The old bytes stay whole.
        QCOMPARE(Contents(Path("train.sch")), old);
        QCOMPARE(S().fileName, std::string("new_scheme"));
        QCOMPARE(Title(), QStringLiteral("Quorvane 2.0 - new_scheme*"));  // still unsaved
        // No other file is left behind in the folder.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList({"train.sch"}));
    }

    void stripClickSelectsInLayoutMode() {
        Click(Control::AddCar);
        Click(Control::AddCar);
        // A right click on the body of car index 2 selects it; the display counts from 1, so it
        // shows 3.
        QTest::mouseClick(Strip(), Qt::RightButton, {}, CarBody(2));
        QCOMPARE(S().state.currentCar, 2);
        QCOMPARE(Text(Control::LayoutCarDisplay), QStringLiteral("3"));
        QTest::mouseClick(Strip(), Qt::LeftButton, {}, {20 + 112, 40});  // on the outline
        QCOMPARE(S().state.currentCar, 2);
    }

    void stripClickStoresTheEditsBeforeItSelects() {
        Click(Control::AddCar);
        QTest::mouseClick(Strip(), Qt::LeftButton, {}, CarBody(1));
        // Clicking car 1's body selected it, so this click inverts car 1.
        QTest::mouseClick(Widget<QCheckBox>(Control::Invert), Qt::LeftButton);
        // The walk then starts on car 0, where the number and run are typed.
        Click(Control::SetScheme);
        Type(Control::CarNumber, QStringLiteral("101"));
        Type(Control::Run, QStringLiteral("R1"));
        QTest::mouseClick(Strip(), Qt::LeftButton, {}, CarBody(1));
        // Clicking car 1 first stores the edits into car 0.
        QCOMPARE(S().cars[0].carNumber, std::string("101"));
        QCOMPARE(S().cars[0].axles[0].run, std::string("R1"));
        QCOMPARE(S().state.currentCar, 1);
        // An inverted car is entered at its last axle.
        QCOMPARE(S().state.currentAxle, 3);
        // Car 1 has no number yet, so the edit shows empty.
        QCOMPARE(Text(Control::CarNumber), QString());
        // Car 0's four axles take walk positions 1 to 4, so car 1 starts at 5, here on axle index
        // 3.
        QCOMPARE(Text(Control::WalkPositionDisplay), QStringLiteral("5"));
    }

    void hoverLightsUpTheCarUnderThePointer() {
        Click(Control::AddCar);
        auto colourAt = [this](QPoint p) { return Strip()->grab().toImage().pixelColor(p); };
        // The current car and another car are drawn in different colours.
        const QColor current = colourAt(CarBody(0));
        const QColor other = colourAt(CarBody(1));
        QVERIFY(current != other);
        QTest::mouseMove(Strip(), CarBody(1));
        const QColor hovered = colourAt(CarBody(1));
        // The hover colour differs from both.
        QVERIFY(hovered != other);
        QVERIFY(hovered != current);
        QTest::mouseMove(Strip(), CarBody(0));
        // The current car lights up like any other.
        QCOMPARE(colourAt(CarBody(0)), hovered);
        QCOMPARE(colourAt(CarBody(1)), other);
        // With the pointer off the cars, the current car gets its own colour back.
        QTest::mouseMove(Strip(), {5, 5});
        QCOMPARE(colourAt(CarBody(0)), current);
    }

    void editsRefuseWhatAFileCannotStore() {
        Click(Control::SetScheme);
        Type(Control::Series, QStringLiteral("A|B"));
        // The bar is the file's field separator, so it is dropped and a tooltip says why.
        QCOMPARE(Text(Control::Series), QStringLiteral("AB"));
        QVERIFY(QToolTip::text().contains(QStringLiteral("cannot be stored")));
        Type(Control::CarNumber, QStringLiteral("Ж中"));
        // A character the file cannot store is dropped; the Cyrillic one is kept.
        QCOMPARE(Text(Control::CarNumber), QStringLiteral("Ж"));
        // Moving on stores the edits into the model.
        Click(Control::NextWheelSet);
        // The kept character is stored in the model as one byte.
        QCOMPARE(S().cars[0].carNumber, std::string("\xC6"));
        QCOMPARE(S().cars[0].series, std::string("AB"));
    }

    void focusLeaveRecolours() {
        Click(Control::SetScheme);
        Edit(Control::AxleName)->setFocus();
        // A lone space typed into the focused edit leaves it red.
        Type(Control::AxleName, QStringLiteral(" "));
        QVERIFY(Edit(Control::AxleName)->styleSheet().contains("rgb(255, 210, 210)"));
        Edit(Control::Run)->setFocus();
        // Once focus moves to Run, the edit is recoloured green.
        QVERIFY(Edit(Control::AxleName)->styleSheet().contains("rgb(210, 255, 210)"));
    }

    void exceptionInAHandlerIsShownAndTheEditorGoesOn() {
        Click(Control::SetScheme);
        // The fake save dialog throws; the exception's message becomes the warning text.
        log_.throwOnSave = true;
        Click(Control::SaveScheme);
        QCOMPARE(log_.warnings.size(), std::size_t(1));
        QCOMPARE(log_.warnings[0].text, QStringLiteral("the save dialog broke down"));
        // The window still answers: the walk moves from position 1 to 2.
        Click(Control::NextWheelSet);
        QCOMPARE(Text(Control::WalkPositionDisplay), QStringLiteral("2"));
    }

    // Random clicks, strip clicks and typing over whatever is enabled; after
    // every event the walk invariants hold and the counters show the model.
    void monkey() {
        // A fixed seed replays the same 3000 steps on every run.
        std::mt19937 random(7);
        auto below = [&random](int n) {
            // Modulo keeps the result in 0..n-1.
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        using C = Control;
        const std::vector<Control> buttons{C::PreviousWheelSet,
                                           C::RemoveCar,
                                           C::AddCar,
                                           C::RemoveAxle,
                                           C::AddAxle,
                                           C::RemoveBogie,
                                           C::AddBogie,
                                           C::PreviousSchemeType,
                                           C::NextSchemeType,
                                           C::NextWheelSet,
                                           C::PreviousCarInWalk,
                                           C::NextCarInWalk,
                                           C::PreviousCarInLayout,
                                           C::NextCarInLayout,
                                           C::SetScheme,
                                           C::NewScheme,
                                           C::SaveScheme,
                                           C::LoadScheme};
        const QString alphabet = QStringLiteral("ab1 Жё|中");
        for (int step = 0; step < 3000; ++step) {
            // Of ten kinds: six click a button, one the invert box, one the strip, two type.
            const int kind = below(10);
            if (kind < 6) {
                // Save and Load are among them; with no answers queued, their dialogs and the
                // unsaved question are cancelled.
                Click(buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))]);
            } else if (kind == 6) {
                QTest::mouseClick(Widget<QCheckBox>(Control::Invert), Qt::LeftButton);
            } else if (kind == 7) {
                QTest::mouseClick(Strip(), below(2) ? Qt::LeftButton : Qt::RightButton, {},
                                  {below(Strip()->width()), below(Strip()->height())});
            } else {
                QString text;
                // Zero to three characters, the bar and 中 among them, which the edits refuse.
                for (int n = below(4); n > 0; --n) {
                    text += alphabet[below(static_cast<int>(alphabet.size()))];
                }
                Type(kEdits[static_cast<std::size_t>(below(static_cast<int>(kEdits.size())))],
                     text);
            }

            const SchemeState& st = S().state;
            // Always between one car and kMaxCars, with the current car among them.
            QVERIFY(st.carCount >= 1 && st.carCount <= kMaxCars);
            QVERIFY(st.currentCar >= 0 && st.currentCar < st.carCount);
            const CarRecord& car = S().cars[static_cast<std::size_t>(st.currentCar)];
            // Each display has to match the model; layout car and walk car both show currentCar +
            // 1.
            QCOMPARE(
                Counters(),
                QStringList({QString::number(st.carCount), QString::number(car.axleCount),
                             QString::number(car.bogieCount), QString::number(st.schemeType),
                             QString::number(st.currentCar + 1), QString::number(st.walkCursor + 1),
                             QString::number(st.currentCar + 1)}));
            // The invert box mirrors the current car.
            QCOMPARE(Widget<QCheckBox>(Control::Invert)->isChecked(), car.inverted);
            if (S().mode == Mode::ParameterMode) {
                // In the walk, the entry under the cursor names the current car and axle.
                const WalkEntry& here = S().walk[static_cast<std::size_t>(st.walkCursor)];
                QVERIFY(st.walkCursor >= 0 && st.walkCursor < st.totalAxles);
                QCOMPARE(here.car, st.currentCar);
                QCOMPARE(here.axle, st.currentAxle);
            }
            // No random sequence may raise a warning.
            QVERIFY(log_.warnings.empty());
        }
    }
};

}  // namespace quorvane

QTEST_MAIN(quorvane::FormMainTest)
#include "form_main_test.moc"
