#pragma once

// The work items of an upload to the sharing service. An upload is a start
// packet, a data packet and an end packet; the sender turns each into one
// request and waits for the service's answer before the next. They travel by
// pointer, and whoever holds one owns it.

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <memory>

class CUploadSamples;

// The packet type codes.
enum XMLPacketType : quint32 {
    XMLPacketLogin = 0, // made by the log-in dialog; queued as a validation
    XMLPacketValidate = 2,
    XMLPacketStart = 3,
    XMLPacketData = 4,
    XMLPacketEnd = 5,
    XMLPacketStop = 6, // handed in, stops the upload; never queued
};

// The most series one experiment declares.
constexpr int MaxUploadSeries = 16;

class XMLPacket
{
public:
    explicit XMLPacket(quint32 type = XMLPacketLogin)
        : m_PacketType(type)
    { }
    virtual ~XMLPacket() = default;
    XMLPacket(const XMLPacket&) = default;
    XMLPacket& operator=(const XMLPacket&) = default;

    quint32 m_PacketType = XMLPacketLogin;
    // The upload the packet belongs to (its number since the engine started);
    // 0 for a log-in.
    int m_Upload = 0;
};

class XMLStartPacket : public XMLPacket
{
public:
    XMLStartPacket()
        : XMLPacket(XMLPacketStart)
    { }

    qint32 m_RateCode = -1; // UiRateCode
    // Samples the upload holds; -1 while a live run still records them.
    qint32 m_NumberOfSamples = -1;
    qint16 m_NumberOfSensors = -1;
    // Catalogue slots or special kinds, one per series; the engine turns them
    // into the service's codes when it builds the request.
    qint16 m_SensorCodes[MaxUploadSeries] = {};
};

class XMLDataPacket : public XMLPacket
{
public:
    XMLDataPacket()
        : XMLPacket(XMLPacketData)
    { }
    // The data of an upload: its series, by key in upload order, read from source.
    XMLDataPacket(int upload, const QList<int>& seriesKeys, std::shared_ptr<CUploadSamples> source);
    // A copy has its own keys and value sets, and reads the same samples.
    XMLDataPacket(const XMLDataPacket& other);
    XMLDataPacket& operator=(const XMLDataPacket& other);
    ~XMLDataPacket() override;

    // Gives the packet n empty value sets; value sets it has already are
    // emptied and keep their number. Always 1.
    int CreateDataPacketWithSize(int n);
    // Empties every value set; nothing when there are none.
    void ResetDataPacket();
    // Value set i, made by CreateDataPacketWithSize: the texts of its samples.
    QStringList& ValueSet(int i) { return (*m_pValueSets)[i]; }
    // The sender has cut a chunk of so many samples.
    void SetNumberOfSamples(qint32 samples) { m_NumberOfSamples = samples; }

    qint16 NumberOfSeries() const { return m_NumberOfSeries; }
    // Samples in this chunk; -1 until the sender has cut it.
    qint32 NumberOfSamples() const { return m_NumberOfSamples; }
    const QList<int>& SeriesKeys() const { return m_SeriesKeys; }
    // Null until CreateDataPacketWithSize.
    const QVector<QStringList>* ValueSets() const { return m_pValueSets.get(); }
    const std::shared_ptr<CUploadSamples>& Source() const { return m_Source; }

private:
    qint16 m_NumberOfSeries = -1;
    qint32 m_NumberOfSamples = -1;
    QList<int> m_SeriesKeys; // in upload order
    // One list per series in key order, each entry the text of one sample.
    std::unique_ptr<QVector<QStringList>> m_pValueSets;
    // Where the samples come from: copied out of the run data store on the
    // GUI thread, so the sender never touches a series the user may delete.
    std::shared_ptr<CUploadSamples> m_Source;
};

Q_DECLARE_METATYPE(XMLPacket)
Q_DECLARE_METATYPE(XMLStartPacket)
Q_DECLARE_METATYPE(XMLDataPacket)
Q_DECLARE_METATYPE(XMLPacket*)
Q_DECLARE_METATYPE(XMLStartPacket*)
Q_DECLARE_METATYPE(XMLDataPacket*)
