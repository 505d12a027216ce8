// The five parameter edits as the operator types in them: the texts of the
// walk position shown as untouched, typing not stored yet told apart from
// them, Enter through a wheel set's empty fields, Ctrl+D fill-down, the
// colour of an empty field or of a text with a problem, and the tooltips of
// a shortened text, of two differing wheel-set names or of the problems.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "model/language.h"
#include "model/parameter_entry.h"
#include "model/problems.h"

namespace quorvane {

class ParameterEdit;
class SchemeDocument;

class ParameterPanel final : public QObject {
    Q_OBJECT

public:
    // The edits in tab order, series first, made by the window.
    ParameterPanel(const SchemeDocument& document, const std::array<ParameterEdit*, 5>& edits,
                   QObject* parent);

    const std::array<ParameterEdit*, 5>& Edits() const { return edits_; }

    // The edits as the operator leaves them: those changed, with their texts.
    EditedTexts EditsNow() const;
    // Whether an edit holds typing that differs from the scheme.
    bool HasTyping() const;

    // Shows the texts of the walk position, untouched, each with the look
    // and the tooltip of the train's problems that concern it; empty in
    // LayoutMode.
    void ShowWalkPosition(const std::vector<Problem>& problems);
    void ApplyLanguage(Language language);

    // Where typing goes on at a new walk position: the first empty edit,
    // else the first one.
    void FocusForTyping();
    // After F8: the first edit whose text has a problem, else as above.
    void FocusProblem();

signals:
    // Typing changed what the edits hold against the scheme.
    void typingChanged();
    // Enter past the wheel set's last empty field, or Shift+Enter.
    void stepRequested(bool backwards);
    // A note for the status line.
    void message(const QString& text);

private:
    // The first empty edit after the one given; false when there is none.
    bool FocusNextEmpty(const ParameterEdit* after);
    void FillDown(ParameterEdit* edit);
    // Whether the edit shows a text with a problem: typing over it ends that.
    bool ShowsProblem(std::size_t field) const;
    // A text typed or filled over no longer has the problem of the one
    // shown; emptiness waits for the focus to leave, as it always did.
    void ShowTypedOver(const ParameterEdit* edit);
    void MarkEmptyFields();
    void MarkField(std::size_t field);
    void ShowTips();

    const SchemeDocument& document_;
    std::array<ParameterEdit*, 5> edits_;
    // The problems that concern each edit's text at the walk position.
    std::array<std::vector<Problem>, 5> problems_;
    Language language_ = Language::English;
};

}  // namespace quorvane
