/*
 * Ties the five edits of ParameterPanel to the document's walk position. ShowWalkPosition fills
 * each edit from the scheme, files each problem shown at the current car and axle under its field
 * in problems_, then rebuilds tooltips and colours. Signals from the edits wired in the
 * constructor keep this up to date while the operator types. ShowTypedOver drops the problem look
 * of a field typed over, FillDown copies the previous wheel set's text, and focus loss recolours
 * every field. problems_ and language_ are the shared state, and problems_ holds only what the
 * last ShowWalkPosition found.
 */
#include "window/parameter_panel.h"

#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>

#include "document/scheme_document.h"
#include "fileio/language_text.h"
#include "fileio/problem_text.h"
#include "fileio/scheme_text.h"
#include "window/parameter_edit.h"
#include "window/window_texts.h"

namespace quorvane {

ParameterPanel::ParameterPanel(const SchemeDocument& document,
                               const std::array<ParameterEdit*, 5>& edits, QObject* parent)
    : QObject(parent), document_(document), edits_(edits) {
    for (ParameterEdit* edit : edits_) {
        // Any edit losing focus recolours all five, so a field's empty colour changes only once
        // the focus leaves it.
        connect(edit, &ParameterEdit::focusLeft, this, &ParameterPanel::MarkEmptyFields);
        connect(edit, &QLineEdit::textEdited, this, &ParameterPanel::typingChanged);
        // Connected after typingChanged, so the window hears of the typing before this edit loses
        // its problem colour and tips.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { ShowTypedOver(edit); });
        // The edit is no longer shortened, so ShowTips drops its shortened-text note; it now
        // differs from the text shown, hence typingChanged.
        connect(edit, &ParameterEdit::shortenedTextReplaced, this, [this] {
            ShowTips();
            emit typingChanged();
        });
        connect(edit, &ParameterEdit::fillDownRequested, this, [this, edit] { FillDown(edit); });
        // Enter goes on to the next empty field of the wheel set; from the
        // last field, or when none after it is empty, to the next wheel set.
        connect(edit, &ParameterEdit::stepRequested, this, [this, edit](bool backwards) {
            // Shift+Enter always steps back a wheel set; it never searches earlier empty fields.
            if (backwards || !FocusNextEmpty(edit)) {
                emit stepRequested(backwards);
            }
        });
    }
}

EditedTexts ParameterPanel::EditsNow() const {
    // Each member is nullopt for an edit left as shown, so only changed fields are stored.
    return EditedTexts{
        .series = edits_[0]->EditedText(),
        .carNumber = edits_[1]->EditedText(),
        .axleName = edits_[2]->EditedText(),
        .wheelSetName = edits_[3]->EditedText(),
        .run = edits_[4]->EditedText(),
    };
}

bool ParameterPanel::HasTyping() const {
    // Outside ParameterMode the edits show no scheme text, so nothing in them counts as typing.
    return document_.scheme().mode == Mode::ParameterMode &&
           std::any_of(edits_.begin(), edits_.end(), [](auto* edit) { return edit->IsEdited(); });
}

void ParameterPanel::ShowWalkPosition(const std::vector<Problem>& problems) {
    const Scheme& scheme = document_.scheme();
    const bool walking = scheme.mode == Mode::ParameterMode;
    // In LayoutMode default-constructed texts are shown instead of the walk position's.
    const ParameterTexts texts = walking ? quorvane::LoadEditsFromModel(scheme) : ParameterTexts{};
    edits_[0]->ShowSchemeText(texts.series);
    edits_[1]->ShowSchemeText(texts.carNumber);
    edits_[2]->ShowSchemeText(texts.axleName);
    edits_[3]->ShowSchemeText(texts.wheelSetName);
    edits_[4]->ShowSchemeText(texts.run);
    // The previous position's problems are dropped first, so LayoutMode ends with none in any
    // field.
    for (std::vector<Problem>& shown : problems_) {
        shown.clear();
    }
    if (walking) {
        // The edits stand in the order of ProblemField.
        for (const Problem& problem : problems) {
            if (ProblemShownAt(scheme, problem, scheme.state.currentCar,
                               scheme.state.currentAxle)) {
                // at() throws for a field index outside the five edits.
                problems_.at(static_cast<std::size_t>(problem.field)).push_back(problem);
            }
        }
    }
    ShowTips();
    MarkEmptyFields();
}

void ParameterPanel::ApplyLanguage(Language language) {
    language_ = language;
    for (ParameterEdit* edit : edits_) {
        edit->SetRefusalHint(InLanguage(kRefusalHint, language));
    }
    ShowTips();
}

void ParameterPanel::FocusForTyping() {
    // Disabled edits are skipped; if every enabled edit holds text, the first edit is chosen, and
    // if that one is disabled nothing gets the focus.
    const auto empty = std::find_if(edits_.begin(), edits_.end(), [](ParameterEdit* edit) {
        return edit->isEnabled() && edit->text().isEmpty();
    });
    ParameterEdit* target = empty != edits_.end() ? *empty : edits_.front();
    if (target->isEnabled()) {
        target->setFocus(Qt::ShortcutFocusReason);
    }
}

void ParameterPanel::FocusProblem() {
    for (std::size_t field = 0; field < edits_.size(); ++field) {
        // Only a problem text still untouched counts, so a field already typed over is passed by.
        if (ShowsProblem(field) && edits_[field]->isEnabled()) {
            edits_[field]->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    FocusForTyping();
}

bool ParameterPanel::ShowsProblem(std::size_t field) const {
    return !problems_.at(field).empty() && !edits_.at(field)->IsEdited();
}

bool ParameterPanel::FocusNextEmpty(const ParameterEdit* after) {
    const auto from = std::find(edits_.begin(), edits_.end(), after);
    // An edit not in the panel leaves from at end, so the loop never runs and the caller steps to
    // the next wheel set.
    for (auto it = from == edits_.end() ? from : from + 1; it != edits_.end(); ++it) {
        if ((*it)->isEnabled() && (*it)->text().isEmpty()) {
            (*it)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void ParameterPanel::FillDown(ParameterEdit* edit) {
    const std::optional<ParameterTexts> previous = PreviousWheelSetTexts(document_.scheme());
    // With no previous wheel set the status line says so and the edit is left unchanged.
    if (!previous) {
        emit message(InLanguage(kNothingToFillDown, language_));
        return;
    }
    const std::array<const std::string*, 5> texts{&previous->series, &previous->carNumber,
                                                  &previous->axleName, &previous->wheelSetName,
                                                  &previous->run};
    // The edit's index picks the matching text, because edits_ and texts share the field order.
    const auto field = std::find(edits_.begin(), edits_.end(), edit) - edits_.begin();
    const std::string& text = *texts.at(static_cast<std::size_t>(field));
    // An edit shows a longer text shortened, and a shortened text cannot be typed.
    if (text.size() > ParameterEdit::kLongText) {
        emit message(InLanguage(kFillDownTooLong, language_));
        return;
    }
    edit->FillText(DecodeSchemeText(text));
    // setText inside FillText does not emit textEdited, so the typed-over look and typingChanged
    // are raised here by hand.
    ShowTypedOver(edit);
    emit typingChanged();
}

void ParameterPanel::ShowTypedOver(const ParameterEdit* edit) {
    const auto field =
        static_cast<std::size_t>(std::find(edits_.begin(), edits_.end(), edit) - edits_.begin());
    // Only a field with problems needs restyling now; the empty colour waits for focus loss.
    if (!problems_.at(field).empty()) {
        MarkField(field);
        ShowTips();
    }
}

void ParameterPanel::MarkEmptyFields() {
    for (std::size_t field = 0; field < edits_.size(); ++field) {
        MarkField(field);
    }
}

void ParameterPanel::MarkField(std::size_t field) {
    ParameterEdit* edit = edits_.at(field);
    // A problem's colour stays under the cursor too: F8 puts it there.
    if (ShowsProblem(field)) {
        // evenFocused keeps the problem colour while the cursor is in the field, where F8 leaves
        // it.
        edit->SetNormalBackground(kProblemFieldColour, true);
    } else {
        edit->SetNormalBackground(edit->text().isEmpty() ? kEmptyFieldColour : kFilledFieldColour);
    }
}

void ParameterPanel::ShowTips() {
    for (ParameterEdit* edit : edits_) {
        // Each tooltip is first reset to the shortened note or to nothing, so lines added by an
        // earlier call never pile up.
        edit->setToolTip(
            edit->IsShortened()
                ? InLanguage(kShortenedTextTip, language_)
                      .arg(QLocale().toString(static_cast<qulonglong>(edit->ShortenedLength())),
                           NounIn(static_cast<long long>(edit->ShortenedLength()), kCharacters,
                                  language_))
                : QString());
    }
    const Scheme& scheme = document_.scheme();
    if (scheme.mode != Mode::ParameterMode) {
        return;
    }
    const auto addLine = [](ParameterEdit* edit, const QString& line) {
        edit->setToolTip(edit->toolTip().isEmpty() ? line
                                                   : edit->toolTip() + QLatin1Char('\n') + line);
    };
    const std::optional<DifferingNames> names = DifferingWheelSetNames(scheme);
    if (names) {
        auto letter = [](int side) {
            return side == kLeftSide ? QStringLiteral("L") : QStringLiteral("R");
        };
        // The axle is shown counting from one: currentAxle 0 reads as "1".
        const QString tip = InLanguage(kDifferingNamesTip, language_)
                                .arg(QString::number(scheme.state.currentAxle + 1),
                                     letter(names->shownSide), ShortenedSchemeText(names->shown),
                                     letter(names->otherSide), ShortenedSchemeText(names->other));
        // The differing-names tip goes on the wheel-set name edit, the fourth in the field order.
        addLine(edits_[3], tip);
    }
    for (std::size_t field = 0; field < edits_.size(); ++field) {
        if (!ShowsProblem(field)) {
            continue;
        }
        for (const Problem& problem : problems_[field]) {
            // The differing names' tip above says it at more length.
            if (problem.kind != ProblemKind::SplitWheelSetName || !names) {
                addLine(edits_[field], ProblemSentence(problem, language_));
            }
        }
    }
}

}  // namespace quorvane
