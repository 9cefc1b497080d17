/*
 * Holds one plotted series' look, range and text labels, places the labels in pixels, and writes
 * and reads the whole as tagged workspace records. A plot writes its fields, then each label as a
 * nested record, then an end tag. Its reader loops over 16-bit tags up to that end tag and hands a
 * label's record to the label's own reader. Loading fills the object in place: a field whose tag
 * is absent keeps its value, and loaded labels are added to those already there.
 */
#include "graph/GraphPlot.h"

#include "core/RecordStream.h"
#include "core/Utilities.h"
#include "windowbase/ReadingOrder.h"

#include <QDataStream>

#include <cmath>

CGraphPlot::CGraphPlot()
{
    init();
}

// saveToFile compares with a freshly built plot, so a default changed here also changes which
// plots write their display tags and what a record without those tags loads as.
void CGraphPlot::init()
{
    m_key = -1;
    m_name.clear();
    m_unit.clear();
    m_autoScale = true;
    m_min = 0.0f;
    m_max = 10.0f;
    m_unitPrefix = 0;
    m_dataUnitPrefix = 0;
    m_decimals = 2;
    m_scientific = false;
    m_color = QColor(Qt::gray);
    m_lineStyle = 0;
    m_visible = true;
    m_rateCode = 7;
}

// The prefixes, decimals, notation, line style, visibility and rate code stay this record's own,
// so ShownUnit then joins the copied unit to the old prefix.
void CGraphPlot::TakeAxisOf(const CGraphPlot& plot)
{
    m_key = plot.m_key;
    m_min = plot.m_min;
    m_max = plot.m_max;
    m_name = plot.m_name;
    m_unit = plot.m_unit;
    m_autoScale = plot.m_autoScale;
    m_color = plot.m_color;
}

QString CGraphPlot::Title() const
{
    if (m_unit.isEmpty())
        return m_name;
    return m_name + QLatin1Char('(') + LeftToRight(ShownUnit()) + QLatin1Char(')');
}

QString CGraphPlot::ShownUnit() const
{
    return GetUnitPrefix(short(m_unitPrefix)) + m_unit;
}

QString CGraphPlot::StoredUnit() const
{
    return GetUnitPrefix(short(m_dataUnitPrefix)) + m_unit;
}

void CGraphPlot::ShowValuesAs(const CGraphPlot& plot)
{
    m_unit = plot.m_unit;
    m_unitPrefix = plot.m_unitPrefix;
    m_dataUnitPrefix = plot.m_dataUnitPrefix;
    m_decimals = plot.m_decimals;
    m_scientific = plot.m_scientific;
    m_rateCode = plot.m_rateCode;
}

double CGraphPlot::Multiplier() const
{
    return GetMultiplier(short(m_dataUnitPrefix), short(m_unitPrefix));
}

// Screen Y grows downwards, so the cosine is subtracted: angle 0 points straight up and a growing
// angle turns clockwise. From (100, 100) at distance 20, angle 0 gives (100, 80) and a quarter
// turn gives (120, 100).
QPoint CGraphTextAnnotation::LabelCentre(QPoint sample) const
{
    return QPoint(int(std::trunc(sample.x() + m_distance * std::sin(m_angle))),
        int(std::trunc(sample.y() - m_distance * std::cos(m_angle))));
}

QPoint CGraphTextAnnotation::LeaderEnd(QPoint sample) const
{
    const double s = std::sin(m_angle);
    const double c = std::cos(m_angle);
    int r = int(std::trunc(m_distance - 3));
    // A negative product means the line runs down the screen. Distance 40 straight down from (100,
    // 100) gives 37, then 27, so the line ends at (100, 127) while the text is centred at (100,
    // 140).
    if (c * r < 0)
        r -= 10;
    return QPoint(int(std::trunc(sample.x() + s * r)), int(std::trunc(sample.y() - c * r)));
}

void CGraphTextAnnotation::CentreAt(QPoint sample, QPoint centre)
{
    const int dx = centre.x() - sample.x();
    const int dy = centre.y() - sample.y();
    // The inverse of LabelCentre: atan2 counts from the right-hand direction, so a quarter turn is
    // added to count from straight up. A centre 20 pixels above the sample has dx 0 and dy -20,
    // which gives angle 0 and distance 20.
    m_angle = std::atan2(double(dy), double(dx)) + M_PI / 2.0;
    m_distance = std::sqrt(double(dx) * dx + double(dy) * dy);
}

void CGraphPlot::RemoveAnnotation(int index)
{
    if (index >= 0 && index < m_annotations.size())
        m_annotations.removeAt(index);
}

// Hands out a copy; a change to it reaches the plot only through SetAnnotation.
CGraphTextAnnotation CGraphPlot::GetAnnoation(int index) const
{
    if (index >= 0 && index < m_annotations.size())
        return m_annotations.at(index);
    return CGraphTextAnnotation();
}

void CGraphPlot::SetAnnotation(int index, const CGraphTextAnnotation& annotation)
{
    if (index >= 0 && index < m_annotations.size())
        m_annotations[index] = annotation;
}

// ---------------------------------------------------------------- workspace records

namespace {

// The numbers are the file format: with a tag renumbered, the reader would pass over that field in
// records already saved.
enum PlotRecordTag : qint16 {
    TagPlotStart = 1400,
    TagPlotName = 1401,
    TagPlotUnit = 1402,
    TagPlotKey = 1403,
    TagPlotColour = 1404,
    TagPlotAutoScale = 1405,
    TagPlotMin = 1406,
    TagPlotMax = 1407,
    TagPlotLineStyle = 1412,
    // How the plot shows its values: kept only when not the defaults, each
    // value a qint32 a reader that does not know the tag passes over as tags
    // of no meaning.
    TagPlotUnitPrefix = 1413,
    TagPlotDataUnitPrefix = 1414,
    TagPlotDecimals = 1415,
    TagPlotScientific = 1416,
    TagAnnotation = 1420,
    TagPlotEnd = 1440,
};

// Annotation tags are written 32 bits wide.
enum AnnotationTag : qint32 {
    TagAnnotationText = 1421,
    TagAnnotationSample = 1422,
    TagAnnotationAngle = 1423,
    TagAnnotationDistance = 1424,
    TagAnnotationEnd = 1429,
};

constexpr int RecordOk = 0;
constexpr int RecordCutShort = -4;

bool Readable(const QDataStream& in)
{
    return in.status() == QDataStream::Ok;
}

} // namespace

void CGraphTextAnnotation::saveToFile(QDataStream* stream) const
{
    QDataStream& out = *stream;
    out << qint32(TagAnnotationText) << m_text;
    out << qint32(TagAnnotationSample) << qint32(m_sampleIndex);
    out << qint32(TagAnnotationAngle) << m_angle;
    out << qint32(TagAnnotationDistance) << m_distance;
    out << qint32(TagAnnotationEnd);
}

int CGraphTextAnnotation::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    // 16-bit tags: the upper half of each 32-bit tag reads as a tag 0, passed over.
    for (qint16 tag = 0; tag != TagAnnotationEnd;) {
        if (!ReadRecordTag(stream, &tag))
            return RecordCutShort;
        switch (tag) {
        case TagAnnotationText:
            ReadRecordText(stream, &m_text);
            break;
        case TagAnnotationSample: {
            qint32 sample = 0;
            in >> sample;
            m_sampleIndex = sample;
            break;
        }
        case TagAnnotationAngle:
            in >> m_angle;
            break;
        case TagAnnotationDistance:
            in >> m_distance;
            break;
        // An unknown tag's value is not skipped as a unit; the loop reads it on as further tags
        // until one is known.
        default:
            break;
        }
        if (!Readable(in))
            return RecordCutShort;
    }
    // Values nobody can draw with are read as the label's defaults.
    if (!std::isfinite(m_angle))
        m_angle = 0.0;
    if (!std::isfinite(m_distance))
        m_distance = 0.0;
    return RecordOk;
}

// Visibility and rate code are not written, so loading leaves them as they were. The colour goes
// out without its alpha and comes back opaque.
void CGraphPlot::saveToFile(QDataStream* stream) const
{
    QDataStream& out = *stream;
    out << qint16(TagPlotStart);
    out << qint16(TagPlotName) << m_name;
    out << qint16(TagPlotUnit) << m_unit;
    out << qint16(TagPlotKey) << qint32(m_key);
    // A bool takes one byte in the stream, so the reader must take it as a bool too, or the tags
    // after it would be read out of step.
    out << qint16(TagPlotAutoScale) << m_autoScale;
    // Float fields go out as doubles (the stream's floating-point precision).
    out << qint16(TagPlotMin) << double(m_min);
    out << qint16(TagPlotMax) << double(m_max);
    out << qint16(TagPlotColour) << qint32(m_color.red()) << qint32(m_color.green()) << qint32(m_color.blue());
    out << qint16(TagPlotLineStyle) << qint32(m_lineStyle);
    // One differing field writes all four: with 3 decimals and the rest at their defaults, the
    // prefixes and the notation go out as well.
    const CGraphPlot defaults;
    if (m_unitPrefix != defaults.m_unitPrefix || m_dataUnitPrefix != defaults.m_dataUnitPrefix
        || m_decimals != defaults.m_decimals || m_scientific != defaults.m_scientific) {
        out << qint16(TagPlotUnitPrefix) << qint32(m_unitPrefix);
        out << qint16(TagPlotDataUnitPrefix) << qint32(m_dataUnitPrefix);
        out << qint16(TagPlotDecimals) << qint32(m_decimals);
        out << qint16(TagPlotScientific) << qint32(m_scientific ? 1 : 0);
    }
    for (const CGraphTextAnnotation& annotation : m_annotations) {
        out << qint32(TagAnnotation);
        annotation.saveToFile(stream);
    }
    out << qint16(TagPlotEnd);
}

int CGraphPlot::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    // The value is taken off the stream even when it is refused, so the next tag is read from the
    // right place.
    auto readInt = [&in](int low, int high, int& field) {
        qint32 value = 0;
        in >> value;
        // Out of what the plot can show: the field keeps its default.
        if (value >= low && value <= high)
            field = value;
    };
    auto readRange = [&in](float& field) {
        double value = 0.0;
        in >> value;
        field = float(value);
    };
    for (qint16 tag = 0; tag != TagPlotEnd;) {
        if (!ReadRecordTag(stream, &tag))
            return RecordCutShort;
        switch (tag) {
        case TagPlotName:
            ReadRecordText(stream, &m_name);
            break;
        case TagPlotUnit:
            ReadRecordText(stream, &m_unit);
            break;
        case TagPlotKey: {
            qint32 key = -1;
            in >> key;
            m_key = key;
            break;
        }
        case TagPlotColour: {
            qint32 rgb[3] = {};
            in >> rgb[0] >> rgb[1] >> rgb[2];
            m_color = QColor(qBound(0, int(rgb[0]), 255), qBound(0, int(rgb[1]), 255), qBound(0, int(rgb[2]), 255));
            break;
        }
        case TagPlotAutoScale:
            in >> m_autoScale;
            break;
        case TagPlotMin:
            readRange(m_min);
            break;
        case TagPlotMax:
            readRange(m_max);
            break;
        case TagPlotLineStyle:
            readInt(0, 3, m_lineStyle);
            break;
        case TagPlotUnitPrefix:
            readInt(0, 3, m_unitPrefix);
            break;
        case TagPlotDataUnitPrefix:
            readInt(0, 3, m_dataUnitPrefix);
            break;
        case TagPlotDecimals:
            readInt(0, 15, m_decimals);
            break;
        case TagPlotScientific: {
            // Starts at 0, so a value other than 0 or 1 loads as off, whatever the flag was
            // before.
            int on = 0;
            readInt(0, 1, on);
            m_scientific = on != 0;
            break;
        }
        case TagAnnotation: {
            CGraphTextAnnotation annotation;
            // Reads through the label's own end tag, leaving the stream at the plot's next tag. A
            // label cut short is not appended and ends the plot's loading too; the fields read so
            // far stay set.
            const int result = annotation.loadFromFile(stream);
            if (result != RecordOk)
                return result;
            m_annotations.append(annotation);
            break;
        }
        default:
            // The 0 before each 32-bit annotation tag, and tags of other kinds.
            break;
        }
        if (!Readable(in))
            return RecordCutShort;
    }
    return RecordOk;
}
