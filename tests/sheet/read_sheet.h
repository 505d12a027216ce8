// Reading a sheet back as a crew gets it: the PDF's pages and page size as
// poppler's tools read them, the images it holds, and the format of a file
// by its first bytes. The targets define where poppler's tools are.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace quorvane::testing {

inline QString ProgramOutput(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << ": " << process.readAllStandardError().data();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as pdftotext reads it.
inline QStringList PdfPages(const std::string& pdf) {
    QStringList pages =
        ProgramOutput(QUORVANE_PDFTOTEXT, {QString::fromStdString(pdf), QStringLiteral("-")})
            .split(QChar('\f'));
    pages.removeLast();  // a form feed ends every page
    return pages;
}

// The text of the whole PDF in the order it was drawn (pdftotext -raw),
// every run of white space one space: a header wrapped over lines reads
// as one.
inline QString PdfDrawnText(const std::string& pdf) {
    return ProgramOutput(QUORVANE_PDFTOTEXT,
                         {QStringLiteral("-raw"), QString::fromStdString(pdf), QStringLiteral("-")})
        .simplified();
}

// A word where pdftotext -bbox finds it, in points from the page's top left.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double Height() const { return yMax - yMin; }
    double Middle() const { return (xMin + xMax) / 2; }
};

// The words of each page.
inline std::vector<std::vector<PdfWord>> PdfWords(const std::string& pdf) {
    const QString html =
        ProgramOutput(QUORVANE_PDFTOTEXT,
                      {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<std::vector<PdfWord>> pages;
    for (const QString& page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        pages.emplace_back();
        for (const QRegularExpressionMatch& m : word.globalMatch(page)) {
            QString text = m.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.back().push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                                    m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
    }
    return pages;
}

// The fonts pdffonts lists, one a line after its two of header.
inline QString PdfFonts(const std::string& pdf) {
    return ProgramOutput(QUORVANE_PDFFONTS, {QString::fromStdString(pdf)});
}

// What pdfinfo says of it: "Page size: 595 x 842 pts (A4)" among the rest.
inline QString PdfInfo(const std::string& pdf) {
    return ProgramOutput(QUORVANE_PDFINFO, {QString::fromStdString(pdf)});
}

// The lines of pdfimages -list: two of header, then one for each image.
inline int PdfImages(const std::string& pdf) {
    const QString list =
        ProgramOutput(QUORVANE_PDFIMAGES, {QStringLiteral("-list"), QString::fromStdString(pdf)});
    return static_cast<int>(list.split(QChar('\n'), Qt::SkipEmptyParts).size()) - 2;
}

// The format of a file by its first bytes, as the sheet's format names go:
// "pdf", "svg", "png", "jpg", "bmp", "tif"; empty for none of them.
inline std::string FormatOfBytes(const std::string& bytes) {
    if (bytes.starts_with("%PDF-")) {
        return "pdf";
    }
    if (bytes.starts_with("<?xml") && bytes.find("<svg") != std::string::npos) {
        return "svg";
    }
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    if (bytes.starts_with("\xFF\xD8\xFF")) {
        return "jpg";
    }
    if (bytes.starts_with("BM")) {
        return "bmp";
    }
    if (bytes.starts_with(std::string("II*\0", 4)) || bytes.starts_with(std::string("MM\0*", 4))) {
        return "tif";
    }
    return "";
}

}  // namespace quorvane::testing
