/*
 * Holds a fault's code and text as a map because that map is itself the struct written inside the
 * fault element. The getters read the same two keys back, and toString() builds a new document on
 * each call.
 */
#include "sharing/MaiaFault.h"

#include "sharing/MaiaObject.h"

#include <QDomDocument>

MaiaFault::MaiaFault(int faultCode, QString faultString, QObject* parent)
    : QObject(parent)
{
    m_fault[QStringLiteral("faultCode")] = faultCode;
    m_fault[QStringLiteral("faultString")] = faultString;
}

// QObject cannot be copied, so a new base is made under the same parent, which then owns this copy
// as well.
MaiaFault::MaiaFault(const MaiaFault& other)
    : QObject(other.parent())
    , m_fault(other.m_fault)
{
}

MaiaFault& MaiaFault::operator=(const MaiaFault& other)
{
    m_fault = other.m_fault;
    return *this;
}

MaiaFault::~MaiaFault() = default;

int MaiaFault::code() const
{
    return m_fault.value(QStringLiteral("faultCode")).toInt();
}

QString MaiaFault::text() const
{
    return m_fault.value(QStringLiteral("faultString")).toString();
}

QString MaiaFault::toString() const
{
    QDomDocument doc;
    doc.appendChild(MaiaObject::xmlDeclaration(doc));
    QDomElement response = doc.createElement(QStringLiteral("methodResponse"));
    doc.appendChild(response);
    QDomElement fault = doc.createElement(QStringLiteral("fault"));
    response.appendChild(fault);
    // "faultCode" sorts before "faultString", so the map writes them in the
    // order the format wants.
    fault.appendChild(MaiaObject::writeValue(doc, m_fault));
    return doc.toString(1);
}
