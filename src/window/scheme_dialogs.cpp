/*
 * Puts SchemeDialogs on Qt's modal dialogs and message boxes. Each Ask method builds its dialog on
 * the stack, runs it with exec, and turns the answer into an optional file name, a bool or an
 * UnsavedChoice. The file dialogs share Prepare, which picks native or Qt-drawn dialogs. Those
 * that save also go through PrepareSave for folder, default suffix, filters and proposed name, and
 * Chosen turns their outcome into a path or nothing. Both two-button questions go through
 * AskTwoWays, and MakeQtDialogs hands the class out behind the interface.
 */
#include "window/scheme_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "fileio/language_text.h"
#include "window/sheet_columns_dialog.h"
#include "window/window_texts.h"

namespace quorvane {

namespace {

// The default suffix: a name typed without one gets it, so "train" becomes "train.sch".
const QString kSuffix = QStringLiteral("sch");
constexpr TextPair kFilter{"Файлы SCH (*.sch)", "SCH files (*.sch)"};
// The formats of the sheet, the vector ones and PNG first.
const QStringList kSheetFilters{
    QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
    QStringLiteral("PNG (*.png)"), QStringLiteral("JPEG (*.jpg *.jpeg)"),
    QStringLiteral("BMP (*.bmp)"), QStringLiteral("TIFF (*.tif *.tiff)")};

// A question of two buttons, the second Escape's answer and, unless
// yesByDefault, the default: true for the first.
bool AskTwoWays(QWidget* parent, QMessageBox::Icon icon, const QString& question,
                const QString& yes, const QString& no, bool yesByDefault = false) {
    // The caption is the parent's window title, or empty without a parent; NoButton leaves only
    // the two buttons added below.
    QMessageBox box(icon, parent ? parent->windowTitle() : QString(), question,
                    QMessageBox::NoButton, parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    // Return presses the default button, so unless yesByDefault it answers no.
    box.setDefaultButton(yesByDefault ? yesButton : noButton);
    box.setEscapeButton(noButton);
    box.exec();
    // The clicked button is compared rather than exec's result, since exec returns no role for
    // custom buttons; any answer but the first button gives false.
    return box.clickedButton() == yesButton;
}

// A cancel, or an accept with nothing selected, gives nothing; otherwise the first selected path,
// the only one in the single-file modes its callers set.
std::optional<QString> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

class QtDialogs final : public SchemeDialogs {
public:
    QtDialogs(Language language, bool nativeFileDialogs)
        : language_(language), nativeFileDialogs_(nativeFileDialogs) {}

    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& folder,
                                           const QString& proposedName) override {
        QFileDialog dialog(parent);
        // The one filter is the scheme filter as InLanguage gives it for language_.
        PrepareSave(dialog, folder, kSuffix, {InLanguage(kFilter, language_)}, proposedName);
        // The window asks itself, and only where a file would be lost: not
        // when a scheme is saved again under its own name.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return Chosen(dialog);
    }

    std::optional<QString> AskOpenFileName(QWidget* parent, const QString& folder) override {
        QFileDialog dialog(parent);
        Prepare(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setDirectory(folder);
        // Only an existing file can be accepted, so the path names a file that was there when
        // chosen.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(kSuffix);
        dialog.setNameFilter(InLanguage(kFilter, language_));
        return Chosen(dialog);
    }

    void Warn(QWidget* parent, const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    UnsavedChoice AskUnsaved(QWidget* parent, const QString& question) override {
        QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        // exec returns the standard button pressed; Escape, with Cancel among the buttons, gives
        // Cancel, and so does anything else through the default branch.
        switch (box.exec()) {
            case QMessageBox::Save:
                return UnsavedChoice::Save;
            case QMessageBox::Discard:
                return UnsavedChoice::Discard;
            default:
                return UnsavedChoice::Cancel;
        }
    }

    bool AskReplace(QWidget* parent, const QString& question, const QString& replace,
                    const QString& cancel) override {
        return AskTwoWays(parent, QMessageBox::Warning, question, replace, cancel);
    }

    std::optional<QString> AskExportFileName(QWidget* parent, const QString& folder,
                                             const QString& proposedName) override {
        // Overwrite confirmation is left on here, so the file dialog itself asks before an
        // existing file is chosen.
        QFileDialog dialog(parent, InLanguage(kExportDialogTitle, language_));
        // A name typed without a suffix gets ".pdf"; the filters list the formats in
        // kSheetFilters' order.
        PrepareSave(dialog, folder, QStringLiteral("pdf"), kSheetFilters, proposedName);
        return Chosen(dialog);
    }

    // The printers are queried anew on each call; true when at least one is listed.
    bool PrintersAvailable() override { return !QPrinterInfo::availablePrinters().isEmpty(); }

    bool AskExportInstead(QWidget* parent, const QString& question, const QString& exportInstead,
                          const QString& cancel) override {
        // yesByDefault is true here, so Return exports, while Escape still answers cancel.
        return AskTwoWays(parent, QMessageBox::Information, question, exportInstead, cancel, true);
    }

    // The settings picked in the dialog are written into printer, which the caller owns.
    bool AskPrint(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    // Ok is enabled only while some field holds text, so an accepted dialog returns at least one
    // trimmed name.
    std::optional<QStringList> AskSheetColumns(QWidget* parent, const QStringList& names) override {
        SheetColumnsDialog dialog(names, language_, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Names();
    }

private:
    void Prepare(QFileDialog& dialog) const {
        // Without nativeFileDialogs the option is set and Qt's own dialog is shown; with it the
        // option is cleared.
        dialog.setOption(QFileDialog::DontUseNativeDialog, !nativeFileDialogs_);
    }

    void PrepareSave(QFileDialog& dialog, const QString& folder, const QString& suffix,
                     const QStringList& filters, const QString& proposedName) const {
        Prepare(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(folder);
        dialog.setDefaultSuffix(suffix);
        dialog.setNameFilters(filters);
        dialog.selectFile(proposedName);
    }

    Language language_;
    bool nativeFileDialogs_;
};

}  // namespace

// The caller owns the result; language and the file-dialog choice stay fixed for its life.
std::unique_ptr<SchemeDialogs> MakeQtDialogs(Language language, bool nativeFileDialogs) {
    return std::make_unique<QtDialogs>(language, nativeFileDialogs);
}

}  // namespace quorvane
