/*
 * Turns mouse presses, moves and releases into changes of an axis system and an object rectangle,
 * and paints both over a scaled picture. PressAt picks the drag, MoveTo carries it on and Release
 * ends it; m_mouseAction links the three, so a move without a started drag changes nothing. The
 * object rectangle is in window coordinates while it is dragged and in video pixels after Release,
 * whereas the axis stays in video pixels throughout.
 */
#include "video/VideoAxisEditor.h"

#include "core/Utilities.h"
#include "video/VideoGeometry.h"

#include <QPainter>

#include <cmath>

void CVideoAxisEditor::ClearObject()
{
    // Corners (0, 0) and (-1, -1) give a rectangle of no width or height, which isValid() rejects,
    // so nothing is drawn for it.
    m_objectRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    m_objectSelected = false;
    m_objectTemplate = QImage();
}

CVideoAxisEditor::Press CVideoAxisEditor::PressAt(QPoint windowPos, QPoint videoPos, bool tracking)
{
    // The object tool is tested before tracking, so a rectangle can be started during a tracking
    // while the axis stays fixed.
    if (m_editMode == EditObject) {
        m_mouseAction = DragObject;
        m_pressPos = m_lastMousePos = windowPos;
        // Equal corners make a valid rectangle of 1 x 1 pixel, since QRect counts both corners as
        // inside.
        m_objectRect = QRect(windowPos, windowPos);
        return Press::ObjectDrag;
    }
    if (tracking)
        return Press::Nothing;
    // The origin lies on the axis line, so it must be tested first; otherwise a press on it would
    // turn the axis instead of moving it.
    if (AtAxisOrigin(videoPos, m_axisOrigin))
        m_mouseAction = DragOrigin;
    else if (NearAxisLine(videoPos, m_axisOrigin, m_axisAngle))
        m_mouseAction = DragAngle;
    else
        return Press::Nothing;
    m_pressPos = m_lastMousePos = windowPos;
    return Press::AxisDrag;
}

bool CVideoAxisEditor::MoveTo(QPoint windowPos, QPoint videoPos)
{
    switch (m_mouseAction) {
    case DragOrigin:
        if (windowPos == m_lastMousePos)
            return false;
        m_axisOrigin = videoPos;
        m_lastMousePos = windowPos;
        return true;
    case DragAngle:
        // The angle's drag remembers the pointer in video pixels.
        if (videoPos == m_lastMousePos)
            return false;
        m_axisAngle = AxisAngleTowards(videoPos, m_axisOrigin, m_axisAngle);
        m_lastMousePos = videoPos;
        return true;
    case DragObject: {
        if (windowPos == m_lastMousePos)
            return false;
        // The moving corner runs ahead of the pointer by its last step.
        const QPoint c = windowPos + (windowPos - m_lastMousePos);
        // Sorting the corners keeps the rectangle valid when dragged up or left. Pressed at (100,
        // 100) and moved from (80, 90) to (70, 80), c is (60, 70) and the rectangle runs from
        // there to (100, 100).
        m_objectRect = QRect(QPoint(qMin(m_pressPos.x(), c.x()), qMin(m_pressPos.y(), c.y())),
            QPoint(qMax(m_pressPos.x(), c.x()), qMax(m_pressPos.y(), c.y())));
        m_lastMousePos = windowPos;
        return true;
    }
    default:
        return false;
    }
}

bool CVideoAxisEditor::Release(const std::function<QPoint(QPoint)>& toVideo, const QImage& frame)
{
    const bool object = m_mouseAction == DragObject;
    m_mouseAction = DragNone;
    if (!object)
        return false;
    const QRect inVideo(toVideo(m_objectRect.topLeft()), toVideo(m_objectRect.bottomRight()));
    m_objectRect = inVideo;
    // QImage::copy fills whatever lies outside the picture with blank pixels, so the template is
    // cut only from the part inside the frame.
    const QRect cut = inVideo.intersected(frame.rect());
    // A click without a drag selects nothing: a template needs 2 x 2 pixels.
    if (!frame.isNull() && cut.width() >= 2 && cut.height() >= 2) {
        m_objectRect = cut;
        m_objectTemplate = frame.copy(cut);
        m_objectSelected = true;
    }
    return true;
}

Qt::CursorShape CVideoAxisEditor::CursorAt(QPoint videoPos, bool tracking) const
{
    if (m_editMode == EditObject)
        return Qt::CrossCursor;
    // Same order and tests as in PressAt, so the cursor announces the drag that a press here would
    // start.
    if (!tracking && AtAxisOrigin(videoPos, m_axisOrigin))
        return Qt::SizeAllCursor;
    if (!tracking && NearAxisLine(videoPos, m_axisOrigin, m_axisAngle))
        return Qt::OpenHandCursor;
    return Qt::ArrowCursor;
}

void CVideoAxisEditor::DrawAxis(QImage* picture, QSize frame) const
{
    if (!m_axisVisible)
        return;
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, 1));
    p.setBrush(QBrush(Qt::yellow, Qt::NoBrush));
    const QPoint v = PointToVideoView(m_axisOrigin, frame, picture->size());
    // At least 1, because both sizes are divisors below.
    const int w = qMax(1, frame.width());
    const int h = qMax(1, frame.height());
    // The Y axis leans with the X axis: at the top edge it is off by Oy x tan.
    const float t = std::tan(float(m_axisAngle * VideoPi / 180.0));
    // With the origin at (30, 400) and 10 degrees, 400 x tan is 70, so the line meets the top edge
    // at x = -40 before scaling; the painter clips what falls outside.
    p.drawLine(QPoint(int((m_axisOrigin.x() - int(m_axisOrigin.y() * t)) * double(picture->width()) / w), 0), v);
    p.drawLine(
        v, QPoint(picture->width(), int(AxisLineY(w, m_axisOrigin, m_axisAngle) * double(picture->height()) / h)));
    QFont font(QStringLiteral("Helvetica"), 9, 75);
    p.setFont(font);
    p.drawText(QPoint(v.x(), v.y() + 13), QStringLiteral("(0,0), ") + Double2String(m_axisAngle, 1) + QChar(0x00B0));
}

void CVideoAxisEditor::DrawObjectSelection(QImage* picture, QPoint pictureAt) const
{
    if (!m_objectRect.isValid() || m_mouseAction != DragObject)
        return;
    // While it is dragged the rectangle is in window coordinates.
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1));
    // Subtracting the picture's place in the window turns window coordinates into picture
    // coordinates.
    p.drawRect(m_objectRect.translated(-pictureAt));
}

void CVideoAxisEditor::DrawObjectTemplate(QImage* picture) const
{
    if (!m_objectSelected || m_objectTemplate.isNull())
        return;
    QPainter p(picture);
    p.drawImage(0, 0, m_objectTemplate);
}
