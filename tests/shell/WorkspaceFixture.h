#pragma once

// The shell with its own history and notes windows, a folder for workspace
// files, a store filled as runs would fill it, and workspace files built byte
// by byte: the header as the saver writes it, run and series records as the
// store writes them, and window blocks.

#include "HistoryFixture.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "windowbase/WorkspaceBlock.h"
#include "shell/workspace/WorkspaceFile.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

class WorkspaceFixture : public HistoryFixture
{
public:
    explicit WorkspaceFixture(CScriptedPrompts* windowPrompts = nullptr)
        : HistoryFixture(windowPrompts)
    { }

    CScriptedPrompts& ask() { return shell.prompts; }
    CWorkspaceSaver& saver() { return shell.saver; }
    CWorkspaceLoader& loader() { return shell.loader; }
    QString Path(const QString& name) const { return folder.filePath(name); }

    // A run of `series` series of `samples` samples each: the first at an even
    // interval, the others with X values that break the progression.
    int AddFilledRun(int series, int samples, double seed = 1.0)
    {
        const int run = AddRun();
        for (int s = 0; s < series; ++s) {
            const int key = AddSeries(run, QStringLiteral("Series %1").arg(s), QStringLiteral("mV"));
            CDataBranch* branch = store().GetDataBranch(key);
            QVector<double> x(samples);
            QVector<double> y(samples);
            for (int i = 0; i < samples; ++i) {
                x[i] = s == 0 ? i * 0.01 : i * 0.01 + (i % 7) * 1e-4;
                y[i] = std::sin(seed + i * 0.001 * (s + 1)) * 1000.0;
            }
            branch->AppendSamples(x.constData(), y.constData(), samples);
        }
        return run;
    }

    // The bare tags the set-up windows of this shell write at the head of the
    // window section, in creation order.
    QByteArray SetupTags()
    {
        QByteArray tags;
        QDataStream out(&tags, QIODevice::WriteOnly);
        for (QMdiSubWindow* sub : wm().subWindowList(QMdiArea::CreationOrder))
            if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub))
                if (block->WorkspaceTag() == FullSetupBlockTag || block->WorkspaceTag() == MinimalSetupBlockTag)
                    out << qint16(block->WorkspaceTag());
        return tags;
    }

    // Closes the graph windows (one is opened at start), which keep blocks of
    // their own in the file.
    void CloseGraphs()
    {
        for (QMdiSubWindow* sub : wm().subWindowList())
            if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub))
                if (block->WorkspaceTag() == GraphBlockTag)
                    sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Notes windows in the area's creation order.
    QList<cnoteswindow*> NotesWindows()
    {
        QList<cnoteswindow*> notes;
        for (QMdiSubWindow* sub : wm().subWindowList(QMdiArea::CreationOrder))
            if (auto* window = qobject_cast<cnoteswindow*>(sub))
                notes << window;
        return notes;
    }

    // What the store holds, as a text to compare: every run and series with keys
    // and every value.
    QString StoreText()
    {
        QString text;
        for (CDataFolder* run : store().AllFolders()) {
            text += QStringLiteral("run %1 %2:").arg(run->Key()).arg(run->Name());
            for (int key : run->BranchKeys().GetRange(0))
                text += QStringLiteral(" %1").arg(key);
            text += QLatin1Char('\n');
        }
        for (CDataBranch* series : store().AllBranches()) {
            QVector<double> x;
            QVector<double> y;
            series->CopySamples(0, -1, &x, &y);
            text += QStringLiteral("series %1 of %2 %3 (%4) %5 samples")
                        .arg(series->Key())
                        .arg(series->OwnerKey())
                        .arg(series->Name(), series->Unit())
                        .arg(x.size());
            double sum = 0.0;
            for (int i = 0; i < x.size(); ++i)
                sum += x[i] * 3.0 + y[i];
            text += QStringLiteral(" %1\n").arg(sum, 0, 'g', 17);
        }
        return text;
    }

    QTemporaryDir folder;
};

namespace WorkspaceBytes {

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Values written as the workspace file writes them.
template <typename... Values> QByteArray Of(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

inline QByteArray Header(const QDateTime& when = QDateTime(QDate(2014, 3, 5), QTime(14, 7, 33)))
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    WorkspaceFile::WriteHeader(out, when);
    return bytes;
}

// A run record with its top-level tag.
inline QByteArray Run(int key, const QString& name, const QList<int>& series = {})
{
    CDataFolder run;
    run.SetKey(key);
    run.SetName(name);
    for (int k : series)
        run.AddBranchKey(k);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint16(WorkspaceFile::RunTag);
    run.SaveToFile(&out);
    return bytes;
}

// A series record with its top-level tag: samples values 0, 1, 2 ... at X 0,
// 0.1, 0.2 ...
inline QByteArray Series(int key, int owner, int samples = 3, int kind = -1, double interval = 0.0)
{
    CDataBranch series;
    series.SetKind(kind);
    series.SetSampleInterval(interval);
    series.SetKey(key);
    series.SetOwnerKey(owner);
    series.Rename(QStringLiteral("Voltage"));
    series.SetUnit(QStringLiteral("V"));
    for (int i = 0; i < samples; ++i)
        series.AddSample(i * 0.1, i);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint16(WorkspaceFile::SeriesTag);
    series.SaveToFile(&out);
    return bytes;
}

// Where two files part, for a failure message; empty when they are the same.
inline QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return QString();
    const int from = qMax(0, i - 16);
    return QStringLiteral("%1 and %2 bytes, parting at %3:\n%4\n%5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(a.mid(from, 48).toHex(' ')), QString::fromLatin1(b.mid(from, 48).toHex(' ')));
}

// The header's records that carry the date and time (tags 5 and 6) sit at
// bytes 94 to 121; two saves differ only there.
inline QByteArray WithoutDateAndTime(const QByteArray& file)
{
    return file.left(94) + file.mid(122);
}

} // namespace WorkspaceBytes
