#include "setup/ExperimentLength.h"

#include <QCoreApplication>

#include <cmath>

namespace {

enum LengthUnit { Days, Hours, Minutes, Seconds };

// A whole number of a unit, in the form its language gives that number.
QString Count(qint64 number, LengthUnit unit)
{
    const int n = int(number);
    switch (unit) {
    case Days:
        return QCoreApplication::translate("CFullSetupWindow", "%n days", nullptr, n);
    case Hours:
        return QCoreApplication::translate("CFullSetupWindow", "%n hours", nullptr, n);
    case Minutes:
        return QCoreApplication::translate("CFullSetupWindow", "%n minutes", nullptr, n);
    case Seconds:
        break;
    }
    return QCoreApplication::translate("CFullSetupWindow", "%n seconds", nullptr, n);
}

// Truncation toward zero of a single-precision quotient, as the length has
// always been cut into its parts.
qint64 Whole(float value)
{
    return qint64(std::trunc(value));
}

} // namespace

QString ExperimentLengthText(float seconds)
{
    if (seconds < 60.0f) {
        if (seconds == std::trunc(seconds))
            return Count(Whole(seconds), Seconds);
        // A fraction takes the form of its whole part in some languages (French
        // "1.5 seconde", "12.5 secondes") and one form of its own in others.
        return QCoreApplication::translate("CFullSetupWindow", "%1 seconds",
            "a number of seconds with a fraction; the form goes by its whole part", int(Whole(seconds)))
            .arg(double(seconds), 0, 'g', 6);
    }

    QStringList parts;
    auto further = [&parts](qint64 number, LengthUnit unit) {
        if (number > 0)
            parts << Count(number, unit);
    };
    if (seconds < 3600.0f) {
        parts << Count(Whole(seconds / 60.0f), Minutes);
    } else if (seconds < 86400.0f) {
        parts << Count(Whole(seconds / 3600.0f), Hours);
        further(Whole(seconds / 60.0f) % 60, Minutes);
    } else {
        parts << Count(Whole(seconds / 86400.0f), Days);
        further(Whole(seconds / 3600.0f) % 24, Hours);
        further(Whole(seconds / 60.0f) % 60, Minutes);
    }
    further(Whole(seconds) % 60, Seconds);
    // Each language joins the parts its own way: with a space ("1 minute 40
    // seconds"), without one in Japanese and Chinese ("1分40秒").
    QString text = parts.first();
    for (int i = 1; i < parts.size(); ++i)
        text = QCoreApplication::translate("CFullSetupWindow", "%1 %2",
            "a length in two parts: the larger unit, then the next (\"1 minute 40 seconds\")")
                   .arg(text, parts.at(i));
    return text;
}
