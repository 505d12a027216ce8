// Problems as the operator meets them: counted on the status line and in
// the save message, shown on the field whose text has one, F8 and Shift+F8
// to each around the train, and all of it following every change.
#include <QStatusBar>
#include <functional>
#include <utility>
#include <vector>

#include "drawing/palette.h"
#include "drawing/train_strip.h"
#include "model/parameter_entry.h"
#include "window_fixture.h"

namespace quorvane {

using testing::Contents;
using testing::Write;

namespace {

QColor ColourOf(Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace

class ProblemsTest : public testing::WindowFixture {
    Q_OBJECT

    // The two-car train with its texts replaced, pairs of from and to.
    static QByteArray TrainWith(const std::vector<std::pair<QByteArray, QByteArray>>& replaced) {
        QByteArray bytes = TwoCarTrainFile();
        for (const auto& [from, to] : replaced) {
            bytes.replace(from, to);
        }
        return bytes;
    }

    QString Message() { return Widget<QStatusBar>("StatusBar")->currentMessage(); }
    QString StatusLine() { return Widget<QLabel>("StatusLine")->text(); }
    int Position() { return Text(Control::WalkPositionDisplay).toInt(); }
    void Open(const QByteArray& bytes) {
        QVERIFY(Write(Path("train.sch"), bytes));
        QVERIFY(Form().OpenFile(Path("train.sch")));
    }
    // The background of an edit as drawn, right of its text.
    QColor Background(Control edit) {
        const QImage image = Edit(edit)->grab().toImage();
        return image.pixelColor(image.width() - 5, image.height() / 2);
    }
    // Whether the strip, as drawn, carries the warning mark over a car.
    bool StripMarked(int car) {
        const QImage image = Widget<QWidget>("Image2")->grab().toImage();
        for (int x = car * kStripPitch; x < (car + 1) * kStripPitch && x < image.width(); ++x) {
            for (int y = 0; y < kStripBodyTop; ++y) {
                if (image.pixelColor(x, y) == ColourOf(kAmber)) {
                    return true;
                }
            }
        }
        return false;
    }
    void TypeOver(Control edit, const QString& text) {
        Edit(edit)->setFocus();
        Edit(edit)->selectAll();
        Type(edit, text);
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // F8 stores what was typed, so that the typed name is the problem it
    // walks to; then both keys go around the train, and the file holds
    // what was typed.
    void f8AndShiftF8GoToEachProblemAroundTheTrain() {
        EnterTwoCarTrain();
        QCOMPARE(Position(), 8);
        Key(Qt::Key_F8);
        QCOMPARE(Message(), QStringLiteral("No problems"));
        QCOMPARE(Position(), 8);

        for (int i = 0; i < 6; ++i) {
            Click(Control::PreviousWheelSet);
        }
        TypeOver(Control::WheelSetName, QStringLiteral("W5"));
        Key(Qt::Key_F8);
        QCOMPARE(Position(), 5);
        QCOMPARE(Text(Control::WheelSetName), QStringLiteral("W5"));
        QCOMPARE(FocusedName(), ObjectNameOf(Control::WheelSetName));
        QVERIFY2(StatusLine().endsWith(QStringLiteral(" — 2 problems")), qPrintable(StatusLine()));

        Click(Control::NextWheelSet);
        Click(Control::NextWheelSet);
        TypeOver(Control::Run, QStringLiteral("18O 340"));
        Key(Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(Position(), 5);
        QVERIFY2(StatusLine().endsWith(QStringLiteral(" — 3 problems")), qPrintable(StatusLine()));

        struct Press {
            bool backwards;
            int position;
            Control focused;
        };
        // From wheel set 5, with problems at 2, 5 and 7.
        const std::vector<Press> presses{
            {false, 7, Control::Run},          {false, 2, Control::WheelSetName},  // around the end
            {false, 5, Control::WheelSetName}, {true, 2, Control::WheelSetName},
            {true, 7, Control::Run},  // around the start
            {true, 5, Control::WheelSetName},
        };
        for (const Press& press : presses) {
            Key(Qt::Key_F8, press.backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(Position(), press.position);
            QCOMPARE(FocusedName(), ObjectNameOf(press.focused));
        }

        log_.saveAnswers = {Path("train.sch")};
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Contents(Path("train.sch")),
                 TrainWith({{"|W2|", "|W5|"}, {"|700|", "|18O 340|"}}));
        QCOMPARE(Message(), QStringLiteral("Saved — 3 problems (F8 goes to them)"));
    }

    // The counts of problems and of incomplete wheel sets, on the status
    // line and in the save message, in both languages.
    void theStatusLineAndTheSaveMessageCountTheProblems_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("saved");
        const QByteArray none = TwoCarTrainFile();
        const QByteArray twice = TrainWith({{"|W2|", "|W5|"}});
        const QByteArray oneOfEach = TrainWith({{"|200|", "|2O0|"}, {"|800|", "||"}});
        // W5 on three axles, a run of two-digit groups and one with a space
        // before it; three runs empty.
        const QByteArray five = TrainWith({{"|W2|", "|W5|"},
                                           {"|W3|", "|W5|"},
                                           {"|300|", "|3 00|"},
                                           {"|200|", "| 200|"},
                                           {"|400|", "||"},
                                           {"|600|", "||"},
                                           {"|700|", "||"}});
        const auto row = [](const char* name, const QByteArray& file, bool russian,
                            const char* status, const char* saved) {
            QTest::newRow(name) << file << russian << QString::fromUtf8(status)
                                << QString::fromUtf8(saved);
        };
        row("none", none, false,
            "Car 1 of 2, axle 1 of 4 — wheel set 1 of 8 — 8 of 8 wheel sets complete",
            "Saved, every wheel set complete");
        row("a name twice", twice, false,
            "Car 1 of 2, axle 1 of 4 — wheel set 1 of 8 — 8 of 8 wheel sets complete — 2 problems",
            "Saved — 2 problems (F8 goes to them)");
        row("one of each", oneOfEach, false,
            "Car 1 of 2, axle 1 of 4 — wheel set 1 of 8 — 7 of 8 wheel sets complete — 1 problem",
            "Saved with 1 incomplete wheel set — 1 problem (F8 goes to it)");
        row("five and three", five, false,
            "Car 1 of 2, axle 1 of 4 — wheel set 1 of 8 — 5 of 8 wheel sets complete — 5 problems",
            "Saved with 3 incomplete wheel sets — 5 problems (F8 goes to them)");
        row("none, Russian", none, true,
            "Вагон 1 из 2, ось 1 из 4 — колёсная пара 1 из 8 — заполнено колёсных пар: 8 из 8",
            "Сохранено; все колёсные пары заполнены");
        row("a name twice, Russian", twice, true,
            "Вагон 1 из 2, ось 1 из 4 — колёсная пара 1 из 8 — заполнено колёсных пар: 8 из 8 — "
            "2 проблемы",
            "Сохранено — 2 проблемы (F8 переходит к ним)");
        row("one of each, Russian", oneOfEach, true,
            "Вагон 1 из 2, ось 1 из 4 — колёсная пара 1 из 8 — заполнено колёсных пар: 7 из 8 — "
            "1 проблема",
            "Сохранено; не заполнена 1 колёсная пара — 1 проблема (F8 переходит к ней)");
        row("five and three, Russian", five, true,
            "Вагон 1 из 2, ось 1 из 4 — колёсная пара 1 из 8 — заполнено колёсных пар: 5 из 8 — "
            "5 проблем",
            "Сохранено; не заполнено колёсных пар: 3 — 5 проблем (F8 переходит к ним)");
    }

    void theStatusLineAndTheSaveMessageCountTheProblems() {
        QFETCH(QByteArray, file);
        QFETCH(bool, russian);
        QFETCH(QString, status);
        QFETCH(QString, saved);
        Form().ApplyCaptions(russian ? Language::Russian : Language::English);
        Open(file);
        QCOMPARE(StatusLine(), status);
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Message(), saved);
        QCOMPARE(Contents(Path("train.sch")), file);  // never refused
    }

    // The field of a text with a problem looks it and says what in its
    // tooltip, one problem a line; the others keep their colours and
    // tooltips. Typed over and stored, the problem is gone.
    void aFieldWithAProblemLooksItAndSaysWhat() {
        Open(TrainWith({{"|W2|", "|W5 |"}, {"|200|", "||"}}));
        Click(Control::NextWheelSet);
        QCOMPARE(Position(), 2);
        QCOMPARE(FocusedName(), ObjectNameOf(Control::Run));  // the empty one

        QCOMPARE(Background(Control::WheelSetName), ColourOf(kProblemFieldColour));
        QCOMPARE(Background(Control::CarNumber), ColourOf(kFilledFieldColour));
        Edit(Control::Series)->setFocus();
        QCOMPARE(Background(Control::Run), ColourOf(kEmptyFieldColour));
        // Apart from the disabled look too.
        QVERIFY(ColourOf(kProblemFieldColour) != QApplication::palette().color(QPalette::Window));
        QCOMPARE(Edit(Control::WheelSetName)->toolTip(),
                 QStringLiteral("Wheel-set name \"W5 \" is also on car 2, axle 4\n"
                                "Wheel-set name \"W5 \" has spaces at its start or end"));
        QCOMPARE(Edit(Control::Run)->toolTip(), QString());
        QCOMPARE(Edit(Control::CarNumber)->toolTip(), QString());
        // It stays under the cursor, where F8 puts it.
        Edit(Control::WheelSetName)->setFocus();
        QCOMPARE(Background(Control::WheelSetName), ColourOf(kProblemFieldColour));

        Form().ApplyCaptions(Language::Russian);
        QCOMPARE(Edit(Control::WheelSetName)->toolTip().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Номер колёсной пары \"W5 \" есть также на вагоне 2, оси 4"));
        Form().ApplyCaptions(Language::English);

        // Filled down over, it has no problem; Undo brings back the one shown.
        Edit(Control::WheelSetName)->setFocus();
        Key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Text(Control::WheelSetName), QStringLiteral("W1"));
        QVERIFY(Background(Control::WheelSetName) != ColourOf(kProblemFieldColour));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(Control::WheelSetName), QStringLiteral("W5 "));
        QCOMPARE(Background(Control::WheelSetName), ColourOf(kProblemFieldColour));

        TypeOver(Control::WheelSetName, QStringLiteral("W2"));
        Edit(Control::Series)->setFocus();
        QCOMPARE(Background(Control::WheelSetName), ColourOf(kFilledFieldColour));
        QCOMPARE(Edit(Control::WheelSetName)->toolTip(), QString());
        Key(Qt::Key_F8);
        QCOMPARE(Message(), QStringLiteral("No problems"));
        QCOMPARE(Position(), 2);
        QCOMPARE(Background(Control::WheelSetName), ColourOf(kFilledFieldColour));
    }

    // Undo, redo and the layout's changes take problems away and bring
    // them back, on the status line and on the fields.
    void problemsFollowUndoAndTheLayout() {
        EnterTwoCarTrain();
        TypeOver(Control::WheelSetName, QStringLiteral("W1"));  // at wheel set 8, in car 2
        Click(Control::PreviousWheelSet);
        const auto counted = [this](const char* problems) {
            return QString::fromUtf8(problems).isEmpty()
                       ? !StatusLine().contains(QStringLiteral("problem"))
                       : StatusLine().endsWith(QString::fromUtf8(problems));
        };
        QVERIFY2(counted(" — 2 problems"), qPrintable(StatusLine()));

        struct Step {
            const char* name;
            std::function<void()> take;
            const char* problems;  // how the status line ends; empty: no count
            Rgb wheelSetName;      // at the walk position, when walking
        };
        const std::vector<Step> steps{
            {"undo", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }, "", kFilledFieldColour},
            {"redo", [this] { Key(Qt::Key_Y, Qt::ControlModifier); }, " — 2 problems",
             kProblemFieldColour},
            {"to wheel set 1", [this] { Key(Qt::Key_PageUp); }, " — 2 problems",
             kProblemFieldColour},
            {"edit layout", [this] { Click(Control::SetScheme); }, " — 2 problems", {}},
            {"car 2 removed", [this] { Click(Control::RemoveCar); }, "", {}},
            {"undone", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }, " — 2 problems", {}},
            {"set again", [this] { Click(Control::SetScheme); }, " — 2 problems",
             kProblemFieldColour},
        };
        for (const Step& step : steps) {
            step.take();
            Edit(Control::Series)->setFocus();
            QVERIFY2(counted(step.problems),
                     qPrintable(QLatin1String(step.name) + QStringLiteral(": ") + StatusLine()));
            if (S().mode == Mode::ParameterMode) {
                QCOMPARE(Background(Control::WheelSetName), ColourOf(step.wheelSetName));
            }
            // Both cars hold the name, so the strip marks both or neither.
            for (int car = 0; car < S().state.carCount; ++car) {
                QCOMPARE(StripMarked(car), *step.problems != '\0');
            }
        }
    }
};

}  // namespace quorvane

QTEST_MAIN(quorvane::ProblemsTest)
#include "problems_test.moc"
