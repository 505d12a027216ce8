/*
 * Keeps the status bar's permanent label and the window title up to date. Show writes the progress
 * line from the scheme and a problem count, and the message methods lay a temporary message over
 * it. Show's clearMessage removes that message, so it lasts until the next Show. Texts come from
 * the window_texts pairs in language_, English until ApplyLanguage. ShowTitle and ShowUnsaved meet
 * in Qt's "[*]" placeholder: the title carries it, and the window's modified flag decides whether
 * it shows as "*".
 */
#include "window/window_status.h"

#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "fileio/language_text.h"
#include "model/progress.h"
#include "window/label_table.h"
#include "window/parameter_edit.h"
#include "window/window_texts.h"

namespace quorvane {

WindowStatus::WindowStatus(QWidget& window, QWidget& content, QRect place)
    : QObject(&window),
      window_(window),
      statusBar_(new QStatusBar(&content)),
      statusLine_(new QLabel(statusBar_)) {
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    // Placed by fixed geometry rather than a layout, so no size grip is shown.
    statusBar_->setGeometry(place);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    // Stretch 1 gives the label the bar's free width.
    statusBar_->addWidget(statusLine_, 1);
}

void WindowStatus::Show(const Scheme& scheme, int problems) {
    const TrainProgress progress = ProgressOf(scheme);
    // Car and axle counters start at 0 in the state but read from 1: currentCar 0 shows as car 1.
    const QString car = QString::number(scheme.state.currentCar + 1);
    const QString cars = QString::number(scheme.state.carCount);
    const QString complete = QString::number(progress.complete);
    const QString wheelSets = QString::number(progress.wheelSets);
    const QString noun = NounIn(progress.wheelSets, kStatusWheelSets, language_);
    statusBar_->clearMessage();
    // The axle as the diagram numbers it, whichever way the car stands.
    QString text =
        scheme.mode == Mode::ParameterMode
            ? InLanguage(kWalkStatus, language_)
                  .arg(car, cars, QString::number(scheme.state.currentAxle + 1),
                       QString::number(CurrentCar(scheme).axleCount),
                       QString::number(scheme.state.walkCursor + 1), wheelSets, complete, noun)
            : InLanguage(kLayoutStatus, language_).arg(car, cars, complete, wheelSets, noun);
    // With problems, say 3, their count and its noun form follow a dash.
    if (problems > 0) {
        text += QStringLiteral(" — ") + CountedIn(problems, kProblems, language_);
    }
    statusLine_->setText(text);
}

void WindowStatus::ShowMessage(const QString& message) {
    statusBar_->showMessage(message);
}

void WindowStatus::ShowLastWheelSet(const Scheme& scheme) {
    const int incomplete = ProgressOf(scheme).Incomplete();
    // Zero incomplete gives the all-complete text; otherwise the count fills the other text.
    ShowMessage(incomplete == 0 ? InLanguage(kLastWheelSetComplete, language_)
                                : InLanguage(kLastWheelSetIncomplete, language_).arg(incomplete));
}

void WindowStatus::ShowSaved(int incomplete, int problems) {
    // Zero incomplete says every set is complete only with no problems, otherwise just Saved; 1
    // has its own text, and 4 gives "Saved with 4 incomplete wheel sets".
    const QString saved =
        incomplete == 0   ? InLanguage(problems == 0 ? kSavedComplete : kSaved, language_)
        : incomplete == 1 ? InLanguage(kSavedOneIncomplete, language_)
                          : InLanguage(kSavedIncomplete, language_).arg(incomplete);
    if (problems == 0) {
        ShowMessage(saved);
        return;
    }
    // The save text comes first, then the counted problems, then the pronoun in the form for that
    // count.
    ShowMessage(InLanguage(kSavedWithProblems, language_)
                    .arg(saved, CountedIn(problems, kProblems, language_),
                         NounIn(problems, kThem, language_)));
}

void WindowStatus::ShowNoProblems() {
    ShowMessage(InLanguage(kNoProblems, language_));
}

void WindowStatus::ShowTitle(const Scheme& scheme) {
    // "[*]" is where the desktop shows "*" for unsaved work; written twice, a
    // name's own "[*]" is shown as it is.
    QString name = ShortenedSchemeText(scheme.fileName);
    // A file named "a[*]b" becomes "a[*][*]b".
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The trailing "[*]" is the placeholder that setWindowModified shows or hides.
    window_.setWindowTitle(QString::fromUtf8(Labels().title) + QStringLiteral(" - ") + name +
                           QStringLiteral("[*]"));
}

void WindowStatus::ShowUnsaved(bool unsaved) {
    // Each call hands the title to the desktop again; typing calls this.
    if (unsaved != window_.isWindowModified()) {
        window_.setWindowModified(unsaved);
    }
}

}  // namespace quorvane
