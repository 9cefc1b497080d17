/*
 * Writing, reading and validating all go through the one locale built here, so fields take numbers
 * in the notation they show.
 */
#include "windowbase/NumberFormat.h"

QLocale NumberLocale()
{
    QLocale locale = QLocale::c();
    // The first option governs writing, the second reading.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString NumberText(double value, char format, int precision)
{
    return NumberLocale().toString(value, format, precision);
}

double ReadNumber(const QString& text, bool* ok)
{
    QString typed = text.trimmed();
    // Each comma turns: "1,5" reads as 1.5, while "1,234.5" becomes "1.234.5" and fails.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    const double value = NumberLocale().toDouble(typed, &read);
    if (ok)
        *ok = read;
    return read ? value : 0.0;
}

CNumberValidator::CNumberValidator(QObject* parent)
    : QDoubleValidator(parent)
{
    setLocale(NumberLocale());
}

CNumberValidator::CNumberValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    setLocale(NumberLocale());
}

QValidator::State CNumberValidator::validate(QString& input, int& position) const
{
    // Swaps one character for one, so the cursor position stays valid.
    input.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDoubleValidator::validate(input, position);
}
