#pragma once

// The methods a QObject class declares itself (not its bases'), in declaration
// order, by normalised signature. A signal or an invokable is marked, so that
// the list equals a list of slots only when the class declares slots alone.

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

inline QStringList DeclaredSlots(const QMetaObject& mo)
{
    QStringList methods;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        const QString signature = QString::fromLatin1(m.methodSignature());
        methods << (m.methodType() == QMetaMethod::Slot ? signature : QStringLiteral("not a slot: ") + signature);
    }
    return methods;
}
