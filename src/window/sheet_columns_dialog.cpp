/*
 * Builds a dialog of kMostSheetColumns line edits numbered from 1 under a wrapped explanation,
 * with Ok, Cancel and a button that restores the defaults. Show fills the fields from a list of
 * names, both at construction and when that button loads DefaultSheetColumns for the language.
 * Every change of a field's text calls EnableOk, which keeps Ok disabled while Names, the trimmed
 * non-empty field texts, is empty.
 */
#include "window/sheet_columns_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fileio/language_text.h"
#include "sheet/sheet_columns.h"
#include "window/window_texts.h"

namespace quorvane {

SheetColumnsDialog::SheetColumnsDialog(const QStringList& names, Language language, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SheetColumnsDialog"));
    setWindowTitle(InLanguage(kSheetColumnsTitle, language));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(InLanguage(kSheetColumnsExplanation, language), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* form = new QFormLayout;
    for (int i = 0; i < kMostSheetColumns; ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("column%1").arg(i + 1));
        // The cap holds for setText too, so a longer name passed in is cut to
        // kLongestSheetColumnName characters.
        field->setMaxLength(kLongestSheetColumnName);
        // About 32 average characters of the field's font wide.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 32);
        connect(field, &QLineEdit::textChanged, this, &SheetColumnsDialog::EnableOk);
        form->addRow(QString::number(i + 1), field);
        fields_.push_back(field);
    }
    layout->addLayout(form);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    // ResetRole keeps the button out of accept and reject; it only refills the fields.
    QPushButton* defaults = buttons->addButton(InLanguage(kSheetColumnsDefaults, language),
                                               QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaults"));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(defaults, &QPushButton::clicked, this,
            [this, language] { Show(DefaultSheetColumns(language)); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last: Show's setText fires EnableOk, which needs ok_, set only above.
    Show(names);
}

QStringList SheetColumnsDialog::Names() const {
    QStringList names;
    for (const QLineEdit* field : fields_) {
        // Trimmed text is tested and kept, so a field of spaces counts as empty; fields " A ", "",
        // "B" give A, B.
        if (!field->text().trimmed().isEmpty()) {
            names << field->text().trimmed();
        }
    }
    return names;
}

void SheetColumnsDialog::Show(const QStringList& names) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        // Names beyond the fields are dropped, and fields beyond the names are emptied.
        fields_[i]->setText(at < names.size() ? names[at] : QString());
    }
    EnableOk();
}

void SheetColumnsDialog::EnableOk() {
    ok_->setEnabled(!Names().isEmpty());
}

}  // namespace quorvane
