/*
 * Draws the current car's diagram and the train strip onto two QImage surfaces and shows them
 * through SurfaceView widgets, turning mouse events on them into axleClicked and carClicked. The
 * object is parented to carPanel, so it goes with that panel, and the strip view sits in a
 * horizontally scrolling box in stripPanel. Refresh redraws both from the document's scheme, while
 * hover changes redraw the strip alone through DrawStrip. DrawStrip keeps stripHovered_ equal to
 * the car the strip was last drawn with. MatchRatio redraws both at a new device pixel ratio.
 */
#include "window/scheme_drawings.h"

#include <QAction>
#include <QFrame>
#include <QScrollArea>

#include "document/scheme_document.h"
#include "drawing/car_view.h"
#include "drawing/train_strip.h"
#include "model/problems.h"
#include "window/surface_view.h"

namespace quorvane {

SchemeDrawings::SchemeDrawings(const SchemeDocument& document, QWidget& carPanel,
                               QWidget& stripPanel)
    : QObject(&carPanel),
      document_(document),
      carSurface_(kCarViewWidth, kCarViewHeight),
      stripSurface_(kStripFitWidth, kStripFitHeight),
      image1_(new SurfaceView(carSurface_, &carPanel)),
      scrollBox1_(new QScrollArea(&stripPanel)),
      image2_(new SurfaceView(stripSurface_, nullptr)) {
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->move(2, 2);
    scrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
    // A fixed 800 by 102 window on the strip; with the vertical bar off, only horizontal scrolling
    // is offered.
    scrollBox1_->setGeometry(2, 2, 800, 102);
    scrollBox1_->setFrameShape(QFrame::NoFrame);
    scrollBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image2_->setObjectName(QStringLiteral("Image2"));
    // StrongFocus lets the strip take focus by click or Tab.
    image2_->setFocusPolicy(Qt::StrongFocus);
    scrollBox1_->setWidget(image2_);
}

void SchemeDrawings::AddMenuActions(const QList<QAction*>& actions) {
    for (SurfaceView* drawing : {image1_, image2_}) {
        drawing->setContextMenuPolicy(Qt::ActionsContextMenu);
        drawing->addActions(actions);
    }
}

void SchemeDrawings::AddStripMenuActions(const QList<QAction*>& actions) {
    image2_->setContextMenuPolicy(Qt::ActionsContextMenu);
    image2_->addActions(actions);
    // Parented to image2_, the separator goes with it; each call appends one more after its
    // actions.
    auto* separator = new QAction(image2_);
    separator->setSeparator(true);
    image2_->addAction(separator);
}

void SchemeDrawings::Refresh() {
    const Scheme& s = document_.scheme();
    // -1 draws no hover, so after a refresh the next move over a car draws its highlight again.
    DrawStrip(-1);
    // The current car's pictogram, gaps included, always in view.
    scrollBox1_->ensureVisible(
        kStripBodyLeft + s.state.currentCar * kStripPitch + kStripBodyWidth / 2, kStripBodyTop,
        kStripPitch / 2 + kStripBodyLeft, 0);
    DrawCarView(carSurface_, CurrentCarView(s));
    image1_->Refresh();
}

void SchemeDrawings::MatchRatio(double ratio) {
    // Exact comparison suffices: the same ratio given again skips the redraw, a change on either
    // surface redraws both.
    if (ratio == carSurface_.DevicePixelRatio() && ratio == stripSurface_.DevicePixelRatio()) {
        return;
    }
    carSurface_.SetDevicePixelRatio(ratio);
    stripSurface_.SetDevicePixelRatio(ratio);
    ForgetHover();
    Refresh();
}

void SchemeDrawings::Image1MouseDown(QPoint at, Qt::MouseButton button) {
    const Scheme& s = document_.scheme();
    // The right button is left to the context menu, and axles are picked only in ParameterMode.
    if (button != Qt::LeftButton || s.mode != Mode::ParameterMode) {
        return;
    }
    // A negative result means the point is on no axle, and nothing is emitted.
    const int axle = AxleAtCarViewPoint(CurrentCar(s), {at.x(), at.y()});
    if (axle >= 0) {
        emit axleClicked(axle);
    }
}

void SchemeDrawings::Image2MouseDown(QPoint at) {
    // A click on no car, a negative result, redraws the strip without hover instead of emitting.
    const int car = CarAtStripPoint(document_.scheme().state.carCount, at.x(), at.y());
    if (car >= 0) {
        emit carClicked(car);
    } else {
        Refresh();
    }
}

void SchemeDrawings::Image2MouseMove(QPoint at) {
    // The strip changes only where the pointer crosses into another car.
    const int car = CarAtStripPoint(document_.scheme().state.carCount, at.x(), at.y());
    // A negative result is passed on as the hover too, so leaving the cars clears the highlight
    // once.
    if (car != stripHovered_) {
        DrawStrip(car);
    }
}

void SchemeDrawings::DrawStrip(int hovered) {
    const Scheme& s = document_.scheme();
    // Marked unknown before drawing, so if the draw does not finish, the next move redraws
    // whatever car it finds.
    stripHovered_ = kStripUnknown;
    // The problems are found anew from the scheme on each draw, and their cars marked on the
    // strip.
    DrawTrainStrip(stripSurface_, s, s.state.currentCar, hovered,
                   CarsWithProblems(FindProblems(s)));
    stripHovered_ = hovered;
    image2_->Refresh();
}

}  // namespace quorvane
