// Dialog answers given in advance, and every warning the window showed.
#pragma once

#include <QPrinter>
#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>

#include "window/scheme_dialogs.h"

namespace quorvane::testing {

// One Warn call, caption and text as passed; DialogLog keeps them in call order.
struct Warning {
    QString caption;
    QString text;
};

// Shared between the test and FakeDialogs: the test queues answers and sets flags before an
// action, and each fake dialog call takes its answer from the front of a queue and records here
// what it was shown.
struct DialogLog {
    std::deque<QString> saveAnswers;  // an empty answer, or none left: cancelled
    std::deque<QString> openAnswers;
    // Counts every open dialog call, cancelled ones included.
    int openDialogsShown = 0;
    QString lastOpenFolder;
    std::vector<Warning> warnings;
    std::deque<UnsavedChoice> unsavedAnswers;  // none left: cancel
    QStringList unsavedQuestions;
    // Not counted when throwOnSave makes the call throw.
    int saveDialogsShown = 0;
    QString lastSaveFolder;
    QString lastProposedName;
    std::deque<bool> replaceAnswers;  // none left: cancel
    QStringList replaceQuestions;
    // Makes AskSaveFileName throw std::runtime_error before it records anything.
    bool throwOnSave = false;
    std::deque<QString> exportAnswers;  // an empty answer, or none left: cancelled
    int exportDialogsShown = 0;
    QString lastExportFolder;
    QString lastExportName;
    // Read on every PrintersAvailable call; false by default.
    bool printersAvailable = false;
    QStringList exportInsteadQuestions;
    std::deque<bool> exportInsteadAnswers;  // none left: cancel
    // The print dialog prints into this PDF file; empty: cancelled.
    QString printTo;
    int printDialogsShown = 0;
    // The sheet columns dialog: the names it showed each time, and the
    // names to answer with; none left: cancelled.
    std::vector<QStringList> columnsShown;
    std::deque<QStringList> columnAnswers;
};

class FakeDialogs final : public SchemeDialogs {
public:
    // Holds a reference only, so the DialogLog must outlive the fake.
    explicit FakeDialogs(DialogLog& log) : log_(log) {}

    std::optional<QString> AskSaveFileName(QWidget*, const QString& folder,
                                           const QString& proposedName) override {
        if (log_.throwOnSave) {
            throw std::runtime_error("the save dialog broke down");
        }
        ++log_.saveDialogsShown;
        log_.lastSaveFolder = folder;
        log_.lastProposedName = proposedName;
        // Next consumes one answer even when it is empty, so the following call gets the one after
        // it.
        return Next(log_.saveAnswers);
    }

    std::optional<QString> AskOpenFileName(QWidget*, const QString& folder) override {
        ++log_.openDialogsShown;
        log_.lastOpenFolder = folder;
        return Next(log_.openAnswers);
    }

    void Warn(QWidget*, const QString& caption, const QString& text) override {
        log_.warnings.push_back({caption, text});
    }

    UnsavedChoice AskUnsaved(QWidget*, const QString& question) override {
        log_.unsavedQuestions << question;
        return NextOr(log_.unsavedAnswers, UnsavedChoice::Cancel);
    }

    // The button texts are ignored; only the question is recorded.
    bool AskReplace(QWidget*, const QString& question, const QString&, const QString&) override {
        log_.replaceQuestions << question;
        return NextOr(log_.replaceAnswers, false);
    }

    std::optional<QString> AskExportFileName(QWidget*, const QString& folder,
                                             const QString& proposedName) override {
        ++log_.exportDialogsShown;
        log_.lastExportFolder = folder;
        log_.lastExportName = proposedName;
        return Next(log_.exportAnswers);
    }

    bool PrintersAvailable() override { return log_.printersAvailable; }

    bool AskExportInstead(QWidget*, const QString& question, const QString&,
                          const QString&) override {
        log_.exportInsteadQuestions << question;
        return NextOr(log_.exportInsteadAnswers, false);
    }

    bool AskPrint(QWidget*, QPrinter& printer) override {
        ++log_.printDialogsShown;
        // An empty printTo means the print dialog was cancelled; otherwise the printer is pointed
        // at a PDF file, so a print run leaves a file the test can read.
        if (log_.printTo.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(log_.printTo);
        return true;
    }

    std::optional<QStringList> AskSheetColumns(QWidget*, const QStringList& names) override {
        // Recorded even when the call is then cancelled; unlike Next, an empty list answer is
        // returned as given, not taken as cancel.
        log_.columnsShown.push_back(names);
        if (log_.columnAnswers.empty()) {
            return std::nullopt;
        }
        const QStringList answer = log_.columnAnswers.front();
        log_.columnAnswers.pop_front();
        return answer;
    }

private:
    // The next answer given in advance, or fallback when none is left.
    template <class Answer>
    static Answer NextOr(std::deque<Answer>& answers, Answer fallback) {
        // Empty queue: the fallback, and nothing is consumed.
        if (answers.empty()) {
            return fallback;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Like NextOr with no answer as fallback, but an empty string also cancels: saveAnswers of an
    // empty string then a.sch gives no file first, then a.sch.
    static std::optional<QString> Next(std::deque<QString>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }

    DialogLog& log_;
};

}  // namespace quorvane::testing
