#include "sheet/train_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/car_diagram.h"
#include "drawing/car_view.h"
#include "drawing/train_strip.h"
#include "fileio/language_text.h"
#include "fileio/scheme_text.h"
#include "model/parameter_entry.h"
#include "model/problems.h"
#include "qpainter/qpainter_surface.h"
#include "sheet/problem_list.h"
#include "sheet/sheet_columns.h"
#include "sheet/sheet_font.h"
#include "sheet/table_columns.h"
#include "sheet/wheel_numbers.h"

namespace quorvane {

namespace {

// Sizes in units of 1/96 inch, the car view's own pixels.
constexpr double kUnitsPerInch = 96;
constexpr double kMarginMm = 10;
constexpr int kPageHeader = 46;  // the name, the file, the date and the page number
constexpr int kGap = 12;         // between the pieces of a page
constexpr int kHeading = 24;     // the line above a car
constexpr int kRow = 21;         // 5.56 mm: room to write a figure in
constexpr int kLegendLine = 16;
// The rows a car too long for any page starts with below another piece.
constexpr int kLeastRowsStarted = 4;
constexpr int kCellPaddingX = 4;   // 1.06 mm
constexpr int kCellPaddingY = 2;   // 0.53 mm
constexpr int kBlankMinimum = 57;  // 15.1 mm: a blank column to write a figure in
// Between the diagram's numbers and the table, below it or beside it:
// 3.2 mm, so that no number reads as a label of a column.
constexpr int kDiagramGap = 12;
constexpr int kDrawingGap = 6;     // between the drawing's marks and a table beside it
constexpr int kNumberPixels = 13;  // 9.75 pt, bold
constexpr int kNumberRow = 16;     // the line of numbers over and under the view
constexpr int kHeaderPixels = 9;
constexpr int kBodyPixels = 11;
constexpr int kImagePadding = 16;  // around a single picture
// Longer texts are cut before they are measured into their cell.
constexpr std::size_t kLongestShown = 200;

// The strip wraps between cars, midway between one body and the next, so
// that a row of it holds whole pictograms with their buffers and marks.
constexpr int kStripRowHeight = kStripMarksBottom - kStripMarksTop;
constexpr int kStripCut = kStripBodyLeft - (kStripPitch - kStripBodyWidth) / 2;

// %3 and %4: the counted cars and axles, "3 cars".
constexpr TextPair kTitle{"%1 — тип схемы %2, %3, %4", "%1 — scheme type %2, %3, %4"};
constexpr TextPair kNotSaved{"не сохранена", "not saved"};
constexpr TextPair kPrinted{"%1 · напечатано %2", "%1 · printed %2"};
constexpr TextPair kPage{"стр. %1 из %2", "page %1 of %2"};
// %6 and %7: the counted axles and bogies, "2 axles, 1 bogie".
constexpr TextPair kCarHeading{"Вагон %1 из %2 — серия %3, номер %4 — %5 — %6, %7",
                               "Car %1 of %2 — series %3, number %4 — %5 — %6, %7"};
constexpr TextPair kDirect{"прямой", "direct"};
constexpr TextPair kInverted{"обратный", "inverted"};
constexpr TextPair kContinued{" (продолжение)", " (continued)"};
constexpr std::array<TextPair, 6> kLegend{{
    {"Красная точка: начало порядка колёс в вагоне.",
     "Red dot: where the order of the wheels starts on the car."},
    {"Синие стрелки и красные линии: порядок, в котором перечислены колёса.",
     "Blue arrows and red lines: the order in which the wheels are listed."},
    {"L / R: левое / правое колесо оси. Число у колеса: его номер в порядке замера.",
     "L / R: the left / right wheel of the axle. The number at a wheel: its place in the "
     "order of measurement."},
    {"Галочка под вагоном: все колёсные пары заполнены; стрелка над ним: вагон обратный.",
     "Tick under a car: every wheel set entered; arrow over it: the car stands reversed."},
    {"Числа под вагоном, например 6·3: осей · тележек вагона.",
     "Figures under a car, e.g. 6·3: axles · bogies of the car."},
    {"Оранжевый треугольник с «!» над вагоном: текст вагона похож на опечатку (список ниже).",
     "Orange triangle with \"!\" over a car: a text of the car looks mistyped (listed below)."},
}};

// The columns of the scheme's texts, before the blank ones.
constexpr std::array<TextPair, 6> kTextColumns{{
    {"№", "No."},
    {"ось", "axle"},
    {"сторона", "side"},
    {"имя оси", "axle name"},
    {"колёсная пара", "wheel-set name"},
    {"пробег", "run"},
}};

// A text of the scheme, cut to what a cell could show; "–" when empty.
QString Shown(std::string_view schemeText) {
    if (schemeText.empty()) {
        return QStringLiteral("–");
    }
    return SheetText(DecodeSchemeText(schemeText.substr(0, kLongestShown)));
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

// The widest word of a text.
double WidestWord(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// A header wraps between words, and inside a word only where the word
// alone is wider than its cell: never cut.
int HeaderFlags(const QFontMetricsF& metrics, const QString& text, double width) {
    const Qt::TextFlag wrap =
        WidestWord(metrics, text) <= width ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
    return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter) | static_cast<int>(wrap);
}

// The part of the car view a car's drawing covers, in the view's
// coordinates: its wheels with their labels, and the marks of the scheme
// type (types 1 and 2 run lines above and below the wheels' labels).
struct Crop {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Crop CropOf(const CarRecord& car, int schemeType) {
    const bool lines = schemeType == 1 || schemeType == 2;
    Crop crop{.left = INT_MAX, .top = lines ? 8 : 17, .right = 0, .bottom = lines ? 142 : 134};
    const int axles = std::clamp(car.axleCount, 0, kMaxAxles);
    // A wheel reaches from its flange, 4 left of its tread, to 2 right of
    // its tread's end; its middle is 18 from the tread's left end.
    for (int k = 0; k < axles; ++k) {
        const int middle = WheelInCarView(car, k, kLeftSide).x;
        crop.left = std::min(crop.left, middle - 24);
        crop.right = std::max(crop.right, middle + 25);
    }
    if (lines && axles > 0) {
        const int bogies = std::clamp(car.bogieCount, 0, axles);
        const int span = axles * AxlePitch(axles) + kShiftUnit * (bogies - 1);
        crop.left = std::min(crop.left, 10);  // the red dot at the line's start
        crop.right = std::max(crop.right, span + 15 + 5);
    }
    if (axles == 0) {
        crop.left = 0;
        crop.right = kWheelWidth;
    }
    crop.left = std::max(crop.left, 0);
    return crop;
}

// A part of a page that is never split: the strip with the legend, or the
// problem list's lines on one page, or a car with its diagram and its
// table, or (for a car no page can hold) some of its table's rows under its
// heading.
struct Piece {
    enum class Kind : std::uint8_t { Strip, Problems, Car } kind;
    int car = 0;
    int firstRow = 0;
    int rows = 0;
    bool continued = false;  // a car's rows after those of an earlier page
    int height = 0;
};

// How a car's table is laid out: the left edge of every column and the
// right edge of the last, and the height of its header row.
struct TableShape {
    std::vector<int> edges;
    int header = kRow;
};

// How a car stands on the page: its diagram beside its table where both fit
// the width, else above it.
struct CarShape {
    Crop crop;
    bool beside = false;
    int diagramWidth = 0;
    int diagramHeight = 0;
    TableShape table;

    int TableTop() const { return beside ? 0 : diagramHeight + kDiagramGap; }
    int Height(int rows) const {
        const int tableHeight = table.header + kRow * rows;
        return kHeading + std::max(TableTop() + tableHeight, beside ? diagramHeight : 0);
    }
};

class Sheet {
public:
    // width: of the page's printable area; pageHeight: its height, or
    // INT_MAX for one page as high as it takes.
    Sheet(const Scheme& scheme, const SheetOptions& options, int width, int pageHeight)
        : scheme_(scheme),
          options_(options),
          width_(width),
          wheels_(NumberedWheelsByCar(scheme)),
          headerFont_(SheetFont(kHeaderPixels, true)),
          bodyFont_(SheetFont(kBodyPixels, false)),
          numberFont_(SheetFont(kNumberPixels, true)),
          headerMetrics_(headerFont_),
          bodyMetrics_(bodyFont_),
          numberMetrics_(numberFont_),
          problems_(FindProblems(scheme)),
          problemCars_(CarsWithProblems(problems_)),
          problemList_(ProblemListOf(problems_, options.language)) {
        diagramScale_ = std::min(1.0, width / static_cast<double>(kCarViewWidth));
        for (const TextPair& name : kTextColumns) {
            headers_ << InLanguage(name, options.language);
        }
        blankHeaders_ =
            options.columns.isEmpty() ? DefaultSheetColumns(options.language) : options.columns;
        for (QString& name : blankHeaders_) {
            name = SheetText(name);
        }
        headers_ << blankHeaders_;
        MeasureTextColumns();
        Layout(pageHeight);
    }

    int PageCount() const { return static_cast<int>(pages_.size()); }

    int Height(int page) const {
        int height = kPageHeader;
        for (const Piece& piece : pages_[static_cast<std::size_t>(page)]) {
            height += kGap + piece.height;
        }
        return height;
    }

    QString Title() const { return SheetTitle(scheme_); }

    void PaintPage(QPainter& painter, int page) const {
        PaintPageHeader(painter, page);
        int y = kPageHeader;
        for (const Piece& piece : pages_[static_cast<std::size_t>(page)]) {
            y += kGap;
            if (piece.kind == Piece::Kind::Strip) {
                PaintStrip(painter, y);
            } else if (piece.kind == Piece::Kind::Problems) {
                PaintProblemList(painter, problemList_, {piece.firstRow, piece.rows}, y, width_);
            } else {
                PaintCar(painter, piece, y);
            }
            y += piece.height;
        }
    }

private:
    int Cars() const { return std::clamp(scheme_.state.carCount, 0, kMaxCars); }
    int StripRowCars() const { return std::max(1, width_ / kStripPitch); }
    const std::vector<NumberedWheel>& WheelsOf(int car) const {
        return wheels_[static_cast<std::size_t>(car)];
    }

    // The texts of a wheel's row, in the order of the text columns.
    std::array<QString, kTextColumns.size()> RowTexts(const CarRecord& car,
                                                      const NumberedWheel& wheel) const {
        const AxleSlot& axle = car.axles[static_cast<std::size_t>(wheel.entry.axle)];
        return {QString::number(wheel.position),
                QString::number(wheel.entry.axle + 1),
                wheel.entry.side == kLeftSide ? QStringLiteral("L") : QStringLiteral("R"),
                Shown(axle.axleName),
                Shown(axle.sides[static_cast<std::size_t>(wheel.entry.nameSide)].wheelSetName),
                Shown(axle.run)};
    }

    // What each text column needs for its widest text in any car, and for
    // its header's widest word.
    void MeasureTextColumns() {
        for (std::size_t i = 0; i < kTextColumns.size(); ++i) {
            textNeeds_[i] = WidestWord(headerMetrics_, headers_[static_cast<qsizetype>(i)]);
        }
        for (int c = 0; c < Cars(); ++c) {
            const CarRecord& car = scheme_.cars[static_cast<std::size_t>(c)];
            for (const NumberedWheel& wheel : WheelsOf(c)) {
                const auto texts = RowTexts(car, wheel);
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    textNeeds_[i] =
                        std::max(textNeeds_[i], bodyMetrics_.horizontalAdvance(texts[i]));
                }
            }
        }
    }

    std::vector<int> TextNeeds() const {
        std::vector<int> needs;
        for (const double need : textNeeds_) {
            needs.push_back(Ceil(need) + 2 * kCellPaddingX);
        }
        return needs;
    }

    // Each blank column's least width: 15 mm, or its header's widest word.
    std::vector<int> BlankMinimums() const {
        std::vector<int> minimums;
        for (const QString& name : blankHeaders_) {
            minimums.push_back(std::max(
                kBlankMinimum, Ceil(WidestWord(headerMetrics_, name)) + 2 * kCellPaddingX));
        }
        return minimums;
    }

    // The table across width, from left.
    TableShape TableOf(int left, int width) const {
        const std::vector<int> widths =
            TableColumnWidths(TextNeeds(), BlankMinimums(), width, kBlankMinimum);
        TableShape table;
        table.edges.push_back(left);
        double tallest = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            table.edges.push_back(table.edges.back() + widths[i]);
            const QString& header = headers_[static_cast<qsizetype>(i)];
            const double inner = widths[i] - 2 * kCellPaddingX;
            const QRectF box = headerMetrics_.boundingRect(
                QRectF(0, 0, inner, 1e6), HeaderFlags(headerMetrics_, header, inner), header);
            tallest = std::max(tallest, box.height());
        }
        table.header = std::max(kRow, Ceil(tallest) + 2 * kCellPaddingY);
        return table;
    }

    // Where a table beside the car's diagram starts: clear of the drawing,
    // and the numbers' gap clear of the widest number of the right end.
    int BesideLeft(int c, const CarShape& shape) const {
        const CarRecord& car = scheme_.cars[static_cast<std::size_t>(c)];
        double right = shape.diagramWidth + kDrawingGap;
        for (const WheelNumberPlace& place : WheelNumberPlaces(car, WheelsOf(c))) {
            const double middle = (place.x - shape.crop.left) * diagramScale_;
            right = std::max(right, middle + NumberWidth(place.position) / 2 + kDiagramGap);
        }
        return Ceil(right);
    }

    double NumberWidth(int position) const {
        return numberMetrics_.horizontalAdvance(QString::number(position));
    }

    CarShape ShapeOf(int c, bool mayStandBeside) const {
        const CarRecord& car = scheme_.cars[static_cast<std::size_t>(c)];
        CarShape shape;
        shape.crop = CropOf(car, scheme_.state.schemeType);
        shape.diagramWidth = Ceil((shape.crop.right - shape.crop.left) * diagramScale_);
        shape.diagramHeight =
            2 * kNumberRow + Ceil((shape.crop.bottom - shape.crop.top) * diagramScale_);
        // Beside the diagram only where every text keeps its width and every
        // blank column its minimum.
        const int besideLeft = BesideLeft(c, shape);
        int besideNeeds = 0;
        for (const int need : TextNeeds()) {
            besideNeeds += need;
        }
        for (const int minimum : BlankMinimums()) {
            besideNeeds += minimum;
        }
        shape.beside = mayStandBeside && besideLeft + besideNeeds <= width_;
        shape.table = shape.beside ? TableOf(besideLeft, width_ - besideLeft) : TableOf(0, width_);
        return shape;
    }

    void Layout(int pageHeight) {
        const int room = pageHeight == INT_MAX ? INT_MAX : pageHeight - kPageHeader;
        pages_.emplace_back();
        int used = 0;
        auto place = [&](const Piece& piece) {
            if (!pages_.back().empty() && (room - used < kGap + piece.height)) {
                pages_.emplace_back();
                used = 0;
            }
            pages_.back().push_back(piece);
            used += kGap + piece.height;
        };
        const int stripRows = (Cars() + StripRowCars() - 1) / StripRowCars();
        place({.kind = Piece::Kind::Strip,
               .height =
                   stripRows * kStripRowHeight + static_cast<int>(kLegend.size()) * kLegendLine});
        for (const ProblemListPart& part :
             SplitProblemList(static_cast<int>(problemList_.lines.size()),
                              room == INT_MAX ? INT_MAX : room - used - kGap, room - kGap)) {
            place({.kind = Piece::Kind::Problems,
                   .firstRow = part.first,
                   .rows = part.count,
                   .height = ProblemListHeight(part.count)});
        }
        for (int c = 0; c < Cars(); ++c) {
            const int rows = static_cast<int>(WheelsOf(c).size());
            shapes_.push_back(ShapeOf(c, true));
            const int whole = shapes_.back().Height(rows);
            if (room == INT_MAX || kGap + whole <= room) {
                place({.kind = Piece::Kind::Car, .car = c, .rows = rows, .height = whole});
                continue;
            }
            // No page holds it: its diagram over its table, and its rows go on
            // over the next pages. It starts where the page has room for its
            // diagram and a few rows, else on a page of its own.
            shapes_.back() = ShapeOf(c, false);
            const CarShape& shape = shapes_.back();
            int first = 0;
            bool continued = false;
            while (first < rows) {
                const int fixed =
                    kGap + kHeading + (continued ? 0 : shape.TableTop()) + shape.table.header;
                int fit = (room - used - fixed) / kRow;
                if (!pages_.back().empty() && (continued || fit < kLeastRowsStarted)) {
                    pages_.emplace_back();
                    used = 0;
                }
                if (used == 0) {
                    fit = std::max(1, (room - fixed) / kRow);
                }
                const int taken = std::min(fit, rows - first);
                place({.kind = Piece::Kind::Car,
                       .car = c,
                       .firstRow = first,
                       .rows = taken,
                       .continued = continued,
                       .height = fixed - kGap + kRow * taken});
                first += taken;
                continued = true;
            }
        }
    }

    void PaintPageHeader(QPainter& painter, int page) const {
        const Language language = options_.language;
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(16, true));
        // One arg() for all: a "%2" in the name must stay as it is.
        painter.drawText(QRect(0, 0, width_, 22), Qt::AlignLeft | Qt::AlignVCenter,
                         InLanguage(kTitle, language)
                             .arg(Title(), QString::number(scheme_.state.schemeType),
                                  CountedIn(Cars(), kCars, language),
                                  CountedIn(AxlesInTrain(scheme_), kAxles, language)));
        painter.setFont(SheetFont(12, false));
        const QString file = options_.fileName.isEmpty() ? InLanguage(kNotSaved, language)
                                                         : SheetText(options_.fileName);
        painter.drawText(
            QRect(0, 22, width_, 18), Qt::AlignLeft | Qt::AlignVCenter,
            InLanguage(kPrinted, language).arg(file, options_.printed.toString(Qt::ISODate)));
        painter.drawText(QRect(0, 22, width_, 18), Qt::AlignRight | Qt::AlignVCenter,
                         InLanguage(kPage, language)
                             .arg(QString::number(page + 1), QString::number(PageCount())));
        painter.drawLine(0, kPageHeader - 4, width_, kPageHeader - 4);
    }

    void PaintStrip(QPainter& painter, int top) const {
        const int perRow = StripRowCars();
        int y = top;
        for (int first = 0; first < Cars(); first += perRow) {
            painter.save();
            painter.translate(-kStripCut, y - kStripMarksTop);
            QPainterSurface surface(painter, kStripPitch * perRow, kStripMarksBottom);
            // Every car grey: the sheet has no current car.
            DrawTrainStripCars(surface, scheme_, first, perRow, -1, -1, problemCars_);
            painter.restore();
            y += kStripRowHeight;
        }
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(11, false));
        for (const TextPair& line : kLegend) {
            painter.drawText(QRect(0, y, width_, kLegendLine), Qt::AlignLeft | Qt::AlignVCenter,
                             InLanguage(line, options_.language));
            y += kLegendLine;
        }
    }

    void PaintCar(QPainter& painter, const Piece& piece, int top) const {
        const Language language = options_.language;
        const CarRecord& car = scheme_.cars[static_cast<std::size_t>(piece.car)];
        const CarShape& shape = shapes_[static_cast<std::size_t>(piece.car)];
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(14, true));
        QString heading =
            InLanguage(kCarHeading, language)
                .arg(QString::number(piece.car + 1), QString::number(Cars()), Shown(car.series),
                     Shown(car.carNumber), InLanguage(car.inverted ? kInverted : kDirect, language),
                     CountedIn(car.axleCount, kAxles, language),
                     CountedIn(car.bogieCount, kBogies, language));
        if (piece.continued) {
            heading += InLanguage(kContinued, language);
        }
        const QFontMetricsF headingMetrics(painter.font());
        painter.drawText(QRectF(0, top, width_, kHeading), Qt::AlignLeft | Qt::AlignVCenter,
                         headingMetrics.elidedText(heading, Qt::ElideRight, width_));
        const int y = top + kHeading;
        if (piece.continued) {
            PaintTable(painter, car, shape.table, piece, y);
            return;
        }
        PaintDiagram(painter, piece.car, shape, y);
        PaintTable(painter, car, shape.table, piece, y + shape.TableTop());
    }

    // The car view cropped to what it draws, each wheel's number over or
    // under its wheel.
    void PaintDiagram(QPainter& painter, int c, const CarShape& shape, int top) const {
        const Crop& crop = shape.crop;
        const double scale = diagramScale_;
        const double viewTop = top + kNumberRow;
        painter.save();
        painter.translate(-crop.left * scale, viewTop - crop.top * scale);
        painter.scale(scale, scale);
        painter.setClipRect(
            QRect(crop.left, crop.top, crop.right - crop.left, crop.bottom - crop.top));
        QPainterSurface surface(painter, crop.right, crop.bottom);
        DrawCarView(surface, CarViewOf(scheme_, c));
        painter.restore();

        const CarRecord& car = scheme_.cars[static_cast<std::size_t>(c)];
        painter.setPen(Qt::black);
        painter.setFont(numberFont_);
        const double lowerTop = viewTop + (crop.bottom - crop.top) * scale;
        for (const WheelNumberPlace& place : WheelNumberPlaces(car, WheelsOf(c))) {
            const double middle = (place.x - crop.left) * scale;
            const QRectF box(middle - 30, place.upper ? top : lowerTop, 60, kNumberRow);
            const Qt::Alignment align =
                Qt::AlignHCenter | (place.upper ? Qt::AlignBottom : Qt::AlignTop);
            painter.drawText(box, static_cast<int>(align.toInt()), QString::number(place.position));
        }
    }

    void PaintTable(QPainter& painter, const CarRecord& car, const TableShape& table,
                    const Piece& piece, int top) const {
        const std::vector<int>& edges = table.edges;
        const int left = edges.front();
        const int right = edges.back();
        const int bottom = top + table.header + kRow * piece.rows;
        painter.fillRect(QRect(left, top, right - left, table.header), QColor(230, 230, 230));
        painter.setPen(Qt::black);
        painter.setFont(headerFont_);
        auto cell = [&](std::size_t i, int y, int height) {
            return QRectF(edges[i] + kCellPaddingX, y + kCellPaddingY,
                          edges[i + 1] - edges[i] - 2 * kCellPaddingX, height - 2 * kCellPaddingY);
        };
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            const QRectF box = cell(i, top, table.header);
            const QString& header = headers_[static_cast<qsizetype>(i)];
            painter.drawText(box, HeaderFlags(headerMetrics_, header, box.width()), header);
        }
        painter.setFont(bodyFont_);
        for (int r = 0; r < piece.rows; ++r) {
            const NumberedWheel& wheel =
                WheelsOf(piece.car)[static_cast<std::size_t>(piece.firstRow + r)];
            const auto texts = RowTexts(car, wheel);
            const int y = top + table.header + kRow * r;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const QRectF box = cell(i, y, kRow);
                painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                                 bodyMetrics_.elidedText(texts[i], Qt::ElideRight, box.width()));
            }
        }
        painter.drawLine(left, top, right, top);
        for (int r = 0; r <= piece.rows; ++r) {
            const int y = top + table.header + kRow * r;
            painter.drawLine(left, y, right, y);
        }
        for (const int x : edges) {
            painter.drawLine(x, top, x, bottom);
        }
    }

    const Scheme& scheme_;
    const SheetOptions& options_;
    int width_;
    std::vector<std::vector<NumberedWheel>> wheels_;
    QFont headerFont_;
    QFont bodyFont_;
    QFont numberFont_;
    QFontMetricsF headerMetrics_;
    QFontMetricsF bodyMetrics_;
    QFontMetricsF numberMetrics_;
    QStringList headers_;  // the text columns', then the blank ones'
    QStringList blankHeaders_;
    std::array<double, kTextColumns.size()> textNeeds_{};
    double diagramScale_ = 1;
    std::vector<Problem> problems_;
    ProblemCars problemCars_;
    ProblemList problemList_;
    std::vector<CarShape> shapes_;
    std::vector<std::vector<Piece>> pages_;
};

}  // namespace

QString SheetText(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // A surrogate is whole only as a high one followed by a low one.
        const bool pair = QChar::isHighSurrogate(ch) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        if (pair) {
            ++i;
        } else if ((ch < 0x20 && ch != u'\t') || QChar::isSurrogate(ch) || ch == 0xFFFE ||
                   ch == 0xFFFF) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

QString SheetTitle(const Scheme& scheme) {
    return SheetText(DecodeSchemeText(scheme.fileName));
}

QPageLayout SheetPageLayout(const SheetOptions& options) {
    return QPageLayout(QPageSize(options.pageSize),
                       options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

namespace {

// The width of the page's printable area, in units.
int PrintableWidth(const SheetOptions& options) {
    return SheetPageLayout(options).paintRectPixels(static_cast<int>(kUnitsPerInch)).width();
}

bool WriteSvg(const Scheme& scheme, const SheetOptions& options, QIODevice& device) {
    const Sheet sheet(scheme, options, PrintableWidth(options), INT_MAX);
    const QSize size(PrintableWidth(options) + 2 * kImagePadding,
                     sheet.Height(0) + 2 * kImagePadding);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(kUnitsPerInch));
    // Qt writes the title into the SVG as it is given, markup and all.
    generator.setTitle(sheet.Title().toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.translate(kImagePadding, kImagePadding);
    sheet.PaintPage(painter, 0);
    return painter.end();
}

// The pictures a sheet is made as, and the Debian package that brings the
// writer of each (PNG and BMP are built into Qt).
struct PictureFormat {
    const char* name;  // QImageWriter's
    const char* shown;
    const char* package;
    int largest;  // pixels each way, 0: no bound a sheet comes near
};
constexpr std::array<PictureFormat, 4> kPictureFormats{{
    {"png", "PNG", "libqt6gui6", 0},
    {"jpg", "JPEG", "libqt6gui6", 65500},
    {"bmp", "BMP", "libqt6gui6", 0},
    {"tif", "TIFF", "qt6-image-formats-plugins", 0},
}};

const PictureFormat* PictureFormatNamed(const QByteArray& format) {
    const auto* picture =
        std::find_if(kPictureFormats.begin(), kPictureFormats.end(),
                     [&](const PictureFormat& known) { return format == known.name; });
    return picture == kPictureFormats.end() ? nullptr : picture;
}

// "120 000 000": a count people read at a glance.
QString InThousands(qint64 count) {
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(' '));
    }
    return digits;
}

bool WriteImage(const Scheme& scheme, const SheetOptions& options, QIODevice& device,
                const PictureFormat& format, QString& error) {
    const Sheet sheet(scheme, options, PrintableWidth(options), INT_MAX);
    const double scale = std::max(options.scale, 1.0);
    const QSize size(PrintableWidth(options) + 2 * kImagePadding,
                     sheet.Height(0) + 2 * kImagePadding);
    const QSize pixels = (QSizeF(size) * scale).toSize();
    // Said before drawing: the writer itself would only say "Unknown error".
    if (format.largest > 0 && std::max(pixels.width(), pixels.height()) > format.largest) {
        error = QStringLiteral(
                    "the picture, %1 x %2 pixels, is larger than a %3 picture can be "
                    "(%4 pixels each way)")
                    .arg(pixels.width())
                    .arg(pixels.height())
                    .arg(QLatin1String(format.shown))
                    .arg(format.largest);
        return false;
    }
    if (static_cast<qint64>(pixels.width()) * pixels.height() > kLargestSheetPicture) {
        error = QStringLiteral(
                    "the picture would be %1 x %2 pixels, more than the %3 pixels a sheet "
                    "picture may have; make it as PDF, or at a smaller scale (--scale)")
                    .arg(pixels.width())
                    .arg(pixels.height())
                    .arg(InThousands(kLargestSheetPicture));
        return false;
    }
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QStringLiteral("the picture, %1 x %2 pixels, is too large to be made")
                    .arg(pixels.width())
                    .arg(pixels.height());
        return false;
    }
    const int dotsPerMeter = static_cast<int>(std::lround(kUnitsPerInch / 0.0254 * scale));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        painter.translate(kImagePadding, kImagePadding);
        sheet.PaintPage(painter, 0);
    }
    QImageWriter writer(&device, format.name);
    if (QByteArrayView(format.name) == "tif") {
        writer.setCompression(1);  // LZW: the sheet is mostly white
    }
    if (!writer.write(image)) {
        error = QStringLiteral("the picture cannot be made as %1: %2")
                    .arg(QLatin1String(format.shown), writer.errorString());
        return false;
    }
    return true;
}

}  // namespace

std::optional<QString> SheetFormatProblem(const QByteArray& format) {
    if (format == "pdf" || format == "svg") {
        return std::nullopt;
    }
    const PictureFormat* picture = PictureFormatNamed(format);
    if (!picture) {
        return QStringLiteral("a sheet is not made in the format '%1'")
            .arg(QString::fromLatin1(format));
    }
    // Qt's image plugins are a package of their own; without them the
    // format is simply missing, and would otherwise fail only after drawing.
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        return QStringLiteral(
                   "this system has no writer for %1 pictures: Qt's image format "
                   "plugin for them is missing (Debian package %2)")
            .arg(QLatin1String(picture->shown), QLatin1String(picture->package));
    }
    return std::nullopt;
}

bool PrintTrainSheet(const Scheme& scheme, const SheetOptions& options, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const double unit = device.logicalDpiX() / kUnitsPerInch;
    const Sheet sheet(scheme, options, static_cast<int>(device.width() / unit),
                      static_cast<int>(device.height() / unit));
    for (int page = 0; page < sheet.PageCount(); ++page) {
        if (page > 0 && !device.newPage()) {
            return false;
        }
        painter.save();
        painter.scale(unit, unit);
        sheet.PaintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

std::optional<QString> DrawTrainSheet(const Scheme& scheme, const QByteArray& format,
                                      const SheetOptions& options, QByteArray& bytes) {
    if (std::optional<QString> problem = SheetFormatProblem(format)) {
        return problem;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error = QStringLiteral("the sheet cannot be drawn");
    bool drawn = false;
    if (format == "pdf") {
        QPdfWriter writer(&buffer);
        writer.setTitle(SheetTitle(scheme));
        writer.setCreator(QStringLiteral("Quorvane"));
        drawn = writer.setPageLayout(SheetPageLayout(options)) &&
                PrintTrainSheet(scheme, options, writer);
    } else if (format == "svg") {
        drawn = WriteSvg(scheme, options, buffer);
    } else {
        drawn = WriteImage(scheme, options, buffer, *PictureFormatNamed(format), error);
    }
    if (!drawn) {
        bytes.clear();  // no piece of a sheet is taken for one
        return error;
    }
    return std::nullopt;
}

}  // namespace quorvane
