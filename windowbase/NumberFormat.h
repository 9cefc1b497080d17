#pragma once

#include <QDoubleValidator>
#include <QLocale>
#include <QString>

// The program's one rule for the numbers a user reads and types: a full stop
// as the decimal point and no group separators, whatever the language or the
// system's locale, as the tables, graphs, statistics and calculator show them
// (Double2String). A number field shows its number so and takes it back so; a
// comma typed for the point (the decimal key of many keyboards) becomes the
// point. Only the CSV export writes the locale's decimal point, for the
// spreadsheets that read it.

// The locale of the rule: QLocale::c() without group separators.
QLocale NumberLocale();

// A number as the rule writes it: by default as short as reads back exactly.
QString NumberText(double value, char format = 'g', int precision = QLocale::FloatingPointShortest);

// A number as typed: blanks around it ignored, a comma taken for the point.
// False in *ok (0 returned) for anything else.
double ReadNumber(const QString& text, bool* ok = nullptr);

// The validator of a number field: what ReadNumber takes, within the bounds
// and decimals of QDoubleValidator; a typed comma is turned into the point.
class CNumberValidator : public QDoubleValidator
{
public:
    explicit CNumberValidator(QObject* parent = nullptr);
    CNumberValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};
