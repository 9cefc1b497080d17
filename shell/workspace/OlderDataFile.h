#pragma once

// What a data file of the older product holds, read whole before anything of
// the open workspace goes: its runs with their series, and its notes text.
// Nothing is ever written in that format.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct COlderSeries {
    QString name;
    QString unit;
    short unitPrefix = 0; // UnitPrefixCode
    bool hasUnitPrefix = false;
    int sensorId = -1;
    double interval = -1.0; // seconds; -1 until a rate record gives one
    int rateCode = 0; // UiRateCode, when hasRateCode; else the set-up's, as for any new series
    bool hasRateCode = false;
    QVector<double> x;
    QVector<double> y;
};

struct COlderRun {
    QString name;
    bool named = false; // else the store names it
    // Lists of separately held records: the list itself takes 8 bytes per
    // record, little more than the 6 bytes a record takes in the file.
    QList<COlderSeries> series;
};

struct COlderFile {
    QList<COlderRun> runs;
    QString notes; // the last notes record's
    // What was wrong but passed over, one line each (each kind once).
    QStringList damage;
    // Why the file was refused as a whole; empty when it was read.
    QString error;

    void NoteDamage(const QString& what)
    {
        if (!damage.contains(what))
            damage << what;
    }
};

// A sample interval and the rate code that goes with it.
struct COlderRate {
    double interval = 1.0; // seconds
    int rateCode = 0; // UiRateCode; 0 is manual sampling
};
