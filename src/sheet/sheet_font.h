// The sheet's one typeface, in pixels of the page, so that PDF, SVG and
// pictures lay out alike on any machine that has DejaVu Sans.
#pragma once

#include <QFont>

namespace quorvane {

inline QFont SheetFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace quorvane
