#pragma once

// The calibration dialog as the set-up's calibration cell holds it, on the
// real logger stack: a simulated logger of either family on a pseudo-terminal,
// the set-up controller showing its full window (so that it asks the wireless
// logger for snapshots after each status reply), and the dialog wired as the
// cell wires it: its calibration goes to the controller for the dialog's channel.
// The simulator's raw readings are set per channel by the test.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "SetupFixture.h"

#include "setup/CalibrationDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <memory>

template <typename Base> class CalibrationFixture : public Base
{
public:
    static constexpr int Channels = 4;
    // The dialog's pause before acting on the sensor-link logger, shortened:
    // the snapshot answers come from the simulator at once.
    static constexpr int SettleMs = 100;

    CalibrationFixture()
    {
        for (auto& raw : raws)
            raw = 2048;
        this->sim.SetValueSource(
            [this](int channel, quint32) { return channel >= 0 && channel < Channels ? raws[channel].load() : 2048u; });
    }

    // The controller polls when the test says so, and shows its full window.
    bool Ready()
    {
        this->controller().stopTimers(true);
        this->controller().displaySetupWindow(CSetupWindow::FullWindow);
        return this->Poll();
    }

    // The calibration cell's dialog for a channel, with the channel's sensor set.
    CalibrationDialog& Open(int channel, int ion = 0)
    {
        int slot = 0;
        {
            CSetupInfo::Locker lock(&this->setup);
            if (const CSesnorProperties* entry = this->setup.GetSelectedSensor(channel))
                slot = entry->SensorSlot();
        }
        dialog.reset(
            new CalibrationDialog(CCalibrationDialogParts {this->logic->SensorInfo(), this->logic->SensorsCalibration(),
                                      this->setup, *this->logic, this->hub, prompts},
                slot));
        QObject::connect(
            dialog.get(), &CalibrationDialog::calibrationModified, &cell, [this, channel](CalibrationValues values) {
                emitted.append(values);
                this->controller().calibrationChanged(values, channel);
            });
        QObject::connect(
            dialog.get(), &CalibrationDialog::CalibrationIsOn, &cell, [this](bool on) { checks.append(on); });
        // Connected after the dialog's own: when this counts a snapshot, the dialog has seen it.
        QObject::connect(&this->hub, &CPradovalSignals::LoggerSnapShotArrived, dialog.get(), [this] { ++snapshots; });
        dialog->setReadingsSettleTime(SettleMs);
        dialog->setSourceChannel(channel);
        dialog->setSensorID(slot, ion);
        return *dialog;
    }

    // Runs the dialog as the cell does; `user` acts while it is open.
    int RunDialog(const std::function<void()>& user)
    {
        prompts.dialogHandler = [&](QDialog& shown) {
            shown.show();
            user();
            return shown.result();
        };
        const int result = dialog->Run();
        prompts.dialogHandler = nullptr;
        return result;
    }

    // One status poll and the snapshot asked for after its reply, seen by the
    // dialog. The poll starts once the controller's last request is answered,
    // and that answer is handled before the poll's own reply: a snapshot counted
    // from here on was asked for after the poll.
    bool NextSnapshot()
    {
        if (!this->Poll())
            return false;
        const int before = snapshots;
        return WaitUntil([&] { return snapshots > before; }, 3000);
    }

    // The channel's raw reading in the last snapshot.
    int SnapshotRaw(int channel) const
    {
        const QList<int> raw = this->setup.GetLoggerStatus().m_SnapshotValues;
        return channel < raw.size() ? raw.at(channel) : -1;
    }
    // The value the conversion gives that reading now, and as the dialog shows it.
    double Converted(int channel, int measurement = 0) const
    {
        return double(
            this->logic->ConvertDataSample(channel, channel, Slot(channel), measurement, SnapshotRaw(channel)));
    }
    QString Shown(int channel, int measurement = 0) const
    {
        return QLocale().toString(Converted(channel, measurement), 'f', 3);
    }
    int Slot(int channel) const
    {
        CSetupInfo::Locker lock(&this->setup);
        const CSesnorProperties* entry = this->setup.GetSelectedSensor(channel);
        return entry ? entry->SensorSlot() : -1;
    }

    template <typename T> T* Child(const char* name) const { return dialog->findChild<T*>(QLatin1String(name)); }
    QLineEdit& Field(const char* name) const { return *Child<QLineEdit>(name); }
    QPushButton& Button(const char* name) const { return *Child<QPushButton>(name); }
    // Types a real value key by key, as the user does, and leaves the field with Return.
    void Type(const char* field, const QString& text)
    {
        Field(field).clear();
        Field(field).setFocus();
        QTest::keyClicks(&Field(field), text);
        QTest::keyClick(&Field(field), Qt::Key_Return);
    }

    std::atomic<quint32> raws[Channels];
    CScriptedPrompts prompts;
    QObject cell;
    std::unique_ptr<CalibrationDialog> dialog;
    QList<CalibrationValues> emitted;
    QList<bool> checks;
    int snapshots = 0;
};
