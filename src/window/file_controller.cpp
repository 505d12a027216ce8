/*
 * Carries the editor's file commands between the document, the parameter panel and the dialogs.
 * Each path that sends the scheme out of the editor first stores pending typing through
 * StoreTyping, then asks the dialogs, then reads or writes through the file functions. Saving
 * passes through MayReplace, which tells a missing file, the scheme's own file and any other file
 * apart, and then through WriteTo, which reports failures and, only on success, marks the document
 * saved and emits schemeSaved. lastFolder_ follows each successful open, save and export, and
 * language_ picks the text of every dialog and message.
 */
#include "window/file_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QWidget>
#include <optional>
#include <utility>

#include "document/scheme_document.h"
#include "fileio/language_text.h"
#include "fileio/same_file.h"
#include "fileio/scheme_files.h"
#include "model/progress.h"
#include "sheet/sheet_columns.h"
#include "sheet/sheet_export.h"
#include "sheet/train_sheet.h"
#include "window/parameter_edit.h"
#include "window/parameter_panel.h"
#include "window/scheme_dialogs.h"
#include "window/sheet_columns_setting.h"
#include "window/window_texts.h"

namespace quorvane {

// Parented to the window, so Qt deletes the controller with it; lastFolder_ starts at the
// process's working directory until a file is opened or saved.
FileController::FileController(SchemeDocument& document, const ParameterPanel& panel,
                               SchemeDialogs& dialogs, QWidget& window)
    : QObject(&window),
      document_(document),
      panel_(panel),
      dialogs_(dialogs),
      window_(window),
      lastFolder_(QDir::currentPath()) {}

// Every caption and question goes through here, so a language set by ApplyLanguage shows up in the
// next dialog without anything being rebuilt.
QString FileController::Text(const TextPair& text) const {
    return InLanguage(text, language_);
}

// Hands the panel's current typing to the document so that what is saved, exported or printed
// includes it.
void FileController::StoreTyping() {
    document_.StoreEdits(panel_.EditsNow());
}

// Typing counts as unsaved even when the document itself is unmodified, so an edit made after a
// save still raises the question.
bool FileController::HasUnsavedWork() const {
    return document_.IsModified() || panel_.HasTyping();
}

bool FileController::ConfirmDiscard() {
    // Nothing would be lost, so the caller goes on without a dialog.
    if (!HasUnsavedWork()) {
        return true;
    }
    switch (dialogs_.AskUnsaved(&window_, Text(kUnsavedQuestion))) {
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Cancel:
            return false;
        // Save answers with SaveInPlace's result, so a cancelled save dialog, a refused replace or
        // a failed write also cancels the caller's New, Load or close.
        case UnsavedChoice::Save:
            return SaveInPlace();
    }
    // Reached only for a choice outside the three cases, which is treated as Cancel.
    return false;
}

void FileController::New() {
    if (ConfirmDiscard()) {
        document_.New();
    }
}

void FileController::Open() {
    // The question comes before the open dialog; cancelling the dialog afterwards leaves the
    // document as it was.
    if (!ConfirmDiscard()) {
        return;
    }
    if (const std::optional<QString> path = dialogs_.AskOpenFileName(&window_, lastFolder_)) {
        OpenFile(*path);
    }
}

// A file that was read whole starts a new document, its walk in ParameterMode.
bool FileController::OpenFile(const QString& path) {
    SchemeLoadResult loaded = LoadSchemeFile(path, document_.scheme().state.schemeType);
    // A missing scheme means the loader refused the file; the warning shows the bare file name and
    // the loader's reason, and the document and lastFolder_ stay unchanged.
    if (!loaded.scheme) {
        dialogs_.Warn(&window_, Text(kWarningCaption),
                      QFileInfo(path).fileName() + QStringLiteral(": ") + loaded.reason);
        return false;
    }
    // The loaded scheme moves into the document, which records path as its own file.
    document_.Open(std::move(loaded.scheme), path);
    lastFolder_ = QFileInfo(path).absolutePath();
    // Emitted only after the document holds the new scheme, so receivers see its mode.
    emit opened();
    return true;
}

bool FileController::SaveInPlace() {
    StoreTyping();
    const QString own = document_.filePath();
    // A scheme that was never opened or saved has no path and falls back to the dialog.
    if (own.isEmpty()) {
        return SaveWithDialog();
    }
    return MayReplace(own) && WriteTo(own);
}

bool FileController::SaveWithDialog() {
    StoreTyping();
    const QString own = document_.filePath();
    // The proposal is the shortened scheme name plus ".sch" in lastFolder_, unless the scheme
    // already has a file, whose folder and name take over.
    QString folder = lastFolder_;
    QString proposed = ShortenedSchemeText(document_.scheme().fileName) + QStringLiteral(".sch");
    if (!own.isEmpty()) {
        folder = QFileInfo(own).absolutePath();
        proposed = QFileInfo(own).fileName();
    }
    // Where the operator does not agree to replace the file chosen, the
    // dialog comes back with that file chosen.
    for (;;) {
        const std::optional<QString> path = dialogs_.AskSaveFileName(&window_, folder, proposed);
        if (!path) {
            // Cancelling returns false, which also aborts a Save chosen in ConfirmDiscard.
            return false;
        }
        if (MayReplace(*path)) {
            // Once replacing is allowed, WriteTo's result is final; a failed write does not reopen
            // the dialog.
            return WriteTo(*path);
        }
        // After refusing to replace, say, "b.sch" in some folder, the next dialog opens in that
        // folder with "b.sch" proposed.
        folder = QFileInfo(*path).absolutePath();
        proposed = QFileInfo(*path).fileName();
    }
}

// A missing path is always allowed; a file other than the scheme's own always asks; the own file
// asks only when the document reports it changed on disk.
bool FileController::MayReplace(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    if (!IsOwnFile(path)) {
        return AskReplace(kReplaceAnotherQuestion, path);
    }
    return !document_.FileChangedOnDisk() || AskReplace(kChangedOnDiskQuestion, path);
}

bool FileController::IsOwnFile(const QString& path) const {
    const QString own = document_.filePath();
    if (own.isEmpty()) {
        return false;
    }
    const QFileInfo a(path);
    const QFileInfo b(own);
    // Equal absolute paths match; otherwise the canonical paths must match, which also catches
    // links. The emptiness test keeps a path that does not exist, whose canonical path is empty,
    // from matching another empty one.
    return a.absoluteFilePath() == b.absoluteFilePath() ||
           (!a.canonicalFilePath().isEmpty() && a.canonicalFilePath() == b.canonicalFilePath());
}

bool FileController::AskReplace(const TextPair& question, const QString& path) {
    // The question text gets the bare file name through arg.
    return dialogs_.AskReplace(&window_, Text(question).arg(QFileInfo(path).fileName()),
                               Text(kReplaceButton), Text(kCancelButton));
}

void FileController::WarnAbout(const QString& path, const TextPair& first, const QString& reason) {
    // The first line is the given text; the second is the path in native separators followed by
    // the reason.
    dialogs_.Warn(&window_, Text(kWarningCaption),
                  Text(first) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
                      QStringLiteral(": ") + reason);
}

bool FileController::WriteTo(const QString& path) {
    const SchemeSaveResult saved = SaveSchemeFile(document_.scheme(), path);
    // A failure returns before lastFolder_ and the document's saved mark change.
    if (saved.failure) {
        using Kind = SchemeSaveFailure::Kind;
        switch (saved.failure->kind) {
            // The saver gives no reason for a name it cannot store, so the editor's own text is
            // shown, worded as a file that cannot be opened.
            case Kind::NameNotStorable:
                WarnAbout(path, kCannotOpenFile, Text(kNameNotStorable));
                break;
            case Kind::CannotOpen:
                WarnAbout(path, kCannotOpenFile, saved.failure->reason);
                break;
            // A scheme that cannot be stored and a failed write both read as a write failure with
            // the saver's reason.
            case Kind::SchemeNotStorable:
            case Kind::CannotWrite:
                WarnAbout(path, kCannotWriteFile, saved.failure->reason);
                break;
        }
        return false;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    // saved.name, the name the saver stored, goes to the document together with the path.
    document_.MarkSaved(saved.name, path);
    // Nothing is refused for being incomplete or for a problem; the
    // operator is told.
    emit schemeSaved(ProgressOf(document_.scheme()).Incomplete());
    return true;
}

SheetOptions FileController::SheetOptionsNow() const {
    SheetOptions options;
    options.language = language_;
    // The columns are the remembered choice, named in the editor's language; fileName stays empty
    // for a scheme without a file.
    options.columns = ColumnNames(LoadColumnChoice(), language_);
    if (!document_.filePath().isEmpty()) {
        options.fileName = QFileInfo(document_.filePath()).fileName();
    }
    return options;
}

void FileController::ExportSheet() {
    StoreTyping();
    const QString proposed =
        ShortenedSchemeText(document_.scheme().fileName) + QStringLiteral(".pdf");
    // The export dialog starts in lastFolder_ with the shortened scheme name plus ".pdf" proposed.
    const std::optional<QString> path = dialogs_.AskExportFileName(&window_, lastFolder_, proposed);
    if (!path) {
        return;
    }
    // A suffix that names no sheet format is refused before anything is written, with a warning
    // listing the accepted suffixes.
    if (!SheetFormatOfPath(*path)) {
        dialogs_.Warn(&window_, Text(kWarningCaption), Text(kSheetFormats).arg(SheetSuffixes()));
        return;
    }
    // The scheme's file under a sheet's name, through a link or a rename.
    if (!document_.filePath().isEmpty() && IsSameFile(*path, document_.filePath())) {
        WarnAbout(*path, kCannotWriteFile, Text(kSheetOverScheme));
        return;
    }
    // An empty optional means the sheet was written.
    if (const std::optional<SheetExportFailure> failure =
            ExportTrainSheet(document_.scheme(), *path, SheetOptionsNow())) {
        // Only a file that could not be opened is worded that way; every other kind reads as a
        // write failure.
        const bool opening = failure->kind == SheetExportFailure::Kind::CannotOpen;
        WarnAbout(*path, opening ? kCannotOpenFile : kCannotWriteFile, failure->reason);
        return;
    }
    lastFolder_ = QFileInfo(*path).absolutePath();
    emit message(Text(kSheetExported).arg(QFileInfo(*path).fileName()));
}

void FileController::ChooseSheetColumns() {
    QStringList names = ColumnNames(LoadColumnChoice(), language_);
    // With no remembered choice, the dialog starts from the language's default columns.
    if (names.isEmpty()) {
        names = DefaultSheetColumns(language_);
    }
    const std::optional<QStringList> chosen = dialogs_.AskSheetColumns(&window_, names);
    // A cancelled dialog, or a choice SheetColumnsProblem objects to, keeps the remembered columns
    // and shows no message.
    if (!chosen || SheetColumnsProblem(*chosen)) {
        return;
    }
    // What is stored comes from ChoiceOfNames of the shown names; the status message lists the
    // names separated by semicolons.
    StoreColumnChoice(ChoiceOfNames(*chosen));
    emit message(Text(kSheetColumnsChosen).arg(chosen->join(QStringLiteral("; "))));
}

void FileController::PrintSheet() {
    StoreTyping();
    // Without printers the operator may export instead; either way printing ends here.
    if (!dialogs_.PrintersAvailable()) {
        if (dialogs_.AskExportInstead(&window_, Text(kNoPrinterQuestion),
                                      Text(kExportInsteadButton), Text(kCancelButton))) {
            ExportSheet();
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page layout comes from the same options as the sheet itself.
    printer.setPageLayout(SheetPageLayout(SheetOptionsNow()));
    // The job's name, and the title of a PDF printed to a file.
    printer.setDocName(SheetText(ShortenedSchemeText(document_.scheme().fileName)));
    // A cancelled print dialog ends quietly, without a message.
    if (!dialogs_.AskPrint(&window_, printer)) {
        return;
    }
    if (!PrintTrainSheet(document_.scheme(), SheetOptionsNow(), printer)) {
        // A failed print gives only a generic warning, with no reason.
        dialogs_.Warn(&window_, Text(kWarningCaption), Text(kCannotPrint));
        return;
    }
    emit message(Text(kSheetPrinted));
}

}  // namespace quorvane
