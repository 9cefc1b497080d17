#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// One XML-RPC fault: a code and a text. A short-lived value, built and turned
// into its document with toString(); the server also recognises one returned by
// a method through its meta type "MaiaFault".
class MaiaFault : public QObject
{
    Q_OBJECT

public:
    explicit MaiaFault(int faultCode = 0, QString faultString = QString(), QObject* parent = nullptr);
    // A value copy for the meta-type system: the same map, the same parent.
    MaiaFault(const MaiaFault& other);
    // Takes the code and text; the parent stays (slots return faults by value).
    MaiaFault& operator=(const MaiaFault& other);
    ~MaiaFault() override;

    int code() const;
    QString text() const;

    // The whole fault document (a method response holding "fault").
    QString toString() const;

private:
    QMap<QString, QVariant> m_fault;
};

Q_DECLARE_METATYPE(MaiaFault)
