/*
 * Holds the data packet of an upload: the keys of its series, one list of sample texts per series,
 * and the source the samples are read from. CreateDataPacketWithSize must run before ValueSet,
 * which indexes the lists without checking that they exist. Copies clone the lists but share the
 * source.
 */
#include "sharing/XMLStructures.h"

#include "sharing/UploadSamples.h"

XMLDataPacket::XMLDataPacket(int upload, const QList<int>& seriesKeys, std::shared_ptr<CUploadSamples> source)
    : XMLPacket(XMLPacketData)
    , m_NumberOfSeries(qint16(seriesKeys.size()))
    , m_SeriesKeys(seriesKeys)
    , m_Source(std::move(source))
{
    m_Upload = upload;
}

XMLDataPacket::XMLDataPacket(const XMLDataPacket& other)
    : XMLPacket(other)
    , m_NumberOfSeries(other.m_NumberOfSeries)
    , m_NumberOfSamples(other.m_NumberOfSamples)
    , m_SeriesKeys(other.m_SeriesKeys)
    , m_pValueSets(other.m_pValueSets ? new QVector<QStringList>(*other.m_pValueSets) : nullptr)
    , m_Source(other.m_Source)
{ }

XMLDataPacket& XMLDataPacket::operator=(const XMLDataPacket& other)
{
    if (this != &other) {
        XMLPacket::operator=(other);
        m_NumberOfSeries = other.m_NumberOfSeries;
        m_NumberOfSamples = other.m_NumberOfSamples;
        m_SeriesKeys = other.m_SeriesKeys;
        // The new lists are filled from the other packet before reset frees the old ones.
        m_pValueSets.reset(other.m_pValueSets ? new QVector<QStringList>(*other.m_pValueSets) : nullptr);
        m_Source = other.m_Source;
    }
    return *this;
}

XMLDataPacket::~XMLDataPacket() = default;

int XMLDataPacket::CreateDataPacketWithSize(int n)
{
    // n counts only on the first call: a packet made with 3 sets and then asked for 5 still has 3.
    // A negative n gives 0 sets.
    if (m_pValueSets)
        ResetDataPacket();
    else
        m_pValueSets.reset(new QVector<QStringList>(qMax(n, 0)));
    return 1;
}

void XMLDataPacket::ResetDataPacket()
{
    if (!m_pValueSets)
        return;
    for (QStringList& set : *m_pValueSets)
        set.clear();
}
