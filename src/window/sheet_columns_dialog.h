// The small dialog of "Sheet columns…": a field for each of the sheet's
// blank columns, left to right, which a crew writes its figures in.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "model/language.h"

class QLineEdit;
class QPushButton;

namespace quorvane {

class SheetColumnsDialog final : public QDialog {
    Q_OBJECT

public:
    // Shows names in the first fields; "Defaults" puts language's in.
    SheetColumnsDialog(const QStringList& names, Language language, QWidget* parent);

    // The names of the fields not empty, trimmed, left to right.
    QStringList Names() const;

private:
    void Show(const QStringList& names);
    void EnableOk();

    std::vector<QLineEdit*> fields_;
    QPushButton* ok_ = nullptr;
};

}  // namespace quorvane
