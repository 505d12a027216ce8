// The editor's own file dialogs, shown for real and read while they are
// open: what they are titled and which files they offer.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "window/scheme_dialogs.h"

namespace quorvane {

class DialogsTest : public QObject {
    Q_OBJECT

    struct Shown {
        // Window title of the file dialog found open; empty when none was found.
        QString title;
        QStringList filters;
    };

    // What the file dialog that ask opens shows; it is then cancelled.
    template <typename Ask>
    static Shown WhileOpen(const Ask& ask) {
        // Stays empty unless the timer finds a file dialog, so a dialog that never opened, or
        // opened as some other widget, fails the caller's title checks.
        Shown shown;
        // A zero-delay timer fires from the event loop the modal dialog runs, so the lambda sees
        // the dialog while it is open; it has to be queued before ask() blocks.
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                shown = {dialog->windowTitle(), dialog->nameFilters()};
                // Rejecting ends the dialog, so ask returns and the test goes on.
                dialog->reject();
            }
        });
        const std::optional<QString> chosen = ask();
        // A file chosen means this was not the dialog cancelled here, so nothing it showed is
        // reported.
        return chosen ? Shown{} : shown;
    }

private slots:
    // Not "Save As", which would read as saving the scheme.
    void theExportDialogSaysWhatItExports() {
        for (const auto& [language, title] :
             {std::pair{Language::English, QStringLiteral("Export sheet")},
              std::pair{Language::Russian, QStringLiteral("Экспорт листа")}}) {
            const std::unique_ptr<SchemeDialogs> dialogs = MakeQtDialogs(language, false);
            const Shown exporting = WhileOpen([&] {
                return dialogs->AskExportFileName(nullptr, QDir::tempPath(),
                                                  QStringLiteral("train.pdf"));
            });
            QCOMPARE(exporting.title, title);
            // Only the first three filters are pinned, in this order; any after them go unchecked.
            QCOMPARE(exporting.filters.mid(0, 3),
                     QStringList({"PDF (*.pdf)", "SVG (*.svg)", "PNG (*.png)"}));
            const Shown saving = WhileOpen([&] {
                return dialogs->AskSaveFileName(nullptr, QDir::tempPath(),
                                                QStringLiteral("train.sch"));
            });
            // The save dialog needs a title of its own, distinct from the export one.
            QVERIFY(!saving.title.isEmpty());
            QVERIFY(saving.title != title);
        }
    }

    // Without a printer, what the operator came for is the sheet: Return
    // exports it, Escape cancels.
    void returnAnswersTheNoPrinterQuestionWithExport() {
        const std::unique_ptr<SchemeDialogs> dialogs = MakeQtDialogs(Language::English, false);
        for (const auto& [key, exports] :
             {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
            QString defaultButton;
            // key is copied into the capture because a structured binding cannot itself be
            // captured in C++17; the default button is read before the key press closes the box.
            QTimer::singleShot(0, [&defaultButton, key = key] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box != nullptr) {
                    defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                    QTest::keyClick(box, key);
                }
            });
            // Return must choose the default button and give true; Escape gives false.
            QCOMPARE(dialogs->AskExportInstead(nullptr, QStringLiteral("No printer is set up."),
                                               QStringLiteral("Export…"), QStringLiteral("Cancel")),
                     exports);
            // Both passes see Export… as the default, which is what makes Return export.
            QCOMPARE(defaultButton, QStringLiteral("Export…"));
        }
    }

    // The columns dialog shows the names it is given, one a field; empty
    // fields are no column, and OK waits for one name at least; Defaults
    // puts the language's back.
    void theColumnsDialogGivesTheNamesTyped() {
        const std::unique_ptr<SchemeDialogs> dialogs = MakeQtDialogs(Language::Russian, false);
        QStringList shown;
        bool okWithoutNames = true;
        // Runs inside the dialog's own event loop; every step below happens before OK closes it.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                return;
            }
            // Reads the six fields by their object names, column1 to column6, before anything is
            // changed.
            for (int i = 1; i <= 6; ++i) {
                shown << dialog->findChild<QLineEdit*>(QStringLiteral("column%1").arg(i))->text();
            }
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            for (int i = 1; i <= 6; ++i) {
                dialog->findChild<QLineEdit*>(QStringLiteral("column%1").arg(i))->clear();
            }
            // With every field cleared, OK must be disabled.
            okWithoutNames = buttons->button(QDialogButtonBox::Ok)->isEnabled();
            // Defaults refills the fields with the Russian names, then field 2 is replaced by a
            // padded name.
            dialog->findChild<QPushButton*>(QStringLiteral("defaults"))->click();
            auto* second = dialog->findChild<QLineEdit*>(QStringLiteral("column2"));
            second->clear();
            second->insert(QStringLiteral("  Температура  "));
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("column6")),
                             QString(50, QChar(u'x')));
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<QStringList> chosen =
            dialogs->AskSheetColumns(nullptr, {QStringLiteral("A"), QStringLiteral("B")});
        // Two names given fill the first two fields; the other four start empty.
        QCOMPARE(shown, QStringList({"A", "B", "", "", "", ""}));
        QVERIFY(!okWithoutNames);
        QVERIFY(chosen.has_value());
        // Six fields give five names: one field is empty and drops out, the padded name comes back
        // trimmed, and only 40 of the 50 typed characters remain.
        QCOMPARE(*chosen, QStringList({"Толщина гребня, мм", "Температура", "Толщина обода, мм",
                                       "Примечание", QString(40, QChar(u'x'))}));
    }
};

}  // namespace quorvane

QTEST_MAIN(quorvane::DialogsTest)
#include "dialogs_test.moc"
