/*
 * Turns the newest sample of one series into a needle angle, a bar height, a colour or a number. A
 * sample goes from UpdateNewData through ShowValue, which widens the range, to ApplyValue, which
 * hands it only to the display selected by m_MeterType; update() then leads to paintEvent, which
 * draws that same display. Widening reads the dial's limits alone, so the bar's must be set
 * together with them. Backgrounds and geometry follow the view's size and are chosen apart from
 * the data.
 */
#include "views/MetersView.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "drawing/Drawing.h"
#include "sensors/SensorInfo.h"
#include "views/AnalogMeter.h"
#include "views/BarMeter.h"
#include "views/ColorMeter.h"
#include "views/DigitalMeter.h"
#include "views/MeterScale.h"

#include <QPainter>

#include <cmath>

namespace {

// Indexed by MeterType, and the sizes below by BackgroundSize, so the order must follow the enum
// values.
const char* const KindNames[CMetersView::MeterTypeCount] = {"analog", "bar", "color", "digital"};
const char* const SizeNames[CMetersView::BackgroundSizeCount] = {"small", "medium", "large"};
// The backgrounds' sides in pixels, per size.
const int Sides[CMetersView::BackgroundSizeCount] = {200, 400, 600};

struct BarPlace {
    int left; // from the view's centre
    int top;
    int width;
    int height;
    int fontSize;
};
// In a view of 400 by 400 the medium bar starts at 200 - 36 = 164 across and 200 - 150 = 50 down
// and ends at 350, leaving 50 pixels above and below.
const BarPlace BarPlaces[CMetersView::BackgroundSizeCount]
    = {{-19, -75, 38, 150, 6}, {-36, -150, 74, 300, 12}, {-54, -225, 114, 450, 16}};
const int ColourCornerRadii[CMetersView::BackgroundSizeCount] = {25, 50, 75};
struct DigitalPlace {
    int fontSize;
    int left;
    int top;
    int width;
    int height;
};
const DigitalPlace DigitalPlaces[CMetersView::BackgroundSizeCount]
    = {{16, -55, -22, 110, 24}, {24, -110, -44, 220, 48}, {36, -165, -66, 330, 72}};

// The range a series starts with: its catalogue slot's first measurement.
void CatalogueRange(const CDataBranch& branch, const CSensorInfo& catalogue, double* min, double* max)
{
    if (branch.Kind() < 0 || branch.Kind() >= SensorSlotCount) {
        // Functions, fits, manual X: no slot to ask.
        *min = 0.0;
        *max = 10.0;
        return;
    }
    // Truncation goes toward zero: limits of -1.5 and 12.7 become -1 and 12, and AutoScaleIfNeeded
    // widens them again for a sample beyond.
    const CSensorMeasuremntInfo& first = catalogue.Slot(branch.Kind())->m_Measurements[0];
    *min = std::trunc(first.m_Min);
    *max = std::trunc(first.m_Max);
}

// A background, decoded the first time any view needs it and shared (QImage
// is implicitly shared) by every view after that: decoding the pictures is
// most of what making a view costs. Widgets live on the GUI thread only, so
// the cache needs no lock.
QImage SharedBackground(int type, int size)
{
    static QImage decoded[CMetersView::MeterTypeCount][CMetersView::BackgroundSizeCount];
    QImage& image = decoded[type][size];
    // Null means not loaded yet; a picture that fails to load stays null and is tried again at the
    // next call. The size name fills both %1 places: small and analog give
    // small/meter_analog_bg_small.png.
    if (image.isNull())
        image = QImage(QStringLiteral(":/images/meters/%1/meter_%2_bg_%1.png")
                           .arg(QLatin1String(SizeNames[size]), QLatin1String(KindNames[type])));
    return image;
}

} // namespace

CMetersView::CMetersView(QWidget* parent)
    : QWidget(parent)
{
    // Each meter is made just before its background is set, because setBackGroundImageSize uses
    // the pointer of that type, which is not valid until then.
    m_pColorMeter = new CColorMeter(this);
    setBackGroundImageSize(Color, Small);
    m_pDigitalMeter = new CDigitalMeter(this);
    setBackGroundImageSize(Digital, Small);
    m_pBarMeter = new CBarMeter(this);
    setBackGroundImageSize(Bar, Small);
    m_pAnalogMeter = new CAnalogMeter(this);
    setBackGroundImageSize(Analog, Small);
}

void CMetersView::setBackGroundImageSize(MeterType type, BackgroundSize size)
{
    if (type < 0 || type >= MeterTypeCount || size < 0 || size >= BackgroundSizeCount)
        return;
    m_BackgroundSizes[type] = size;
    QImage* image = &m_Backgrounds[type][size];
    if (image->isNull())
        *image = SharedBackground(type, size);
    // The bar's place depends on the view's present centre, so this must run again on a resize
    // even when the background size stays the same.
    const int cx = width() / 2;
    const int cy = height() / 2;
    switch (type) {
    case Analog:
        m_pAnalogMeter->setRadius(0.6 * (Sides[size] / 2));
        m_pAnalogMeter->setBackgroundImage(image);
        break;
    case Bar: {
        const BarPlace& place = BarPlaces[size];
        // A new scale size: labels fitted at the old size start over.
        m_pBarMeter->setScalePointSize(place.fontSize);
        m_pBarMeter->setBarGeometry(cx + place.left, cy + place.top, place.width, place.height);
        m_pBarMeter->setBackgroundImage(image);
        break;
    }
    case Color:
        m_pColorMeter->setCornerRadius(ColourCornerRadii[size]);
        m_pColorMeter->setBackgroundImage(image);
        break;
    case Digital: {
        const DigitalPlace& place = DigitalPlaces[size];
        m_pDigitalMeter->setPointSize(place.fontSize);
        QRect rect(cx + place.left, cy + place.top, place.width, place.height);
        m_pDigitalMeter->setTextRect(&rect);
        m_pDigitalMeter->setBackgroundImage(image);
        break;
    }
    }
}

void CMetersView::onWindowResized()
{
    if (m_MeterType == Digital) {
        m_pDigitalMeter->updateFontSize();
        update();
        return;
    }
    // The largest background that fits the view both ways.
    BackgroundSize size = Small;
    // Both sides must fit: a view of 650 by 450 gets the medium background, one of 650 by 390 the
    // small one.
    if (width() >= Sides[Large] && height() >= Sides[Large])
        size = Large;
    else if (width() >= Sides[Medium] && height() >= Sides[Medium])
        size = Medium;
    setBackGroundImageSize(m_MeterType, size);
    // The fill is in pixels, so a fraction of 0.5 is 75 on the small bar and 150 on the medium
    // one. Needle angle and colour do not depend on the size.
    if (m_MeterType == Bar && m_HasValue)
        // The fill for the new bar's height.
        ApplyValue(m_LastValue);
    update();
}

void CMetersView::setCurrentBranch(const CDataBranch* branch, const CSensorInfo& catalogue)
{
    if (!branch || branch->Kind() == SpecialSensorTimer) {
        m_pAnalogMeter->setRange(0.0, 10.0);
        m_pBarMeter->setRange(0.0, 10.0);
        return;
    }
    // Another series: the value last shown was not its own.
    m_HasValue = false;
    if (branch->Kind() == SpecialSensorVideoTrack) {
        m_CurrentKey = -1;
        m_pAnalogMeter->setRange(0.0, 100.0);
        m_pColorMeter->setRange(0.0, 100.0);
        m_pBarMeter->setRange(0.0, 100.0);
        m_pDigitalMeter->setTextColor(branch->Color());
        m_pDigitalMeter->setRange(0.0, 100.0);
        m_pDigitalMeter->updateFontSize();
        return;
    }
    m_CurrentKey = branch->Key();
    double min = 0.0;
    double max = 0.0;
    CatalogueRange(*branch, catalogue, &min, &max);
    m_pAnalogMeter->setRange(min, max);
    m_pColorMeter->setRange(min, max);
    m_pBarMeter->setRange(min, max);
    m_pAnalogMeter->setIcon(GetSensorIcon(catalogue, branch->Kind(), branch->SensorId()));
    m_pDigitalMeter->setTextColor(branch->Color());
    m_pDigitalMeter->setRange(min, max);
    m_pDigitalMeter->updateFontSize();
}

// The margin is a tenth of the old width and only the side passed moves: on 0 to 10 a value of 12
// makes the upper limit 13, and -2 makes the lower one -3. Without width the margin is 0 and the
// value itself becomes the limit.
bool CMetersView::AutoScaleIfNeeded(double value)
{
    const double min = m_pAnalogMeter->minimum();
    const double max = m_pAnalogMeter->maximum();
    if (value < min) {
        const double widened = value - (max - min) * 0.1;
        m_pAnalogMeter->setMinimum(widened);
        m_pBarMeter->setMinimum(widened);
        m_pColorMeter->setMinimum(widened);
        return true;
    }
    if (value > max) {
        const double widened = value + (max - min) * 0.1;
        m_pAnalogMeter->setMaximum(widened);
        m_pBarMeter->setMaximum(widened);
        m_pColorMeter->setMaximum(widened);
        return true;
    }
    return false;
}

void CMetersView::StartRunning(const CDataBranch* branch, const CSensorInfo& catalogue)
{
    setCurrentBranch(branch, catalogue);
    update();
}

void CMetersView::UpdateNewData(const CDataManager& store)
{
    const CDataBranch* series = store.GetDataBranch(m_CurrentKey);
    if (!series)
        return;
    const int count = series->GetSampleCount();
    if (count <= 0)
        return;
    // The count and the copy are separate calls, so the number copied, not the count, decides
    // whether y has a first element.
    QVector<double> y;
    // The newest sample, read under the series' lock.
    if (series->CopySamples(count - 1, 1, nullptr, &y) == 1)
        ShowValue(y.first());
}

void CMetersView::ShowValue(double value)
{
    if (!std::isfinite(value))
        return;
    m_HasValue = true;
    m_LastValue = value;
    // Widening comes first, since MeterFraction would pin a value beyond the range at its end: 12
    // on 0 to 10 widens the limit to 13 and puts the needle at 12 / 13 of 180, about 166 degrees.
    AutoScaleIfNeeded(value);
    ApplyValue(value);
    update();
}

// On 0 to 10 a value of 2.5 is the fraction 0.25: 45 degrees on the dial, 37.5 pixels of the small
// bar, or colour 63, cut from 63.75. The displays not shown keep their older value, so after a
// change of m_MeterType a value has to be fed in again.
void CMetersView::ApplyValue(double value)
{
    // A range without width (before any value widened it) puts the value in
    // the middle: no division by zero, no invalid number made an integer.
    switch (m_MeterType) {
    case Analog:
        m_pAnalogMeter->setNeedleAngle(
            MeterFraction(value, m_pAnalogMeter->minimum(), m_pAnalogMeter->maximum()) * 180.0);
        break;
    case Bar:
        m_pBarMeter->setFilledHeight(
            MeterFraction(value, m_pBarMeter->minimum(), m_pBarMeter->maximum()) * m_pBarMeter->barHeight());
        break;
    case Color:
        m_pColorMeter->setValue(int(MeterFraction(value, m_pColorMeter->minimum(), m_pColorMeter->maximum()) * 255.0));
        break;
    case Digital:
        m_pDigitalMeter->setValue(value);
        break;
    }
}

void CMetersView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    onWindowResized();
}

void CMetersView::paintEvent(QPaintEvent*)
{
    switch (m_MeterType) {
    case Analog:
        // setBackGroundImageSize sets the dial's radius but not its centre, so the centre is taken
        // from the view's size at each paint.
        m_pAnalogMeter->setCenter(width() / 2, height() / 2);
        m_pAnalogMeter->drawMeter();
        break;
    case Bar:
        m_pBarMeter->drawMeter();
        break;
    case Color:
        m_pColorMeter->drawMeter();
        break;
    case Digital:
        m_pDigitalMeter->drawMeter();
        break;
    }
}
